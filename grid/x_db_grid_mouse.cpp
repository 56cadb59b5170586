// The data grid's mouse: presses move the dataset and the current column,
// select rows over the indicator (or in row-select mode), blocks of cells
// and whole columns (the bottom of a title), size frozen columns, press
// title buttons and step check-box cells; a drag beyond the data area
// scrolls on timer 1; releases fire the click events.
#include <QCursor>
#include <QWidget>

#include <algorithm>

#include "grid/x_db_grid.h"
#include "grid/x_grid_inplace_edit.h"
#include "grid/x_grid_resources.h"
#include "platform/db/dataset.h"
#include "platform/rtl/scoped_flag.h"
#include "platform/ui/drag_drop.h"
#include "platform/ui/inplace_edit.h"
#include "platform/ui/window_timers.h"

namespace {

// The bottom band of a title cell that selects its column.
constexpr int ColumnSelectBand = 7;
// The grab band around a frozen column's edge.
constexpr int FrozenSizingBand = 7;
// The pen the base grid draws a title press's column move or sizing line with.
constexpr TColor TitleDragPenColor = 0xC0C0C0;

bool KeyOrCheckColumn(const TXColumn* Column)
{
    const TXColumnType type = Column->GetColumnType();
    return type == ctKeyImageList || type == ctCheckboxes;
}

} // namespace

// ---- geometry of the pointer

bool TXCustomDBGrid::FrozenSizingZone(int X, int Y, int& RawCol, int& Edge) const
{
    const bool designing = ComponentState().Contains(TComponentStateItem::csDesigning);
    if (!(TCustomGrid::Options().Contains(goColSizing) || designing) || Y < 0 || Y >= RowAxis().FixedExtent())
        return false;
    const int line = GridLineWidth();
    const int half = std::max(line, (FrozenSizingBand - line) / 2);
    for (const TCellSpan& c : ColsInView()) {
        if (c.Index >= FixedCols())
            break;
        if (c.Index < FIndicatorOffset)
            continue;
        if (X >= c.End - half && X <= c.End + half) {
            RawCol = c.Index;
            Edge = c.End;
            return true;
        }
    }
    // Fixed columns as wide as the client: its right edge sizes the last.
    if (FixedCols() > FIndicatorOffset && ColAxis().FixedExtent() >= ClientWidth() && X >= ClientWidth() - half &&
        X < ClientWidth()) {
        RawCol = FixedCols() - 1;
        Edge = ClientWidth();
        return true;
    }
    return false;
}

TGridSizing TXCustomDBGrid::CalcSizingState(int X, int Y) const
{
    TGridSizing sizing = TCustomGrid::CalcSizingState(X, Y);
    // Rows are sized over the indicator only; fixed columns are the frozen
    // columns' own sizing (or not sized, the indicator).
    if (sizing.State == gsRowSizing && (X < 0 || X >= ColAxis().Extent(0) || FIndicatorOffset == 0))
        return {};
    if (sizing.State == gsColSizing && sizing.Index < FixedCols())
        return {};
    return sizing;
}

TRect TXCustomDBGrid::DataArea() const
{
    TRect r;
    r.Left = ColAxis().Start(FIndicatorOffset, LeftCol());
    r.Top = RowAxis().FixedExtent();
    r.Right = ClientWidth();
    const int lastDataRow = FTitleOffset + std::max(0, FDataLink->RecordCount()) - 1;
    const TRect last = CellRect(FIndicatorOffset, std::max(lastDataRow, FTitleOffset));
    r.Bottom = FDataLink->RecordCount() > 0 && !last.IsEmpty() ? last.Bottom : r.Top;
    if (FFooterRowCount > 0) {
        const TRect separator = CellRect(0, FTitleOffset + SeparatorDataRow());
        if (!separator.IsEmpty())
            r.Bottom = std::min(r.Bottom, separator.Top);
    }
    return r;
}

TXGridPointer TXCustomDBGrid::PointerAt(int X, int Y) const
{
    const bool designing = ComponentState().Contains(TComponentStateItem::csDesigning);
    if (designing &&
        (!FDataLink->DataSource() || (FColumns->State() == TDBGridColumnsState::csDefault && !FDataLink->Active())))
        return gpArrow;
    int raw = 0, edge = 0;
    if (FMouse.Mode == mmFrozenSizing || FrozenSizingZone(X, Y, raw, edge))
        return gpHSplit;
    const TGridSizing sizing = CalcSizingState(X, Y);
    if (FDataLink->Active() && sizing.State == gsNormal && FOptions.Contains(dgMultiSelect)) {
        const TGridCoord cell = MouseCoord(X, Y);
        TDataSet* ds = DataSet();
        const int dataRow = cell.Y - FTitleOffset;
        if (cell.X >= 0 && cell.X < FIndicatorOffset && dataRow >= 0 && dataRow < FDataLink->RecordCount() &&
            !(ds->Bof() && ds->Eof()))
            return gpRowSelect;
        if (cell.X >= FIndicatorOffset && cell.Y >= 0 && cell.Y < FTitleOffset && !FOptions.Contains(dgRowSelect)) {
            const TRect r = CellRect(cell.X, cell.Y);
            if (Y >= r.Bottom - ColumnSelectBand)
                return gpColumnSelect;
        }
    }
    if (sizing.State == gsColSizing)
        return gpHSplit;
    if (sizing.State == gsRowSizing)
        return gpVSplit;
    return gpDefault;
}

void TXCustomDBGrid::ShowPointer(int X, int Y)
{
    if (!HandleAllocated())
        return;
    switch (PointerAt(X, Y)) {
    case gpArrow: Handle()->setCursor(Qt::ArrowCursor); break;
    case gpHSplit: Handle()->setCursor(Qt::SplitHCursor); break;
    case gpVSplit: Handle()->setCursor(Qt::SplitVCursor); break;
    case gpRowSelect: Handle()->setCursor(GridRowSelectCursor()); break;
    case gpColumnSelect: Handle()->setCursor(GridColumnSelectCursor()); break;
    case gpDefault: Perform(CM_CURSORCHANGED); break;
    }
}

// ---- the mouse

void TXCustomDBGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    FlushSortMarking(Shift);
    FMouse.CheckCol = FMouse.CheckRow = -1;
    FMouse.LastPos = {X, Y};
    FMouse.BaseSizing = false;
    if (!AcquireFocus())
        return;
    const TGridCoord cell = MouseCoord(X, Y);
    const int dataCol = cell.X - FIndicatorOffset;
    const bool dataColumn = dataCol >= 0 && dataCol < FColumns->Count();
    const int dataRow = cell.Y - FTitleOffset;
    if (Shift.Contains(ssDouble) && Button == mbLeft) {
        // The platform ran DblClick already.
        if (dataColumn && dataRow >= 0 && dataRow < FDataLink->RecordCount()) {
            TXColumn* c = FColumns->Items(dataCol);
            if (KeyOrCheckColumn(c) && c->DblClickNextVal())
                c->SetNextFieldValue(Shift.Contains(ssShift) ? -1 : 1);
        }
        TControl::MouseDown(Button, Shift, X, Y);
        return;
    }
    if (Button == mbLeft) {
        int raw = 0, edge = 0;
        if (FrozenSizingZone(X, Y, raw, edge)) {
            FDataLink->UpdateRecord();
            FMouse.Mode = mmFrozenSizing;
            FMouse.SizingCol = raw;
            FMouse.SizingPos = edge;
            FMouse.SizingOffset = X - edge;
            SetMouseCapture(true);
            if (!FOptionsEh.Contains(dghTraceColSizing))
                SetDragLinePos(edge);
            TControl::MouseDown(Button, Shift, X, Y);
            return;
        }
    }
    if (CalcSizingState(X, Y).State != gsNormal) {
        FDataLink->UpdateRecord();
        FMouse.BaseSizing = Button == mbLeft;
        TCustomGrid::MouseDown(Button, Shift, X, Y);
        return;
    }
    if (PointerAt(X, Y) == gpColumnSelect && dataColumn) {
        TXColumn* c = FColumns->Items(dataCol);
        InvalidateCol(cell.X);
        FMouse.Mode = mmColSelecting;
        FTimers.SetTimer(AutoScrollTimer, 60);
        TXDBGridSelectionCols& columns = FSelection->Columns();
        if (Shift.Contains(ssShift)) {
            columns.SelectShift(c);
        } else if (Shift.Contains(ssCtrl)) {
            columns.InvertSelect(c);
        } else {
            Invalidate();
            columns.Add(c, false);
        }
        SetMouseCapture(true);
        TControl::MouseDown(Button, Shift, X, Y);
        return;
    }
    const bool designing = ComponentState().Contains(TComponentStateItem::csDesigning);
    const bool titleRow = cell.Y >= 0 && cell.Y < FTitleOffset;
    if (titleRow && dataColumn && !designing) {
        if (FOptions.Contains(dgColumnResize) && Button == mbRight) {
            // The right button moves columns as the left one does.
            FMouse.RightMove = true;
            Button = mbLeft;
            SetMouseCapture(true);
        } else if (Button == mbLeft && StartTitleButton(cell.X, Shift, X, Y)) {
            TControl::MouseDown(Button, Shift, X, Y);
            return;
        }
    }
    if (titleRow && (designing || FOptions.Contains(dgColumnResize))) {
        if (cell.X >= 0 && cell.X < FIndicatorOffset && FOptions.Contains(dgMultiSelect) && FDataLink->Active()) {
            if (FSelection->SelectionType() == gstNon)
                FSelection->SelectAll();
            else
                FSelection->Clear();
            Invalidate();
        }
        FDataLink->UpdateRecord();
        Canvas().Pen().SetColor(TitleDragPenColor);
        TCustomGrid::MouseDown(Button, Shift, X, Y);
        return;
    }
    TDataSet* ds = DataSet();
    if (!FDataLink->Active() || !ds || cell.X < 0 || (FFooterRowCount > 0 && dataRow >= SeparatorDataRow())) {
        TControl::MouseDown(Button, Shift, X, Y);
        return;
    }
    PressCell(Button, Shift, cell, X, Y);
    TControl::MouseDown(Button, Shift, X, Y);
}

bool TXCustomDBGrid::OverAlwaysShownButton(TGridCoord Cell, int X) const
{
    const int dataCol = Cell.X - FIndicatorOffset;
    if (dataCol < 0 || dataCol >= FColumns->Count() || Cell.X != Col() || Cell.Y != Row())
        return false;
    TXColumn* c = FColumns->Items(dataCol);
    if (!c->AlwaysShowEditButton() || ColumnEditStyle(c) == esSimple)
        return false;
    const TRect r = CellRect(Cell.X, Cell.Y);
    return X >= r.Right - EditButtonWidth() && X < r.Right;
}

void TXCustomDBGrid::PressCell(TMouseButton Button, TShiftState Shift, TGridCoord Cell, int X, int Y)
{
    TDataSet* ds = DataSet();
    const int dataCol = Cell.X - FIndicatorOffset;
    const bool dataColumn = dataCol >= 0 && dataCol < FColumns->Count();
    const int dataRow = Cell.Y - FTitleOffset;
    const bool dataRowHit = dataRow >= 0 && dataRow < FDataLink->RecordCount();
    const bool multi = FOptions.Contains(dgMultiSelect);
    const bool rowSelect = FOptions.Contains(dgRowSelect);
    const bool indicator = Cell.X < FIndicatorOffset;
    const bool shift = Shift.Contains(ssShift);
    const bool ctrl = Shift.Contains(ssCtrl);

    BeginUpdate();
    try {
        FDataLink->UpdateRecord();
        HideEditor();
        const int oldCol = Col();
        const int oldRow = Row();
        const std::string oldBookmark = ds->GetBookmarkStr();
        if (dataRowHit && Cell.Y != oldRow && !(shift && multi && (rowSelect || indicator)))
            ds->MoveBy(Cell.Y - oldRow);
        if (dataColumn)
            MoveCol(Cell.X, 0, false);

        if (FMouse.AutoDragPress && Button == mbLeft && !shift && dataColumn && dataRowHit &&
            FSelectedRows->CurrentRowSelected()) {
            FMouse.DragPending = true;
            EndUpdate();
            return;
        }
        const bool rowMode = multi && (rowSelect || indicator);
        if (dataColumn && dataRowHit && !(multi && rowSelect)) {
            SetMouseCapture(true);
            FMouse.CellTracking = true;
            if (!ctrl && !shift && FOptionsEh.Contains(dghClearSelection) &&
                !(Button != mbLeft && FSelectedRows->CurrentRowSelected()))
                FSelection->Clear();
            if (multi && Button == mbLeft && !ds->IsEmpty()) {
                TXDBGridSelectionRect& rect = FSelection->Rect();
                const std::string bookmark = ds->GetBookmarkStr();
                if (!shift) {
                    rect.Select(dataCol, bookmark, false);
                } else if (FSelection->SelectionType() == gstRectangle) {
                    rect.Select(dataCol, bookmark, true);
                } else {
                    rect.Select(oldCol - FIndicatorOffset, oldBookmark, false);
                    rect.Select(dataCol, bookmark, true);
                }
                FMouse.Mode = mmRectSelecting;
            }
        }
        if (rowMode && dataRowHit) {
            const bool keep = ctrl || !FOptionsEh.Contains(dghClearSelection);
            if (shift && Cell.Y != oldRow) {
                const int step = Cell.Y > oldRow ? 1 : -1;
                for (int k = 0; k < std::abs(Cell.Y - oldRow); ++k)
                    if (MoveSelectingRows(step, true) == 0)
                        break;
            } else if (Button == mbLeft) {
                if (keep) {
                    FSelectedRows->SetCurrentRowSelected(!FSelectedRows->CurrentRowSelected());
                } else {
                    FSelection->Clear();
                    FSelectedRows->SetCurrentRowSelected(true);
                }
            }
            if (rowSelect || indicator) {
                SetMouseCapture(true);
                FMouse.RowTracking = true;
                FMouse.RowAnchor = ds->GetBookmarkStr();
                FMouse.SelectToggle = FSelectedRows->CurrentRowSelected();
                // A later Shift press extends from here with this row's new state.
                FMouse.KeyAnchor = FMouse.RowAnchor;
                FMouse.KeyAnchorSelected = !FMouse.SelectToggle;
                FMouse.KeepSelection = keep;
                FMouse.Mode = mmRowSelecting;
            }
        }
        if (dataColumn && dataRowHit) {
            if ((Button == mbLeft && Cell.X == oldCol && Cell.Y == oldRow) || FOptions.Contains(dgAlwaysShowEditor) ||
                (Button == mbLeft && OverAlwaysShownButton(Cell, X)))
                ShowEditor();
            else if (Button != mbLeft)
                Invalidate();
            // The editor's button under the pointer takes the press.
            TInplaceEdit* editor = InplaceEditor();
            if (Button == mbLeft && editor && editor->Visible() && PtInRect(editor->BoundsRect(), {X, Y})) {
                const TPoint p{X - editor->Left(), Y - editor->Top()};
                TControl* part = editor->ControlAtPos(p, false, true);
                FMouse.EditorPressPart = part ? part : editor;
                ForwardToEditor(WM_LBUTTONDOWN, Shift, X, Y);
            }
            if (KeyOrCheckColumn(FColumns->Items(dataCol))) {
                FMouse.CheckCol = Cell.X;
                FMouse.CheckRow = Cell.Y;
            }
        }
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

bool TXCustomDBGrid::ForwardToEditor(unsigned Msg, TShiftState Shift, int X, int Y)
{
    TInplaceEdit* editor = InplaceEditor();
    TControl* part = FMouse.EditorPressPart;
    if (!part)
        return false;
    if (Msg == WM_LBUTTONUP)
        FMouse.EditorPressPart = nullptr;
    if (editor && editor->Visible()) {
        TPoint p{X - editor->Left(), Y - editor->Top()};
        if (part != editor)
            p = {p.X - part->Left(), p.Y - part->Top()};
        part->Perform(MouseMessage(Msg, Shift, p));
    }
    return true;
}

void TXCustomDBGrid::MouseMove(TShiftState Shift, int X, int Y)
{
    if (ForwardToEditor(WM_MOUSEMOVE, Shift, X, Y))
        return;
    FlushSortMarking(Shift);
    FMouse.LastPos = {X, Y};
    if (FMouse.DragPending) {
        FMouse.DragPending = false;
        SetMouseCapture(false);
        DragDrop::BeginDrag(this, nullptr);
    }
    // A drag of this grid's rows has the mouse now: the press's selecting ends.
    if (DragDrop::Dragging() && DragDrop::DragSource() == this)
        CancelMouseMode();
    if (FMouse.Tracking)
        TrackTitleButton(Shift, X, Y);
    if (FMouse.RowTracking || FMouse.CellTracking || FMouse.Mode == mmRectSelecting)
        TrackCells(X, Y);
    else if (FMouse.Mode == mmColSelecting)
        TrackColumns(X, Y);
    if (FMouse.Mode == mmFrozenSizing)
        TrackFrozenSizing(X);
    if (FOptionsEh.Contains(dghTraceColSizing) && GridState() == gsColSizing) {
        const TGridSizing& sizing = Sizing();
        const int start = sizing.Pos - ColWidths(sizing.Index);
        SizeColumnAtOnce(sizing.Index, X - sizing.Offset - start);
    }
    TCustomGrid::MouseMove(Shift, X, Y);
    ShowPointer(X, Y);
}

void TXCustomDBGrid::TrackCells(int X, int Y)
{
    TDataSet* ds = DataSet();
    if (!FDataLink->Active() || !ds)
        return;
    X = std::clamp(X, 0, std::max(0, ClientWidth() - 1));
    Y = std::clamp(Y, 0, std::max(0, ClientHeight() - 1));
    const TGridCoord cell = MouseCoord(X, Y);
    const int dataRow = cell.Y - FTitleOffset;
    if (cell.Y >= 0 && dataRow >= 0 && dataRow < FDataLink->RecordCount() && cell.Y != Row()) {
        const int distance = cell.Y - Row();
        if (FMouse.RowTracking) {
            const int step = distance > 0 ? 1 : -1;
            for (int k = 0; k < std::abs(distance); ++k)
                if (DragSelectRow(step) == 0)
                    break;
        } else {
            ds->MoveBy(distance);
            if (FMouse.Mode == mmRectSelecting)
                FSelection->Rect().Select(SelectedIndex(), ds->GetBookmarkStr(), true);
        }
    }
    if (FMouse.CellTracking && cell.X >= FIndicatorOffset && cell.X != Col()) {
        // Straight to the column under the pointer: a fast move skips none.
        MoveCol(cell.X, cell.X > Col() ? 1 : -1, false);
        if (FMouse.Mode == mmRectSelecting)
            FSelection->Rect().Select(SelectedIndex(), ds->GetBookmarkStr(), true);
    }
    AutoScrollStep();
}

void TXCustomDBGrid::TrackColumns(int X, int Y)
{
    const TRect area = DataArea();
    const TGridCoord cell = MouseCoord(X, Y);
    const int dataCol = cell.X - FIndicatorOffset;
    if (X >= area.Left && X < area.Right && dataCol >= 0 && dataCol < FColumns->Count())
        FSelection->Columns().SelectShift(FColumns->Items(dataCol));
    else
        AutoScrollStep();
    (void)Y;
}

void TXCustomDBGrid::TrackFrozenSizing(int X)
{
    const int left = ColAxis().Start(FMouse.SizingCol, LeftCol());
    if (!FOptionsEh.Contains(dghTraceColSizing)) {
        FMouse.SizingPos = std::max(left, X - FMouse.SizingOffset);
        SetDragLinePos(FMouse.SizingPos);
        return;
    }
    SizeColumnAtOnce(FMouse.SizingCol, X - FMouse.SizingOffset - left);
}

void TXCustomDBGrid::SizeColumnAtOnce(int RawCol, int Width)
{
    Width = std::max(0, Width);
    if (FAutoFitColWidths) {
        // The columns to the right keep room for their minimum widths.
        int right = 0;
        for (int c = RawCol + 1; c < ColCount(); ++c)
            right += std::max(0, FMinAutoFitWidth) + GridLineWidth();
        const int start = ColAxis().Start(RawCol, LeftCol());
        if (start + Width + GridLineWidth() + right > ClientWidth())
            return;
    }
    SetColWidths(RawCol, Width);
}

void TXCustomDBGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft && ForwardToEditor(WM_LBUTTONUP, Shift, X, Y)) {
        FMouse.RowTracking = FMouse.CellTracking = false;
        FMouse.Mode = mmNone;
        FTimers.KillTimer(AutoScrollTimer);
        SetMouseCapture(false);
        return;
    }
    FlushSortMarking(Shift);
    if (FMouse.Mode == mmFrozenSizing && !FOptionsEh.Contains(dghTraceColSizing)) {
        SetDragLinePos(-1);
        const int width = FMouse.SizingPos - ColAxis().Start(FMouse.SizingCol, LeftCol());
        if (width > 1)
            SetColWidths(FMouse.SizingCol, width);
    }
    if (FMouse.DragPending) {
        FMouse.DragPending = false;
        if (Shift.Contains(ssCtrl) && FOptions.Contains(dgRowSelect))
            FSelectedRows->SetCurrentRowSelected(!FSelectedRows->CurrentRowSelected());
        else if (FOptionsEh.Contains(dghClearSelection))
            FSelection->Clear();
    }
    const bool wasSizing =
        FMouse.BaseSizing || FMouse.Mode == mmFrozenSizing || GridState() == gsColSizing || GridState() == gsRowSizing;
    if (FMouse.Tracking) {
        ReleaseTitleButton(Shift, X, Y);
    } else if (FMouse.RightMove) {
        FMouse.RightMove = false;
        Button = mbLeft;
    }
    FMouse.RowTracking = FMouse.CellTracking = false;
    FTimers.KillTimer(AutoScrollTimer);
    FMouse.Mode = mmNone;
    FMouse.BaseSizing = false;
    SetMouseCapture(false);
    TCustomGrid::MouseUp(Button, Shift, X, Y);

    const TGridCoord cell = MouseCoord(X, Y);
    if (!wasSizing && Button == mbLeft && cell.X >= 0 && cell.Y >= 0) {
        if (cell.X < FIndicatorOffset) {
            SerialCellClick(CurrentColumn());
        } else if (cell.Y < FTitleOffset) {
            const int dataCol = cell.X - FIndicatorOffset;
            TitleClick(dataCol < FColumns->Count() ? FColumns->Items(dataCol) : nullptr);
        } else {
            CellClick(CurrentColumn());
        }
    }
    if (cell.X >= 0 && cell.X == FMouse.CheckCol && cell.Y == FMouse.CheckRow && !Shift.Contains(ssDouble)) {
        const int dataCol = cell.X - FIndicatorOffset;
        TXColumn* c = dataCol >= 0 && dataCol < FColumns->Count() ? FColumns->Items(dataCol) : nullptr;
        if (c && KeyOrCheckColumn(c) && !c->DblClickNextVal() && c->CanModify(true))
            c->SetNextFieldValue(Shift.Contains(ssShift) ? -1 : 1);
    }
}

void TXCustomDBGrid::RowHeightsChanged()
{
    // A row the user sized gives every data row its height.
    if (GridState() == gsRowSizing && FRowSizingAllowed) {
        for (int r = FTitleOffset; r < RowCount(); ++r) {
            if (RowHeights(r) != DefaultRowHeight()) {
                FRowLines = 0;
                SetRowHeight(RowHeights(r));
                break;
            }
        }
        UpdateScrollBar();
    }
    TCustomGrid::RowHeightsChanged();
}

void TXCustomDBGrid::CancelMouseMode()
{
    StopTitleTracking();
    if (FMouse.Mode == mmFrozenSizing)
        SetDragLinePos(-1);
    else
        FTimers.KillTimer(AutoScrollTimer);
    FMouse.Mode = mmNone;
    FMouse.RowTracking = FMouse.CellTracking = FMouse.DragPending = FMouse.RightMove = false;
    FMouse.EditorPressPart = nullptr;
}

bool TXCustomDBGrid::DispatchInput(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_TIMER:
        if (TWMTimer(Message).TimerID() == AutoScrollTimer) {
            if (FMouse.Mode != mmNone || FMouse.RowTracking || FMouse.CellTracking)
                AutoScrollStep();
            else
                FTimers.KillTimer(AutoScrollTimer);
            return true;
        }
        return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // Pressing selects; the drag starts from the next move (the
        // platform starts no drag on a press by itself).
        const bool designing = ComponentState().Contains(TComponentStateItem::csDesigning);
        if (DragMode() != dmAutomatic || !FOptions.Contains(dgMultiSelect) || designing)
            return false;
        const TScopedFlag pressing(FMouse.AutoDragPress);
        TCustomGrid::Dispatch(Message);
        return true;
    }
    case WM_CANCELMODE:
    case CM_CANCELMODE:
        TCustomGrid::Dispatch(Message);
        CancelMouseMode();
        return true;
    case WM_KILLFOCUS:
        // Ctrl's release cannot be seen from here on.
        FlushSortMarking({});
        return false;
    default: return false;
    }
}
