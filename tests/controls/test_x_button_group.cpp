// The button group: layout and hit tests, scrolling, mouse and keys,
// selection in group style, bound actions, and reordering by drag with its
// timer-driven auto-scroll.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include <memory>

#include "controls/control_gallery.h"
#include "controls/x_button_group.h"
#include "platform/ui/scroll_codes.h"
#include "platform/ui/std_controls.h"
#include "tests/support/ui_test_support.h"

namespace {
struct ButtonGroupTest : ::testing::Test {
    std::unique_ptr<TPanel> host = NewHostPanel(620, 300);
    TXButtonGroup* group = nullptr;
    std::vector<int> clicked;
    int clicks = 0;
    void SetUp() override
    {
        group = new TXButtonGroup(host.get());
        group->SetParent(host.get());
        group->SetBorderStyle(bsNone);
        group->OnButtonClicked = [this](TObject*, int i) { clicked.push_back(i); };
        group->OnClick = [this](TObject*) { ++clicks; };
    }
    void AddButtons(int n)
    {
        for (int i = 0; i < n; ++i)
            group->Items().Add()->SetCaption("B" + std::to_string(i));
    }
    TPoint Centre(int i) const
    {
        const TRect r = group->ButtonRect(i);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    void Click(TPoint p)
    {
        SimulateMousePress(group, p);
        SimulateMouseRelease(group, p);
    }
};

TEST_F(ButtonGroupTest, LayoutAndHitTest)
{
    group->SetBounds(0, 0, 589, 100);
    group->SetButtonWidth(40);
    AddButtons(30);
    EXPECT_EQ(group->ColumnCount(), 14);
    EXPECT_EQ(group->ButtonRect(15), Bounds(40, 28, 40, 28));
    EXPECT_EQ(group->IndexOfButtonAt(13 * 40 + 39, 0), 13);
    EXPECT_EQ(group->IndexOfButtonAt(14 * 40, 0), -1) << "the 29 pixels right of the last column";
    EXPECT_EQ(group->IndexOfButtonAt(588, 10), -1);
    EXPECT_EQ(group->IndexOfButtonAt(10, 3 * 28), -1) << "a row that does not fit whole";
    EXPECT_EQ(group->IndexOfButtonAt(-1, 5), -1);
    group->SetButtonOptions({gboFullSize, gboShowCaptions});
    group->SetColumns(3);
    const int w = group->ClientWidth() / 3;
    EXPECT_EQ(w, (589 - ScrollBarSize()) / 3) << "the scroll bar takes its width from the client";
    EXPECT_EQ(group->ButtonRect(4), Bounds(w, 28, w, 28));
}

TEST_F(ButtonGroupTest, Scrolling)
{
    group->SetBounds(0, 0, 60, 100);
    AddButtons(20);
    EXPECT_TRUE(group->ScrollBarShown());
    EXPECT_EQ(group->PageRows(), 3);
    EXPECT_EQ(group->HiddenRows(), 17);
    struct Step {
        int request, position, expected;
    } steps[] = {{SB_LINEDOWN, 0, 1},   {SB_PAGEDOWN, 0, 4},  {SB_LINEUP, 0, 3},
                 {SB_BOTTOM, 0, 17},    {SB_LINEDOWN, 0, 17}, {SB_PAGEUP, 0, 14},
                 {SB_THUMBTRACK, 9, 9}, {SB_TOP, 0, 0},       {SB_LINEUP, 0, 0}};
    for (const auto& s : steps) {
        TMessage m = ScrollMessage(WM_VSCROLL, s.request, s.position);
        group->WndProc(m);
        EXPECT_EQ(group->FirstRow(), s.expected) << "request " << s.request;
    }
    group->ScrollIntoView(10);
    EXPECT_EQ(group->FirstRow(), 8) << "scrolled down until button 10 shows in the last row";
    group->ScrollIntoView(5);
    EXPECT_EQ(group->FirstRow(), 4) << "scrolled up: button 5 ends in the second row";
    group->SetBounds(0, 0, 60, 101);
    EXPECT_EQ(group->FirstRow(), 0) << "resizing scrolls back to the first row";
    TMessage wheel = MouseWheelMessage({}, -120, {5, 5});
    group->WndProc(wheel);
    EXPECT_EQ(group->FirstRow(), 1);
}

TEST_F(ButtonGroupTest, MouseClicksAndSelection)
{
    group->SetBounds(0, 0, 60, 100);
    AddButtons(4);
    Click({40, 90});
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_EQ(clicks, 1) << "a click on empty space fires OnClick";
    EXPECT_TRUE(clicked.empty()) << "but no button event";
    Click(Centre(1));
    EXPECT_EQ(clicked, std::vector<int>{1});
    group->SetItemIndex(2);
    EXPECT_EQ(group->ItemIndex(), 1) << "without group style ItemIndex is not set in code, a press set it";
    group->Items().Items(3)->SetEnabled(false);
    Click(Centre(3));
    EXPECT_EQ(group->ItemIndex(), 1) << "a click on a disabled button changes nothing";
    EXPECT_EQ(clicked, std::vector<int>{1});
    group->SetButtonOptions({gboGroupStyle, gboShowCaptions});
    group->SetItemIndex(2);
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_TRUE(group->ButtonState(2) & bdsSelected);
    group->SetHideSelection(false);
    Click(Centre(0));
    EXPECT_TRUE(group->ButtonState(0) & bdsDown) << "without HideSelection the last press keeps its down look";
}

TEST_F(ButtonGroupTest, Keys)
{
    group->SetBounds(0, 0, 60, 100);
    group->SetButtonOptions({gboGroupStyle, gboShowCaptions});
    AddButtons(10);
    group->SetItemIndex(4);
    group->Perform(WM_KEYDOWN, VK_END);
    EXPECT_EQ(group->ItemIndex(), 9);
    EXPECT_EQ(group->FirstRow(), 7) << "scrolled into view";
    group->Perform(WM_KEYDOWN, VK_HOME);
    EXPECT_EQ(group->ItemIndex(), 0);
    group->Perform(WM_KEYDOWN, VK_UP);
    EXPECT_EQ(group->ItemIndex(), 0) << "clamped";
    group->Perform(WM_KEYDOWN, VK_NEXT);
    EXPECT_EQ(group->ItemIndex(), 3);
    group->Perform(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(clicked, std::vector<int>{3});
}

TEST_F(ButtonGroupTest, ItemListChangesAndActions)
{
    group->SetBounds(0, 0, 60, 100);
    group->SetButtonOptions({gboGroupStyle, gboShowCaptions});
    AddButtons(3);
    group->SetItemIndex(1);
    group->Items().Add();
    EXPECT_EQ(group->ItemIndex(), -1) << "no update begun: the selected item is not remembered";
    group->SetItemIndex(2);
    group->Items().BeginUpdate();
    group->Items().Insert(0);
    group->Items().EndUpdate();
    EXPECT_EQ(group->ItemIndex(), 3) << "the remembered item is found at its new place";
    auto action = std::make_unique<TAction>(nullptr);
    int executed = 0;
    action->SetCaption("保存");
    action->OnExecute = [&](TObject*) { ++executed; };
    TGrpButtonItem* item = group->Items().Items(0);
    item->SetAction(action.get());
    EXPECT_EQ(item->Caption(), "保存");
    action->SetEnabled(false);
    EXPECT_FALSE(item->Enabled()) << "a change of the action reaches the item";
    action->SetEnabled(true);
    group->ButtonClicked(0);
    EXPECT_EQ(executed, 1);
    action.reset();
    EXPECT_EQ(item->Action(), nullptr) << "a destroyed action unbinds its items";
    group->ButtonClicked(0);
    EXPECT_EQ(clicked, std::vector<int>{0});
}

TEST_F(ButtonGroupTest, DragReorder)
{
    group->SetBounds(0, 0, 40, 140);
    group->SetButtonOptions({gboAllowReorder, gboGroupStyle, gboShowCaptions});
    ASSERT_EQ(group->ColumnCount(), 1);
    AddButtons(4);
    std::vector<std::pair<int, int>> moves;
    group->OnReorderButton = [&](TObject*, int o, int n) { moves.push_back({o, n}); };
    const int d = QApplication::startDragDistance();
    SimulateMousePress(group, Centre(0));
    SimulateMouseMove(group, {Centre(0).X, Centre(0).Y + d + 1}, true);
    ASSERT_TRUE(group->Dragging());
    EXPECT_EQ(group->PressedIndex(), -1);
    // Its own place and just after itself are refused.
    EXPECT_EQ(group->DropIndexAt(Centre(0).X, 2), -1);
    EXPECT_EQ(group->DropIndexAt(Centre(1).X, group->ButtonRect(1).Top + 3), -1);
    const TPoint lowerHalfOf2{Centre(2).X, group->ButtonRect(2).Bottom - 3};
    SimulateMouseMove(group, lowerHalfOf2, true);
    EXPECT_EQ(group->InsertBar(1), 3) << "top bar on the button at the index";
    EXPECT_EQ(group->InsertBar(3), 2) << "bottom bar on the one before";
    SimulateMouseRelease(group, lowerHalfOf2);
    EXPECT_FALSE(group->Dragging());
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_EQ(group->Items().Items(2)->Caption(), "B0");
    EXPECT_EQ(group->ItemIndex(), 2) << "the press selected B0; the selection follows it";
    EXPECT_EQ(group->InsertBar(1), -1);
    // Below the last button: the end of the list.
    EXPECT_EQ(group->DropIndexAt(10, 130), -1) << "no drag in progress";
}

TEST_F(ButtonGroupTest, AutoScrollRunsOnATimer)
{
    group->SetBounds(0, 0, 60, 100);
    group->SetButtonOptions({gboAllowReorder, gboShowCaptions});
    AddButtons(12);
    EXPECT_EQ(group->AutoScrollDelay(10, 98), 250) << "within 3 pixels of the bottom edge";
    EXPECT_EQ(group->AutoScrollDelay(10, 95), 500);
    EXPECT_EQ(group->AutoScrollDelay(10, 2), 0) << "nothing scrolled away above";
    const int d = QApplication::startDragDistance();
    SimulateMousePress(group, Centre(0));
    SimulateMouseMove(group, {Centre(0).X, Centre(0).Y + d + 1}, true);
    QElapsedTimer clock;
    clock.start();
    SimulateMouseMove(group, {10, 98}, true);
    EXPECT_LT(clock.elapsed(), 200) << "the move returns at once";
    EXPECT_EQ(group->FirstRow(), 1) << "one line at once";
    EXPECT_TRUE(group->AutoScrolling());
    while (group->FirstRow() < 3 && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_GE(group->FirstRow(), 3) << "and more on the timer's ticks";
    SimulateMouseMove(group, Centre(4), true);
    EXPECT_FALSE(group->AutoScrolling()) << "leaving the zone stops it";
    SimulateMouseRelease(group, Centre(4));
}

TEST_F(ButtonGroupTest, DragsToAnotherControl)
{
    group->SetBounds(0, 0, 40, 140);
    group->SetButtonOptions({gboAllowReorder, gboShowCaptions});
    AddButtons(3);
    auto* other = new TXButtonGroup(host.get());
    other->SetParent(host.get());
    other->SetBounds(200, 0, 40, 140);
    TControl* offeredBy = nullptr;
    TControl* droppedFrom = nullptr;
    other->OnDragOver = [&](TControl* source, TPoint, TDragState) {
        offeredBy = source;
        return true;
    };
    other->OnDragDrop = [&](TControl* source, TPoint) { droppedFrom = source; };
    const int d = QApplication::startDragDistance();
    SimulateMousePress(group, Centre(0));
    SimulateMouseMove(group, {Centre(0).X, Centre(0).Y + d + 1}, true);
    const TPoint overOther = group->ScreenToClient(other->ClientToScreen({10, 10}));
    SimulateMouseMove(group, overOther, true);
    EXPECT_EQ(offeredBy, group);
    EXPECT_EQ(group->InsertBar(1), -1) << "the bars go when the drag leaves the group";
    SimulateMouseRelease(group, overOther);
    EXPECT_EQ(droppedFrom, group);
    EXPECT_EQ(group->Items().Items(0)->Caption(), "B0") << "no reorder";
    EXPECT_FALSE(group->Dragging());
}

TEST(ButtonGroupPicture, Gallery)
{
    const QImage image = RenderGallerySample("XButtonGroup");
    ASSERT_FALSE(image.isNull());
    EXPECT_FALSE(PixelsOf(image, clBtnText).empty()) << "captions drawn";
}
} // namespace
