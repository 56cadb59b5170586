// The standard edit actions on the grid: which of them are enabled by what
// is selected and allowed; select-all is the only one the grid carries out.
#include "grid/x_db_grid.h"
#include "platform/db/dataset.h"
#include "platform/ui/clipboard.h"

bool TXCustomDBGrid::CanDeleteSelection() const
{
    TDataSet* ds = DataSet();
    if (!FDataLink->Active() || !ds || FReadOnly || ds->IsEmpty() || !DataSetEditable())
        return false;
    switch (FSelection->SelectionType()) {
    case gstRecordBookmarks:
    case gstAll: return FAllowedOperations.Contains(alopDeleteEh);
    case gstRectangle:
    case gstColumns: return FAllowedOperations.Contains(alopUpdateEh);
    case gstNon: return false;
    }
    return false;
}

bool TXCustomDBGrid::UpdateAction(TEditAction& Action)
{
    TDataSet* ds = DataSet();
    const bool active = FDataLink->Active() && ds;
    const bool canCopy = FSelection->SelectionType() != gstNon;
    bool enabled = false;
    switch (Action.Kind()) {
    case eaCopy:
        if (!FEditActions.Contains(geaCopyEh))
            return false;
        enabled = canCopy;
        break;
    case eaPaste:
        if (!FEditActions.Contains(geaPasteEh))
            return false;
        enabled = active && !FReadOnly && DataSetEditable() && !ClipboardText().empty() &&
                  (ds->State() == TDataSetState::dsInsert || FAllowedOperations.Contains(alopUpdateEh));
        break;
    case eaCut:
        if (!FEditActions.Contains(geaCutEh))
            return false;
        enabled = canCopy && CanDeleteSelection();
        break;
    case eaSelectAll:
        if (!FEditActions.Contains(geaSelectAllEh))
            return false;
        enabled = active && !ds->IsEmpty();
        break;
    case eaDelete:
        if (!FEditActions.Contains(geaDeleteEh))
            return false;
        enabled = CanDeleteSelection();
        break;
    }
    Action.SetEnabled(enabled);
    return true;
}

bool TXCustomDBGrid::ExecuteAction(TEditAction& Action)
{
    TDataSet* ds = DataSet();
    if (Action.Kind() != eaSelectAll || !FEditActions.Contains(geaSelectAllEh) || !FDataLink->Active() || !ds ||
        ds->IsEmpty())
        return false;
    FSelection->SelectAll();
    return true;
}
