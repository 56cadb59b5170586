// Title buttons and sort marking: a press on a title with a title button
// is followed while the mouse is held and clicks it on release over the
// same title; the click steps the title's sort marker and tells the window
// (OnSortMarkingChanged) at once, or, with Ctrl held, once Ctrl is let go,
// so several sort levels are set with one event.
#include <cstdlib>

#include "grid/x_db_grid.h"
#include "platform/ui/custom_grid.h"

namespace {

// Sideways movement of a held title that turns the press into a column move.
constexpr int ColumnMoveThreshold = 3;

} // namespace

TXColumn* TXCustomDBGrid::CurrentColumn() const
{
    const int column = Col() - FIndicatorOffset;
    return column >= 0 && column < FColumns->Count() ? FColumns->Items(column) : nullptr;
}

bool TXCustomDBGrid::OverTitleButton(int RawCol, int X, int Y) const
{
    if (!PtInRect(ClientRect(), {X, Y}) || FTitleOffset == 0)
        return false;
    const TGridCoord cell = MouseCoord(X, Y);
    if (cell.X != RawCol || cell.Y != FTitleOffset - 1)
        return false;
    const int column = RawCol - FIndicatorOffset;
    if (FUseMultiTitle && column >= 0 && column < static_cast<int>(FLeaves.size())) {
        // Only the column's own part of a shared title is its button.
        const TRect r = CellRect(cell.X, cell.Y);
        return Y >= r.Bottom - FLeaves[static_cast<std::size_t>(column)].Leaf->Height;
    }
    return true;
}

bool TXCustomDBGrid::StartTitleButton(int RawCol, TShiftState Shift, int X, int Y)
{
    (void)Shift;
    const int column = RawCol - FIndicatorOffset;
    if (column < 0 || column >= FColumns->Count() || !OverTitleButton(RawCol, X, Y))
        return false;
    bool enabled = FColumns->Items(column)->Title()->TitleButton();
    CheckTitleButton(column, enabled);
    if (!enabled)
        return false;
    SetMouseCapture(true);
    FMouse.Tracking = true;
    FMouse.PressedCol = RawCol;
    FMouse.Pressed = true;
    FMouse.PressPoint = {X, Y};
    InvalidateCell(RawCol, FTitleOffset - 1);
    return true;
}

void TXCustomDBGrid::TrackTitleButton(TShiftState Shift, int X, int Y)
{
    (void)Shift;
    if (!FMouse.Tracking)
        return;
    if (FOptions.Contains(dgColumnResize) && std::abs(X - FMouse.PressPoint.X) > ColumnMoveThreshold) {
        // A held title dragged sideways moves its column instead.
        const int from = FMouse.PressedCol;
        const int pressX = FMouse.PressPoint.X;
        StopTitleTracking();
        if (from >= FixedCols()) {
            BeginColumnMove(from, pressX);
            SetMouseCapture(true);
        }
        return;
    }
    const bool over = OverTitleButton(FMouse.PressedCol, X, Y);
    if (over != FMouse.Pressed) {
        FMouse.Pressed = over;
        InvalidateRow(FTitleOffset - 1);
    }
}

bool TXCustomDBGrid::ReleaseTitleButton(TShiftState Shift, int X, int Y)
{
    if (!FMouse.Tracking)
        return false;
    const int raw = FMouse.PressedCol;
    const bool over = OverTitleButton(raw, X, Y);
    StopTitleTracking();
    if (!over)
        return true;
    const int column = raw - FIndicatorOffset;
    if (column < 0 || column >= FColumns->Count())
        return true;
    TXColumn* c = FColumns->Items(column);
    TitleBtnClick(column, c);
    // The column may be gone after the window's handler.
    if (column >= FColumns->Count() || FColumns->Items(column) != c)
        return true;
    const bool ctrl = Shift.Contains(ssCtrl);
    FMouse.SortCtrlPending = ctrl;
    if (FOptionsEh.Contains(dghAutoSortMarking))
        c->Title()->SetNextSortMarkerValue(ctrl);
    if (!ctrl)
        SortMarkingChanged();
    return true;
}

void TXCustomDBGrid::StopTitleTracking()
{
    if (!FMouse.Tracking && FMouse.PressedCol < 0)
        return;
    const int raw = FMouse.PressedCol;
    FMouse.Tracking = false;
    FMouse.Pressed = false;
    FMouse.PressedCol = -1;
    SetMouseCapture(false);
    if (raw >= 0 && FTitleOffset > 0)
        InvalidateRow(FTitleOffset - 1);
}

void TXCustomDBGrid::FlushSortMarking(TShiftState Shift)
{
    // Any message that shows Ctrl up ends the wait: the release itself may
    // have gone to another window.
    if (!FMouse.SortCtrlPending || Shift.Contains(ssCtrl))
        return;
    FMouse.SortCtrlPending = false;
    SortMarkingChanged();
}

void TXCustomDBGrid::KeyUp(unsigned short& Key, TShiftState Shift)
{
    if (FMouse.SortCtrlPending && Key == VK_CONTROL) {
        FMouse.SortCtrlPending = false;
        SortMarkingChanged();
    } else {
        FlushSortMarking(Shift);
    }
    TCustomGrid::KeyUp(Key, Shift);
}

// ---- the events' operations

void TXCustomDBGrid::EditButtonClick()
{
    if (FDataLink->Active() && OnEditButtonClick)
        OnEditButtonClick(this);
}

void TXCustomDBGrid::TitleClick(TXColumn* Column)
{
    if (OnTitleClick)
        OnTitleClick(Column);
}

void TXCustomDBGrid::SerialCellClick(TXColumn* Column)
{
    if (OnSerialCellClick)
        OnSerialCellClick(Column);
}

void TXCustomDBGrid::TitleBtnClick(int ACol, TXColumn* Column)
{
    if (OnTitleBtnClick)
        OnTitleBtnClick(this, ACol, Column);
}

void TXCustomDBGrid::CheckTitleButton(int ACol, bool& Enabled)
{
    if (ACol < 0 || ACol >= FColumns->Count()) {
        Enabled = false;
        return;
    }
    if (OnCheckButton)
        OnCheckButton(this, ACol, FColumns->Items(ACol), Enabled);
}

void TXCustomDBGrid::SortMarkingChanged()
{
    if (FOptionsEh.Contains(dghAutoSortMarking) && OnSortMarkingChanged)
        OnSortMarkingChanged(this);
}
