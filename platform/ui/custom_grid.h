#pragma once
// The platform's grid base: cells in columns and rows with fixed columns
// and rows at the top-left, column widths and row heights, grid lines, a
// current cell and a selection, scrolling by whole columns and rows, the
// user's column sizing and moving and row sizing with their feedback, and
// a hosted in-place editor. Descendants paint the cells (DrawCell) and may
// replace Paint altogether; the base paints only the cells in view.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/grid_axis.h"
#include "platform/ui/std_controls.h"

class QScrollBar;
class TInplaceEdit;

enum class TGridOption {
    goFixedVertLine,
    goFixedHorzLine,
    goVertLine,
    goHorzLine,
    goRangeSelect,
    goDrawFocusSelected,
    goRowSizing,
    goColSizing,
    goRowMoving,
    goColMoving,
    goEditing,
    goTabs,
    goRowSelect,
    goAlwaysShowEditor,
    goThumbTracking
};
using enum TGridOption;
using TGridOptions = TSet<TGridOption>;

enum class TGridDrawStateItem { gdSelected, gdFocused, gdFixed };
using enum TGridDrawStateItem;
using TGridDrawState = TSet<TGridDrawStateItem>;

enum class TGridState { gsNormal, gsSelecting, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving };
using enum TGridState;

struct TGridCoord {
    int X = 0;
    int Y = 0;
    constexpr bool operator==(const TGridCoord&) const = default;
};
// Inclusive on all four sides, in cells.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    constexpr bool operator==(const TGridRect&) const = default;
};

// What a press at a point would start (CalcSizingState).
struct TGridSizing {
    TGridState State = gsNormal;
    int Index = -1; // the column or row being sized
    int Pos = 0;    // the sizing line's client position
    int Offset = 0; // press position minus the line's
};

class TCustomGrid : public TCustomControl {
    PUBLISHED_CLASS(TCustomGrid, TCustomControl)
public:
    // A cell in view along one axis: its index and its client span without
    // the grid line after it (ColsInView, RowsInView: fixed ones first).
    struct TCellSpan {
        int Index;
        int Start;
        int End;
    };

    explicit TCustomGrid(TComponent* AOwner);
    ~TCustomGrid() override;

    int ColCount() const { return FCols.Count(); }
    void SetColCount(int value);
    int RowCount() const { return FRows.Count(); }
    void SetRowCount(int value);
    // Raise EInvalidGridOperation when not below the count.
    int FixedCols() const { return FCols.FixedCount(); }
    void SetFixedCols(int value);
    int FixedRows() const { return FRows.FixedCount(); }
    void SetFixedRows(int value);
    int DefaultColWidth() const { return FCols.DefaultSize(); }
    void SetDefaultColWidth(int value);
    int DefaultRowHeight() const { return FRows.DefaultSize(); }
    void SetDefaultRowHeight(int value);
    int ColWidths(int index) const { return FCols.Size(index); }
    void SetColWidths(int index, int value);
    int RowHeights(int index) const { return FRows.Size(index); }
    void SetRowHeights(int index, int value);
    bool TabStops(int index) const;
    void SetTabStops(int index, bool value);
    int GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int value);
    TGridOptions Options() const { return FOptions; }
    void SetOptions(TGridOptions value);
    TColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(TColor value);
    bool DefaultDrawing() const { return FDefaultDrawing; }
    void SetDefaultDrawing(bool value) { FDefaultDrawing = value; }
    // The base shows a horizontal bar (ssHorizontal, ssBoth) that scrolls
    // by columns; a vertical bar is the descendant's own.
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);

    // The current cell; setting it selects it (SelectCell may refuse).
    int Col() const { return FCurrent.X; }
    void SetCol(int value);
    int Row() const { return FCurrent.Y; }
    void SetRow(int value);
    TGridRect Selection() const;
    void SetSelection(const TGridRect& value);
    // The first scrolled column and row.
    int LeftCol() const { return FTopLeft.X; }
    void SetLeftCol(int value);
    int TopRow() const { return FTopLeft.Y; }
    void SetTopRow(int value);
    // Scrolled cells that fit wholly (at least 0).
    int VisibleColCount() const;
    int VisibleRowCount() const;

    // Client rectangle of a cell; empty when it is not in view.
    TRect CellRect(int ACol, int ARow) const;
    // The rectangle the cells of a range take in view.
    TRect BoxRect(int ALeft, int ATop, int ARight, int ABottom) const;
    // The cell under a client point; -1, -1 outside the cells.
    TGridCoord MouseCoord(int X, int Y) const;
    void MouseToCell(int X, int Y, int& ACol, int& ARow) const;

    bool EditorMode() const { return FEditorMode; }
    void SetEditorMode(bool value);
    TInplaceEdit* InplaceEditor() const { return FInplaceEdit.get(); }
    TGridState GridState() const { return FGridState; }

    void InvalidateCell(int ACol, int ARow);
    void InvalidateCol(int ACol);
    void InvalidateRow(int ARow);
    void InvalidateGridRect(const TGridRect& r);
    void InvalidateEditor();

    // The sizing or moving line shown while the mouse drags (feedback);
    // -1 when none.
    int DragLinePos() const { return FDragLine; }

protected:
    friend class TInplaceEdit;

    // Draws one cell; the base draws nothing (Paint pre-fills it).
    virtual void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState);
    void Paint() override;
    // Answers WM_GETDLGCODE: the arrows move the current cell, so a form's
    // key helper must leave them to the grid.
    void Dispatch(TMessage& Message) override;
    virtual bool SelectCell(int ACol, int ARow);
    // The first column the current cell may be in (a descendant may allow
    // some fixed columns).
    virtual int FirstCurrentCol() const { return FixedCols(); }
    virtual void TopLeftChanged() {}
    virtual void ColWidthsChanged() {}
    // GridState is gsRowSizing when the user sized the row with the mouse.
    virtual void RowHeightsChanged() {}
    // Raw column numbers; the columns have moved already.
    virtual void ColumnMoved(int FromIndex, int ToIndex);
    virtual void RowMoved(int FromIndex, int ToIndex);
    // What a press at (X, Y) would start.
    virtual TGridSizing CalcSizingState(int X, int Y) const;

    // In-place editor hooks.
    virtual bool CanEditShow() const;
    virtual std::unique_ptr<TInplaceEdit> CreateEditor();
    virtual std::string GetEditText(int ACol, int ARow);
    virtual std::string GetEditMask(int ACol, int ARow);
    virtual int GetEditLimit() { return 0; }
    // Whether the editor takes a typed character, and whether the cell may
    // be changed now (asked before each change the user makes).
    virtual bool CanEditAcceptKey(char32_t Key)
    {
        (void)Key;
        return true;
    }
    virtual bool CanEditModify() { return true; }
    virtual void SetEditText(int ACol, int ARow, const std::string& Value);
    void ShowEditor();
    void HideEditor();
    // Moves the current cell: MoveAnchor also collapses the selection to
    // it; Show scrolls it into view.
    void MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show);
    void MoveColumn(int FromIndex, int ToIndex);
    void MoveRow(int FromIndex, int ToIndex);

    // Enter shows or hides the editor; a typed character the key press
    // leaves shows it and goes into it.
    void KeyPress(char32_t& Key) override;
    void WMChar(TMessage& Message) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void WMNCCalcSize(TMessage& Message) override;
    // A sizing or column move in progress ends without taking effect.
    void WMCancelMode(TMessage& Message) override;
    void InitializeWidget() override;
    void BoundsChanged() override;

    // Every invalidation of cells ends here (client coordinates).
    virtual void InvalidateArea(const TRect& r);
    std::vector<TCellSpan> ColsInView() const;
    std::vector<TCellSpan> RowsInView() const;
    // The sizing or moving feedback line, over what Paint drew, in the
    // colour the canvas pen had when the drag began (a paint resets the pen).
    void PaintDragLine();
    // Starts the user's column move of ACol as a press at X would.
    void BeginColumnMove(int ACol, int X);
    // A sizing line a descendant drags itself (-1: none).
    void SetDragLinePos(int Pos);
    // The sizing the last press started (GridState gsColSizing, gsRowSizing).
    const TGridSizing& Sizing() const { return FSizing; }
    // Cell extents for descendants that walk the axes themselves.
    const TGridAxis& ColAxis() const { return FCols; }
    const TGridAxis& RowAxis() const { return FRows; }
    TGridState FGridState = gsNormal;

private:
    void TopLeftMoved(TGridCoord old);
    void ClampTopLeft();
    void ScrollIntoView(int ACol, int ARow);
    void UpdateEdit();
    void PlaceEditor();
    void HideInplaceEdit();
    void UpdateScrollBar();
    void PaintCells(const std::vector<TCellSpan>& cols, const std::vector<TCellSpan>& rows);
    void PaintLines(const std::vector<TCellSpan>& cols, const std::vector<TCellSpan>& rows);
    void EndDrag(int X, int Y);
    bool IsFocusedGrid() const;

    TGridAxis FCols;
    TGridAxis FRows;
    std::map<int, bool> FTabStops;
    int FGridLineWidth = 1;
    TGridOptions FOptions;
    TColor FFixedColor = clBtnFace;
    bool FDefaultDrawing = true;
    TScrollStyle FScrollBars = TScrollStyle::ssBoth;
    TGridCoord FCurrent;
    TGridCoord FAnchor;
    TGridCoord FTopLeft;
    bool FEditorMode = false;
    std::unique_ptr<TInplaceEdit> FInplaceEdit;
    // The cell the editor's contents were taken from.
    TGridCoord FEditCell{-1, -1};
    QScrollBar* FHorzBar = nullptr;
    bool FHorzBarShown = false;
    TGridSizing FSizing;
    int FDragLine = -1;
    TColor FDragLineColor = clBlack;
    int FMoveFrom = -1;
    int FPressX = 0;
};

class EInvalidGridOperation : public Exception {
public:
    using Exception::Exception;
};
