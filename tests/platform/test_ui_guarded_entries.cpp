// Every entry from Qt stops an exception at the application's sink, and the
// sink shows it through the prompter, which a test answers from a script.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <string>
#include <vector>

#include "platform/ui/forms.h"
#include "platform/ui/std_controls.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/ui_test_support.h"

namespace {

// A child that refuses to be moved.
class TStuckPanel : public TPanel {
public:
    using TPanel::TPanel;
    bool refuse = false;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override
    {
        if (refuse)
            throw Exception("无法移动");
        TPanel::SetBounds(ALeft, ATop, AWidth, AHeight);
    }
};

TEST(UiGuardedEntries, EachEntryHandsItsExceptionToTheErrorDisplay)
{
    EnsureApplication();
    TScriptedPrompter prompter;
    auto host = NewHostPanel(200, 200);

    // The event filter: a click handler that fails.
    auto* clicked = new TPanel(host.get());
    clicked->SetParent(host.get());
    clicked->SetBounds(0, 0, 50, 50);
    clicked->OnClick = [](TObject*) { throw Exception("点击失败"); };
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(5, 5), QPointF(clicked->Handle()->mapToGlobal(QPoint(5, 5))), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(clicked->Handle(), &e);
    }

    // A timer.
    TTimer timer(nullptr);
    timer.SetInterval(1);
    QEventLoop loop;
    timer.OnTimer = [&](TObject*) {
        timer.SetEnabled(false);
        loop.quit();
        throw Exception("定时失败");
    };
    QTimer::singleShot(10000, &loop, &QEventLoop::quit); // a guard, not a measurement
    loop.exec();

    // A signal of a wrapped Qt widget: the memo's text change.
    TMemo memo(nullptr);
    memo.SetParent(host.get());
    memo.OnChange = [](TObject*) { throw Exception("内容无效"); };
    static_cast<QPlainTextEdit*>(memo.Handle())->insertPlainText(QStringLiteral("x"));

    // The scroll bar's signal: scrolling moves a child that refuses.
    TScrollBox box(nullptr);
    box.SetParent(host.get());
    box.SetBounds(60, 0, 100, 100);
    auto* tall = new TStuckPanel(&box);
    tall->SetParent(&box);
    tall->SetBounds(0, 0, 50, 300);
    tall->refuse = true;
    QScrollBar* bar = nullptr;
    for (auto* b : box.Handle()->findChildren<QScrollBar*>())
        if (b->orientation() == Qt::Vertical)
            bar = b;
    ASSERT_NE(bar, nullptr);
    bar->setValue(40);

    EXPECT_EQ(prompter.Errors(), (std::vector<std::string>{"点击失败", "定时失败", "内容无效", "无法移动"}));
    EXPECT_EQ(memo.Text(), "x") << "the text arrived before the handler failed";
}

TEST(UiGuardedEntries, OnExceptionTakesPrecedenceOverTheErrorDisplay)
{
    EnsureApplication();
    TScriptedPrompter prompter;
    std::vector<std::string> handled;
    Application->OnException = [&](TObject*, const std::exception& e) { handled.push_back(e.what()); };
    GuardedCall([] { throw Exception("无法连接秤"); });
    Application->OnException = [](TObject*, const std::exception&) { throw Exception("the handler itself fails"); };
    EXPECT_FALSE(GuardedCall([] { throw Exception("第二次"); })) << "and nothing escapes";
    Application->OnException = nullptr;
    GuardedCall([] { throw 42; });
    EXPECT_EQ(handled, (std::vector<std::string>{"无法连接秤"}));
    EXPECT_EQ(prompter.Errors(), (std::vector<std::string>{"Unknown error"})) << "an exception of no known type";
    EXPECT_TRUE(GuardedCall([] {}));
}

TEST(UiPrompter, AScriptedPrompterAnswersInOrderAndRecordsTheQuestions)
{
    TScriptedPrompter outer;
    {
        TScriptedPrompter prompter;
        prompter.AnswerMessage(mrNo).AnswerInput(12).CancelInput();
        EXPECT_EQ(&Prompter(), &prompter);
        EXPECT_EQ(
            Prompter().AskMessage(
                {.Msg = "删除所选的商品吗?", .DlgType = mtConfirmation, .Buttons = {mbYes, mbNo}, .DefaultButton = 2}),
            mrNo);
        TInputValue scaleNo;
        EXPECT_TRUE(Prompter().AskInput({.Prompt = "请输入秤号:", .DataType = idInteger}, scaleNo));
        EXPECT_EQ(scaleNo, TInputValue(12));
        TInputValue kept = std::string("PLU");
        EXPECT_FALSE(Prompter().AskInput({.Prompt = "请输入内容:", .DataType = idText}, kept));
        EXPECT_EQ(kept, TInputValue(std::string("PLU"))) << "a cancelled input leaves the value";
        ASSERT_EQ(prompter.Asked().size(), 3u);
        const auto& first = prompter.Asked()[0];
        EXPECT_EQ(first.Kind, TScriptedPrompter::TKind::Message);
        EXPECT_EQ(first.Message.DlgType, mtConfirmation);
        EXPECT_EQ(first.Message.Buttons, (TMsgDlgButtons{mbYes, mbNo}));
        EXPECT_EQ(first.Message.DefaultButton, 2);
        EXPECT_EQ(prompter.Asked()[1].Input.DataType, idInteger);
        EXPECT_EQ(prompter.Asked()[2].InputValue, TInputValue(std::string("PLU")));
        EXPECT_EQ(prompter.Unused(), 0u);
    }
    EXPECT_EQ(&Prompter(), &outer) << "the one before takes over again";
}

} // namespace

namespace {
// Without the control library's dialog windows (the command-line tools),
// the program's prompter writes errors to the standard error and refuses
// to ask: a question nothing can show fails loudly instead of answering.
TEST(UiPrompter, WithoutDialogWindowsErrorsGoToStderrAndQuestionsFail)
{
    TPrompter* previous = SetPrompter(nullptr);
    testing::internal::CaptureStderr();
    Prompter().ShowError("灾难 disaster");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "灾难 disaster\n");
    EXPECT_THROW(Prompter().AskMessage({.Msg = "保存吗?", .DlgType = mtConfirmation, .Buttons = {mbYes, mbNo}}),
                 Exception);
    TInputValue value = 3;
    EXPECT_THROW(Prompter().AskInput({.Prompt = "请输入秤号:", .DataType = idInteger}, value), Exception);
    EXPECT_EQ(value, TInputValue(3));
    SetPrompter(previous);
}
} // namespace
