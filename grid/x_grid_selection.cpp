#include "grid/x_grid_selection.h"

#include <algorithm>

#include "grid/x_bookmark_list.h"
#include "grid/x_db_grid.h"
#include "platform/db/dataset.h"
#include "platform/ui/custom_grid.h"

// ---- TXDBGridSelection

TXDBGridSelection::TXDBGridSelection(TXCustomDBGrid& Grid)
    : FGrid(Grid),
      FRect(std::make_unique<TXDBGridSelectionRect>(Grid)),
      FColumns(std::make_unique<TXDBGridSelectionCols>(Grid))
{
}

void TXDBGridSelection::SetSelectionType(TXDBGridSelectionType Value)
{
    if (Value == FSelectionType)
        return;
    FSelectionType = Value;
    if (Value == gstNon && FGrid.Options().Contains(dgAlwaysShowEditor))
        FGrid.ShowEditor();
    else
        FGrid.HideEditor();
}

bool TXDBGridSelection::DataCellSelected(int DataCol, const std::string& Bookmark) const
{
    switch (FSelectionType) {
    case gstRecordBookmarks: {
        int index = 0;
        return FGrid.SelectedRows().Find(Bookmark, index);
    }
    case gstRectangle: return DataCol >= 0 && FRect->CellSelected(DataCol, Bookmark);
    case gstColumns:
        return DataCol >= 0 && DataCol < FGrid.Columns().Count() &&
               FColumns->IndexOf(FGrid.Columns().Items(DataCol)) >= 0;
    case gstAll: return true;
    case gstNon: break;
    }
    return false;
}

void TXDBGridSelection::Clear()
{
    switch (FSelectionType) {
    case gstRecordBookmarks: FGrid.SelectedRows().Clear(); break;
    case gstRectangle: FRect->Clear(); break;
    case gstColumns: FColumns->Clear(); break;
    case gstAll: FGrid.Invalidate(); break;
    case gstNon: break;
    }
    SetSelectionType(gstNon);
    if (FGrid.Options().Contains(dgAlwaysShowEditor))
        FGrid.ShowEditor();
}

void TXDBGridSelection::SelectAll()
{
    if (FSelectionType == gstAll)
        return;
    Clear();
    SetSelectionType(gstAll);
    FGrid.Invalidate();
}

void TXDBGridSelection::LinkActive(bool Value)
{
    FGrid.SelectedRows().LinkActive(Value);
    Clear();
}

void TXDBGridSelection::UpdateState()
{
    if ((FSelectionType == gstRecordBookmarks && FGrid.SelectedRows().Count() == 0) ||
        (FSelectionType == gstColumns && FColumns->Count() == 0)) {
        SetSelectionType(gstNon);
        FGrid.Invalidate();
    }
}

// ---- TXDBGridSelectionRect

void TXDBGridSelectionRect::Clear()
{
    FAnchorCol = FShiftCol = -1;
    FAnchorRow.clear();
    FShiftRow.clear();
    FGrid.Invalidate();
}

void TXDBGridSelectionRect::CheckLink(const char* Operation) const
{
    if (!FGrid.DataSource() || !FGrid.DataSet() || !FGrid.DataLink().Active())
        throw EInvalidGridOperation(Operation);
}

bool TXDBGridSelectionRect::CellSelected(int DataCol, const std::string& Bookmark) const
{
    CheckLink("Error in function TXDBGridSelectionRect.CellSelected");
    const TDataSet& ds = *FGrid.DataSet();
    // A row that is gone lies in no block, and a block with a gone corner
    // has no rows.
    if (!ds.BookmarkValid(Bookmark) || !ds.BookmarkValid(FAnchorRow) || !ds.BookmarkValid(FShiftRow))
        return false;
    const std::string top = GetTopRow(), bottom = GetBottomRow();
    return ds.CompareBookmarks(Bookmark, top) >= 0 && ds.CompareBookmarks(Bookmark, bottom) <= 0 &&
           DataCol >= GetLeftCol() && DataCol <= GetRightCol();
}

std::string TXDBGridSelectionRect::GetTopRow() const
{
    CheckLink("Error in TXDBGridSelectionRect.GetTopRow");
    return CompareBookmarksStrict(*FGrid.DataSet(), FAnchorRow, FShiftRow) <= 0 ? FAnchorRow : FShiftRow;
}

std::string TXDBGridSelectionRect::GetBottomRow() const
{
    CheckLink("Error in TXDBGridSelectionRect.GetBottomRow");
    return CompareBookmarksStrict(*FGrid.DataSet(), FAnchorRow, FShiftRow) <= 0 ? FShiftRow : FAnchorRow;
}

int TXDBGridSelectionRect::GetLeftCol() const
{
    CheckLink("Error in TXDBGridSelectionRect.GetLeftCol");
    return std::min(FAnchorCol, FShiftCol);
}

int TXDBGridSelectionRect::GetRightCol() const
{
    CheckLink("Error in TXDBGridSelectionRect.GetRightCol");
    return std::max(FAnchorCol, FShiftCol);
}

void TXDBGridSelectionRect::Select(int DataCol, const std::string& Bookmark, bool Shift)
{
    TXDBGridSelection& selection = FGrid.Selection();
    if (selection.SelectionType() != gstRectangle)
        selection.Clear();
    const int oldAnchorCol = FAnchorCol, oldShiftCol = FShiftCol;
    const std::string oldAnchorRow = FAnchorRow, oldShiftRow = FShiftRow;
    if (FAnchorCol == -1 || !Shift) {
        FAnchorCol = DataCol;
        FAnchorRow = Bookmark;
    }
    FShiftCol = DataCol;
    FShiftRow = Bookmark;
    TDataSet* ds = FGrid.DataSet();
    const bool oneCell = FAnchorCol == FShiftCol && ds && CompareBookmarksStrict(*ds, FAnchorRow, FShiftRow) == 0;
    if (oneCell) {
        if (selection.SelectionType() == gstRectangle)
            selection.SetSelectionType(gstNon);
    } else {
        selection.SetSelectionType(gstRectangle);
    }
    if (!FGrid.HandleAllocated())
        return;
    // Both blocks repaint: what left the selection and what joined it.
    if (oldAnchorCol >= 0)
        FGrid.InvalidateArea(ScreenRect(oldAnchorCol, oldAnchorRow, oldShiftCol, oldShiftRow));
    FGrid.InvalidateArea(ScreenRect(FAnchorCol, FAnchorRow, FShiftCol, FShiftRow));
}

TRect TXDBGridSelectionRect::ScreenRect(int ColA, const std::string& RowA, int ColB, const std::string& RowB) const
{
    TXGridDataLink& link = FGrid.DataLink();
    TDataSet* ds = FGrid.DataSet();
    if (!ds || !link.Active() || link.RecordCount() == 0 || ColA < 0 || ColB < 0)
        return {};
    const int count = link.RecordCount();
    const int saved = link.ActiveRecord();
    std::vector<std::string> shown;
    shown.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        link.SetActiveRecord(i);
        shown.push_back(ds->GetBookmarkStr());
    }
    link.SetActiveRecord(saved);
    // A corner above the visible records is taken as the first of them, one
    // below as the last.
    const auto rowOf = [&](const std::string& bookmark) {
        if (CompareBookmarksStrict(*ds, bookmark, shown.front()) <= 0)
            return 0;
        if (CompareBookmarksStrict(*ds, bookmark, shown.back()) >= 0)
            return count - 1;
        for (int i = 0; i < count; ++i)
            if (CompareBookmarksStrict(*ds, bookmark, shown[static_cast<std::size_t>(i)]) == 0)
                return i;
        return 0;
    };
    int top = rowOf(RowA), bottom = rowOf(RowB);
    if (top > bottom)
        std::swap(top, bottom);
    const int offset = FGrid.IndicatorOffset();
    return FGrid.BoxRect(std::min(ColA, ColB) + offset, top + FGrid.TitleOffset(), std::max(ColA, ColB) + offset,
                         bottom + FGrid.TitleOffset());
}

// ---- TXDBGridSelectionCols

void TXDBGridSelectionCols::InsertSorted(TXColumn* Column)
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Index() > Column->Index()) {
            Insert(i, Column);
            return;
        }
    TXColumnsList::Add(Column);
}

void TXDBGridSelectionCols::Clear()
{
    for (TXColumn* c : List())
        FGrid.InvalidateCol(c->Index() + FGrid.IndicatorOffset());
    TXColumnsList::Clear();
    FAnchor = nullptr;
}

void TXDBGridSelectionCols::PrepareColumnsSelection()
{
    TXDBGridSelection& selection = FGrid.Selection();
    if (selection.SelectionType() != gstColumns)
        selection.Clear();
}

void TXDBGridSelectionCols::UpdateType() { FGrid.Selection().SetSelectionType(Count() > 0 ? gstColumns : gstNon); }

void TXDBGridSelectionCols::InvertSelect(TXColumn* Column)
{
    PrepareColumnsSelection();
    if (IndexOf(Column) < 0)
        InsertSorted(Column);
    else
        Remove(Column);
    FGrid.InvalidateCol(Column->Index() + FGrid.IndicatorOffset());
    FAnchor = FShiftCol = Column;
    UpdateType();
    FChanged.Clear();
}

void TXDBGridSelectionCols::Add(TXColumn* Column, bool KeepOthers)
{
    PrepareColumnsSelection();
    if (!KeepOthers)
        Clear();
    if (IndexOf(Column) < 0)
        InsertSorted(Column);
    FGrid.InvalidateCol(Column->Index() + FGrid.IndicatorOffset());
    FAnchor = FShiftCol = Column;
    FGrid.Selection().SetSelectionType(gstColumns);
    FChanged.Clear();
}

void TXDBGridSelectionCols::SelectShift(TXColumn* Column)
{
    PrepareColumnsSelection();
    if (!FAnchor) {
        Add(Column, true);
        return;
    }
    const TXDBGridColumns& columns = FGrid.Columns();
    const int c = Column->Index(), a = FAnchor->Index();
    const int e = FShiftCol ? FShiftCol->Index() : a;
    const int lo = std::min(a, c), hi = std::max(a, c);
    const bool anchorSelected = IndexOf(FAnchor) >= 0;
    const int step = c >= e ? 1 : -1;
    const auto toggle = [this](TXColumn* col) {
        if (IndexOf(col) >= 0)
            Remove(col);
        else
            InsertSorted(col);
        FGrid.InvalidateCol(col->Index() + FGrid.IndicatorOffset());
    };
    for (int i = e;; i += step) {
        TXColumn* col = columns.Items(i);
        const bool selected = IndexOf(col) >= 0;
        if (i >= lo && i <= hi) {
            const bool change = anchorSelected ? !selected && col->Visible() : selected && col != FAnchor;
            if (change) {
                toggle(col);
                FChanged.Add(col);
            }
        } else if (FChanged.IndexOf(col) >= 0) {
            toggle(col);
            FChanged.Remove(col);
        }
        if (i == c)
            break;
    }
    FShiftCol = Column;
    UpdateType();
}

void TXDBGridSelectionCols::Refresh()
{
    const TXDBGridColumns& columns = FGrid.Columns();
    // Pointers to columns that are gone are compared, never followed.
    const auto present = [&columns](const TXColumn* c) {
        for (int i = 0; i < columns.Count(); ++i)
            if (columns.Items(i) == c)
                return true;
        return false;
    };
    std::vector<TXColumn*> kept;
    for (TXColumn* c : List())
        if (present(c))
            kept.push_back(c);
    std::sort(kept.begin(), kept.end(), [](TXColumn* x, TXColumn* y) { return x->Index() < y->Index(); });
    TXColumnsList::Clear();
    for (TXColumn* c : kept)
        TXColumnsList::Add(c);
    if (FAnchor && !present(FAnchor))
        FAnchor = nullptr;
    if (FShiftCol && !present(FShiftCol))
        FShiftCol = nullptr;
    std::vector<TXColumn*> changed = FChanged.List();
    FChanged.Clear();
    for (TXColumn* c : changed)
        if (present(c))
            FChanged.Add(c);
}
