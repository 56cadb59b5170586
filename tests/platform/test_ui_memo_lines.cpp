// A memo's added lines: kept in order and shown, the newest in view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <string>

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
} // namespace
