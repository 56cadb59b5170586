// The progress-bar group: item geometry, scroll ranges and requests, the
// bar's colours and percent text, tooltips, and finding items by an id
// that is never given twice.
#include <gtest/gtest.h>

#include <memory>

#include "controls/control_gallery.h"
#include "controls/x_progress_group.h"
#include "platform/ui/scroll_codes.h"
#include "tests/support/ui_test_support.h"

namespace {
TEST(ProgressGeometry, ItemRectangles)
{
    // edge case: Columns 2, client width 226: each item 112 wide.
    const TBarItemRects r = BarItemRects(3, 0, 2, 226, 50);
    EXPECT_EQ(r.Item, Bounds(112, 50, 112, 50));
    EXPECT_EQ(r.Title, Rect(112, 74, 132, 100));
    EXPECT_EQ(r.Caption, Rect(134, 50, 224, 72));
    EXPECT_EQ(r.Bar, Rect(134, 74, 219, 100));
    // One column: client width - 2; scrolled by a row the item moves up.
    EXPECT_EQ(BarItemRects(1, 1, 1, 185, 50).Item, Bounds(0, 0, 183, 50));
}

TEST(ProgressGeometry, ScrollRanges)
{
    struct Case {
        const char* source;
        int count, columns, clientHeight, itemHeight;
        TBarScrollRange expected;
    } cases[] = {
        {"edge case: 17 items, 2 columns, 45 high in 109", 17, 2, 109, 45, {2, 9, 2, 7, true}},
        {"all fit: no bar", 4, 2, 109, 45, {2, 0, 2, 0, false}},
        {"one more than fits", 5, 2, 109, 45, {2, 3, 2, 1, true}},
        {"columns below 1 count as 1", 3, 0, 100, 50, {2, 3, 2, 1, true}},
    };
    for (const auto& c : cases) {
        const TBarScrollRange s = BarScrollRange(c.count, c.columns, c.clientHeight, c.itemHeight);
        EXPECT_EQ(s.VisibleRows, c.expected.VisibleRows) << c.source;
        EXPECT_EQ(s.TotalRows, c.expected.TotalRows) << c.source;
        EXPECT_EQ(s.PageRows, c.expected.PageRows) << c.source;
        EXPECT_EQ(s.MaxFirstRow, c.expected.MaxFirstRow) << c.source;
        EXPECT_EQ(s.Shown, c.expected.Shown) << c.source;
    }
    struct Scroll {
        int request, position, from, expected;
    } scrolls[] = {
        {SB_LINEUP, 0, 0, 0},        {SB_LINEUP, 0, 3, 2},   {SB_LINEDOWN, 0, 7, 7}, {SB_LINEDOWN, 0, 6, 7},
        {SB_PAGEUP, 0, 1, 0},        {SB_PAGEDOWN, 0, 6, 7}, {SB_PAGEDOWN, 0, 2, 4}, {SB_THUMBTRACK, 5, 0, 5},
        {SB_THUMBPOSITION, 9, 0, 7}, {SB_TOP, 0, 5, 0},      {SB_BOTTOM, 0, 1, 7},   {SB_ENDSCROLL, 0, 3, 3},
    };
    for (const auto& s : scrolls)
        EXPECT_EQ(BarScrollTarget(s.request, s.position, s.from, 2, 7), s.expected) << "request " << s.request;
}

TEST(ProgressGeometry, FilledWidthAndHitTest)
{
    EXPECT_EQ(BarFilledWidth(85, 0), 0);
    EXPECT_EQ(BarFilledWidth(85, 100), 85);
    EXPECT_EQ(BarFilledWidth(5, 50), 2) << "2.5 rounds to even";
    EXPECT_EQ(BarFilledWidth(7, 50), 4) << "3.5 rounds to even";
    EXPECT_EQ(BarFilledWidth(83, 45), 37);
    // 185 x 120, client 183, 2 columns (91 each), rows of 50, 3 items.
    EXPECT_EQ(BarItemAt({10, 10}, 185, 120, 183, 2, 50, 0, 3), 0);
    EXPECT_EQ(BarItemAt({100, 10}, 185, 120, 183, 2, 50, 0, 3), 1);
    EXPECT_EQ(BarItemAt({10, 60}, 185, 120, 183, 2, 50, 0, 3), 2);
    EXPECT_EQ(BarItemAt({100, 60}, 185, 120, 183, 2, 50, 0, 3), -1) << "no fourth item";
    EXPECT_EQ(BarItemAt({10, 110}, 185, 120, 183, 2, 50, 0, 9), -1) << "a row cut off by the bottom";
    EXPECT_EQ(BarItemAt({10, 10}, 185, 120, 183, 2, 50, 1, 3), 2) << "scrolled by a row";
    EXPECT_EQ(BarItemAt({-1, 10}, 185, 120, 183, 2, 50, 0, 3), -1);
}

class ProgressGroup : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = NewHostPanel(260, 160);
        group = new TXProgressBarGroup(host.get());
        group->SetParent(host.get());
        group->SetBounds(0, 0, 185, 52);
    }
    std::unique_ptr<TPanel> host;
    TXProgressBarGroup* group = nullptr;
};

TEST_F(ProgressGroup, PercentIsCappedAndDrawnInTheBar)
{
    TXBarItem* item = group->BarItems().Add();
    item->SetTitle("21");
    item->SetPercent(150);
    EXPECT_EQ(item->Percent(), 100) << "edge case: 150 stores 100";
    group->SetShowPercents(false);
    const TBarItemRects r = group->ItemRects(0);
    QImage image = RenderControl(group);
    // One pixel in for the frame of the group, one for the bar's frame.
    const int midY = 1 + (r.Bar.Top + 1 + r.Bar.Bottom - 1) / 2;
    const int topY = 1 + r.Bar.Top + 1;
    EXPECT_EQ(At(image, 1 + r.Bar.Left, 1 + r.Bar.Top), FlatFrameColor);
    EXPECT_EQ(At(image, 1 + r.Bar.Right - 2, topY), TColor(32768)) << "the full bar, BarColor at the edge";
    EXPECT_EQ(At(image, 1 + r.Bar.Left + 1, midY), GetHighlightColor(32768, -25)) << "the shade in the middle";

    item->SetPercent(0);
    image = RenderControl(group);
    EXPECT_EQ(At(image, 1 + r.Bar.Left + 1, topY), GetHighlightColor(clWhite, -25)) << "empty part";
    EXPECT_EQ(At(image, 1 + r.Bar.Left + 1, midY), clWhite);

    // The percent text, in black, centred in at least 20 pixels at the left.
    group->SetShowPercents(true);
    image = RenderControl(group);
    int left = 1000, right = -1;
    for (auto [x, y] : PixelsOf(image, clBlack)) {
        if (y <= 1 + r.Bar.Top || y >= 1 + r.Bar.Bottom || x <= 1 + r.Bar.Left)
            continue; // not the title
        left = std::min(left, x);
        right = std::max(right, x);
    }
    ASSERT_GE(right, 0) << "\"0%\" is drawn";
    EXPECT_NEAR((left + right) / 2.0, 1 + r.Bar.Left + 1 + 10, 2.0);
}

TEST_F(ProgressGroup, TooltipIsTheHintOrTheCaptionOverItsCaptionRectangle)
{
    group->SetBounds(0, 0, 185, 102); // client 183 x 100: two rows of 50
    for (int i = 0; i < 5; ++i) {
        TXBarItem* item = group->BarItems().Add();
        item->SetCaption("caption " + std::to_string(i));
    }
    group->BarItems().Items(1)->SetHint("hint one");
    EXPECT_TRUE(group->ScrollBarShown());
    EXPECT_EQ(group->MaxFirstRow(), 3);

    auto ask = [&](TPoint p, THintInfo& info) {
        info = {};
        info.CursorPos = p;
        return group->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
    };
    THintInfo info;
    EXPECT_EQ(ask({10, 10}, info), 0);
    EXPECT_EQ(info.HintStr, "caption 0") << "edge case: an empty hint shows the caption";
    EXPECT_EQ(ask({10, 60}, info), 0);
    EXPECT_EQ(info.HintStr, "hint one");
    EXPECT_NE(ask({10, 101}, info), 0) << "below the items no hint";

    group->Perform(ScrollMessage(WM_VSCROLL, SB_LINEDOWN));
    EXPECT_EQ(group->FirstRow(), 1);
    EXPECT_EQ(ask({10, 10}, info), 0);
    EXPECT_EQ(info.HintStr, "hint one") << "edge case: scrolled by a row, the top row is item 1";
    EXPECT_EQ(info.CursorRect, Rect(22, 0, group->ClientWidth() - 2, 22)) << "the caption rectangle of the top row";

    group->BarItems().Add();
    EXPECT_EQ(group->FirstRow(), 0) << "a change of the items scrolls back";
}

TEST_F(ProgressGroup, ItemsAreFoundByAnIdNeverGivenTwice)
{
    TXBarItem* a = group->BarItems().Add();
    TXBarItem* b = group->BarItems().Add();
    a->SetData(42);
    EXPECT_EQ(group->BarItems().IndexOfData(42), 0);
    EXPECT_EQ(group->BarItems().IndexOfData(7), -1) << "edge case: a value no item carries";
    const std::uint64_t idA = a->Id(), idB = b->Id();
    EXPECT_NE(idA, idB);
    group->BarItems().Delete(0);
    TXBarItem* c = group->BarItems().Add();
    EXPECT_NE(c->Id(), idA) << "a freed item's id is not given again";
    EXPECT_EQ(group->BarItems().IndexOfId(idA), -1);
    EXPECT_EQ(group->BarItems().IndexOfId(idB), 0);
    EXPECT_EQ(group->BarItems().IndexOfId(c->Id()), 1);
}

TEST_F(ProgressGroup, Defaults)
{
    auto* fresh = new TXProgressBarGroup(host.get());
    EXPECT_EQ(fresh->Width(), 185);
    EXPECT_EQ(fresh->Height(), 41);
    EXPECT_EQ(fresh->BarColor(), TColor(32768));
    EXPECT_EQ(fresh->BkColor(), clWhite);
    fresh->SetItemHeight(30);
    fresh->SetItemHeight(0);
    EXPECT_EQ(fresh->ItemHeight(), 50) << "edge case: 0 gives 50";
    EXPECT_EQ(fresh->BarItems().Add()->CaptionColor(), clBlack);
}
} // namespace
