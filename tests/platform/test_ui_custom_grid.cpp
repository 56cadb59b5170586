// The base grid: cell geometry, hit tests, scrolling by columns and rows
// with fixed cells, invalidation, the mouse's sizing and moving with their
// feedback line, the in-place editor's placement, and painting only the
// rows in view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/custom_grid.h"
#include "platform/ui/dialog_codes.h"
#include "platform/ui/inplace_edit.h"
#include "tests/support/ui_test_support.h"

namespace {

class TTestGrid : public TCustomGrid {
public:
    using TCustomGrid::HideEditor;
    using TCustomGrid::ShowEditor;
    using TCustomGrid::TCustomGrid;
    const TGridAxis& Axis() const { return ColAxis(); }

    int Drawn = 0;
    int TopLeftChanges = 0;
    int WidthChanges = 0;
    std::vector<std::pair<int, int>> Moves;
    std::vector<TRect> Invalidated;
    std::string Edited;
    std::string Mask;

protected:
    void DrawCell(int, int, const TRect&, TGridDrawState) override { ++Drawn; }
    void TopLeftChanged() override { ++TopLeftChanges; }
    void ColWidthsChanged() override { ++WidthChanges; }
    void ColumnMoved(int from, int to) override { Moves.emplace_back(from, to); }
    void InvalidateArea(const TRect& r) override
    {
        Invalidated.push_back(r);
        TCustomGrid::InvalidateArea(r);
    }
    std::string GetEditText(int c, int r) override { return std::to_string(r) + "," + std::to_string(c); }
    void SetEditText(int, int, const std::string& v) override { Edited = v; }
    std::string GetEditMask(int, int) override { return Mask; }
};

// Columns: 0 is 20 wide, the others 50; rows 20 high; lines 1 pixel; the
// client 300 x 100 (no border, no scroll bar). Column k >= 1 starts at
// 21 + 51 (k - LeftCol); row k >= 1 at 21 k when TopRow is 1.
class UiCustomGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = NewHostPanel(400, 200);
        grid = new TTestGrid(host.get());
        grid->SetParent(host.get());
        grid->SetScrollBars(TScrollStyle::ssNone);
        grid->SetBounds(0, 0, 300, 100);
        grid->SetDefaultColWidth(50);
        grid->SetDefaultRowHeight(20);
        grid->SetColCount(10);
        grid->SetRowCount(100);
        grid->SetColWidths(0, 20);
        grid->HandleNeeded();
    }
    void Mouse(QEvent::Type type, int x, int y, Qt::MouseButtons buttons)
    {
        SendClientMouse(grid, type, x, y, buttons);
    }
    void Drag(int x0, int y0, int x1, int y1, bool release = true)
    {
        Mouse(QEvent::MouseButtonPress, x0, y0, Qt::LeftButton);
        Mouse(QEvent::MouseMove, x1, y1, Qt::LeftButton);
        if (release)
            Mouse(QEvent::MouseButtonRelease, x1, y1, Qt::NoButton);
    }
    QImage Render()
    {
        QImage image(grid->Width(), grid->Height(), QImage::Format_RGB32);
        QPainter p(&image);
        TCanvas canvas(&p);
        grid->PaintTo(canvas, 0, 0);
        return image;
    }
    std::unique_ptr<TPanel> host;
    TTestGrid* grid = nullptr;
};

TEST_F(UiCustomGrid, CellRectanglesWithFixedCellsAndScrolling)
{
    struct Row {
        const char* why;
        int leftCol;
        int col, row;
        TRect expected;
    } rows[] = {
        {"the fixed corner", 1, 0, 0, Rect(0, 0, 20, 20)},
        {"first scrolled cell after the 20 + 1 fixed pixels", 1, 1, 1, Rect(21, 21, 71, 41)},
        {"next column: 51 further", 1, 2, 1, Rect(72, 21, 122, 41)},
        {"column 6 starts at 276, cut by the client edge but in view", 1, 6, 1, Rect(276, 21, 326, 41)},
        {"column 7 starts beyond the client", 1, 7, 1, TRect{}},
        {"scrolled to 3: column 1 is out of view", 3, 1, 1, TRect{}},
        {"scrolled to 3: column 3 takes the first place", 3, 3, 2, Rect(21, 42, 71, 62)},
        {"scrolled: the fixed column stays", 3, 0, 2, Rect(0, 42, 20, 62)},
        {"outside the grid", 1, 10, 1, TRect{}},
    };
    for (const Row& r : rows) {
        grid->SetLeftCol(r.leftCol);
        EXPECT_EQ(grid->CellRect(r.col, r.row), r.expected) << r.why;
    }
    grid->SetLeftCol(1);
    // A box over scrolled-out and cut cells keeps the part in view.
    EXPECT_EQ(grid->BoxRect(1, 1, 9, 2), Rect(21, 21, 326, 62));
}

TEST_F(UiCustomGrid, HitTestsTellCellsAndLines)
{
    struct Row {
        const char* why;
        int leftCol;
        int x, y;
        TGridCoord expected;
    } rows[] = {
        {"inside the corner", 1, 5, 5, {0, 0}},
        {"the line right of a cell belongs to it", 1, 20, 20, {0, 0}},
        {"first pixel of the first scrolled cell", 1, 21, 21, {1, 1}},
        {"bottom-right client pixel: column 6, row 4 (84..104)", 1, 299, 99, {6, 4}},
        {"right of the client", 1, 300, 5, {-1, -1}},
        {"left of the client", 1, -1, 5, {-1, -1}},
        {"scrolled by two columns", 3, 30, 30, {3, 1}},
    };
    for (const Row& r : rows) {
        grid->SetLeftCol(r.leftCol);
        EXPECT_EQ(grid->MouseCoord(r.x, r.y), r.expected) << r.why;
    }
    // A hidden column (width -1 with one-pixel lines) takes no pixel.
    grid->SetLeftCol(1);
    grid->SetColWidths(2, -1);
    EXPECT_EQ(grid->MouseCoord(72, 30), (TGridCoord{3, 1}));
    EXPECT_EQ(grid->CellRect(3, 1), Rect(72, 21, 122, 41));
}

TEST_F(UiCustomGrid, ScrollingByColumnsAndRowsStaysInRange)
{
    // The scrolled part is 279 pixels: the last five columns (5..9,
    // 255 pixels) fit, the last six do not; the last rows 97..99 fit 79.
    struct Row {
        const char* why;
        bool cols;
        int value;
        int expected;
    } rows[] = {
        {"into the fixed columns", true, 0, 1},
        {"beyond the last start that shows the last column", true, 100, 5},
        {"in range", true, 3, 3},
        {"rows beyond the end", false, 1000, 97},
        {"rows in range", false, 50, 50},
        {"rows into the fixed row", false, -5, 1},
    };
    for (const Row& r : rows) {
        if (r.cols) {
            grid->SetLeftCol(r.value);
            EXPECT_EQ(grid->LeftCol(), r.expected) << r.why;
        } else {
            grid->SetTopRow(r.value);
            EXPECT_EQ(grid->TopRow(), r.expected) << r.why;
        }
    }
    grid->SetLeftCol(1);
    grid->SetTopRow(1);
    EXPECT_EQ(grid->VisibleColCount(), 5); // column 6 is cut
    EXPECT_EQ(grid->VisibleRowCount(), 3); // 21 + 3 x 21 = 84; row 4 is cut

    // Making a cell current scrolls it into view: column 8 needs columns
    // 4..8 (255 pixels); going back to 2 scrolls left.
    const int before = grid->TopLeftChanges;
    grid->SetCol(8);
    EXPECT_EQ(grid->LeftCol(), 4);
    grid->SetCol(2);
    EXPECT_EQ(grid->LeftCol(), 2);
    EXPECT_EQ(grid->TopLeftChanges, before + 2);
    grid->SetRow(60);
    EXPECT_EQ(grid->TopRow(), 58);
    EXPECT_THROW(grid->SetFixedCols(10), EInvalidGridOperation);
    EXPECT_THROW(grid->SetFixedRows(-1), EInvalidGridOperation);
}

TEST_F(UiCustomGrid, HorizontalBarScrollsByColumns)
{
    grid->SetScrollBars(TScrollStyle::ssHorizontal);
    EXPECT_EQ(grid->ClientHeight(), 100 - 16) << "the bar takes its height from the client";
    auto* bar = grid->Handle()->findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 5);
    bar->setValue(3); // as the user's drag would
    EXPECT_EQ(grid->LeftCol(), 3);
    grid->SetCol(9);
    EXPECT_EQ(bar->value(), grid->LeftCol());
}

TEST_F(UiCustomGrid, InvalidationCoversCellsWithTheirLines)
{
    grid->Invalidated.clear();
    grid->InvalidateCell(2, 1);
    grid->InvalidateRow(3);
    grid->InvalidateGridRect({1, 1, 2, 2});
    grid->SetLeftCol(3);
    const std::size_t afterScroll = grid->Invalidated.size();
    grid->InvalidateCell(1, 1); // scrolled out: nothing to repaint
    ASSERT_GE(afterScroll, 3u);
    EXPECT_EQ(grid->Invalidated[0], Rect(72, 21, 123, 42));
    EXPECT_EQ(grid->Invalidated[1], Rect(0, 63, 327, 84));
    EXPECT_EQ(grid->Invalidated[2], Rect(21, 21, 123, 63));
    EXPECT_EQ(grid->Invalidated.size(), afterScroll);
}

TEST_F(UiCustomGrid, PaintCostFollowsTheRowsInView)
{
    Render();
    const int small = grid->Drawn;
    grid->Drawn = 0;
    grid->SetRowCount(1000000);
    grid->SetTopRow(500000);
    Render();
    // 7 columns in view (0..6) by 5 rows (0..4).
    EXPECT_EQ(small, 7 * 5);
    EXPECT_EQ(grid->Drawn, small);
}

TEST_F(UiCustomGrid, ColumnSizingShowsALineAndSetsTheWidth)
{
    grid->SetOptions(grid->Options() + TGridOptions{goColSizing});
    grid->WidthChanges = 0;
    // Column 1's right edge is at 71; grab it 2 pixels off and drag 20 right.
    Drag(73, 10, 93, 10, false);
    EXPECT_EQ(grid->GridState(), gsColSizing);
    EXPECT_EQ(grid->DragLinePos(), 91);
    const QImage dragging = Render();
    EXPECT_EQ(At(dragging, 91, 60), ColorToRGB(clBlack)) << "the line runs through the data rows";
    EXPECT_EQ(grid->ColWidths(1), 50) << "the width changes only on release";
    Mouse(QEvent::MouseButtonRelease, 93, 10, Qt::NoButton);
    EXPECT_EQ(grid->ColWidths(1), 70);
    EXPECT_EQ(grid->WidthChanges, 1);
    EXPECT_EQ(grid->DragLinePos(), -1);
    EXPECT_NE(At(Render(), 91, 60), ColorToRGB(clBlack));

    // A press in the data rows never sizes.
    Drag(92, 50, 120, 50);
    EXPECT_EQ(grid->ColWidths(1), 70);
}

TEST_F(UiCustomGrid, RowSizingAndColumnMoving)
{
    grid->SetOptions(grid->Options() + TGridOptions{goRowSizing, goColMoving});
    // Row 1's bottom edge is at 41 in the fixed column.
    Drag(10, 41, 10, 51);
    EXPECT_EQ(grid->RowHeights(1), 30);

    // Column 1 (60 wide) dragged by its title onto column 3.
    grid->SetColWidths(1, 60);
    Drag(40, 10, 150, 10, false);
    EXPECT_EQ(grid->GridState(), gsColMoving);
    EXPECT_GE(grid->DragLinePos(), 0);
    Mouse(QEvent::MouseButtonRelease, 150, 10, Qt::NoButton);
    ASSERT_EQ(grid->Moves.size(), 1u);
    EXPECT_EQ(grid->Moves[0], (std::pair<int, int>{1, 3}));
    EXPECT_EQ(grid->ColWidths(3), 60) << "the width travels with the column";
    EXPECT_EQ(grid->ColWidths(1), 50);
    // Pressing a title without moving moves nothing.
    Drag(40, 10, 41, 10);
    EXPECT_EQ(grid->Moves.size(), 1u);
}

// A modal window that opens mid-drag ends it: the release never comes, so
// nothing is moved or sized by it.
TEST_F(UiCustomGrid, ACancelModeEndsASizingOrMoveWithoutEffect)
{
    grid->SetOptions(grid->Options() + TGridOptions{goColSizing, goColMoving});
    struct Row {
        const char* Why;
        int X0, X1;
    } rows[] = {{"sizing column 1 at its edge", 73, 93}, {"moving column 1 by its title", 40, 150}};
    for (const Row& r : rows) {
        Drag(r.X0, 10, r.X1, 10, false);
        ASSERT_GE(grid->DragLinePos(), 0) << r.Why;
        grid->Perform(WM_CANCELMODE);
        EXPECT_EQ(grid->GridState(), gsNormal) << r.Why;
        EXPECT_EQ(grid->DragLinePos(), -1) << r.Why;
        EXPECT_FALSE(grid->MouseCapture()) << r.Why;
        Mouse(QEvent::MouseButtonRelease, r.X1, 10, Qt::NoButton);
        EXPECT_EQ(grid->ColWidths(1), 50) << r.Why;
        EXPECT_TRUE(grid->Moves.empty()) << r.Why;
    }
}

TEST_F(UiCustomGrid, EditorFollowsTheCurrentCell)
{
    grid->SetOptions(grid->Options() + TGridOptions{goEditing, goAlwaysShowEditor});
    grid->SetCol(2);
    TInplaceEdit* editor = grid->InplaceEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->Visible());
    EXPECT_EQ(editor->BoundsRect(), grid->CellRect(2, 1));
    EXPECT_EQ(editor->Text(), "1,2");

    grid->SetRow(3);
    EXPECT_EQ(editor->BoundsRect(), grid->CellRect(2, 3));
    EXPECT_EQ(editor->Text(), "3,2");

    // Typing hands the text to the grid; the cell's text, selected when
    // the editor came to it, is replaced.
    auto* line = static_cast<QLineEdit*>(editor->Handle());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QCoreApplication::sendEvent(line, &press);
    EXPECT_EQ(grid->Edited, "x");

    // The cell's mask reaches the editor when it takes the cell again.
    grid->Mask = "!999;1;_";
    grid->InvalidateEditor();
    EXPECT_EQ(editor->EditMask(), "!999;1;_");

    // Scrolled out of view, the editor hides; row selection never edits.
    grid->SetLeftCol(4);
    EXPECT_FALSE(editor->Visible());
    grid->SetLeftCol(1);
    grid->SetOptions(grid->Options() + TGridOptions{goRowSelect});
    grid->ShowEditor();
    EXPECT_FALSE(editor->Visible());
}

TEST_F(UiCustomGrid, KeysTheGridKeepsFromTheFormsKeyHelper)
{
    struct Case {
        TGridOptions Options;
        LRESULT Wanted;
    } cases[] = {
        {{}, DLGC_WANTARROWS},
        {{goTabs}, DLGC_WANTARROWS | DLGC_WANTTAB},
        {{goEditing}, DLGC_WANTARROWS | DLGC_WANTCHARS},
        {{goTabs, goEditing}, DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS},
        // A row-select grid types nothing and lets Tab leave it.
        {{goRowSelect, goTabs, goEditing}, DLGC_WANTARROWS},
    };
    for (const Case& c : cases) {
        grid->SetOptions(c.Options);
        EXPECT_EQ(grid->Perform(WM_GETDLGCODE), c.Wanted) << c.Wanted;
    }
}

} // namespace
