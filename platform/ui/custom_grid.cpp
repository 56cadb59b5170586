#include "platform/ui/custom_grid.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>

#include "platform/rtl/format.h"
#include "platform/rtl/published.h"
#include "platform/ui/dialog_codes.h"
#include "platform/ui/forms.h"
#include "platform/ui/guarded_call.h"
#include "platform/ui/inplace_edit.h"

namespace {

constexpr int HorzBarHeight = 16;

} // namespace

const TClassInfo& TCustomGrid::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TCustomGrid>{});
    return info;
}

TCustomGrid::TCustomGrid(TComponent* AOwner) : TCustomControl(AOwner)
{
    // The platform's defaults: a 5 x 5 grid with one fixed column and row.
    FCols.SetDefaultSize(64);
    FRows.SetDefaultSize(24);
    FCols.SetCount(5);
    FRows.SetCount(5);
    FCols.SetFixedCount(1);
    FRows.SetFixedCount(1);
    FCurrent = FAnchor = FTopLeft = {1, 1};
    FOptions = {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    SetColor(clWindow);
    SetTabStop(true);
    SetBounds(0, 0, 320, 120);
}

TCustomGrid::~TCustomGrid() = default;

// ---- counts and sizes

void TCustomGrid::SetColCount(int value)
{
    value = std::max(1, value);
    if (value == ColCount())
        return;
    if (value <= FixedCols())
        SetFixedCols(value - 1);
    FCols.SetCount(value);
    FCurrent.X = std::min(FCurrent.X, value - 1);
    FAnchor.X = std::min(FAnchor.X, value - 1);
    ClampTopLeft();
    ColWidthsChanged();
    UpdateScrollBar();
    Invalidate();
}

void TCustomGrid::SetRowCount(int value)
{
    value = std::max(1, value);
    if (value == RowCount())
        return;
    if (value <= FixedRows())
        SetFixedRows(value - 1);
    FRows.SetCount(value);
    FCurrent.Y = std::min(FCurrent.Y, value - 1);
    FAnchor.Y = std::min(FAnchor.Y, value - 1);
    ClampTopLeft();
    Invalidate();
}

void TCustomGrid::SetFixedCols(int value)
{
    if (value < 0 || value >= ColCount())
        throw EInvalidGridOperation("Fixed column count must be less than column count");
    FCols.SetFixedCount(value);
    FCurrent.X = std::max(FCurrent.X, FirstCurrentCol());
    FAnchor.X = std::max(FAnchor.X, FirstCurrentCol());
    FTopLeft.X = std::max(FTopLeft.X, value);
    ClampTopLeft();
    UpdateScrollBar();
    Invalidate();
}

void TCustomGrid::SetFixedRows(int value)
{
    if (value < 0 || value >= RowCount())
        throw EInvalidGridOperation("Fixed row count must be less than row count");
    FRows.SetFixedCount(value);
    FCurrent.Y = std::max(FCurrent.Y, value);
    FAnchor.Y = std::max(FAnchor.Y, value);
    FTopLeft.Y = std::max(FTopLeft.Y, value);
    ClampTopLeft();
    Invalidate();
}

void TCustomGrid::SetDefaultColWidth(int value)
{
    FCols.SetDefaultSize(value);
    ColWidthsChanged();
    UpdateScrollBar();
    Invalidate();
}

void TCustomGrid::SetDefaultRowHeight(int value)
{
    FRows.SetDefaultSize(value);
    RowHeightsChanged();
    Invalidate();
}

void TCustomGrid::SetColWidths(int index, int value)
{
    if (index < 0 || index >= ColCount() || FCols.Size(index) == value)
        return;
    FCols.SetSize(index, value);
    ColWidthsChanged();
    UpdateScrollBar();
    PlaceEditor();
    Invalidate();
}

void TCustomGrid::SetRowHeights(int index, int value)
{
    if (index < 0 || index >= RowCount() || FRows.Size(index) == value)
        return;
    FRows.SetSize(index, value);
    RowHeightsChanged();
    PlaceEditor();
    Invalidate();
}

bool TCustomGrid::TabStops(int index) const
{
    auto it = FTabStops.find(index);
    return it == FTabStops.end() || it->second;
}

void TCustomGrid::SetTabStops(int index, bool value)
{
    if (value)
        FTabStops.erase(index);
    else
        FTabStops[index] = false;
}

void TCustomGrid::SetGridLineWidth(int value)
{
    value = std::max(0, value);
    if (value == FGridLineWidth)
        return;
    FGridLineWidth = value;
    FCols.SetLineWidth(value);
    FRows.SetLineWidth(value);
    UpdateScrollBar();
    Invalidate();
}

void TCustomGrid::SetOptions(TGridOptions value)
{
    if (value == FOptions)
        return;
    if (value.Contains(goRowSelect))
        value.Exclude(goAlwaysShowEditor);
    FOptions = value;
    if (!FOptions.Contains(goEditing))
        HideEditor();
    else if (FOptions.Contains(goAlwaysShowEditor))
        ShowEditor();
    if (FOptions.Contains(goRowSelect))
        MoveColRow(FCurrent.X, FCurrent.Y, true, false);
    Invalidate();
}

void TCustomGrid::SetFixedColor(TColor value)
{
    if (value == FFixedColor)
        return;
    FFixedColor = value;
    Invalidate();
}

// ---- current cell, selection, scrolling

void TCustomGrid::SetCol(int value) { MoveColRow(value, FCurrent.Y, true, true); }

void TCustomGrid::SetRow(int value) { MoveColRow(FCurrent.X, value, true, true); }

TGridRect TCustomGrid::Selection() const
{
    TGridRect r{std::min(FCurrent.X, FAnchor.X), std::min(FCurrent.Y, FAnchor.Y), std::max(FCurrent.X, FAnchor.X),
                std::max(FCurrent.Y, FAnchor.Y)};
    if (FOptions.Contains(goRowSelect)) {
        r.Left = FixedCols();
        r.Right = ColCount() - 1;
    }
    return r;
}

void TCustomGrid::SetSelection(const TGridRect& value)
{
    const TGridRect old = Selection();
    FAnchor = {value.Left, value.Top};
    FCurrent = {value.Right, value.Bottom};
    InvalidateGridRect(old);
    InvalidateGridRect(Selection());
}

bool TCustomGrid::SelectCell(int, int) { return true; }

void TCustomGrid::MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show)
{
    ACol = std::clamp(ACol, FirstCurrentCol(), std::max(FirstCurrentCol(), ColCount() - 1));
    ARow = std::clamp(ARow, FixedRows(), std::max(FixedRows(), RowCount() - 1));
    const bool moved = TGridCoord{ACol, ARow} != FCurrent;
    if (moved && !SelectCell(ACol, ARow))
        return;
    const TGridRect old = Selection();
    if (moved)
        HideEditor();
    FCurrent = {ACol, ARow};
    if (MoveAnchor || !FOptions.Contains(goRangeSelect))
        FAnchor = FCurrent;
    InvalidateGridRect(old);
    InvalidateGridRect(Selection());
    if (Show)
        ScrollIntoView(ACol, ARow);
    if (FOptions.Contains(goAlwaysShowEditor))
        ShowEditor();
}

void TCustomGrid::SetLeftCol(int value)
{
    const TGridCoord old = FTopLeft;
    FTopLeft.X = value;
    ClampTopLeft();
    if (FTopLeft != old)
        TopLeftMoved(old);
}

void TCustomGrid::SetTopRow(int value)
{
    const TGridCoord old = FTopLeft;
    FTopLeft.Y = value;
    ClampTopLeft();
    if (FTopLeft != old)
        TopLeftMoved(old);
}

void TCustomGrid::ClampTopLeft()
{
    FTopLeft.X = std::clamp(FTopLeft.X, FixedCols(), std::max(FixedCols(), FCols.MaxFirst(ClientWidth())));
    FTopLeft.Y = std::clamp(FTopLeft.Y, FixedRows(), std::max(FixedRows(), FRows.MaxFirst(ClientHeight())));
}

void TCustomGrid::TopLeftMoved(TGridCoord old)
{
    (void)old;
    Invalidate();
    PlaceEditor();
    UpdateScrollBar();
    TopLeftChanged();
}

void TCustomGrid::ScrollIntoView(int ACol, int ARow)
{
    TGridCoord want = FTopLeft;
    if (ACol >= FixedCols()) {
        if (ACol < FTopLeft.X)
            want.X = ACol;
        else if (ACol > FCols.LastVisible(FTopLeft.X, ClientWidth(), true))
            want.X = FCols.FirstShowing(ACol, ClientWidth());
    }
    if (ARow >= FixedRows()) {
        if (ARow < FTopLeft.Y)
            want.Y = ARow;
        else if (ARow > FRows.LastVisible(FTopLeft.Y, ClientHeight(), true))
            want.Y = FRows.FirstShowing(ARow, ClientHeight());
    }
    if (want == FTopLeft)
        return;
    const TGridCoord old = FTopLeft;
    FTopLeft = want;
    ClampTopLeft();
    if (FTopLeft != old)
        TopLeftMoved(old);
}

int TCustomGrid::VisibleColCount() const
{
    return std::max(0, FCols.LastVisible(FTopLeft.X, ClientWidth(), true) - FTopLeft.X + 1);
}

int TCustomGrid::VisibleRowCount() const
{
    return std::max(0, FRows.LastVisible(FTopLeft.Y, ClientHeight(), true) - FTopLeft.Y + 1);
}

// ---- geometry

TRect TCustomGrid::CellRect(int ACol, int ARow) const { return BoxRect(ACol, ARow, ACol, ARow); }

TRect TCustomGrid::BoxRect(int ALeft, int ATop, int ARight, int ABottom) const
{
    if (ALeft > ARight)
        std::swap(ALeft, ARight);
    if (ATop > ABottom)
        std::swap(ATop, ABottom);
    if (ALeft < 0 || ATop < 0 || ARight >= ColCount() || ABottom >= RowCount())
        return {};
    // Cells scrolled out of view are left out of the box.
    const auto span = [](const TGridAxis& axis, int first, int a, int b, int extent, int& from, int& to) {
        if (a >= axis.FixedCount() && a < first)
            a = first;
        if (b >= axis.FixedCount() && b < first)
            return false;
        const int last = axis.LastVisible(first, extent, false);
        if (b > last && b >= axis.FixedCount())
            b = last;
        if (a > b)
            return false;
        from = axis.Start(a, first);
        to = axis.Start(b, first) + axis.Extent(b) - axis.LineWidth();
        return from >= 0 && from < extent;
    };
    TRect r;
    if (!span(FCols, FTopLeft.X, ALeft, ARight, ClientWidth(), r.Left, r.Right) ||
        !span(FRows, FTopLeft.Y, ATop, ABottom, ClientHeight(), r.Top, r.Bottom))
        return {};
    return r;
}

TGridCoord TCustomGrid::MouseCoord(int X, int Y) const
{
    const int c = FCols.CellAt(X, FTopLeft.X, ClientWidth());
    const int r = FRows.CellAt(Y, FTopLeft.Y, ClientHeight());
    if (c < 0 || r < 0)
        return {-1, -1};
    return {c, r};
}

void TCustomGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const
{
    const TGridCoord c = MouseCoord(X, Y);
    ACol = c.X;
    ARow = c.Y;
}

// ---- invalidation

void TCustomGrid::InvalidateCell(int ACol, int ARow) { InvalidateGridRect({ACol, ARow, ACol, ARow}); }

void TCustomGrid::InvalidateCol(int ACol) { InvalidateGridRect({ACol, 0, ACol, RowCount() - 1}); }

void TCustomGrid::InvalidateRow(int ARow) { InvalidateGridRect({0, ARow, ColCount() - 1, ARow}); }

void TCustomGrid::InvalidateGridRect(const TGridRect& r)
{
    TRect box = BoxRect(r.Left, r.Top, r.Right, r.Bottom);
    if (box.IsEmpty())
        return;
    // The grid line after the box belongs to it.
    box.Right += FGridLineWidth;
    box.Bottom += FGridLineWidth;
    InvalidateArea(box);
}

void TCustomGrid::InvalidateArea(const TRect& r) { InvalidateRect(r); }

// ---- the in-place editor

bool TCustomGrid::CanEditShow() const
{
    return FOptions.Contains(goEditing) && !FOptions.Contains(goRowSelect) && FEditorMode &&
           (FOptions.Contains(goAlwaysShowEditor) || IsFocusedGrid());
}

bool TCustomGrid::IsFocusedGrid() const { return Focused() || (FInplaceEdit && FInplaceEdit->Focused()); }

std::unique_ptr<TInplaceEdit> TCustomGrid::CreateEditor() { return std::make_unique<TInplaceEdit>(this); }

std::string TCustomGrid::GetEditText(int, int) { return {}; }

std::string TCustomGrid::GetEditMask(int, int) { return {}; }

void TCustomGrid::SetEditText(int, int, const std::string&) {}

void TCustomGrid::SetEditorMode(bool value)
{
    if (value)
        ShowEditor();
    else
        HideEditor();
}

void TCustomGrid::ShowEditor()
{
    FEditorMode = true;
    UpdateEdit();
}

void TCustomGrid::HideEditor()
{
    FEditorMode = false;
    HideInplaceEdit();
}

void TCustomGrid::HideInplaceEdit()
{
    if (!FInplaceEdit || !FInplaceEdit->Visible())
        return;
    // The focus stays in the grid instead of going to the next control.
    if (FInplaceEdit->Focused() && CanFocus())
        SetFocus();
    FInplaceEdit->Hide();
}

void TCustomGrid::InvalidateEditor()
{
    if (!FInplaceEdit || !FInplaceEdit->Visible())
        return;
    FInplaceEdit->UpdateContents();
    FInplaceEdit->SelectAll();
}

void TCustomGrid::UpdateEdit()
{
    if (!CanEditShow()) {
        HideInplaceEdit();
        return;
    }
    if (!FInplaceEdit) {
        FInplaceEdit = CreateEditor();
        FInplaceEdit->SetParent(this);
    }
    // An editor already showing this cell keeps what the user typed; one
    // that loads a cell selects its text once placed (a new size restyles
    // the edit, which drops a selection), so that typing replaces it.
    const bool load = !FInplaceEdit->Visible() || FEditCell != FCurrent;
    if (load) {
        FInplaceEdit->UpdateContents();
        FEditCell = FCurrent;
    }
    PlaceEditor();
    if (load)
        FInplaceEdit->SelectAll();
}

void TCustomGrid::PlaceEditor()
{
    if (!FInplaceEdit || !FEditorMode)
        return;
    const TRect r = CellRect(FCurrent.X, FCurrent.Y);
    if (r.IsEmpty() || !CanEditShow()) {
        HideInplaceEdit();
        return;
    }
    FInplaceEdit->SetBoundsRect(r);
    FInplaceEdit->Show();
    // A grid with the focus hands it to the editor it shows.
    if (Focused() && FInplaceEdit->CanFocus())
        FInplaceEdit->SetFocus();
}

// ---- moving columns and rows

void TCustomGrid::ColumnMoved(int, int) {}

void TCustomGrid::RowMoved(int, int) {}

void TCustomGrid::MoveColumn(int FromIndex, int ToIndex)
{
    if (FromIndex == ToIndex || FromIndex < FixedCols() || ToIndex < FixedCols() || FromIndex >= ColCount() ||
        ToIndex >= ColCount())
        return;
    // The width travels with the column.
    std::vector<int> widths;
    const int lo = std::min(FromIndex, ToIndex);
    const int hi = std::max(FromIndex, ToIndex);
    for (int i = lo; i <= hi; ++i)
        widths.push_back(FCols.Size(i));
    std::rotate(widths.begin(), FromIndex < ToIndex ? widths.begin() + 1 : widths.end() - 1, widths.end());
    for (int i = lo; i <= hi; ++i)
        FCols.SetSize(i, widths[static_cast<std::size_t>(i - lo)]);
    ColumnMoved(FromIndex, ToIndex);
    Invalidate();
}

void TCustomGrid::MoveRow(int FromIndex, int ToIndex)
{
    if (FromIndex == ToIndex || FromIndex < FixedRows() || ToIndex < FixedRows() || FromIndex >= RowCount() ||
        ToIndex >= RowCount())
        return;
    const int height = FRows.Size(FromIndex);
    const int step = FromIndex < ToIndex ? 1 : -1;
    for (int i = FromIndex; i != ToIndex; i += step)
        FRows.SetSize(i, FRows.Size(i + step));
    FRows.SetSize(ToIndex, height);
    RowMoved(FromIndex, ToIndex);
    Invalidate();
}

// ---- the horizontal scroll bar

void TCustomGrid::SetScrollBars(TScrollStyle value)
{
    if (value == FScrollBars)
        return;
    FScrollBars = value;
    UpdateScrollBar();
}

void TCustomGrid::Dispatch(TMessage& Message)
{
    if (Message.Msg != WM_GETDLGCODE) {
        TCustomControl::Dispatch(Message);
        return;
    }
    Message.Result = DLGC_WANTARROWS;
    if (FOptions.Contains(goRowSelect))
        return;
    if (FOptions.Contains(goTabs))
        Message.Result |= DLGC_WANTTAB;
    if (FOptions.Contains(goEditing))
        Message.Result |= DLGC_WANTCHARS;
}

void TCustomGrid::WMNCCalcSize(TMessage& Message)
{
    TCustomControl::WMNCCalcSize(Message);
    TRect* r = &TWMNCCalcSize(Message).Rect();
    const bool wanted = FScrollBars == TScrollStyle::ssHorizontal || FScrollBars == TScrollStyle::ssBoth;
    FHorzBarShown = wanted && FCols.TotalExtent() > r->Width();
    if (FHorzBarShown)
        r->Bottom -= HorzBarHeight;
}

void TCustomGrid::InitializeWidget()
{
    TCustomControl::InitializeWidget();
    FHorzBar = new QScrollBar(Qt::Horizontal, Widget());
    GuardedConnect(FHorzBar, &QScrollBar::valueChanged, FHorzBar, [this](int v) { SetLeftCol(v); });
    UpdateScrollBar();
}

void TCustomGrid::BoundsChanged()
{
    TCustomControl::BoundsChanged();
    UpdateScrollBar();
    ClampTopLeft();
    PlaceEditor();
}

void TCustomGrid::UpdateScrollBar()
{
    // The bar is a child of the widget: it goes when Qt deletes the widget
    // (a parent window closing before the grid is freed).
    if (!HandleAllocated())
        FHorzBar = nullptr;
    if (!FHorzBar)
        return;
    UpdateClientRect();
    FHorzBar->setVisible(FHorzBarShown);
    if (!FHorzBarShown)
        return;
    const TPoint o = ClientOffset();
    const TRect c = ClientRect();
    FHorzBar->setGeometry(o.X, o.Y + c.Height(), c.Width(), HorzBarHeight);
    // The bar follows the grid; only the user's moves come back through it.
    const QSignalBlocker quiet(FHorzBar);
    FHorzBar->setRange(FixedCols(), std::max(FixedCols(), FCols.MaxFirst(c.Width())));
    FHorzBar->setPageStep(std::max(1, VisibleColCount()));
    FHorzBar->setValue(FTopLeft.X);
    FHorzBar->raise();
}
