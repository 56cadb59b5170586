// The page group: tab geometry and overflow, page changes by code, keys and
// mouse, the "may I leave this page?" veto, the close button and the list
// of hidden tabs.
#include <gtest/gtest.h>

#include <memory>

#include "controls/control_gallery.h"
#include "controls/x_menus.h"
#include "controls/x_page_group.h"
#include "platform/ui/menu_window.h"
#include "tests/support/ui_test_support.h"

namespace {
struct PageGroupTest : ::testing::Test {
    // Declared first so that it outlives the pages freed with the host.
    std::vector<std::pair<int, int>> changes;
    std::unique_ptr<TPanel> host = NewHostPanel(420, 200);
    TXPageGroup* group = nullptr;
    void SetUp() override
    {
        group = new TXPageGroup(host.get());
        group->SetParent(host.get());
        group->SetBounds(0, 0, 400, 150);
        group->OnPageChanged = [this](TObject*, int o, int n) { changes.push_back({o, n}); };
    }
    void AddPages(int n)
    {
        for (int i = 0; i < n; ++i)
            group->PageCaptions().Add("Page " + std::to_string(i));
        changes.clear();
    }
    TPoint TabCentre(int i) const
    {
        const TRect r = group->TabRect(i);
        return {r.Left + 20, r.Top + 10};
    }
    void Click(TPoint p)
    {
        SimulateMousePress(group, p);
        SimulateMouseRelease(group, p);
    }
};

TEST_F(PageGroupTest, WithoutPages)
{
    EXPECT_EQ(group->PageIndex(), -1);
    EXPECT_EQ(group->PageArea(), Rect(1, 1, 399, 149)) << "framed on all sides, 1 pixel below the top";
    const QImage image = RenderControl(group);
    EXPECT_EQ(At(image, 200, 0), ColorToRGB(FlatFrameColor)) << "top side of the frame";
    EXPECT_EQ(At(image, 0, 75), ColorToRGB(FlatFrameColor));
}

TEST_F(PageGroupTest, TabGeometryAndOverflow)
{
    AddPages(3);
    EXPECT_EQ(group->PageIndex(), 0) << "the first page becomes active";
    EXPECT_EQ(group->PageArea(), Rect(1, 23, 399, 149));
    EXPECT_EQ(group->TabRect(2), Rect(160, 0, 240, 23));
    EXPECT_FALSE(group->TabsOverflow());
    AddPages(7);
    ASSERT_EQ(group->PageCount(), 10);
    EXPECT_TRUE(group->TabsOverflow());
    EXPECT_EQ(group->FittingTabs(), 3) << "(400 - 105) div 80";
    EXPECT_EQ(group->NavButtonRect(TXPageGroup::nbLast), Rect(383, 5, 400, 22));
    EXPECT_EQ(group->NavButtonRect(TXPageGroup::nbList), Rect(315, 5, 332, 22));
    EXPECT_TRUE(group->TabShown(2));
    EXPECT_FALSE(group->TabShown(3)) << "its body would reach into the 20 pixels before the buttons";
    group->SetPageIndex(6);
    EXPECT_EQ(group->FirstShownTab(), 4) << "scrolled until the active tab is shown";
    EXPECT_TRUE(group->TabShown(6));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 7, 8, 9}), group->HiddenTabPages());
    // The tab list offers the hidden pages; choosing one activates it.
    group->ShowTabList();
    TXPopupMenu& list = group->TabListMenu();
    ASSERT_EQ(list.Items().Count(), 7);
    EXPECT_EQ(list.Items().Items(4)->Caption(), group->Pages(7)->Caption());
    EXPECT_TRUE(static_cast<bool>(list.Items().Items(4)->OnMeasureItem)) << "drawn by the library";
    list.Items().Items(4)->Click();
    EXPECT_EQ(group->PageIndex(), 7);
    if (list.Window())
        list.Window()->Close();
}

TEST_F(PageGroupTest, PageIndexIgnoresCurrentAndInvalid)
{
    AddPages(3);
    group->SetPageIndex(1);
    changes.clear();
    for (int v : {1, -1, 3})
        group->SetPageIndex(v);
    EXPECT_EQ(group->PageIndex(), 1);
    EXPECT_TRUE(changes.empty());
    group->SetPageIndex(2);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_TRUE(group->Pages(2)->Visible());
    EXPECT_FALSE(group->Pages(1)->Visible());
}

TEST_F(PageGroupTest, ShowingAPageMakesItActive)
{
    AddPages(3);
    group->Pages(2)->Show();
    EXPECT_EQ(group->PageIndex(), 2);
    EXPECT_FALSE(group->Pages(0)->Visible());
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 2}}));
}

TEST_F(PageGroupTest, HidingEveryTab)
{
    AddPages(2);
    for (int i = 0; i < 2; ++i)
        group->Pages(i)->SetTabVisible(false);
    EXPECT_EQ(group->PageArea().Top, 1) << "the page area grows to the top";
    EXPECT_TRUE(group->Pages(0)->Visible()) << "the active page stays shown";
    EXPECT_EQ(group->PageIndex(), 0);
}

TEST_F(PageGroupTest, KeysWrapAndSkipHiddenTabs)
{
    AddPages(4);
    group->Pages(1)->SetTabVisible(false);
    struct Step {
        unsigned short key;
        int expected;
    } steps[] = {{VK_RIGHT, 2}, {VK_RIGHT, 3}, {VK_RIGHT, 0}, {VK_LEFT, 3}, {VK_HOME, 0}, {VK_END, 3}};
    for (const auto& s : steps) {
        group->Perform(WM_KEYDOWN, s.key);
        EXPECT_EQ(group->PageIndex(), s.expected) << "key " << s.key;
    }
}

TEST_F(PageGroupTest, LeavingAPageIsAskedByMouseAndKey)
{
    AddPages(3);
    bool allow = false;
    int asked = 0;
    group->OnChanging = [&](TObject*, bool& a) {
        ++asked;
        a = allow;
    };
    Click(TabCentre(2));
    group->Perform(WM_KEYDOWN, VK_RIGHT);
    group->Perform(WM_KEYDOWN, VK_END);
    EXPECT_EQ(group->PageIndex(), 0) << "every move was refused";
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(changes.empty());
    allow = true;
    Click(TabCentre(2));
    EXPECT_EQ(group->PageIndex(), 2);
    group->SetPageIndex(0);
    EXPECT_EQ(asked, 4) << "setting PageIndex in code does not ask";
}

TEST_F(PageGroupTest, MouseOnTabsAndCloseButton)
{
    AddPages(3);
    SimulateMousePress(group, TabCentre(1));
    SimulateMouseRelease(group, TabCentre(2));
    EXPECT_EQ(group->PageIndex(), 0) << "pressed on one tab, released on another";
    group->SetShowCloseBtn(true);
    const TRect close = group->CloseButtonRect();
    EXPECT_EQ(close, Rect(53, 0, 74, 23));
    const TPoint onClose{close.Left + 10, 10};
    Click(onClose);
    EXPECT_EQ(group->PageIndex(), 0) << "no handler: nothing happens";
    int closed = -1;
    group->OnCloseClick = [&](TObject*, int i) { closed = i; };
    Click(onClose);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(PageGroupTest, RemovingAndMovingPages)
{
    AddPages(3);
    group->SetPageIndex(1);
    TXGrpPage* third = group->Pages(2);
    group->PageCaptions().Delete(1);
    EXPECT_EQ(group->PageCount(), 2);
    EXPECT_EQ(group->ActivePage(), third) << "the next page takes over";
    third->SetPageIndex(0);
    EXPECT_EQ(group->PageIndex(), 0) << "the active page keeps its place as active";
    TStringList names{"A", "B", "C", "D"};
    group->PageCaptions().Assign(names);
    ASSERT_EQ(group->PageCount(), 4);
    EXPECT_EQ(group->Pages(3)->Caption(), "D");
    EXPECT_EQ(group->PageIndex(), 0);
    // A page moved to another group leaves this one.
    auto* other = new TXPageGroup(host.get());
    other->SetParent(host.get());
    group->Pages(3)->SetPageGroup(other);
    EXPECT_EQ(group->PageCount(), 3);
    EXPECT_EQ(other->PageCount(), 1);
}
} // namespace
