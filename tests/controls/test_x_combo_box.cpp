// The flat combo box drawn by its owner: items painted through OnDrawItem
// in the open list and in the closed box, heights from ItemHeight or from
// OnMeasureItem.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>

#include <memory>
#include <vector>

#include "controls/control_gallery.h"
#include "controls/x_combo_box.h"
#include "tests/support/ui_test_support.h"

namespace {
class OwnerDrawnComboBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = NewHostPanel(260, 200);
        combo = new TXComboBox(host.get());
        combo->SetParent(host.get());
        combo->SetBounds(10, 10, 150, 20);
        for (const char* s : {"red", "green", "blue"})
            combo->Items().Add(s);
    }
    void TearDown() override
    {
        combo->SetDroppedDown(false);
        host.reset();
    }
    QAbstractItemView* OpenList()
    {
        combo->SetDroppedDown(true);
        QApplication::processEvents();
        return static_cast<QComboBox*>(combo->Handle())->view();
    }
    std::vector<int> RowHeights(QAbstractItemView* view)
    {
        std::vector<int> out;
        for (int i = 0; i < combo->Items().Count(); ++i)
            out.push_back(view->visualRect(view->model()->index(i, 0)).height());
        return out;
    }
    std::unique_ptr<TPanel> host;
    TXComboBox* combo = nullptr;
};

const TColor kItemColours[] = {clRed, clLime, clBlue};

TEST_F(OwnerDrawnComboBox, ItemsArePaintedByTheOwnerInTheListAndTheClosedBox)
{
    combo->SetStyle(csOwnerDrawFixed);
    combo->SetItemHeight(18);
    combo->SetItemIndex(1);
    std::vector<TOwnerDrawState> closedStates;
    combo->OnDrawItem = [&](TWinControl* control, int index, TRect rect, TOwnerDrawState state) {
        EXPECT_EQ(control, combo);
        if (state.Contains(odComboBoxEdit))
            closedStates.push_back(state);
        combo->Canvas().Brush().SetColor(index >= 0 ? kItemColours[index] : clWhite);
        combo->Canvas().FillRect(rect);
    };
    EXPECT_FALSE(static_cast<QComboBox*>(combo->Handle())->isEditable()) << "no edit field to draw over";

    const QImage closed = RenderControl(combo);
    ASSERT_FALSE(closedStates.empty()) << "the closed box's field is drawn by the owner";
    EXPECT_EQ(At(closed, 20, 10), clLime) << "the selected item in the field";
    EXPECT_EQ(At(closed, 0, 0), FlatFrameColor) << "the flat frame stays over it";

    QAbstractItemView* view = OpenList();
    EXPECT_EQ(RowHeights(view), (std::vector<int>{18, 18, 18}));
    const QImage list = view->viewport()->grab().toImage();
    for (int i = 0; i < 3; ++i) {
        const QRect r = view->visualRect(view->model()->index(i, 0));
        EXPECT_EQ(At(list, r.center().x(), r.center().y()), kItemColours[i]) << "row " << i;
    }
    combo->SetDroppedDown(false);
    combo->SetItemHeight(25);
    EXPECT_EQ(RowHeights(OpenList()), (std::vector<int>{25, 25, 25})) << "a new ItemHeight lays the list out again";
}

TEST_F(OwnerDrawnComboBox, MeasureItemGivesEachItemItsHeightInTheVariableStyleOnly)
{
    combo->SetItemHeight(14);
    std::vector<int> offered;
    combo->OnMeasureItem = [&](TWinControl*, int index, int& height) {
        offered.push_back(height);
        height = 10 + 6 * index;
    };
    struct Case {
        const char* source;
        TComboBoxStyle style;
        std::vector<int> heights;
    } cases[] = {
        {"variable: each item measured", csOwnerDrawVariable, {10, 16, 22}},
        {"fixed: ItemHeight for all, no measuring", csOwnerDrawFixed, {14, 14, 14}},
    };
    for (const Case& c : cases) {
        offered.clear();
        combo->SetDroppedDown(false);
        combo->SetStyle(c.style);
        EXPECT_EQ(RowHeights(OpenList()), c.heights) << c.source;
        for (int h : offered)
            EXPECT_EQ(h, 14) << c.source << ": the height offered is ItemHeight";
        EXPECT_EQ(offered.empty(), c.style == csOwnerDrawFixed) << c.source;
    }
}

TEST_F(OwnerDrawnComboBox, WithoutOnDrawItemTheItemTextIsDrawn)
{
    combo->SetStyle(csOwnerDrawFixed);
    // Black left of the drop-down button (whose glyph is black too).
    auto fieldInk = [&] {
        const QImage image = RenderControl(combo);
        int ink = 0;
        for (auto [x, y] : PixelsOf(image, clBlack))
            ink += x < combo->ButtonRect().Left;
        return ink;
    };
    combo->SetItemIndex(0);
    EXPECT_GT(fieldInk(), 0);
    combo->SetItemIndex(-1);
    EXPECT_EQ(fieldInk(), 0) << "no item, no text";
}
} // namespace
