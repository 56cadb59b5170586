// A memo's added lines: kept in order and shown, the newest in view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <string>
#include <vector>

#include "platform/ui/std_controls.h"
#include "tests/support/ui_test_support.h"

namespace {
TEST(MemoLines, AnAddedLineComesIntoView)
{
    EnsureApplication();
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 120);
    auto* memo = new TMemo(&form);
    memo->SetBounds(0, 0, 150, 60);
    memo->SetScrollBars(ssVertical);
    memo->SetReadOnly(true);
    memo->SetParent(&form);
    form.Show();
    QApplication::processEvents();
    for (int i = 0; i < 40; ++i)
        memo->AddLine("line " + std::to_string(i));
    QApplication::processEvents();
    const TStringList lines = memo->Lines();
    ASSERT_EQ(lines.Count(), 40);
    EXPECT_EQ(lines[0], "line 0");
    EXPECT_EQ(lines[39], "line 39");
    auto* editor = static_cast<QPlainTextEdit*>(memo->Handle());
    EXPECT_GT(editor->verticalScrollBar()->value(), 0) << "scrolled down";
    QTextCursor last(editor->document()->lastBlock());
    const QRect shown = editor->cursorRect(last);
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.bottom(), editor->viewport()->height()) << "the newest line is in view";
}

// An added line follows whatever text the memo holds as its own line, in
// the memo's text and on screen alike, with one change notice per line.
TEST(MemoLines, AnAddedLineFollowsAnyTextAsItsOwnLine)
{
    EnsureApplication();
    const struct {
        const char* Text;
        std::vector<std::string> Lines;
        const char* Shown;
        const char* Why;
    } cases[] = {
        {"", {"new"}, "new\n", "an empty memo"},
        {"a\r\n", {"a", "new"}, "a\nnew\n", "text ending in a break"},
        {"a", {"a", "new"}, "a\nnew\n", "typed text without a last break"},
        {"a\nb", {"a", "b", "new"}, "a\nb\nnew\n", "line-feed breaks"},
        {"a\r", {"a", "new"}, "a\nnew\n", "a last lone carriage return is one break"},
        {"a\r\n\r\n", {"a", "", "new"}, "a\n\nnew\n", "an empty last line is kept"},
    };
    for (const auto& row : cases)
        for (bool shown : {false, true}) {
            TForm form(nullptr);
            auto* memo = new TMemo(&form);
            memo->SetParent(&form);
            memo->SetText(row.Text);
            if (shown) {
                form.Show();
                QApplication::processEvents();
            }
            int changes = 0;
            memo->OnChange = [&changes](TObject*) { ++changes; };
            memo->AddLine("new");
            EXPECT_EQ(memo->Lines().Items(), row.Lines) << row.Why << (shown ? ", shown" : "");
            if (!shown) {
                form.Show();
                QApplication::processEvents();
            }
            auto* editor = static_cast<QPlainTextEdit*>(memo->Handle());
            EXPECT_EQ(editor->toPlainText().toStdString(), row.Shown) << row.Why << (shown ? ", shown" : "");
            EXPECT_FALSE(editor->document()->isUndoAvailable()) << row.Why;
            EXPECT_EQ(changes, shown ? 1 : 0) << row.Why;
        }
}
} // namespace
