// A form's main menu: shortcut texts read back, the bar along the top of
// the form following the menu's changes, and shortcut keys clicking items
// before any control sees the key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/ui/menu_bar.h"
#include "platform/ui/menu_window.h"
#include "platform/ui/menus.h"
#include "platform/ui/std_controls.h"
#include "tests/support/ui_test_support.h"

namespace {
TEST(FormMenu, ShortCutTextsReadBack)
{
    struct Case {
        const char* text;
        TShortCut expected;
        const char* why;
    } cases[] = {
        {"Ctrl+T", ShortCut('T', {ssCtrl}), "a letter with Ctrl"},
        {"Ctrl+Alt+D", ShortCut('D', {ssCtrl, ssAlt}), "two shift keys"},
        {"Shift+Del", ShortCut(VK_DELETE, {ssShift}), "a named key"},
        {"Ins", ShortCut(VK_INSERT, {}), "a key alone"},
        {"F5", ShortCut(VK_F1 + 4, {}), "a function key"},
        {"", 0, "no shortcut"},
        {"Ctrl+", 0, "shift keys without a key"},
        {"Ctrl+Bogus", 0, "an unknown key"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextToShortCut(c.text), c.expected) << c.text << ": " << c.why;
        if (c.expected) {
            EXPECT_EQ(ShortCutToText(c.expected), c.text) << c.why;
        }
    }
}

// A key control that records what reaches it.
class KeyProbe : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    std::vector<unsigned short> downs;

protected:
    void KeyDown(unsigned short& Key, TShiftState Shift) override
    {
        downs.push_back(Key);
        TCustomControl::KeyDown(Key, Shift);
    }
};

struct FormMenuTest : ::testing::Test {
    void SetUp() override
    {
        EnsureApplication();
        form.SetBounds(0, 0, 400, 200);
        bar = new TPanel(&form);
        bar->SetHeight(30);
        bar->SetParent(&form);
        bar->SetAlign(alTop);
        file = AddItem("&File", &menu.Items());
        open = AddItem("Open", file);
        open->SetShortCut(TextToShortCut("Ctrl+O"));
        tools = AddItem("Tools", &menu.Items());
        run = AddItem("Run", tools);
        run->SetShortCut(TextToShortCut("F5"));
        form.SetMenu(&menu);
    }
    TMenuItem* AddItem(const std::string& caption, TMenuItem* parent)
    {
        auto* item = new TMenuItem(&form);
        item->SetCaption(caption);
        item->OnClick = [this, caption](TObject*) { clicks.push_back(caption); };
        parent->Add(item);
        return item;
    }
    void Press(QWidget* target, int key, Qt::KeyboardModifiers mods)
    {
        QKeyEvent e(QEvent::KeyPress, key, mods);
        QCoreApplication::sendEvent(target, &e);
    }
    TForm form{nullptr};
    TMainMenu menu{&form};
    TPanel* bar = nullptr;
    TMenuItem *file = nullptr, *open = nullptr, *tools = nullptr, *run = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(FormMenuTest, TheBarLiesAboveTheTopControlsAndFollowsTheMenu)
{
    form.Show();
    TMenuBar* menuBar = form.MenuBar();
    ASSERT_NE(menuBar, nullptr);
    EXPECT_EQ(form.Menu(), &menu);
    EXPECT_EQ(menuBar->Top(), 0);
    EXPECT_EQ(bar->Top(), menuBar->Height()) << "the panel aligned to the top before comes under the bar";
    ASSERT_EQ(menuBar->ItemCount(), 2);

    const int toolsLeft = menuBar->ItemRect(1).Left;
    file->SetCaption("A much longer caption");
    EXPECT_GT(menuBar->ItemRect(1).Left, toolsLeft) << "a changed bar item is measured again";
    tools->SetVisible(false);
    EXPECT_EQ(menuBar->ItemCount(), 1);
    form.SetMenu(nullptr);
    EXPECT_EQ(form.Menu(), nullptr);
    EXPECT_FALSE(menuBar->Visible());
}

TEST_F(FormMenuTest, ShortcutsClickEnabledItemsBeforeTheControlsSeeTheKey)
{
    auto* probe = new KeyProbe(&form);
    probe->SetBounds(10, 100, 50, 20);
    probe->SetTabStop(true);
    probe->SetParent(&form);
    form.Show();
    QApplication::processEvents();

    // No control has the focus: the form's own window gets the key.
    Press(form.Handle(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Open"}));

    if (!ShowAndFocus(form, probe))
        GTEST_SKIP() << "this platform gives no window the focus";
    Press(probe->Handle(), Qt::Key_F5, Qt::NoModifier);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Open", "Run"}));
    EXPECT_TRUE(probe->downs.empty()) << "a shortcut's key goes no further";

    struct Case {
        const char* why;
        std::function<void()> change;
    } cases[] = {
        {"a disabled item", [&] { run->SetEnabled(false); }},
        {"an item under a disabled parent", [&] { tools->SetEnabled(false); }},
        {"an item under a hidden parent", [&] { tools->SetVisible(false); }},
    };
    for (const Case& c : cases) {
        run->SetEnabled(true);
        tools->SetEnabled(true);
        tools->SetVisible(true);
        c.change();
        probe->downs.clear();
        Press(probe->Handle(), Qt::Key_F5, Qt::NoModifier);
        EXPECT_EQ(clicks.size(), 2u) << c.why;
        EXPECT_EQ(probe->downs, (std::vector<unsigned short>{static_cast<unsigned short>(VK_F1 + 4)}))
            << c.why << ": the control gets the key";
    }
}
} // namespace

namespace {
TEST_F(FormMenuTest, AltAndAMarkedLetterDropsThatMenu)
{
    form.Show();
    QApplication::processEvents();
    TMenuBar* menuBar = form.MenuBar();
    Press(form.Handle(), Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(menuBar->DroppedItem(), -1) << "Tools marks no letter";
    Press(form.Handle(), Qt::Key_F, Qt::NoModifier);
    EXPECT_EQ(menuBar->DroppedItem(), -1) << "the letter alone is no accelerator of the bar";
    Press(form.Handle(), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(menuBar->DroppedItem(), 0);
    ASSERT_NE(menuBar->DropWindow(), nullptr);
    EXPECT_TRUE(menuBar->DropWindow()->Visible());
    menuBar->DropWindow()->Close();
    file->SetEnabled(false);
    Press(form.Handle(), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(menuBar->DroppedItem(), -1) << "a disabled item does not drop";
}
} // namespace
