// The data grid's keyboard: moving between records and columns (with Shift
// selecting on the way), Tab, Insert, Delete and Ctrl+Delete, Esc, F2,
// Ctrl+A, Space on check-box cells, and the incremental search's share of
// the keys and characters. Down on the last record appends one.
#include <algorithm>

#include "grid/x_db_grid.h"
#include "platform/db/dataset.h"
#include "platform/ui/forms.h"
#include "platform/ui/prompter.h"

namespace {

constexpr unsigned short VK_A = 'A';

bool KeyOrCheckColumn(const TXColumn* Column)
{
    const TXColumnType type = Column->GetColumnType();
    return type == ctKeyImageList || type == ctCheckboxes;
}

} // namespace

bool TXCustomDBGrid::DataSetEditable() const
{
    const TDataSet* ds = DataSet();
    return FDataLink->Active() && ds && ds->CanModify() && !FDataLink->ReadOnly();
}

bool TXCustomDBGrid::MayAppend() const
{
    return DataSetEditable() && !FReadOnly && FOptions.Contains(dgEditing) && FAllowedOperations.Contains(alopAppendEh);
}

void TXCustomDBGrid::KeyDown(unsigned short& Key, TShiftState Shift)
{
    FLastKeyShift = Shift;
    TCustomGrid::KeyDown(Key, Shift);
    if (Key == 0)
        return;
    if (Key != VK_CONTROL)
        FlushSortMarking(Shift);
    TDataSet* ds = DataSet();
    if (!FDataLink->Active() || !ds)
        return;
    if (IncSearchKeyDown(Key, Shift))
        return;
    const bool shift = Shift.Contains(ssShift);
    const bool ctrl = Shift.Contains(ssCtrl);
    const bool keep = ctrl || !FOptionsEh.Contains(dghClearSelection);
    const bool multi = FOptions.Contains(dgMultiSelect);
    const bool rowSelect = FOptions.Contains(dgRowSelect);
    const bool handled = ctrl ? CtrlKey(Key, shift, keep) : PlainKey(Key, shift, keep, multi, rowSelect);
    if (handled)
        Key = 0;
}

bool TXCustomDBGrid::PlainKey(unsigned short Key, bool Shift, bool Keep, bool Multi, bool RowSelect)
{
    TDataSet* ds = DataSet();
    const bool oneColumn = VisibleColumns().Count() == 1 || RowSelect;
    switch (Key) {
    case VK_UP:
    case VK_DOWN: {
        // Up and Down select on the way even without multi-select: the block
        // is then held but not shown.
        const int step = Key == VK_DOWN ? 1 : -1;
        if (!Shift)
            ClearSelectionForMove();
        KeyMoveRecords(step, Shift, Keep, true);
        return true;
    }
    case VK_PRIOR:
    case VK_NEXT: {
        const int rows = std::max(1, VisibleDataRowCount());
        if (!(Shift && Multi))
            ClearSelectionForMove();
        KeyMoveRecords(Key == VK_NEXT ? rows : -rows, Shift && Multi, Keep, false);
        return true;
    }
    case VK_HOME:
    case VK_END:
        if (oneColumn) {
            const int far = Key == VK_END ? ds->RecordCount() : -ds->RecordCount();
            if (!(Shift && Multi))
                ClearSelectionForMove();
            KeyMoveRecords(far, Shift && Multi, Keep, false);
        } else {
            if (!(Shift && Multi))
                ClearSelectionForMove();
            if (Key == VK_HOME)
                MoveCol(FIndicatorOffset, 1, Shift && Multi);
            else
                MoveCol(ColCount() - 1, -1, Shift && Multi);
        }
        return true;
    case VK_LEFT:
    case VK_RIGHT: {
        const int step = Key == VK_RIGHT ? 1 : -1;
        if (RowSelect) {
            const int first = LeftCol() + step;
            if (first >= FixedCols() && first <= ColAxis().MaxFirst(ClientWidth()))
                SetLeftCol(first);
            return true;
        }
        if (!(Shift && Multi))
            ClearSelectionForMove();
        MoveCol(Col() + step, step, Shift && Multi);
        return true;
    }
    case VK_TAB:
        // Without dgTabs, Tab goes on to the next control.
        if (!FOptions.Contains(dgTabs))
            return false;
        TabMove(!Shift);
        return true;
    case VK_RETURN:
        if (!FOptionsEh.Contains(dghEnterAsTab))
            return false;
        TabMove(!Shift);
        return true;
    case VK_ESCAPE:
        FDataLink->Reset();
        ClearSelectionForMove();
        if (!FOptions.Contains(dgAlwaysShowEditor))
            HideEditor();
        return true;
    case VK_INSERT:
        if (Shift || !DataSetEditable() || FReadOnly || !FOptions.Contains(dgEditing))
            return false;
        ClearSelectionForMove();
        if (FAllowedOperations.Contains(alopInsertEh))
            ds->Insert();
        else if (FAllowedOperations.Contains(alopAppendEh))
            ds->Append();
        return true;
    case VK_F2: ShowEditor(); return true;
    case VK_DELETE: {
        TXColumn* c = CurrentColumn();
        if (Shift || RowSelect || !c || !KeyOrCheckColumn(c))
            return false;
        TField* f = c->Field();
        if (f && !f->Required() && c->CanModify(true))
            f->Clear();
        return true;
    }
    default: return false;
    }
}

bool TXCustomDBGrid::CtrlKey(unsigned short Key, bool Shift, bool Keep)
{
    TDataSet* ds = DataSet();
    const bool multi = FOptions.Contains(dgMultiSelect);
    switch (Key) {
    case VK_UP:
    case VK_PRIOR:
    case VK_DOWN:
    case VK_NEXT: {
        // The first or last record in view.
        const bool down = Key == VK_DOWN || Key == VK_NEXT;
        const int target = down ? FDataLink->RecordCount() - 1 : 0;
        if (!Shift)
            ClearSelectionForMove();
        KeyMoveRecords(target - FDataLink->ActiveRecord(), Shift && multi, Keep, false);
        return true;
    }
    case VK_HOME:
    case VK_END:
        if (!Shift)
            ClearSelectionForMove();
        if (Key == VK_HOME)
            ds->First();
        else
            ds->Last();
        return true;
    case VK_LEFT: MoveCol(FIndicatorOffset, 1, false); return true;
    case VK_RIGHT: MoveCol(ColCount() - 1, -1, false); return true;
    case VK_DELETE: DeleteFromKeyboard(); return true;
    case VK_A:
        if (!ds->IsEmpty() && FEditActions.Contains(geaSelectAllEh)) {
            FSelection->SelectAll();
            return true;
        }
        return false;
    default: return false;
    }
}

void TXCustomDBGrid::KeyMoveRecords(int Distance, bool Select, bool Keep, bool OneByOne)
{
    if (Distance == 0)
        return;
    TDataSet* ds = DataSet();
    const bool rows = FOptions.Contains(dgRowSelect);
    if (Select && !rows && SelectedIndex() >= 0 && FSelection->SelectionType() != gstRectangle) {
        FSelection->Rect().Select(SelectedIndex(), ds->GetBookmarkStr(), false);
    }
    const bool stepRows = Select && rows && FOptions.Contains(dgMultiSelect);
    const int step = Distance > 0 ? 1 : -1;
    BeginUpdate();
    try {
        if (OneByOne) {
            if (step > 0)
                NextRow(stepRows, Keep);
            else
                PriorRow(stepRows, Keep);
        } else if (stepRows) {
            for (int k = 0; k < std::abs(Distance); ++k)
                if (MoveSelectingRows(step, Keep) == 0)
                    break;
        } else {
            ds->MoveBy(Distance);
        }
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
    if (Select && !rows)
        ExtendRectToCurrent();
}

bool TXCustomDBGrid::InsertingUntouched() const
{
    const TDataSet* ds = DataSet();
    return ds->State() == TDataSetState::dsInsert && !ds->Modified() && !FDataLink->IsModified();
}

bool TXCustomDBGrid::InsertedAtEnd() const
{
    // The new record's place in the view is after every other record.
    return FDataLink->FirstRecord() + FDataLink->ActiveRecord() >= DataSet()->RecordCount();
}

void TXCustomDBGrid::NextRow(bool SelectRows, bool Keep)
{
    TDataSet* ds = DataSet();
    if (InsertingUntouched()) {
        // An untouched new record at the end stays; elsewhere it goes.
        if (!InsertedAtEnd())
            ds->Cancel();
        return;
    }
    if (SelectRows)
        MoveSelectingRows(1, Keep);
    else
        ds->MoveBy(1);
    if (ds->Eof() && MayAppend())
        ds->Append();
}

void TXCustomDBGrid::PriorRow(bool SelectRows, bool Keep)
{
    TDataSet* ds = DataSet();
    if (InsertingUntouched() && InsertedAtEnd()) {
        ds->Cancel();
        return;
    }
    if (SelectRows)
        MoveSelectingRows(-1, Keep);
    else
        ds->MoveBy(-1);
}

void TXCustomDBGrid::TabMove(bool Forward)
{
    ClearSelectionForMove();
    BeginUpdate();
    try {
        const int start = Col();
        const int step = Forward ? 1 : -1;
        int i = start;
        for (;;) {
            i += step;
            if (i >= ColCount()) {
                NextRow(false, false);
                i = FIndicatorOffset;
            } else if (i < FIndicatorOffset) {
                PriorRow(false, false);
                i = ColCount() - 1;
            }
            if (i == start)
                break;
            if (TabStops(i)) {
                MoveCol(i, 0, false);
                break;
            }
        }
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TXCustomDBGrid::DeleteFromKeyboard()
{
    TDataSet* ds = DataSet();
    if (FReadOnly || ds->IsEmpty() || !DataSetEditable() || !FAllowedOperations.Contains(alopDeleteEh))
        return;
    const int selected = FSelectedRows->Count();
    if (FOptions.Contains(dgConfirmDelete)) {
        const TMessageRequest ask{.Msg = selected < 2 ? "Delete record?" : "Delete all selected records?",
                                  .DlgType = mtConfirmation,
                                  .Buttons = {mbOK, mbCancel}};
        if (Prompter().AskMessage(ask) != mrOk)
            return;
    }
    if (selected > 0)
        FSelectedRows->Delete();
    else
        ds->Delete();
}

void TXCustomDBGrid::KeyPress(char32_t& Key)
{
    if (FOptionsEh.Contains(dghEnterAsTab) && Key == U'\r')
        Key = U'\t';
    if (!FOptions.Contains(dgAlwaysShowEditor) && Key == U'\r' && FDataLink->Active())
        FDataLink->UpdateRecord();
    if (IncSearchKeyPress(Key))
        Key = 0;
    TCustomGrid::KeyPress(Key);
}

void TXCustomDBGrid::WMChar(TMessage& Message)
{
    TXColumn* c = CurrentColumn();
    if (TWMChar(Message).CharCode() == U' ' && c && KeyOrCheckColumn(c) && !FOptions.Contains(dgRowSelect)) {
        // Space steps a check-box or key-image cell (Shift: backwards).
        char32_t key = U' ';
        KeyPress(key);
        if (key == U' ')
            c->SetNextFieldValue(FLastKeyShift.Contains(ssShift) ? -1 : 1);
        Message.Result = 1;
        return;
    }
    TCustomGrid::WMChar(Message);
}
