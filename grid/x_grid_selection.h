#pragma once
// What the user has selected in the grid: whole records (the grid's
// SelectedRows), a block of cells between two corners, whole columns, or
// everything. One form is in force at a time.
#include <cstdint>
#include <memory>
#include <string>

#include "grid/x_columns.h"
#include "platform/rtl/geometry.h"

class TXCustomDBGrid;

enum class TXDBGridSelectionType : std::uint8_t { gstNon, gstRecordBookmarks, gstRectangle, gstColumns, gstAll };
using enum TXDBGridSelectionType;

// A block of cells: an anchor corner and a moving corner, each a data
// column (-1: none) and a bookmark.
class TXDBGridSelectionRect {
public:
    explicit TXDBGridSelectionRect(TXCustomDBGrid& Grid) : FGrid(Grid) {}

    int AnchorCol() const { return FAnchorCol; }
    const std::string& AnchorRow() const { return FAnchorRow; }
    int ShiftCol() const { return FShiftCol; }
    const std::string& ShiftRow() const { return FShiftRow; }

    void Clear();
    bool CellSelected(int DataCol, const std::string& Bookmark) const;
    std::string GetTopRow() const;
    std::string GetBottomRow() const;
    int GetLeftCol() const;
    int GetRightCol() const;
    // A click (Shift: extending from the anchor) on a cell.
    void Select(int DataCol, const std::string& Bookmark, bool Shift);

private:
    void CheckLink(const char* Operation) const;
    // The visible part of a block on the screen; empty when none shows.
    TRect ScreenRect(int ColA, const std::string& RowA, int ColB, const std::string& RowB) const;

    TXCustomDBGrid& FGrid;
    int FAnchorCol = -1;
    std::string FAnchorRow;
    int FShiftCol = -1;
    std::string FShiftRow;
};

// Whole columns, kept in ascending column index.
class TXDBGridSelectionCols : public TXColumnsList {
public:
    explicit TXDBGridSelectionCols(TXCustomDBGrid& Grid) : FGrid(Grid) {}

    TXColumn* Anchor() const { return FAnchor; }
    TXColumn* ShiftCol() const { return FShiftCol; }
    void InsertSorted(TXColumn* Column);
    void Clear();
    // Ctrl-click on a title: adds or removes the column.
    void InvertSelect(TXColumn* Column);
    void Add(TXColumn* Column, bool KeepOthers);
    // Shift-click or drag on titles: the range from the anchor takes the
    // anchor's state; what this extension changed and left is given back.
    void SelectShift(TXColumn* Column);
    // Drops the columns the grid no longer has and sorts the rest.
    void Refresh();

private:
    void PrepareColumnsSelection();
    void UpdateType();

    TXCustomDBGrid& FGrid;
    TXColumn* FAnchor = nullptr;
    TXColumn* FShiftCol = nullptr;
    TXColumnsList FChanged;
};

class TXDBGridSelection {
public:
    explicit TXDBGridSelection(TXCustomDBGrid& Grid);

    TXDBGridSelectionType SelectionType() const { return FSelectionType; }
    void SetSelectionType(TXDBGridSelectionType Value);
    TXDBGridSelectionRect& Rect() { return *FRect; }
    TXDBGridSelectionCols& Columns() { return *FColumns; }

    bool DataCellSelected(int DataCol, const std::string& Bookmark) const;
    void Clear();
    void SelectAll();
    void LinkActive(bool Value);
    // A row or column selection that became empty becomes none.
    void UpdateState();

private:
    TXCustomDBGrid& FGrid;
    std::unique_ptr<TXDBGridSelectionRect> FRect;
    std::unique_ptr<TXDBGridSelectionCols> FColumns;
    TXDBGridSelectionType FSelectionType = gstNon;
};
