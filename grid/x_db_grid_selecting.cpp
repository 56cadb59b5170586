// Selecting while moving: rows taken in (or given back) step by step as
// the keyboard or the mouse moves over them, the current column's moves,
// and the automatic scrolling of a drag outside the data area (timer 1).
#include <algorithm>

#include "grid/x_db_grid.h"
#include "platform/db/dataset.h"
#include "platform/ui/window_timers.h"

namespace {

// Records a drag scrolls per step: one for every 6 pixels outside, at most 8.
int AutoScrollRecords(int Distance) { return std::min(Distance / 6, 8); }

} // namespace

void TXCustomDBGrid::ClearSelectionForMove()
{
    FSelection->Clear();
    FMouse.KeyAnchor.clear();
}

int TXCustomDBGrid::MoveSelectingRows(int Step, bool Keep)
{
    TDataSet* ds = DataSet();
    TXBookmarkList& rows = *FSelectedRows;
    const std::string leaving = ds->GetBookmarkStr();
    bool addAfter = false;
    if (FMouse.KeyAnchor.empty() || !ds->BookmarkValid(FMouse.KeyAnchor)) {
        FMouse.KeyAnchor = leaving;
        FMouse.KeyAnchorSelected = rows.CurrentRowSelected();
        rows.SetCurrentRowSelected(Keep ? !FMouse.KeyAnchorSelected : true);
        addAfter = true;
    } else {
        // A step back towards the anchor gives the row being left back.
        addAfter = rows.Compare(leaving, FMouse.KeyAnchor) != -Step;
        if (!addAfter)
            rows.SetCurrentRowSelected(Keep ? FMouse.KeyAnchorSelected : false);
    }
    const int moved = ds->MoveBy(Step);
    if (moved != 0 && addAfter)
        rows.SetCurrentRowSelected(Keep ? !FMouse.KeyAnchorSelected : true);
    return moved;
}

int TXCustomDBGrid::DragSelectRow(int Step)
{
    TDataSet* ds = DataSet();
    TXBookmarkList& rows = *FSelectedRows;
    const int side = rows.Compare(ds->GetBookmarkStr(), FMouse.RowAnchor);
    const bool back = side != 0 && (side > 0) != (Step > 0);
    if (back)
        rows.SetCurrentRowSelected(!FMouse.SelectToggle);
    const int moved = ds->MoveBy(Step);
    if (moved != 0 && !back)
        rows.SetCurrentRowSelected(FMouse.SelectToggle);
    return moved;
}

void TXCustomDBGrid::ExtendRectToCurrent()
{
    if (TDataSet* ds = DataSet(); ds && FDataLink->Active() && SelectedIndex() >= 0)
        FSelection->Rect().Select(SelectedIndex(), ds->GetBookmarkStr(), true);
}

void TXCustomDBGrid::MoveCol(int RawCol, int Direction, bool Select)
{
    // Any column move ends a search, even one that goes nowhere.
    if (FIncSearching)
        StopIncSearch();
    TDataSet* ds = DataSet();
    const bool rect = Select && !FOptions.Contains(dgRowSelect) && FDataLink->Active() && ds;
    if (rect && FSelection->SelectionType() != gstRectangle && SelectedIndex() >= 0)
        FSelection->Rect().Select(SelectedIndex(), ds->GetBookmarkStr(), false);
    if (FDataLink->Active())
        FDataLink->UpdateRecord();
    RawCol = std::clamp(RawCol, FIndicatorOffset, std::max(FIndicatorOffset, ColCount() - 1));
    if (Direction != 0) {
        while (RawCol >= FIndicatorOffset && RawCol < ColCount() && ColWidths(RawCol) <= 0)
            RawCol += Direction;
        if (RawCol < FIndicatorOffset || RawCol >= ColCount())
            return;
    }
    if (RawCol != Col()) {
        if (!FInColExit) {
            const int before = Col();
            FInColExit = true;
            try {
                ColExit();
            } catch (...) {
                FInColExit = false;
                throw;
            }
            FInColExit = false;
            if (Col() != before)
                return;
        }
        if (!FOptions.Contains(dgAlwaysShowEditor))
            HideEditor();
        if (!FOptions.Contains(dgRowSelect))
            MoveColRow(RawCol, Row(), true, true);
        const int dataCol = RawCol - FIndicatorOffset;
        if (FOptions.Contains(dgAlwaysShowEditor) && dataCol < FColumns->Count()) {
            const TXColumnType type = FColumns->Items(dataCol)->GetColumnType();
            if (type != ctKeyImageList && type != ctCheckboxes)
                ShowEditor();
        }
        ColEnter();
    }
    if (rect)
        ExtendRectToCurrent();
}

void TXCustomDBGrid::AutoScrollStep()
{
    const TRect area = DataArea();
    const TPoint p = FMouse.LastPos;
    if (FMouse.Mode == mmColSelecting) {
        int distance = 0;
        TXDBGridSelectionCols& columns = FSelection->Columns();
        const auto select = [&](int raw) {
            const int dataCol = raw - FIndicatorOffset;
            if (dataCol >= 0 && dataCol < FColumns->Count())
                columns.SelectShift(FColumns->Items(dataCol));
        };
        if (p.X >= area.Right && LeftCol() < ColAxis().MaxFirst(ClientWidth())) {
            SetLeftCol(LeftCol() + 1);
            select(ColAxis().LastVisible(LeftCol(), ClientWidth(), true));
            distance = p.X - area.Right;
        } else if (p.X < area.Left && LeftCol() > FixedCols()) {
            SetLeftCol(LeftCol() - 1);
            select(LeftCol());
            distance = area.Left - p.X;
        }
        FTimers.SetTimer(AutoScrollTimer, std::max(0, 200 - 10 * distance));
        return;
    }
    const int vert = p.Y < area.Top ? -1 : (p.Y >= area.Bottom ? 1 : 0);
    const int horz = p.X < area.Left ? -1 : (p.X >= area.Right ? 1 : 0);
    if (vert == 0 && horz == 0) {
        FTimers.KillTimer(AutoScrollTimer);
        return;
    }
    const int dy = vert < 0 ? area.Top - p.Y : (vert > 0 ? p.Y - area.Bottom : 0);
    const int dx = horz < 0 ? area.Left - p.X : (horz > 0 ? p.X - area.Right : 0);
    const int d = std::max(dx, dy);
    TDataSet* ds = DataSet();
    BeginUpdate();
    try {
        if (ds && FDataLink->Active()) {
            const int records = AutoScrollRecords(d);
            if (vert != 0 && FMouse.Mode != mmRectSelecting) {
                for (int k = 0; k < records; ++k) {
                    const int moved = FMouse.RowTracking ? DragSelectRow(vert) : ds->MoveBy(vert);
                    if (moved == 0)
                        break;
                }
            }
            if (horz != 0 && FMouse.CellTracking) {
                const int first = LeftCol() + horz;
                if (first >= FixedCols() && first <= ColAxis().MaxFirst(ClientWidth()))
                    SetLeftCol(first);
            }
            if (horz != 0 && FMouse.Mode != mmRowSelecting)
                MoveCol(Col() + horz, horz, false);
            if (FMouse.Mode == mmRectSelecting) {
                if (vert != 0)
                    ds->MoveBy(vert * records);
                const int dataCol = horz < 0 && LeftCol() == FixedCols() ? 0 : SelectedIndex();
                FSelection->Rect().Select(std::max(0, dataCol), ds->GetBookmarkStr(), true);
            }
        }
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
    if (UpdateLock() == 0)
        Update();
    FTimers.SetTimer(AutoScrollTimer, std::max(0, 200 - 15 * d));
}
