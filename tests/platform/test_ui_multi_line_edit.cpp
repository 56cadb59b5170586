// The platform's edit on several lines: its params make the widget again
// with what the edit held, its text breaks lines with CR LF, and its limit
// and mask apply as on one line.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>

#include "platform/ui/forms.h"
#include "platform/ui/mask_edit.h"
#include "platform/ui/std_controls.h"
#include "tests/support/ui_test_support.h"

namespace {

class TLinesEdit : public TMaskEdit {
public:
    using TMaskEdit::TMaskEdit;
    void SetMultiLine(bool value)
    {
        FMultiLine = value;
        RecreateWnd();
    }

protected:
    void CreateParams(TCreateParams& Params) override
    {
        TMaskEdit::CreateParams(Params);
        if (FMultiLine)
            Params.Style |= ES_MULTILINE;
    }

private:
    bool FMultiLine = false;
};

struct LinesFixture {
    LinesFixture()
    {
        EnsureApplication();
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(0, 0, 300, 200);
        Form->HandleNeeded();
        Edit = new TLinesEdit(Form.get());
        Edit->SetParent(Form.get());
        Edit->SetBounds(10, 10, 120, 60);
        Child = new TPanel(Form.get());
        Child->SetParent(Edit);
        Child->SetBounds(100, 0, 20, 20);
    }
    std::unique_ptr<TForm> Form;
    TLinesEdit* Edit = nullptr;
    TPanel* Child = nullptr;
};

TEST(UiMultiLineEdit, ParamsMakeTheWidgetAgainWithWhatTheEditHeld)
{
    LinesFixture f;
    f.Edit->SetColor(clYellow);
    f.Edit->SetReadOnly(false);
    if (!ShowAndFocus(*f.Form, f.Edit))
        GTEST_SKIP() << "no focus on this platform";
    int moves = 0;
    f.Edit->OnEnter = [&](TObject*) { ++moves; };
    f.Edit->OnExit = [&](TObject*) { ++moves; };
    TypeKeys("one two");
    f.Edit->SetSelStart(4);
    f.Edit->SetSelLength(3);
    for (bool multi : {true, false, true}) {
        f.Edit->SetMultiLine(multi);
        QWidget* w = f.Edit->Handle();
        EXPECT_EQ(qobject_cast<QAbstractScrollArea*>(w) != nullptr, multi);
        EXPECT_EQ(f.Edit->MultiLine(), multi);
        EXPECT_EQ(f.Edit->Text(), "one two");
        EXPECT_EQ(f.Edit->SelStart(), 4);
        EXPECT_EQ(f.Edit->SelLength(), 3);
        EXPECT_EQ(QApplication::focusWidget(), w);
        EXPECT_EQ(w->geometry(), QRect(10, 10, 120, 60));
        EXPECT_EQ(w->palette().color(QPalette::Base), QColor(255, 255, 0));
        ASSERT_TRUE(f.Child->HandleAllocated()) << "children get widgets again";
        EXPECT_EQ(f.Child->Handle()->parentWidget(), w);
    }
    EXPECT_EQ(moves, 0) << "the focus never left the edit";
    // The new widget is the edit's: typing replaces the selection.
    TypeKeys("2");
    EXPECT_EQ(f.Edit->Text(), "one 2");
}

TEST(UiMultiLineEdit, LinesBreakWithCrLfAndTheLimitHolds)
{
    LinesFixture f;
    f.Edit->SetMultiLine(true);
    f.Edit->SetText("a\nb\rc");
    EXPECT_EQ(f.Edit->Text(), "a\nb\rc") << "given text stays until the user types";
    EXPECT_EQ(f.Edit->EditLength(), 5);
    if (!ShowAndFocus(*f.Form, f.Edit))
        GTEST_SKIP() << "no focus on this platform";
    f.Edit->SetSelStart(5);
    TypeKeys("d");
    EXPECT_EQ(f.Edit->Text(), "a\r\nb\r\ncd");
    EXPECT_EQ(f.Edit->SelStart(), 6);

    f.Edit->SetText("");
    f.Edit->SetMaxLength(4);
    TypeKeys("abcdef");
    EXPECT_EQ(f.Edit->Text(), "abcd");
    f.Edit->SetSelStart(2);
    TypeKeys("x");
    EXPECT_EQ(f.Edit->Text(), "abcd") << "a full edit takes nothing in the middle either";

    // A mask types through its places on several lines as on one.
    f.Edit->SetMaxLength(0);
    f.Edit->SetEditMask("00:00;1;_");
    f.Edit->SetSelStart(0);
    TypeKeys("1a230");
    EXPECT_EQ(f.Edit->EditText(), "12:30");
}

} // namespace
