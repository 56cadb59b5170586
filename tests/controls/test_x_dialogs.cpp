// The message, error and input dialogs: text breaking, button sets, sizes,
// the default button, the count-down, the routines through the scripted
// prompter, and real dialog windows offscreen closed by synthetic keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "controls/control_gallery.h"
#include "controls/x_dialog_routines.h"
#include "controls/x_dialogs.h"
#include "platform/rtl/exception.h"
#include "platform/ui/beep.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/ui_test_support.h"

namespace {
// One character is 10 pixels wide, a Chinese one 20.
int Measure(const std::string& s)
{
    int w = 0;
    for (char32_t c : QString::fromStdString(s).toStdU32String())
        w += c >= 0x2E80 ? 20 : 10;
    return w;
}

TEST(DialogText, WrappedAtWordBoundariesAndOwnBreaks)
{
    struct Case {
        const char* source;
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"one short line", "Saved.", {"Saved."}},
        {"edge case: an explicit break and a long line",
         "First\r\nthe second line is long",
         {"First", "the second", "line is", "long"}},
        {"Chinese characters break anywhere", "数据已经保存成功", {"数据已经保", "存成功"}},
        {"a word wider than a line breaks between characters", "abcdefghijklmn", {"abcdefghij", "klmn"}},
        {"an empty line stays", "a\n\nb", {"a", "", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapDialogText(c.text, 100, Measure), c.lines) << c.source;
}

TEST(DialogText, ButtonSetsWidthsAndHeights)
{
    struct Case {
        const char* source;
        TMsgDlgButtons buttons;
        int width;
        std::vector<std::pair<std::string, int>> buttonsMade; // caption, result
    } cases[] = {
        {"OK: 127 raised to 270", {mbOK}, 270, {{"确定(&O)", 1}}},
        {"Yes, No: 212 raised to 270", {mbYes, mbNo}, 270, {{"是(&Y)", 6}, {"否(&N)", 7}}},
        {"OK, Cancel", {mbOK, mbCancel}, 270, {{"确定(&O)", 1}, {"取消(&C)", 2}}},
        {"edge case: Yes, No, Cancel is 297",
         {mbYes, mbNo, mbCancel},
         297,
         {{"是(&Y)", 6}, {"否(&N)", 7}, {"取消(&C)", 2}}},
        {"higher bits create nothing", {mbYes, mbNo, mbHelp}, 270, {{"是(&Y)", 6}, {"否(&N)", 7}}},
        {"a set outside the table still gets a way to close", {mbAbort, mbRetry}, 270, {{"确定(&O)", 1}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MessageDialogWidth(c.buttons, 0), c.width) << c.source;
        const auto made = MessageDialogButtons(c.buttons, c.width);
        ASSERT_EQ(made.size(), c.buttonsMade.size()) << c.source;
        for (std::size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i].Caption, c.buttonsMade[i].first) << c.source;
            EXPECT_EQ(made[i].ModalResult, c.buttonsMade[i].second) << c.source;
        }
    }
    // Left edges: CW/2 - S/2 - BW and CW/2 + S/2 for two; three around the middle.
    EXPECT_EQ(MessageDialogButtons({mbYes, mbNo}, 270)[0].Left, 135 - 5 - 75);
    EXPECT_EQ(MessageDialogButtons({mbYes, mbNo}, 270)[1].Left, 140);
    const auto three = MessageDialogButtons({mbYes, mbNo, mbCancel}, 297);
    EXPECT_EQ(three[0].Left, 148 - 37 - 10 - 75);
    EXPECT_EQ(three[1].Left, 148 - 37);
    EXPECT_EQ(three[2].Left, 148 + 37 + 10);
    EXPECT_EQ(MessageDialogButtons({mbOK}, 270)[0].Left, 135 - 37);
    // edge case: a one-line message has 32 pixels of text area (the icon).
    EXPECT_EQ(MessageDialogHeight(1, 12), 32 + 13 + 24 + 13 + 13);
    EXPECT_EQ(MessageDialogHeight(4, 12), 48 + 13 + 24 + 13 + 13);
    EXPECT_EQ(InputDialogHeight(1, 12), 12 + 13 + 24 + 13 + 33);
}

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }
    // Runs check once the modal loop of the dialog is running; a second
    // timer ends a dialog that stayed, so that the test never blocks.
    static void WhenShown(TForm& form, std::function<void()> check)
    {
        // The form's window is the timers' context, so they die with it and
        // never fire on a freed form in a later test of the same process.
        QTimer::singleShot(0, form.Handle(), [&form, check] {
            // A window system activates a window it shows; offscreen, the
            // test does.
            form.Handle()->activateWindow();
            QApplication::processEvents();
            check();
        });
        QTimer::singleShot(3000, form.Handle(), [&form] {
            if (form.Modal())
                form.SetModalResult(mrAbort);
        });
    }
    static void PressKey(int key, const QString& text, QWidget* fallback)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &e);
    }
};

TEST_F(Dialogs, MessageDialogPreparedForItsButtons)
{
    TXMessageDialog dialog(nullptr);
    dialog.Assign({"Delete the selected commodities?", mtConfirmation, {mbYes, mbNo, mbCancel}, 2, 0, false});
    dialog.Prepare();
    EXPECT_EQ(dialog.Form().Width(), 297);
    ASSERT_EQ(dialog.Buttons().size(), 3u);
    EXPECT_EQ(dialog.Buttons()[1]->Name(), "XButton2");
    EXPECT_EQ(dialog.Buttons()[1]->Caption(), "否(&N)");
    EXPECT_EQ(dialog.DefaultButtonControl(), dialog.Buttons()[1]);
    EXPECT_FALSE(dialog.Buttons()[0]->Default()) << "no button is the window's default";
    EXPECT_EQ(dialog.Buttons()[0]->Top(), dialog.Form().ClientHeight() - 24 - 13);
    EXPECT_EQ(dialog.Form().Height(), MessageDialogHeight(1, dialog.LineHeight()));
    EXPECT_EQ(dialog.TextLabel().Left(), 51);
    EXPECT_EQ(dialog.TextLabel().Caption(), "Delete the selected commodities?\r\n");

    TXMessageDialog two(nullptr);
    two.Assign({"?", mtConfirmation, {mbYes, mbNo}, 3, 0, false});
    two.Prepare();
    EXPECT_EQ(two.DefaultButtonControl(), two.Buttons()[0]) << "edge case: DefaultButton 3 of two: the first";
}

TEST_F(Dialogs, CountDownShowsTheSecondsAndEndsAsTheDefaultButton)
{
    TXMessageDialog dialog(nullptr);
    dialog.Assign({"Sending to the scales", mtConfirmation, {mbYes, mbNo}, 2, 3, false});
    dialog.Prepare();
    std::vector<std::string> shown;
    for (int tick = 0; tick < 4; ++tick) {
        dialog.CountDownTick();
        shown.push_back(dialog.CountDownLabel()->Caption());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"【3秒】", "【2秒】", "【1秒】", "【0秒】"}));
    EXPECT_EQ(dialog.CountDownLabel()->Left(), 10);
    EXPECT_EQ(dialog.CountDownLabel()->Top(), 65);
    EXPECT_EQ(dialog.Form().ModalResult(), mrNo) << "the result of the button it stands for, not always OK";
    EXPECT_FALSE(dialog.Timer().Enabled());
}

TEST_F(Dialogs, ARealDialogClosesWithASyntheticKey)
{
    TXMessageDialog dialog(nullptr);
    dialog.Assign({"Overwrite the file?", mtConfirmation, {mbYes, mbNo}, 2, 0, false});
    bool focusedNo = false;
    WhenShown(dialog.Form(), [&] {
        focusedNo = dialog.Buttons().size() == 2 && dialog.Buttons()[1]->Focused();
        PressKey(Qt::Key_Return, "\r", dialog.Buttons()[1]->Handle());
    });
    EXPECT_EQ(dialog.Execute(), mrNo) << "edge case: Yes and No, DefaultButton 2: Enter returns 7";
    EXPECT_TRUE(focusedNo) << "the focus starts on the default button";
}

TEST_F(Dialogs, ATimedDialogClosesByItself)
{
    TXMessageDialog dialog(nullptr);
    dialog.Assign({"Done", mtInformation, {mbYes, mbNo}, 1, 1, false});
    QTimer::singleShot(5000, dialog.Form().Handle(), [&] {
        if (dialog.Form().Modal())
            dialog.Form().SetModalResult(mrAbort);
    });
    EXPECT_EQ(dialog.Execute(), mrYes);
}

TEST_F(Dialogs, InputDialogRefusesJunkAndReturnsTheTypedValue)
{
    int beeps = 0;
    auto oldBeep = SetBeepHandler([&] { ++beeps; });
    TXInputDialog dialog(nullptr);
    dialog.Assign({"Scale number:", idInteger});
    TInputValue value = 5;
    bool stayed = false;
    WhenShown(dialog.Form(), [&] {
        auto* ok = dynamic_cast<TXButton*>(dialog.Form().FindComponent("XButton1"));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(dialog.Editor()->Text(), "5") << "the value given";
        dialog.Editor()->SetText("12a");
        ok->Click();
        stayed = dialog.Form().Modal();
        dialog.Editor()->SetText("34");
        ok->Click();
    });
    EXPECT_TRUE(dialog.Execute(value));
    EXPECT_TRUE(stayed) << "junk is refused, the dialog stays";
    EXPECT_GE(beeps, 1);
    EXPECT_EQ(std::get<int>(value), 34);
    SetBeepHandler(oldBeep);

    TXInputDialog cancelled(nullptr);
    cancelled.Assign({"Price:", idDecimal});
    TInputValue price = 2.5;
    WhenShown(cancelled.Form(), [&] { PressKey(Qt::Key_Escape, "\x1b", cancelled.Editor()->Handle()); });
    EXPECT_FALSE(cancelled.Execute(price)) << "edge case: Esc cancels";
    EXPECT_DOUBLE_EQ(std::get<double>(price), 2.5);
}

TEST_F(Dialogs, EditorsKeepTheirStartValueWithoutAValue)
{
    struct Case {
        TInputDataType type;
        const char* text;
    } cases[] = {{idText, ""}, {idInteger, "0"}, {idDecimal, "0.00"}};
    for (const auto& c : cases) {
        TXInputDialog dialog(nullptr);
        dialog.Assign({"?", c.type});
        dialog.Prepare();
        dialog.SetValue(TInputValue{});
        EXPECT_EQ(dialog.Editor()->Text(), c.text) << int(c.type);
        EXPECT_EQ(dialog.Editor()->Name(), "Edit1");
    }
    TXInputDialog date(nullptr);
    date.Assign({"?", idDate});
    date.Prepare();
    EXPECT_EQ(date.Editor()->Text(), FormatDateTime("yyyy-mm-dd", Now()));
}

TEST_F(Dialogs, RoutinesGoThroughThePrompter)
{
    TScriptedPrompter script;
    script.AnswerMessage(mrYes).AnswerInput(42).CancelInput();
    EXPECT_EQ(XMessageDlg("Delete?", mtConfirmation, {mbYes, mbNo}), mrYes);
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].Message.Buttons, (TMsgDlgButtons{mbYes, mbNo}));
    EXPECT_EQ(script.Asked()[0].Message.DefaultButton, 1);

    TInputValue value = std::string("12");
    EXPECT_TRUE(XInputBox("Scale number:", value, idInteger));
    EXPECT_EQ(std::get<int>(script.Asked()[1].InputValue), 12) << "the text given as an integer";
    EXPECT_EQ(std::get<int>(value), 42);

    TInputValue kept = 7;
    EXPECT_FALSE(XInputBox("Scale number:", kept, idInteger));
    EXPECT_EQ(std::get<int>(kept), 7) << "a cancel leaves the value";

    TInputValue junk = std::string("abc");
    EXPECT_THROW(XInputBox("Scale number:", junk, idInteger), EConvertError);
    EXPECT_EQ(script.Asked().size(), 3u) << "raised before anything is shown";

    ShowErrorDialog("The scale did not answer");
    EXPECT_EQ(script.Errors(), (std::vector<std::string>{"The scale did not answer"}));
}

TEST_F(Dialogs, DraggedByItsBackground)
{
    TXMessageDialog dialog(nullptr);
    dialog.Assign({"Drag me", mtInformation, {mbOK}, 1, 0, false});
    dialog.Prepare();
    dialog.Form().SetPosition(poDesigned);
    dialog.Form().SetBounds(100, 100, dialog.Form().Width(), dialog.Form().Height());
    dialog.Form().Show();
    const int left = dialog.Form().Left(), top = dialog.Form().Top();
    SimulateMousePress(&dialog.Form(), {5, 5});
    SimulateMouseMove(&dialog.Form(), {25, 15}, true);
    SimulateMouseRelease(&dialog.Form(), {25, 15});
    EXPECT_EQ(dialog.Form().Left(), left + 20);
    EXPECT_EQ(dialog.Form().Top(), top + 10);
    const QImage image = RenderControl(&dialog.Form());
    EXPECT_EQ(At(image, 0, 0), RGB(90, 108, 162));
    EXPECT_EQ(At(image, 1, 1), RGB(191, 202, 235));
    EXPECT_EQ(At(image, 2, 2), clWhite) << "the gradient starts white at the top left";
    dialog.Form().Hide();
}
} // namespace

namespace {
// The program's prompter is the library's dialogs: each button gives its
// result, pressed here by a timer; a count-down ends as the default button.
TEST(ProgramPrompter, TheDialogsGiveTheButtonsResults)
{
    EnsureApplication();
    TPrompter* previous = SetPrompter(nullptr);
    struct Row {
        TMsgDlgButtons buttons;
        const char* press; // null: let the count-down run out
        int result;
        std::vector<std::string> captions;
    } rows[] = {
        {{mbYes, mbNo}, "否(&N)", mrNo, {"是(&Y)", "否(&N)"}},
        {{mbYes, mbNo, mbCancel}, "取消(&C)", mrCancel, {"是(&Y)", "否(&N)", "取消(&C)"}},
        {{mbOK}, "确定(&O)", mrOk, {"确定(&O)"}},
        {{mbYes, mbNo}, nullptr, mrYes, {"是(&Y)", "否(&N)"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.press ? r.press : "count-down");
        std::vector<std::string> captions;
        TForm* shown = nullptr;
        QObject timersOfThisRow; // ends the row's timers with the row
        QTimer::singleShot(0, &timersOfThisRow, [&] {
            shown = Screen->Forms().empty() ? nullptr : Screen->Forms().back();
            if (!shown)
                return;
            for (int i = 1;; ++i) {
                auto* b = dynamic_cast<TXButton*>(shown->FindComponent("XButton" + std::to_string(i)));
                if (!b)
                    break;
                captions.push_back(b->Caption());
                if (r.press && b->Caption() == r.press)
                    b->Click();
            }
        });
        QTimer::singleShot(4000, &timersOfThisRow, [&] {
            if (shown && shown->Modal())
                shown->SetModalResult(mrAbort);
        });
        const int result = Prompter().AskMessage(
            {.Msg = "保存吗?", .DlgType = mtConfirmation, .Buttons = r.buttons, .Seconds = r.press ? 0 : 1});
        EXPECT_EQ(result, r.result);
        EXPECT_EQ(captions, r.captions);
    }
    SetPrompter(previous);
}
} // namespace
