// The form helper: one per window, the tab order from positions, Enter and
// arrows moving the focus except in controls that want the keys, full
// screen and translucency.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <memory>

#include "controls/x_edits.h"
#include "controls/x_form_wizard.h"
#include "controls/x_list_boxes.h"
#include "controls/x_panels.h"
#include "platform/ui/window_effects.h"
#include "tests/support/ui_test_support.h"

namespace {
TEST(TabOrder, RowsWithinFivePixelsAreOneRow)
{
    struct Case {
        const char* source;
        std::vector<TPoint> positions; // (left, top)
        std::vector<int> order;
    } cases[] = {
        {"edge case: tops 10, 12, 40 with lefts 100, 20, 0", {{100, 10}, {20, 12}, {0, 40}}, {1, 0, 2}},
        {"5 pixels apart are two rows", {{100, 10}, {20, 15}}, {0, 1}},
        {"a row is ordered by left", {{50, 30}, {10, 30}, {30, 31}}, {1, 2, 0}},
        {"rows from top to bottom", {{0, 90}, {0, 10}, {0, 50}}, {1, 2, 0}},
        {"a chain takes the adjusted top", {{30, 10}, {20, 13}, {10, 16}}, {1, 0, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TabOrderByPosition(c.positions), c.order) << c.source;
}

class FormWizard : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureApplication();
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 300, 220);
        form->HandleNeeded();
    }
    template <class T>
    T* Add(int left, int top)
    {
        auto* c = new T(form.get());
        c->SetParent(form.get());
        c->SetBounds(left, top, 120, c->Height());
        return c;
    }
    bool Focus(TWinControl* c) { return ShowAndFocus(*form, c); }
    void Press(int key, const QString& text = {})
    {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(QApplication::focusWidget(), &e);
    }
    std::unique_ptr<TForm> form;
};

TEST_F(FormWizard, OnlyOnePerWindow)
{
    new TXFormWizard(form.get());
    try {
        new TXFormWizard(form.get());
        FAIL() << "a second wizard must be refused";
    } catch (const EInvalidOperation& e) {
        EXPECT_STREQ(e.what(), "在一个窗口上仅能有一个TXFormWizard实例！");
    }
}

TEST_F(FormWizard, AdjustOrderRebuildsTheTabOrder)
{
    auto* c = Add<TXEdit>(0, 40);
    auto* b = Add<TXEdit>(20, 12);
    auto* a = Add<TXEdit>(150, 10);
    auto* wizard = new TXFormWizard(form.get());
    wizard->SetAdjustOrder(true);
    EXPECT_EQ(b->TabOrder(), 0);
    EXPECT_EQ(a->TabOrder(), 1);
    EXPECT_EQ(c->TabOrder(), 2);
}

TEST_F(FormWizard, EnterAndArrowsMoveTheFocusUnlessTheControlWantsThem)
{
    auto* first = Add<TXEdit>(10, 10);
    auto* second = Add<TXEdit>(10, 40);
    auto* memo = Add<TXMemo>(10, 70);
    auto* list = Add<TXListBox>(150, 10);
    list->Items().Add("a");
    list->Items().Add("b");
    auto* wizard = new TXFormWizard(form.get());
    EXPECT_TRUE(form->KeyPreview());
    if (!Focus(first))
        GTEST_SKIP() << "this platform gives no window the focus";

    first->SetText("x");
    Press(Qt::Key_Return, "\r");
    EXPECT_TRUE(second->Focused()) << "edge case: Enter in a single-line edit moves on";
    EXPECT_EQ(first->Text(), "x");

    memo->SetFocus();
    Press(Qt::Key_Return, "\r");
    EXPECT_TRUE(memo->Focused());
    EXPECT_EQ(memo->Text(), "\r\n") << "edge case: a memo wants Enter";

    list->SetFocus();
    Press(Qt::Key_Down);
    EXPECT_TRUE(list->Focused()) << "edge case: a list wants the arrows";

    wizard->KeyOptions().SetActive(false);
    first->SetFocus();
    Press(Qt::Key_Return, "\r");
    EXPECT_TRUE(first->Focused()) << "edge case: an inactive key wizard passes the keys";

    delete wizard;
    EXPECT_FALSE(form->KeyPreview()) << "the window's own settings come back";
}

TEST_F(FormWizard, FullScreenAndTranslucent)
{
    auto* wizard = new TXFormWizard(form.get());
    form->SetPosition(poScreenCenter);
    wizard->SetFullScreen(true);
    EXPECT_EQ(form->Position(), poDesigned);
    EXPECT_EQ(form->BoundsRect(), Screen->WorkAreaRect());
    wizard->SetTransparent(true);
    EXPECT_EQ(WindowOpacity(*form), 180);
    wizard->SetTransparent(false);
    EXPECT_EQ(WindowOpacity(*form), 255);
}
} // namespace
