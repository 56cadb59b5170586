// The flat lists: the horizontal extent follows the widest item through
// adds, inserts, deletions, clearing and font changes; both lists alike.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QStyle>

#include <functional>
#include <memory>

#include "controls/control_gallery.h"
#include "controls/x_list_boxes.h"
#include "platform/rtl/collection.h"
#include "tests/support/ui_test_support.h"

namespace {
class ListBoxes : public ::testing::Test {
protected:
    void SetUp() override { host = NewHostPanel(220, 140); }
    std::unique_ptr<TPanel> host;
};

struct ListKind {
    const char* name;
    std::function<TCustomListBox*(TWinControl*)> make;
    std::function<int(TCustomListBox*)> extent;
    std::function<int(TCustomListBox*)> longest;
};

const ListKind kKinds[] = {
    {"TXListBox", [](TWinControl* h) -> TCustomListBox* { return new TXListBox(h); },
     [](TCustomListBox* l) { return static_cast<TXListBox*>(l)->Extent(); },
     [](TCustomListBox* l) { return static_cast<TXListBox*>(l)->LongestIndex(); }},
    {"TXCheckListBox", [](TWinControl* h) -> TCustomListBox* { return new TXCheckListBox(h); },
     [](TCustomListBox* l) { return static_cast<TXCheckListBox*>(l)->Extent(); },
     [](TCustomListBox* l) { return static_cast<TXCheckListBox*>(l)->LongestIndex(); }},
};

TEST_F(ListBoxes, ExtentFollowsTheWidestItem)
{
    for (const auto& kind : kKinds) {
        TCustomListBox* list = kind.make(host.get());
        list->SetParent(host.get());
        EXPECT_EQ(kind.longest(list), -1) << kind.name;
        EXPECT_EQ(kind.extent(list), 0) << kind.name;
        const std::string longText = "a much longer text than the others";
        const int wide = list->Canvas().TextWidth(longText) + 4;
        const int narrow = list->Canvas().TextWidth("x") + 4;

        // edge case: one letter, a long text, one letter: the long one sets it.
        list->Items().Add("x");
        EXPECT_EQ(kind.extent(list), narrow) << kind.name;
        list->Items().Add(longText);
        list->Items().Add("y");
        EXPECT_EQ(kind.extent(list), wide) << kind.name;
        EXPECT_EQ(kind.longest(list), 1) << kind.name;
        EXPECT_EQ(list->HorizontalExtent(), wide) << kind.name << ": sent to the list";

        // Deleting another item changes nothing; deleting the long one
        // measures again from the rest.
        list->Items().Delete(2);
        EXPECT_EQ(kind.extent(list), wide) << kind.name;
        list->Items().Delete(1);
        EXPECT_EQ(kind.extent(list), narrow) << kind.name;
        EXPECT_EQ(kind.longest(list), 0) << kind.name;
        EXPECT_EQ(list->HorizontalExtent(), narrow) << kind.name;

        // An insert before the remembered item keeps it the remembered one.
        list->Items().Add(longText);
        list->Items().Insert(0, "z");
        EXPECT_EQ(kind.longest(list), 2) << kind.name;
        list->Items().Delete(2);
        EXPECT_EQ(kind.extent(list), narrow) << kind.name << ": the moved long item was deleted";

        // Clearing leaves the last extent in place.
        list->Items().Add(longText);
        list->Items().Clear();
        EXPECT_EQ(kind.extent(list), wide) << kind.name;
        EXPECT_EQ(list->HorizontalExtent(), wide) << kind.name;
        delete list;
    }
}

TEST_F(ListBoxes, RecomputePrefersTheHighestIndexAmongEquals)
{
    auto* list = new TXListBox(host.get());
    list->SetParent(host.get());
    for (const char* s : {"abc", "LONGEST", "abc", "LONGEST", "LONGEST!"})
        list->Items().Add(s);
    list->Items().Delete(4);
    EXPECT_EQ(list->LongestIndex(), 3);
}

TEST_F(ListBoxes, FontChangeMeasuresOnlyTheRememberedItem)
{
    auto* list = new TXCheckListBox(host.get());
    list->SetParent(host.get());
    list->Items().Add("WWWWWWWW");
    list->Items().Add("i");
    TFont big;
    big.Assign(list->Font());
    big.SetSize(20);
    list->SetFont(big);
    const int expected = list->Canvas().TextWidth("WWWWWWWW") + 4;
    EXPECT_GT(expected, 60);
    EXPECT_EQ(list->Extent(), expected);
    EXPECT_EQ(list->LongestIndex(), 0);
}

TEST_F(ListBoxes, CheckStatesMoveWithTheirItems)
{
    auto* list = new TXCheckListBox(host.get());
    list->SetParent(host.get());
    list->Items().Add("a");
    list->Items().Add("b");
    list->SetChecked(1, true);
    list->Items().Insert(0, "first");
    EXPECT_FALSE(list->Checked(0));
    EXPECT_TRUE(list->Checked(2));
    list->Items().Delete(0);
    EXPECT_TRUE(list->Checked(1));
    EXPECT_THROW(list->Checked(5), EListError);
}

TEST_F(ListBoxes, CheckStatesSetBeforeTheWidgetExistsSurviveIt)
{
    auto* list = new TXCheckListBox(nullptr);
    list->Items().Add("a");
    list->Items().Add("b");
    list->SetChecked(1, true);
    list->SetParent(host.get());
    list->HandleNeeded();
    EXPECT_FALSE(list->Checked(0));
    EXPECT_TRUE(list->Checked(1)) << "making the widget item checkable must not clear the state";
    delete list;
}

// Rows of a check list are at least as high as their boxes: with the
// font's height alone the boxes of a long list ran into one column.
TEST_F(ListBoxes, CheckBoxesFitTheirRows)
{
    auto* list = new TXCheckListBox(host.get());
    list->SetParent(host.get());
    list->SetBounds(0, 0, 200, 120);
    for (const char* item : {"部门", "秤码", "店内码, a longer item that sets the extent"})
        list->Items().Add(item);
    auto* widget = static_cast<QListWidget*>(list->Handle());
    const int box = widget->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, widget);
    ASSERT_GT(list->Canvas().TextHeight("Wg"), 0);
    for (int i = 0; i < widget->count(); ++i)
        EXPECT_GT(widget->visualItemRect(widget->item(i)).height(), box) << i;
    // A list without boxes keeps its font's height.
    auto* plain = new TXListBox(host.get());
    plain->SetParent(host.get());
    plain->Items().Add("部门");
    EXPECT_EQ(plain->ItemHeight(), plain->Canvas().TextHeight("Wg"));
}

TEST_F(ListBoxes, FlatFrameWithoutInnerLines)
{
    auto* list = new TXListBox(host.get());
    list->SetParent(host.get());
    list->SetBounds(10, 10, 100, 60);
    list->Items().Add("item");
    EXPECT_EQ(list->ClientWidth(), 98) << "the plain 1-pixel border, no client edge";
    const QImage image = RenderControl(list);
    EXPECT_EQ(At(image, 0, 0), FlatFrameColor);
    EXPECT_EQ(At(image, 99, 59), FlatFrameColor);
    EXPECT_EQ(At(image, 1, 30), ColorToRGB(clWindow));
}
} // namespace
