// Rows count as two-line only when they are taller than one line of text:
// one-line rows neither wrap their cells nor their tool tips.
#include <gtest/gtest.h>

#include "platform/ui/hint_window.h"
#include "tests/grid/grid_test_support.h"

namespace {

// The internal leading of our fonts is smaller than the formula expects,
// so one-line rows were taken for two-line ones: a cut name showed as a
// tool tip one character wide, and a cell wrapped its text out of sight.
TEST(XDBGridTwoLineRows, OnlyRowsTallerThanOneLineWrap)
{
    GridFixture f({{1, "fig tarts", true, "", "1.00"}});
    TXColumn* name = f.AddColumn("NAME");
    name->SetWidth(30);
    name->SetWordWrap(true);
    name->SetToolTips(true);
    f.Link();
    f.Grid->SetShowHint(true);
    EXPECT_FALSE(f.Grid->TwoLineRows()) << "rows of one text line";

    const TRect cell = f.Grid->CellRect(1, 1);
    SendClientMouse(f.Grid, QEvent::MouseMove, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2,
                    Qt::NoButton);
    THintWindow* tip = ActiveHintWindow();
    ASSERT_NE(tip, nullptr);
    EXPECT_GT(tip->Width(), cell.Width()) << "the text on one line, wider than the cell";
    EXPECT_LT(tip->Height(), 2 * f.Grid->Canvas().TextHeight("Wg"));
    CancelHintWindow();

    f.Grid->SetRowLines(2);
    EXPECT_TRUE(f.Grid->TwoLineRows());
}

} // namespace
