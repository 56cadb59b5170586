// Check and radio boxes and the item groups: toggling, radio exclusivity,
// the drawn tick and dot, item geometry, keys, read-only groups and the
// check group's 30-item limit.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "controls/control_gallery.h"
#include "controls/x_check_boxes.h"
#include "controls/x_check_groups.h"
#include "platform/rtl/collection.h"
#include "tests/support/ui_test_support.h"

namespace {
constexpr TColor kGreen = 32768;

class CheckBoxes : public ::testing::Test {
protected:
    void SetUp() override { host = NewHostPanel(240, 160); }
    template <class T>
    T* Make(int x, int y, int w, int h)
    {
        auto* c = new T(host.get());
        c->SetParent(host.get());
        c->SetBounds(x, y, w, h);
        return c;
    }
    void Click(TControl* c, TPoint p)
    {
        SimulateMousePress(c, p);
        SimulateMouseRelease(c, p);
    }
    std::unique_ptr<TPanel> host;
};

TEST_F(CheckBoxes, SetCheckedOnlyChangesAndNotifiesOnADifference)
{
    auto* box = Make<TXCheckBox>(0, 0, 121, 17);
    int changes = 0;
    box->OnChange = [&](TObject*) { ++changes; };
    box->SetChecked(false);
    EXPECT_EQ(changes, 0) << "edge case: the current value does nothing";
    box->SetChecked(true);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(changes, 1);
    Click(box, {5, 8});
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(box->Pressed()) << "released";
}

TEST_F(CheckBoxes, RadioBoxesExcludeEachOtherWithinAGroupIndex)
{
    auto* a = Make<TXRadioBox>(0, 0, 100, 17);
    auto* b = Make<TXRadioBox>(0, 20, 100, 17);
    auto* other = Make<TXRadioBox>(0, 40, 100, 17);
    other->SetGroupIndex(1);
    other->SetChecked(true);
    a->SetChecked(true);
    Click(b, {5, 8});
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
    EXPECT_TRUE(other->Checked()) << "another GroupIndex is left alone";
    EXPECT_TRUE(b->TabStop());
    EXPECT_FALSE(a->TabStop());
    // edge case: a click on a checked radio box unchecks it.
    Click(b, {5, 8});
    EXPECT_FALSE(b->Checked());
}

TEST_F(CheckBoxes, TickAndDotAreDrawnWithLines)
{
    auto* check = Make<TXCheckBox>(0, 0, 121, 17);
    check->SetCaption("");
    const TRect g = check->GlyphRect();
    EXPECT_EQ(g, Bounds(0, 2, 13, 13));
    EXPECT_TRUE(PixelsOf(RenderControl(check), clBlack).empty());
    check->SetChecked(true);
    QImage image = RenderControl(check);
    // The lines (3,5)-(7,9) and (9,3)-(5,7), each without its end point.
    for (auto [x, y] : {std::pair{3, 5}, {4, 6}, {6, 8}, {9, 3}, {8, 4}, {6, 6}})
        EXPECT_EQ(At(image, g.Left + x, g.Top + y), clBlack) << x << "," << y;
    EXPECT_NE(At(image, g.Left + 7, g.Top + 9), clBlack) << "an end point is left out";
    EXPECT_EQ(At(image, g.Left, g.Top), FlatFrameColor);
    check->SetEnabled(false);
    image = RenderControl(check);
    EXPECT_EQ(At(image, g.Left + 3, g.Top + 5), ColorToRGB(clBtnShadow));

    auto* radio = Make<TXRadioBox>(0, 30, 121, 17);
    radio->SetCaption("");
    const TRect r = radio->GlyphRect();
    EXPECT_EQ(r, Bounds(0, 3, 11, 11));
    radio->SetChecked(true);
    image = RenderControl(radio);
    EXPECT_EQ(At(image, r.Left + 5, r.Top + 5), kGreen);
    EXPECT_EQ(At(image, r.Left + 5, r.Top + 0), FlatFrameColor);
    EXPECT_NE(At(image, r.Left + 5, r.Top + 1), kGreen) << "the dot is inset by 3";
}

TEST_F(CheckBoxes, GroupItemRectanglesAndHitTest)
{
    struct Case {
        const char* source;
        int index, contentWidth, columns;
        TRect expected;
    } cases[] = {
        {"one column: 5 - 2 from the left, full content width less the gap", 0, 150, 1, Bounds(3, 12, 145, 20)},
        {"two columns: (150 - 10) div 2 = 70 wide", 1, 150, 2, Bounds(78, 12, 70, 20)},
        {"second row of two columns", 2, 150, 2, Bounds(3, 32, 70, 20)},
        {"three columns: (150 - 15) div 3 = 45", 5, 150, 3, Bounds(103, 32, 45, 20)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ButtonGroupItemRect(c.index, c.contentWidth, c.columns, 20, 12), c.expected) << c.source;

    struct Hit {
        const char* source;
        int x, y, expected;
    } hits[] = {
        {"above the items (in the caption)", 20, 5, -1},
        {"first item", 20, 15, 0},
        {"second column", 80, 15, 1},
        {"second row", 20, 35, 2},
        {"past the last item", 80, 55, -1},
        {"right margin belongs to no item", 152, 15, -1},
        {"a row cut off by the bottom", 20, 95, -1},
    };
    // 160 x 100, content 150, 2 columns, 5 items, rows of 20 from 12.
    for (const auto& h : hits)
        EXPECT_EQ(ButtonGroupItemAt(h.x, h.y, 160, 100, 0, 150, 2, 20, 12, 5), h.expected) << h.source;
}

TEST_F(CheckBoxes, GroupKeysMoveTheFocusWithinTheItems)
{
    struct Case {
        const char* source;
        unsigned short key;
        int from, expected;
    } cases[] = {
        {"edge case: Down from item 4 of 5 in 2 columns stays", VK_DOWN, 4, 4},
        {"edge case: Right from item 4 stays", VK_RIGHT, 4, 4},
        {"edge case: End goes to the last item", VK_END, 1, 4},
        {"Down moves one row", VK_DOWN, 1, 3},
        {"Up from the first row stays at 0", VK_UP, 1, 0},
        {"Left", VK_LEFT, 3, 2},
        {"Home", VK_HOME, 3, 0},
        {"other keys do not move", VK_SPACE, 3, -2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ButtonGroupKeyTarget(c.key, c.from, 2, 5), c.expected) << c.source;

    auto* group = Make<TXRadioButtonGroup>(0, 0, 160, 105);
    for (const char* s : {"a", "b", "c", "d", "e"})
        group->Items().Add(s);
    group->SetColumns(2);
    group->SetItemIndex(1);
    group->Perform(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(group->FocusIndex(), 3);
    group->Perform(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(group->ItemIndex(), 3);
}

TEST_F(CheckBoxes, ReadOnlyGroupsMoveTheFocusButNeverChange)
{
    auto* radio = Make<TXRadioButtonGroup>(0, 0, 160, 105);
    auto* check = Make<TXCheckBoxGroup>(0, 0, 160, 105);
    for (TXCustomButtonGroup* g : std::vector<TXCustomButtonGroup*>{radio, check}) {
        for (const char* s : {"a", "b", "c"})
            g->Items().Add(s);
        g->SetReadOnly(true);
        int itemClicks = 0;
        g->OnItemClick = [&](TObject*, int) { ++itemClicks; };
        const TRect r = g->GetItemRect(2);
        Click(g, {r.Left + 20, (r.Top + r.Bottom) / 2});
        EXPECT_EQ(g->FocusIndex(), 2);
        EXPECT_EQ(g->ItemIndex(), -1);
        EXPECT_EQ(itemClicks, 1) << "the item click is still reported";
        // Nor from the keyboard: Enter, Space and the typed space.
        g->Perform(WM_KEYDOWN, VK_RETURN);
        g->Perform(WM_KEYDOWN, VK_SPACE);
        g->Perform(WM_CHAR, U' ');
        EXPECT_EQ(g->ItemIndex(), -1);
    }
    EXPECT_EQ(check->StateValue(), 0u);
    radio->SetItemIndex(1);
    EXPECT_EQ(radio->ItemIndex(), -1) << "ItemIndex is written through the click";
}

TEST_F(CheckBoxes, CheckGroupBitsAndTheirTicks)
{
    auto* group = Make<TXCheckBoxGroup>(0, 0, 160, 105);
    for (const char* s : {"zero", "one", "two"})
        group->Items().Add(s);
    group->SetStateValue(5);
    EXPECT_TRUE(group->Checked(0));
    EXPECT_FALSE(group->Checked(1));
    EXPECT_TRUE(group->Checked(2));
    EXPECT_FALSE(group->Checked(40)) << "items from 32 on read unchecked";
    const QImage image = RenderControl(group);
    for (int i = 0; i < 3; ++i) {
        const TRect r = group->GetItemRect(i);
        const TPoint box{r.Left + 1, r.Top + (r.Height() - 13) / 2};
        EXPECT_EQ(At(image, box.X + 3, box.Y + 5) == kGreen, i != 1) << "item " << i;
    }
    const TRect r = group->GetItemRect(1);
    Click(group, {r.Left + 30, (r.Top + r.Bottom) / 2});
    EXPECT_EQ(group->StateValue(), 7u) << "edge case: clicking item 1 of 5 makes 7";
    EXPECT_EQ(group->ItemIndex(), 1);
    group->Perform(WM_CHAR, U' ');
    EXPECT_EQ(group->StateValue(), 5u) << "a typed space clicks the focused item";
}

TEST_F(CheckBoxes, CheckGroupRefusesA31stItemBeforeAnythingChanges)
{
    auto* group = Make<TXCheckBoxGroup>(0, 0, 160, 105);
    for (int i = 0; i < 30; ++i)
        group->Items().Add("item " + std::to_string(i));
    try {
        group->Items().Add("one too many");
        FAIL() << "a 31st item must be refused";
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (30)");
    }
    EXPECT_EQ(group->Items().Count(), 30);
    TStringList many;
    for (int i = 0; i < 31; ++i)
        many.Add("x");
    EXPECT_THROW(group->Items().Assign(many), EListError);
    EXPECT_EQ(group->Items()[0], "item 0") << "the old items stay";
}

TEST_F(CheckBoxes, DialogCharClicksTheItemWithTheAccelerator)
{
    auto* group = Make<TXRadioButtonGroup>(0, 0, 160, 105);
    for (const char* s : {"&Apple", "&Banana"})
        group->Items().Add(s);
    EXPECT_EQ(group->Perform(CM_DIALOGCHAR, 'b'), 1);
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(group->Perform(CM_DIALOGCHAR, 'z'), 0);
}
} // namespace
