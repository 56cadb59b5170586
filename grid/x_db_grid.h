#pragma once
// The program's data-aware grid: one row per record of its dataset and one
// column per TXColumn, with a title row (multi-level with "|" captions), an
// indicator column (optionally with record numbers), sort markers and an
// in-place editor. TXDBGrid is the class the windows place.
//
// Raw columns count the indicator column; data column = raw column -
// IndicatorOffset.
#include <functional>
#include <memory>
#include <string>

#include "grid/x_active_record.h"
#include "grid/x_bookmark_list.h"
#include "grid/x_columns.h"
#include "grid/x_grid_data_link.h"
#include "grid/x_grid_mouse_state.h"
#include "grid/x_grid_selection.h"
#include "grid/x_grid_types.h"
#include "grid/x_head_tree.h"
#include "platform/db/field_value.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/custom_grid.h"
#include "platform/ui/edit_actions.h"
#include "platform/ui/window_timers.h"

class QScrollBar;
class TDataSource;
class TDataSet;
class TField;
class TImageList;
class TWMScroll;
class TXCustomDBGrid;
class TXGridFooterCalc;

// Options kept with the form; they have no other effect.
class TXDBGridSumList : public TPersistent {
    PUBLISHED_CLASS(TXDBGridSumList, TPersistent)
public:
    bool Active = false;
    bool ExternalRecalc = false;
    bool VirtualRecords = false;
};

using TDBGridEhClickEvent = std::function<void(TXColumn* Column)>;
using TMovedEvent = std::function<void(TObject* Sender, int FromIndex, int ToIndex)>;
// The drawing events: a form changes or replaces what a cell shows.
using TDrawDataCellEvent = std::function<void(TObject* Sender, const TRect& Rect, TField* Field, TGridDrawState State)>;
using TDrawColumnEhCellEvent =
    std::function<void(TObject* Sender, const TRect& Rect, int DataCol, TXColumn* Column, TGridDrawState State)>;
using TGetCellEhParamsEvent =
    std::function<void(TObject* Sender, TXColumn* Column, TFont& AFont, TColor& Background, TGridDrawState State)>;
using TGetFooterParamsEvent =
    std::function<void(TObject* Sender, int DataCol, int Row, TXColumn* Column, TFont& AFont, TColor& Background,
                       TAlignment& Alignment, TGridDrawState State, std::string& Text)>;
using TGetBtnEhParamsEvent = std::function<void(TObject* Sender, TXColumn* Column, TFont& AFont, TColor& Background,
                                                TSortMarkerEh& SortMarker, bool IsDown)>;
// A title button was clicked (ACol: the data column).
using TTitleEhClickEvent = std::function<void(TObject* Sender, int ACol, TXColumn* Column)>;
// May veto a title button before it is pressed.
using TCheckTitleEhBtnEvent = std::function<void(TObject* Sender, int ACol, TXColumn* Column, bool& Enabled)>;
using TDrawFooterCellEvent = std::function<void(TObject* Sender, int DataCol, int Row, TXColumn* Column,
                                                const TRect& Rect, TGridDrawState State)>;

// One cell while it is painted: where it is, its insets and what the
// painting found out (for the frame).
struct TXCellPaint {
    int DataCol = 0;
    int DataRow = 0;
    TGridDrawState State;
    TRect Rect;
    int MarginX = 2;
    int MarginY = 2;
    bool Highlighted = false;
    bool Pressed = false;
};

// How a footer cell looks.
struct TXFooterLook {
    TFont Font;
    TColor Color = clWindow;
    TAlignment Alignment = taLeftJustify;
    bool EndEllipsis = false;
    bool WordWrap = false;
};

class TXCustomDBGrid : public TCustomGrid, public TEditActionTarget {
    PUBLISHED_CLASS(TXCustomDBGrid, TCustomGrid)
public:
    explicit TXCustomDBGrid(TComponent* AOwner);
    ~TXCustomDBGrid() override;

    TXDBGridColumns& Columns() { return *FColumns; }
    // The stored columns and options, as the form stream reaches them.
    TXDBGridColumns* ColumnsObject() const { return FColumns.get(); }
    TXDBGridSumList* SumListObject() const { return FSumList.get(); }
    bool IsColumnsStored() const { return FColumns->State() == TDBGridColumnsState::csCustomized; }
    const TXDBGridColumns& Columns() const { return *FColumns; }
    void SetColumns(const TXDBGridColumns& Value) { FColumns->Assign(Value); }
    TXColumnsList& VisibleColumns() { return FVisibleColumns; }
    TXColumnsList& SortMarkedColumns() { return FSortMarkedColumns; }
    const TXColumnsList& SortMarkedColumns() const { return FSortMarkedColumns; }
    TXHeadTreeNode& TitleTree() { return *FHeadTree; }

    TDataSource* DataSource() const { return GetDataSource(); }
    void SetDataSource(TDataSource* Value) { DoSetDataSource(Value); }
    TXGridDataLink& DataLink() { return *FDataLink; }
    const TXGridDataLink& DataLink() const { return *FDataLink; }
    TDataSet* DataSet() const;
    TXBookmarkList& SelectedRows() { return *FSelectedRows; }
    const TXBookmarkList& SelectedRows() const { return *FSelectedRows; }
    // The data selection (records, a block of cells, columns); the base
    // grid's own cell range stays TCustomGrid::Selection.
    TXDBGridSelection& Selection() { return *FSelection; }
    // The current data column and its field.
    int SelectedIndex() const { return Col() - FIndicatorOffset; }
    void SetSelectedIndex(int Value);
    TField* SelectedField() const;
    void SetSelectedField(TField* Value);

    TDBGridOptions Options() const { return FOptions; }
    void SetOptions(TDBGridOptions Value);
    TDBGridEhOptions OptionsEh() const { return FOptionsEh; }
    void SetOptionsEh(TDBGridEhOptions Value);
    TDBGridEhAllowedOperations AllowedOperations() const { return FAllowedOperations; }
    void SetAllowedOperations(TDBGridEhAllowedOperations Value) { FAllowedOperations = Value; }
    TDBGridEhEditActions EditActions() const { return FEditActions; }
    void SetEditActions(TDBGridEhEditActions Value) { FEditActions = Value; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    // The grid paints cell contents before the drawing events (the base
    // grid's own pre-filling stays off).
    bool DefaultDrawing() const { return FDefaultDrawing; }
    void SetDefaultDrawing(bool Value) { FDefaultDrawing = Value; }
    bool ShowSerialNo() const { return FShowSerialNo; }
    void SetShowSerialNo(bool Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    TFont& TitleFont() { return FTitleFont; }
    const TFont& TitleFont() const { return FTitleFont; }
    void SetTitleFont(const TFont& Value);
    TFont& FooterFont() { return FFooterFont; }
    void SetFooterFont(const TFont& Value);
    TColor FooterColor() const { return FFooterColor; }
    void SetFooterColor(TColor Value);
    int FooterRowCount() const { return FFooterRowCount; }
    void SetFooterRowCount(int Value);
    int FrozenCols() const { return FFrozenCols; }
    void SetFrozenCols(int Value);
    int TitleHeight() const { return FTitleHeight; }
    void SetTitleHeight(int Value);
    int TitleLines() const { return FTitleLines; }
    void SetTitleLines(int Value);
    int VTitleMargin() const { return FVTitleMargin; }
    void SetVTitleMargin(int Value);
    bool UseMultiTitle() const { return FUseMultiTitle; }
    void SetUseMultiTitle(bool Value);
    bool AutoFitColWidths() const { return FAutoFitColWidths; }
    void SetAutoFitColWidths(bool Value);
    int MinAutoFitWidth() const { return FMinAutoFitWidth; }
    void SetMinAutoFitWidth(int Value);
    int RowHeight() const { return FRowHeight; }
    void SetRowHeight(int Value);
    int RowLines() const { return FRowLines; }
    void SetRowLines(int Value);
    bool RowSizingAllowed() const { return FRowSizingAllowed; }
    void SetRowSizingAllowed(bool Value);
    bool DrawMemoText() const { return FDrawMemoText; }
    void SetDrawMemoText(bool Value);
    TImageList* TitleImages() const { return FTitleImages; }
    void SetTitleImages(TImageList* Value);
    TXDBGridSumList& SumList() { return *FSumList; }
    TImeMode ImeMode() const { return FImeMode; }
    void SetImeMode(TImeMode Value) { FImeMode = Value; }
    const std::string& ImeName() const { return FImeName; }
    void SetImeName(const std::string& Value) { FImeName = Value; }

    int IndicatorOffset() const { return FIndicatorOffset; }
    int TitleOffset() const { return FTitleOffset; }
    int UpdateLock() const { return FUpdateLock; }
    int LayoutLock() const { return FLayoutLock; }
    bool UpdateFields() const { return FUpdateFields; }
    void SetUpdateFields(bool Value) { FUpdateFields = Value; }
    bool LayoutFromDataset() const { return FLayoutFromDataset; }
    void SetLayoutFromDataset(bool Value) { FLayoutFromDataset = Value; }
    bool AcquireFocusFlag() const { return FAcquireFocus; }
    void SetAcquireFocusFlag(bool Value) { FAcquireFocus = Value; }
    TImageList& IndicatorImages() { return *FIndicators; }
    TImageList& SortMarkerImages() { return *FSortMarkers; }

    // Layout brackets: the outermost EndLayout lays the grid out.
    void BeginUpdate() { ++FUpdateLock; }
    void EndUpdate();
    void BeginLayout();
    void EndLayout();
    bool AcquireLayoutLock();
    // Lays out later (once however often asked before then).
    void DeferLayout();
    bool LayoutPending() const { return FLayoutPending; }
    virtual void LayoutChanged();
    // Takes the focus (or gives it to the grid's window); whether the grid
    // or its editor has it.
    bool AcquireFocus();
    // The column edit test the cell editor asks.
    bool CanEditColumn(TXColumn* Column);

    // The grid's vertical scroll bar as the platform's bar holds it: the
    // thumb is Pos within Min .. Max - Page + 1.
    struct TVertScrollInfo {
        int Min = 0;
        int Max = 0;
        int Page = 0;
        int Pos = 0;
        bool Shown = false;
    };
    const TVertScrollInfo& VertScrollInfo() const { return FVertInfo; }
    // The rows that show records (paging, the scroll bar's page).
    int VisibleDataRowCount() const;
    // Rows are tall enough for wrapped text (set by the layout pass).
    bool TwoLineRows() const { return FTwoLineRows; }

    // Footers (x_db_grid_footers.cpp): the text of a column's footer in a
    // footer row, and the background calculation of the computed ones.
    virtual std::string GetFooterValue(int Row, TXColumn* Column);
    bool NeedFooterCalc() const;
    // Active: a new calculation; otherwise the running one stops (for good
    // when Destroying).
    void SumListRecalc(bool Active, bool Destroying);
    void RequestFooterRecalc();
    void StopFooterCalc(bool Destroying);
    void InvalidateFooter() { InvalidateFooterRows(); }
    // None before the first request.
    const TXGridFooterCalc* FooterCalc() const { return FFooterCalc.get(); }

    // Incremental search in the current column (x_db_grid_search.cpp).
    // Mode 0: from the current record, then from the first; 1: the next
    // match; 2: the previous one. TimeOut in milliseconds, -1 for none.
    void DoIncSearch(const std::string& Text, int TimeOut, int Mode);
    void StopIncSearch();
    bool IncSearching() const { return FIncSearching; }
    // The matched start of the current cell's text, in the data's case.
    const std::string& SearchText() const { return FSearchText; }
    int IncSearchTimeOut() const { return FIncSearchTimeOut; }
    // The search's share of the keyboard, for the grid's key handling:
    // true when the search took the key or character.
    bool IncSearchKeyDown(unsigned short& Key, TShiftState Shift);
    bool IncSearchKeyPress(char32_t Key);
    // The grid window's timers (WM_TIMER with the timer's number).
    TWindowTimers& Timers() { return FTimers; }

    TDBGridEhClickEvent OnCellClick;
    TNotifyEvent OnColEnter;
    TNotifyEvent OnColExit;
    TMovedEvent OnColumnMoved;
    TNotifyEvent OnColWidthsChanged;
    TDrawDataCellEvent OnDrawDataCell;
    TDrawColumnEhCellEvent OnDrawColumnCell;
    TGetCellEhParamsEvent OnGetCellParams;
    TGetFooterParamsEvent OnGetFooterParams;
    TGetBtnEhParamsEvent OnGetBtnParams;
    TDrawFooterCellEvent OnDrawFooterCell;

    // The width of a cell editor's button (a vertical scroll bar's width).
    int EditButtonWidth() const { return FVertScrollBarWidth; }

    // Mouse, keyboard and sort marking (x_db_grid_mouse.cpp,
    // x_db_grid_keys.cpp, x_db_grid_sort_marking.cpp).
    TDBGridEhClickEvent OnTitleClick;
    TDBGridEhClickEvent OnSerialCellClick;
    TTitleEhClickEvent OnTitleBtnClick;
    TCheckTitleEhBtnEvent OnCheckButton;
    // The sort markers changed: the window sorts its dataset by them.
    TNotifyEvent OnSortMarkingChanged;
    TNotifyEvent OnEditButtonClick;
    // What the mouse is doing now.
    TXGridMouseMode MouseMode() const { return FMouse.Mode; }
    // The raw column whose title button is held (-1: none) and whether the
    // pointer is over it.
    int PressedTitleCol() const { return FMouse.PressedCol; }
    bool TitlePressed() const { return FMouse.Pressed; }
    // The pointer the grid shows at a client point.
    TXGridPointer PointerAt(int X, int Y) const;
    // Makes a raw column current (Direction: skip hidden columns that
    // way; Select: extend a block selection in progress).
    void MoveCol(int RawCol, int Direction, bool Select);
    // The standard edit actions (x_db_grid_edit_actions.cpp).
    bool ExecuteAction(TEditAction& Action) override;
    bool UpdateAction(TEditAction& Action) override;

protected:
    friend class TXDBGridColumns;
    friend class TXGridDataLink;
    friend class TXBookmarkList;
    friend class TXDBGridSelection;
    friend class TXDBGridSelectionRect;
    friend class TXDBGridSelectionCols;
    friend class TXDBGridInplaceEdit;

    virtual std::unique_ptr<TXDBGridColumns> CreateColumns();
    virtual TDataSource* GetDataSource() const;
    virtual void DoSetDataSource(TDataSource* Value);
    virtual void LinkActive(bool Value);
    virtual void CellClick(TXColumn* Column);
    // The cell editor (x_db_grid_editor.cpp).
    std::unique_ptr<TInplaceEdit> CreateEditor() override;
    void DoExit() override;
    virtual void ColEnter();
    virtual void ColExit();
    void ColumnMoved(int FromIndex, int ToIndex) override;
    void ColWidthsChanged() override;
    bool CanEditAcceptKey(char32_t Key) override;
    bool CanEditModify() override;
    bool CanEditShow() const override;
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
    void Paint() override;
    void CreateParams(TCreateParams& Params) override;
    void WMNCPaint(TMessage& Message) override;
    void TopLeftChanged() override;
    void BoundsChanged() override;
    void Loaded() override;
    void Dispatch(TMessage& Message) override;
    void WMNCCalcSize(TMessage& Message) override;
    void WMMouseWheel(TMessage& Message) override;
    void WMRButtonUp(TMessage& Message) override;
    void WMEraseBkgnd(TMessage& Message) override;
    void WMSetFocus(TMessage& Message) override;
    void WMKillFocus(TMessage& Message) override;
    void CMFontChanged(TMessage& Message) override;
    void CMParentFontChanged(TMessage& Message) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void InitializeWidget() override;
    // Widths, tab stops and the indicator column's width from the columns.
    virtual void SetColumnAttributes();
    // The layout pass.
    void InternalLayout();
    // The data link's current record moved; the link's window of records
    // moved by Distance rows.
    virtual void Scroll(int Distance);
    // The rows that hold the link's records, the separator and the footer
    // rows at the bottom edge.
    void UpdateRowCount();
    void UpdateScrollBar();
    // The current grid row follows the link's active record.
    void UpdateActive();
    void InvalidateFooterRows();
    virtual void WMTimer(TMessage& Message);
    // Tool tips for cut-off cells and titles (x_db_grid_hints.cpp).
    void CMHintShow(TMessage& Message) override;
    void CMHintShowPause(TMessage& Message) override;

    // Cell drawing: whether a data cell shows highlighted (may add
    // gdSelected), and the drawing events' operations.
    virtual bool HighlightCell(int DataCol, int DataRow, const std::string& Value, TGridDrawState& AState);
    virtual void DrawDataCell(const TRect& Rect, TField* Field, TGridDrawState State);
    virtual void DrawColumnCell(const TRect& Rect, int DataCol, TXColumn* Column, TGridDrawState State);
    virtual void GetCellParams(TXColumn* Column, TFont& AFont, TColor& Background, TGridDrawState State);
    virtual void GetFooterParams(int DataCol, int Row, TXColumn* Column, TFont& AFont, TColor& Background,
                                 TAlignment& Alignment, TGridDrawState State, std::string& Text);

    // The data link's reactions (x_db_grid_link.cpp).
    virtual void DefineFieldMap();
    void DataChanged();
    void EditingChanged();
    void RecordChanged(TField* Field);
    // Writes the editor's text into the selected field.
    void UpdateData();
    std::string GetEditText(int ACol, int ARow) override;
    std::string GetEditMask(int ACol, int ARow) override;
    void SetEditText(int ACol, int ARow, const std::string& Value) override;

    // Mouse, keyboard and the events they fire.
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(unsigned short& Key, TShiftState Shift) override;
    void KeyUp(unsigned short& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    void WMChar(TMessage& Message) override;
    TGridSizing CalcSizingState(int X, int Y) const override;
    void RowHeightsChanged() override;
    virtual void EditButtonClick();
    virtual void TitleClick(TXColumn* Column);
    virtual void SerialCellClick(TXColumn* Column);
    virtual void TitleBtnClick(int ACol, TXColumn* Column);
    virtual void CheckTitleButton(int ACol, bool& Enabled);
    virtual void SortMarkingChanged();
    int FirstCurrentCol() const override { return FIndicatorOffset; }
    // Timers, cancel mode and focus loss; true when the message was taken.
    bool DispatchInput(TMessage& Message);

private:
    // The focus left the editor; when it left the grid too, the pending
    // edit is written (a refused one brings the focus back to the editor).
    void EditorExited();
    void WritePendingEdit();
    bool FocusInside() const;
    // The picture of an up-down control in always-shown edit buttons.
    const TBitmap& UpDownPicture();
    // Draws a column's always-shown edit button; the cell's rectangle
    // without it.
    TRect DrawAlwaysShownButton(TXColumn* Column, const TXCellPaint& Cell, TColor Background);
    void ApplyBaseOptions();
    void LayRows();
    int LastRowBottom() const;
    void ResetRowHeights();
    void UseMinimalRows();
    void FitColumnWidths();
    void CreateVertScrollBar();
    void ShowVertScrollBar(bool Shown);
    void PlaceVertScrollBar();
    void WMVScroll(const TWMScroll& Message);
    void InvalidateSelectedRow();
    TColor LineColorAt(int ACol, int ARow) const;
    void PaintGridLines(const std::vector<TCellSpan>& Cols, const std::vector<TCellSpan>& Rows);
    int DataRowHeight();
    int TitleRowHeight();
    bool Cell3D(int DataCol, int DataRow, TGridDrawState AState) const;
    int SeparatorDataRow() const;
    void DrawCellFrame(const TRect& R, bool Highlighted, bool Pressed);
    void DrawIndicatorCell(TXCellPaint& Cell);
    void DrawTitleCell(TXColumn* Column, TXCellPaint& Cell);
    void DrawUpperTitleBands(TXColumn* Column, const TXCellPaint& Cell);
    void DrawRecordCell(TXColumn* Column, TXCellPaint& Cell);
    void PaintDataCell(TXColumn* Column, TXCellPaint& Cell);
    void PaintFooterCell(TXColumn* Column, TXCellPaint& Cell);
    TXFooterLook FooterLook(TXColumn* Column, int Row) const;
    bool RecordSelected(int DataCol) const;
    bool ColumnSelected(TXColumn* Column) const;
    bool AllSelected() const;
    // Title buttons and sort marking (x_db_grid_sort_marking.cpp).
    bool OverTitleButton(int RawCol, int X, int Y) const;
    bool StartTitleButton(int RawCol, TShiftState Shift, int X, int Y);
    void TrackTitleButton(TShiftState Shift, int X, int Y);
    bool ReleaseTitleButton(TShiftState Shift, int X, int Y);
    void StopTitleTracking();
    // A Ctrl title click's event, once Ctrl is seen released (or can no
    // longer be seen).
    void FlushSortMarking(TShiftState Shift);
    TXColumn* CurrentColumn() const;
    // Mouse and selecting (x_db_grid_mouse.cpp, x_db_grid_selecting.cpp).
    bool FrozenSizingZone(int X, int Y, int& RawCol, int& Edge) const;
    // The data cells' area: from the first data column and row to above
    // the separator row.
    TRect DataArea() const;
    void ShowPointer(int X, int Y);
    void PressCell(TMouseButton Button, TShiftState Shift, TGridCoord Cell, int X, int Y);
    // A press on the current cell's always-shown edit button.
    bool OverAlwaysShownButton(TGridCoord Cell, int X) const;
    // While the editor's button holds a press from the grid, the mouse
    // goes on to the editor; true when it did.
    bool ForwardToEditor(unsigned Msg, TShiftState Shift, int X, int Y);
    void TrackCells(int X, int Y);
    void TrackColumns(int X, int Y);
    void TrackFrozenSizing(int X);
    void SizeColumnAtOnce(int RawCol, int Width);
    void CancelMouseMode();
    void ClearSelectionForMove();
    // One record on with the keyboard's row selection; the distance moved.
    int MoveSelectingRows(int Step, bool Keep);
    // One record on while the mouse drags over the rows.
    int DragSelectRow(int Step);
    void ExtendRectToCurrent();
    void AutoScrollStep();
    // The keyboard (x_db_grid_keys.cpp); true when the key was the grid's.
    bool PlainKey(unsigned short Key, bool Shift, bool Keep, bool Multi, bool RowSelect);
    bool CtrlKey(unsigned short Key, bool Shift, bool Keep);
    // Moves by Distance records (Select: selecting on the way; OneByOne:
    // the single step of Up and Down, which may append or cancel).
    void KeyMoveRecords(int Distance, bool Select, bool Keep, bool OneByOne);
    void NextRow(bool SelectRows, bool Keep);
    void PriorRow(bool SelectRows, bool Keep);
    // A new record nobody has typed into yet.
    bool InsertingUntouched() const;
    bool InsertedAtEnd() const;
    void TabMove(bool Forward);
    void DeleteFromKeyboard();
    bool DataSetEditable() const;
    bool MayAppend() const;
    bool CanDeleteSelection() const;
    bool ShowsIncSearchHighlight(const TXCellPaint& Cell) const;
    // Over the text's rectangle (the cell without an always-shown button).
    void DrawIncSearchHighlight(TXColumn* Column, const TRect& TextRect, const TXCellPaint& Cell,
                                const std::string& Text);
    // Whether the point (client) lies on a title or a record cell of a
    // column that shows tool tips.
    bool ToolTipAt(TPoint P, bool& Title, TXColumn*& Column) const;

    std::unique_ptr<TXDBGridColumns> FColumns;
    TXColumnsList FVisibleColumns;
    TXColumnsList FSortMarkedColumns;
    std::unique_ptr<TXGridDataLink> FDataLink;
    std::unique_ptr<TXBookmarkList> FSelectedRows;
    std::unique_ptr<TXDBGridSelection> FSelection;
    std::unique_ptr<TXGridFooterCalc> FFooterCalc;
    std::string FEditText;
    // The key of a lookup cell when its editing began.
    TFieldValue FEditKeyValue;
    std::unique_ptr<TImageList> FIndicators;
    std::unique_ptr<TImageList> FSortMarkers;
    std::unique_ptr<TXHeadTreeNode> FHeadTree;
    TXHeadLeaves FLeaves;
    TFont FTitleFont;
    TFont FFooterFont;
    std::unique_ptr<TXDBGridSumList> FSumList = std::make_unique<TXDBGridSumList>();
    TDBGridOptions FOptions;
    TDBGridEhOptions FOptionsEh{dghHighlightFocus, dghClearSelection};
    TDBGridEhAllowedOperations FAllowedOperations{alopInsertEh, alopUpdateEh, alopDeleteEh, alopAppendEh};
    TDBGridEhEditActions FEditActions;
    bool FReadOnly = false;
    bool FDefaultDrawing = true;
    bool FShowSerialNo = false;
    TBorderStyle FBorderStyle = bsSingle;
    bool FFlat = true;
    TColor FFooterColor = clWindow;
    int FFooterRowCount = 0;
    int FFrozenCols = 0;
    int FTitleHeight = 0;
    int FTitleLines = 0;
    int FVTitleMargin = 10;
    bool FUseMultiTitle = false;
    bool FAutoFitColWidths = false;
    int FMinAutoFitWidth = 0;
    int FRowHeight = 0;
    int FRowLines = 0;
    bool FRowSizingAllowed = false;
    bool FDrawMemoText = false;
    TImageList* FTitleImages = nullptr;
    TImeMode FImeMode = imDontCare;
    std::string FImeName;
    int FIndicatorOffset = 1;
    int FTitleOffset = 1;
    int FUpdateLock = 0;
    int FLayoutLock = 0;
    bool FAcquireFocus = true;
    bool FUpdateFields = true;
    bool FLayoutFromDataset = false;
    bool FLayoutPending = false;
    int FTitleHeightPx = 0;
    bool FTwoLineRows = false;
    bool FPaintSuppressed = false;
    bool FInUpdateRowCount = false;
    bool FOwnFontChange = false;
    QScrollBar* FVertBar = nullptr;
    TVertScrollInfo FVertInfo;
    int FVertScrollBarWidth = 16;
    std::unique_ptr<TBitmap> FUpDownPicture;
    TXGridMouseState FMouse;
    bool FInColExit = false;
    // The keys held at the last key press (a character carries none).
    TShiftState FLastKeyShift;
    TWindowTimers FTimers{*this};
    bool FIncSearching = false;
    std::string FSearchText;
    int FIncSearchTimeOut = -1;
    // The search itself moves the record: the move does not end it.
    bool FInternalMove = false;
    // Made with the first tool tip; each one copies the cell's font into it.
    std::unique_ptr<TFont> FToolTipFont;
};

// Publishes the grid's properties (the stream, name-based access); the
// events are the grid's own members.
class TXDBGridEx : public TXCustomDBGrid {
    PUBLISHED_CLASS(TXDBGridEx, TXCustomDBGrid)
public:
    using TXCustomDBGrid::TXCustomDBGrid;
};

// The class the windows place.
class TXDBGrid : public TXDBGridEx {
    PUBLISHED_CLASS(TXDBGrid, TXDBGridEx)
public:
    using TXDBGridEx::TXDBGridEx;
};
