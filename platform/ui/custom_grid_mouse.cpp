// The base grid's mouse: pressing a cell makes it current (dragging
// extends a range), pressing near a line between title cells sizes the
// column (between fixed-column cells: the row), and dragging a title cell
// moves its column. While the mouse drags, a line shows where the column
// edge or the moved column will end up.
#include <algorithm>
#include <cstdlib>

#include "platform/ui/custom_grid.h"

namespace {

// Pixels either side of a line that still grab it.
constexpr int SizingTolerance = 3;

} // namespace

TGridSizing TCustomGrid::CalcSizingState(int X, int Y) const
{
    TGridSizing sizing;
    if (FOptions.Contains(goColSizing) && Y >= 0 && Y < FRows.FixedExtent()) {
        for (const TCellSpan& c : ColsInView()) {
            if (std::abs(X - c.End) <= SizingTolerance) {
                sizing = {gsColSizing, c.Index, c.End, X - c.End};
                // The rightmost candidate wins, so a column of width 0 can be widened again.
            }
        }
        if (sizing.State != gsNormal)
            return sizing;
    }
    if (FOptions.Contains(goRowSizing) && X >= 0 && X < FCols.FixedExtent()) {
        for (const TCellSpan& r : RowsInView())
            if (std::abs(Y - r.End) <= SizingTolerance)
                sizing = {gsRowSizing, r.Index, r.End, Y - r.End};
    }
    return sizing;
}

void TCustomGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    if (CanFocus() && !Focused())
        SetFocus();
    FSizing = CalcSizingState(X, Y);
    if (FSizing.State != gsNormal) {
        FGridState = FSizing.State;
        FDragLine = FSizing.Pos;
        FDragLineColor = Canvas().Pen().Color();
        SetMouseCapture(true);
        Invalidate();
        return;
    }
    const TGridCoord cell = MouseCoord(X, Y);
    if (cell.X < 0)
        return;
    if (cell.Y < FixedRows()) {
        if (FOptions.Contains(goColMoving) && cell.X >= FixedCols())
            BeginColumnMove(cell.X, X);
        return;
    }
    if (cell.X < FixedCols())
        return;
    const bool wasCurrent = cell == FCurrent;
    MoveColRow(cell.X, cell.Y, !Shift.Contains(ssShift), true);
    FGridState = gsSelecting;
    SetMouseCapture(true);
    if (wasCurrent && FOptions.Contains(goEditing))
        ShowEditor();
}

void TCustomGrid::BeginColumnMove(int ACol, int X)
{
    FGridState = gsColMoving;
    FMoveFrom = ACol;
    FDragLineColor = Canvas().Pen().Color();
    FPressX = X;
    SetMouseCapture(true);
}

void TCustomGrid::SetDragLinePos(int Pos)
{
    if (Pos == FDragLine)
        return;
    if (FDragLine < 0)
        FDragLineColor = Canvas().Pen().Color();
    FDragLine = Pos;
    Invalidate();
}

void TCustomGrid::MouseMove(TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseMove(Shift, X, Y);
    switch (FGridState) {
    case gsColSizing: {
        const int start = FSizing.Pos - FCols.Size(FSizing.Index);
        FDragLine = std::max(start, X - FSizing.Offset);
        Invalidate();
        break;
    }
    case gsRowSizing: {
        const int start = FSizing.Pos - FRows.Size(FSizing.Index);
        FDragLine = std::max(start, Y - FSizing.Offset);
        Invalidate();
        break;
    }
    case gsColMoving: {
        const int target = FCols.CellAt(X, LeftCol(), ClientWidth());
        if (target < FixedCols() || (target == FMoveFrom && FDragLine < 0))
            break;
        // The line stands at the edge the column will be put beside.
        const TRect r = CellRect(target, 0);
        FDragLine = target > FMoveFrom ? r.Right : r.Left;
        Invalidate();
        break;
    }
    case gsSelecting: {
        const TGridCoord cell = MouseCoord(X, Y);
        if (cell.X >= FixedCols() && cell.Y >= FixedRows())
            MoveColRow(cell.X, cell.Y, false, true);
        break;
    }
    default: break;
    }
}

void TCustomGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft)
        EndDrag(X, Y);
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TCustomGrid::EndDrag(int X, int Y)
{
    const TGridState state = FGridState;
    const bool showed = FDragLine >= 0;
    SetMouseCapture(false);
    FDragLine = -1;
    // The sizes are set while the state still says the user sizes them.
    if (state == gsColSizing) {
        const int start = FSizing.Pos - FCols.Size(FSizing.Index);
        SetColWidths(FSizing.Index, std::max(0, X - FSizing.Offset - start));
    } else if (state == gsRowSizing) {
        const int start = FSizing.Pos - FRows.Size(FSizing.Index);
        SetRowHeights(FSizing.Index, std::max(0, Y - FSizing.Offset - start));
    }
    FGridState = gsNormal;
    if (state == gsColMoving && showed) {
        const int target = FCols.CellAt(X, LeftCol(), ClientWidth());
        if (target >= FixedCols())
            MoveColumn(FMoveFrom, target);
    }
    FMoveFrom = -1;
    Invalidate();
}

void TCustomGrid::WMCancelMode(TMessage& Message)
{
    if (FGridState != gsNormal) {
        FGridState = gsNormal;
        FDragLine = -1;
        FMoveFrom = -1;
        Invalidate();
    }
    TCustomControl::WMCancelMode(Message);
}
