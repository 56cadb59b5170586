// The data grid's construction, options and properties, layout brackets,
// record-number column and editing gate.
#include "grid/x_db_grid.h"

#include <QTimer>
#include <QWidget>

#include "controls/x_graph_util.h"
#include "grid/x_footer_calc.h"
#include "grid/x_grid_draw.h"
#include "grid/x_grid_resources.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/rtl/published.h"
#include "platform/ui/forms.h"
#include "platform/ui/guarded_call.h"
#include "platform/ui/image_list.h"
#include "platform/ui/inplace_edit.h"

namespace {

constexpr int IndicatorWidth = 11;
constexpr const char* SerialNoSample = "00000";
// The root of the title tree, above the title row and never shown.
constexpr int TitleRootHeight = 10;

} // namespace

const TClassInfo& TXDBGridSumList::StaticClassInfo()
{
    static const TClassInfo info(
        TPublished<TXDBGridSumList>()
            .Boolean("Active", &TXDBGridSumList::Active, &TXDBGridSumList::Active, false)
            .Boolean("ExternalRecalc", &TXDBGridSumList::ExternalRecalc, &TXDBGridSumList::ExternalRecalc, false)
            .Boolean("VirtualRecords", &TXDBGridSumList::VirtualRecords, &TXDBGridSumList::VirtualRecords, false));
    return info;
}

const TClassInfo& TXCustomDBGrid::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TXCustomDBGrid>{});
    return info;
}

const TClassInfo& TXDBGrid::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TXDBGrid>{});
    return info;
}

TXCustomDBGrid::TXCustomDBGrid(TComponent* AOwner) : TCustomGrid(AOwner)
{
    InitGridResources();
    TCustomGrid::SetDefaultDrawing(false);
    FFlat = true;
    SetFixedColor(clBtnFace);
    FAcquireFocus = true;

    FIndicators = std::make_unique<TImageList>();
    LoadIndicatorImages(*FIndicators);
    FSortMarkers = std::make_unique<TImageList>();
    LoadSortMarkerImages(*FSortMarkers);

    FTitleOffset = 1;
    FIndicatorOffset = 1;
    FUpdateFields = true;
    FOptions = DefaultDBGridOptions;
    AcquireGridTextBitmap();
    SetScrollBars(TScrollStyle::ssHorizontal);
    ApplyBaseOptions();

    FColumns = CreateColumns();
    SetRowCount(2);
    SetColCount(2);
    FDataLink = std::make_unique<TXGridDataLink>(*this);
    FSelectedRows = std::make_unique<TXBookmarkList>(*this);
    FSelection = std::make_unique<TXDBGridSelection>(*this);
    FFooterColor = clWindow;
    SetParentColor(true);
    SetParentFont(true);
    // A font the user gives the titles or footers ends the grid's own font
    // being inherited; the grid's own changes do not.
    FTitleFont.OnChange = [this] {
        if (!FOwnFontChange && !ComponentState().Contains(TComponentStateItem::csLoading))
            SetParentFont(false);
        if (FOptions.Contains(dgTitles))
            LayoutChanged();
    };
    FFooterFont.OnChange = [this] {
        if (!FOwnFontChange && !ComponentState().Contains(TComponentStateItem::csLoading))
            SetParentFont(false);
        if (FFooterRowCount >= 1)
            LayoutChanged();
    };
    HideEditor();

    FHeadTree = std::make_unique<TXHeadTreeNode>("Root", TitleRootHeight, 0);
    FVTitleMargin = 10;
    FUseMultiTitle = false;
    FRowSizingAllowed = false;
    FShowSerialNo = false;
    FVertScrollBarWidth = ScrollBarSize();
}

TXCustomDBGrid::~TXCustomDBGrid()
{
    SumListRecalc(false, true);
    // The selection points at rows and columns: it goes first. The columns
    // go next: they let go of the lists that point at them.
    FSelection.reset();
    FSelectedRows.reset();
    FColumns.reset();
    FDataLink.reset();
    ReleaseGridTextBitmap();
}

std::unique_ptr<TXDBGridColumns> TXCustomDBGrid::CreateColumns()
{
    return std::make_unique<TXDBGridColumns>(this, TXColumn::StaticClassInfo());
}

TDataSource* TXCustomDBGrid::GetDataSource() const { return FDataLink->DataSource(); }

void TXCustomDBGrid::DoSetDataSource(TDataSource* Value)
{
    if (Value == FDataLink->DataSource())
        return;
    FSelection->Clear();
    FDataLink->SetDataSource(Value);
    LinkActive(FDataLink->Active());
}

TDataSet* TXCustomDBGrid::DataSet() const { return FDataLink ? FDataLink->DataSet() : nullptr; }

void TXCustomDBGrid::LinkActive(bool Value)
{
    if (!Value)
        HideEditor();
    FSelection->LinkActive(Value);
    // Fields of a closed or reopened dataset are found again by name.
    for (int i = 0; i < FColumns->Count(); ++i)
        FColumns->Items(i)->FField = nullptr;
    LayoutChanged();
    SumListRecalc(Value, false);
    if (Value && FOptions.Contains(dgAlwaysShowEditor))
        ShowEditor();
    UpdateScrollBar();
}

// ---- options and properties

void TXCustomDBGrid::ApplyBaseOptions()
{
    TGridOptions base;
    if (FRowSizingAllowed)
        base.Include(goRowSizing);
    if (FOptions.Contains(dgColLines))
        base += TGridOptions{goFixedVertLine, goVertLine};
    if (FOptions.Contains(dgRowLines))
        base += TGridOptions{goFixedHorzLine, goHorzLine};
    if (FOptions.Contains(dgColumnResize))
        base += TGridOptions{goColSizing, goColMoving};
    if (FOptions.Contains(dgTabs))
        base.Include(goTabs);
    if (FOptions.Contains(dgRowSelect))
        base.Include(goRowSelect);
    if (FOptions.Contains(dgEditing))
        base.Include(goEditing);
    if (FOptions.Contains(dgAlwaysShowEditor))
        base.Include(goAlwaysShowEditor);
    TCustomGrid::SetOptions(base);
}

void TXCustomDBGrid::SetOptions(TDBGridOptions Value)
{
    if (Value == FOptions)
        return;
    if (Value.Contains(dgRowSelect)) {
        Value.Exclude(dgEditing);
        Value.Exclude(dgAlwaysShowEditor);
    }
    const TDBGridOptions changed = (Value - FOptions) + (FOptions - Value);
    if (FOptions.Contains(dgMultiSelect) && !Value.Contains(dgMultiSelect))
        FSelection->Clear();
    FOptions = Value;
    ApplyBaseOptions();
    constexpr TDBGridOptions layoutOptions{dgEditing,  dgAlwaysShowEditor, dgTitles,    dgIndicator,
                                           dgColLines, dgRowLines,         dgRowSelect, dgAlwaysShowSelection};
    if (!(changed * layoutOptions).Empty())
        LayoutChanged();
}

void TXCustomDBGrid::SetOptionsEh(TDBGridEhOptions Value)
{
    if (Value == FOptionsEh)
        return;
    if (FOptionsEh.Contains(dghMultiSortMarking) && !Value.Contains(dghMultiSortMarking)) {
        // One marker is left: the first in sort order.
        std::vector<TXColumn*> marked = FSortMarkedColumns.List();
        for (std::size_t i = 1; i < marked.size(); ++i)
            marked[i]->Title()->SetSortMarker(smNoneEh);
    }
    FOptionsEh = Value;
    LayoutChanged();
}

void TXCustomDBGrid::SetShowSerialNo(bool Value)
{
    FShowSerialNo = Value;
    if (!FOptions.Contains(dgIndicator))
        return;
    if (Value) {
        Canvas().Font().Assign(Font());
        SetColWidths(0, Canvas().TextWidth(SerialNoSample) + IndicatorWidth);
    } else {
        SetColWidths(0, IndicatorWidth);
    }
}

void TXCustomDBGrid::SetBorderStyle(TBorderStyle Value)
{
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    if (HandleAllocated())
        RecreateWnd();
    Invalidate();
}

void TXCustomDBGrid::SetFlat(bool Value)
{
    if (Value == FFlat)
        return;
    FFlat = Value;
    if (HandleAllocated())
        RecreateWnd();
    LayoutChanged();
}

void TXCustomDBGrid::SetTitleFont(const TFont& Value) { FTitleFont.Assign(Value); }

void TXCustomDBGrid::SetFooterFont(const TFont& Value) { FFooterFont.Assign(Value); }

void TXCustomDBGrid::SetFooterColor(TColor Value)
{
    if (!ComponentState().Contains(TComponentStateItem::csLoading))
        SetParentColor(false);
    FFooterColor = Value;
    if (FFooterRowCount >= 1)
        Invalidate();
}

void TXCustomDBGrid::SetFooterRowCount(int Value)
{
    if (Value < 0 || Value == FFooterRowCount)
        return;
    FFooterRowCount = Value;
    LayoutChanged();
}

void TXCustomDBGrid::SetFrozenCols(int Value)
{
    if (Value < 0 || Value == FFrozenCols)
        return;
    FFrozenCols = Value;
    LayoutChanged();
}

void TXCustomDBGrid::SetTitleHeight(int Value)
{
    FTitleHeight = Value;
    LayoutChanged();
}

void TXCustomDBGrid::SetTitleLines(int Value)
{
    FTitleLines = Value;
    LayoutChanged();
}

void TXCustomDBGrid::SetVTitleMargin(int Value)
{
    FVTitleMargin = Value;
    LayoutChanged();
}

void TXCustomDBGrid::SetUseMultiTitle(bool Value)
{
    FUseMultiTitle = Value;
    LayoutChanged();
}

void TXCustomDBGrid::SetAutoFitColWidths(bool Value)
{
    if (Value == FAutoFitColWidths)
        return;
    FAutoFitColWidths = Value;
    for (int i = 0; i < FColumns->Count(); ++i) {
        TXColumn* c = FColumns->Items(i);
        if (!Value)
            c->SetWidth(c->InitWidth());
        else if (!ComponentState().Contains(TComponentStateItem::csLoading))
            c->SetInitWidth(c->Width());
    }
    LayoutChanged();
}

void TXCustomDBGrid::SetMinAutoFitWidth(int Value)
{
    FMinAutoFitWidth = Value;
    LayoutChanged();
}

void TXCustomDBGrid::SetRowHeight(int Value)
{
    if (Value == FRowHeight)
        return;
    FRowHeight = std::max(Value, 0);
    LayoutChanged();
}

void TXCustomDBGrid::SetRowLines(int Value)
{
    if (Value == FRowLines)
        return;
    FRowLines = std::max(Value, 0);
    LayoutChanged();
}

void TXCustomDBGrid::SetRowSizingAllowed(bool Value)
{
    if (Value == FRowSizingAllowed)
        return;
    FRowSizingAllowed = Value;
    ApplyBaseOptions();
}

void TXCustomDBGrid::SetDrawMemoText(bool Value)
{
    FDrawMemoText = Value;
    Invalidate();
}

void TXCustomDBGrid::SetTitleImages(TImageList* Value)
{
    FTitleImages = Value;
    LayoutChanged();
}

// ---- layout brackets

void TXCustomDBGrid::EndUpdate()
{
    if (FUpdateLock != 0)
        --FUpdateLock;
}

void TXCustomDBGrid::BeginLayout()
{
    BeginUpdate();
    if (FLayoutLock == 0)
        FColumns->BeginUpdate();
    ++FLayoutLock;
}

void TXCustomDBGrid::EndLayout()
{
    if (FLayoutLock == 0)
        return;
    if (FLayoutLock == 1) {
        try {
            InternalLayout();
        } catch (...) {
            FColumns->EndUpdate();
            --FLayoutLock;
            EndUpdate();
            throw;
        }
        FColumns->EndUpdate();
    }
    --FLayoutLock;
    EndUpdate();
}

bool TXCustomDBGrid::AcquireLayoutLock()
{
    if (FUpdateLock != 0 || FLayoutLock != 0)
        return false;
    BeginLayout();
    return true;
}

void TXCustomDBGrid::DeferLayout()
{
    if (!HandleAllocated() || FLayoutPending)
        return;
    FLayoutPending = true;
    // The timer ends with the grid's widget, so it never outlives the grid.
    QTimer::singleShot(0, Handle(), [this] {
        GuardedCall([this] {
            FLayoutPending = false;
            LayoutChanged();
        });
    });
}

void TXCustomDBGrid::LayoutChanged()
{
    if (AcquireLayoutLock())
        EndLayout();
    else if (FLayoutLock == 0)
        DeferLayout();
    // A layout bracket that is open lays the grid out when it closes.
}

// ---- focus and the editing gate

bool TXCustomDBGrid::AcquireFocus()
{
    if (!FAcquireFocus)
        return true;
    if (CanFocus() && !ComponentState().Contains(TComponentStateItem::csDesigning))
        SetFocus();
    if (Focused() || (InplaceEditor() && InplaceEditor()->Focused()))
        return true;
    // In a window that is not the active one the grid is its window's focus
    // (it gets the focus with the window); only a refusal leaves another.
    if (!HandleAllocated())
        return false;
    const QWidget* focus = Handle()->window()->focusWidget();
    return focus && (focus == Handle() || Handle()->isAncestorOf(focus));
}

bool TXCustomDBGrid::CanEditAcceptKey(char32_t Key)
{
    const int column = Col() - FIndicatorOffset;
    if (column < 0 || column >= FColumns->Count())
        return false;
    TXColumn* c = FColumns->Items(column);
    if (c->KeyList() && c->KeyList()->Count() > 0)
        return true;
    TField* f = c->Field();
    return FDataLink->Active() && f && f->IsValidChar(Key);
}

bool TXCustomDBGrid::CanEditModify()
{
    const int column = Col() - FIndicatorOffset;
    if (column < 0 || column >= FColumns->Count())
        return false;
    TXColumn* c = FColumns->Items(column);
    const TXColumnType type = c->GetColumnType();
    if (type == ctKeyPickList || type == ctCheckboxes || FIncSearching)
        return false;
    if (FReadOnly || !FDataLink->Active() || FDataLink->ReadOnly() || c->ReadOnly())
        return false;
    TField* f = c->Field();
    if (!f || !f->CanModify() || f->DataType() == TFieldType::ftBlob)
        return false;
    if (f->DataType() == TFieldType::ftMemo && !FDrawMemoText)
        return false;
    if (!c->CanModify(false))
        return false;
    FDataLink->Edit();
    if (FDataLink->Editing())
        FDataLink->Modified();
    return FDataLink->Editing();
}

bool TXCustomDBGrid::CanEditShow() const
{
    if (FLayoutLock != 0 || FMouse.AutoDragPress || !TCustomGrid::CanEditShow())
        return false;
    const int column = Col() - FIndicatorOffset;
    if (column < 0 || column >= FColumns->Count())
        return false;
    const TXColumnType type = FColumns->Items(column)->GetColumnType();
    if (type == ctKeyImageList || type == ctCheckboxes || FIncSearching)
        return false;
    return FSelection->SelectionType() == gstNon || !FOptionsEh.Contains(dghClearSelection);
}

bool TXCustomDBGrid::CanEditColumn(TXColumn* Column)
{
    return Column && Column->CanModify(false) && FOptions.Contains(dgEditing);
}

// ---- events through small overridable operations

void TXCustomDBGrid::CellClick(TXColumn* Column)
{
    if (OnCellClick)
        OnCellClick(Column);
}

void TXCustomDBGrid::ColEnter()
{
    if (OnColEnter)
        OnColEnter(this);
}

void TXCustomDBGrid::ColExit()
{
    if (OnColExit)
        OnColExit(this);
}

void TXCustomDBGrid::ColumnMoved(int FromIndex, int ToIndex)
{
    const int from = FromIndex - FIndicatorOffset;
    const int to = ToIndex - FIndicatorOffset;
    if (from >= 0 && from < FColumns->Count() && to >= 0 && to < FColumns->Count())
        FColumns->Items(from)->SetIndex(to);
    if (OnColumnMoved)
        OnColumnMoved(this, from, to);
}

void TXCustomDBGrid::ColWidthsChanged()
{
    const bool own =
        (FDataLink && FDataLink->Active()) || (FColumns && FColumns->State() == TDBGridColumnsState::csCustomized);
    if (own && AcquireLayoutLock()) {
        try {
            for (int i = 0; i < FColumns->Count(); ++i) {
                const int raw = i + FIndicatorOffset;
                if (raw < ColCount())
                    TCustomGrid::SetColWidths(raw, FColumns->Items(i)->ClampWidth(ColWidths(raw)));
            }
            std::vector<TXColumn*> visible;
            for (int i = 0; i < FColumns->Count(); ++i)
                if (FColumns->Items(i)->Visible())
                    visible.push_back(FColumns->Items(i));
            for (std::size_t k = 0; k < visible.size(); ++k) {
                TXColumn* c = visible[k];
                const int raw = c->Index() + FIndicatorOffset;
                if (raw >= ColCount())
                    continue;
                const int base = ColWidths(raw);
                const int width = c->Width();
                if (base == width)
                    continue;
                if (!FAutoFitColWidths || !c->AutoFitColWidth()) {
                    c->SetWidth(base);
                } else if (!FOptionsEh.Contains(dghResizeWholeRightPart)) {
                    const int old = c->InitWidth();
                    c->SetInitWidth(ScaleWidth(c->InitWidth(), base, width));
                    if (k + 1 < visible.size()) {
                        TXColumn* next = visible[k + 1];
                        next->SetInitWidth(std::max(0, next->InitWidth() + old - c->InitWidth()));
                    }
                } else {
                    const int delta = base - width;
                    c->SetInitWidth(ScaleWidth(base, c->InitWidth(), width));
                    int sum = 0;
                    for (std::size_t j = k + 1; j < visible.size(); ++j)
                        if (visible[j]->AutoFitColWidth())
                            sum += visible[j]->Width();
                    for (std::size_t j = k + 1; j < visible.size(); ++j)
                        if (visible[j]->AutoFitColWidth())
                            visible[j]->SetInitWidth(
                                std::max(1, ScaleWidth(sum - delta, visible[j]->InitWidth(), sum)));
                }
            }
        } catch (...) {
            EndLayout();
            throw;
        }
        EndLayout();
    }
    InvalidateEditor();
    if (OnColWidthsChanged)
        OnColWidthsChanged(this);
}

// ---- window

void TXCustomDBGrid::CreateParams(TCreateParams& Params)
{
    TCustomGrid::CreateParams(Params);
    if (FBorderStyle == bsSingle) {
        Params.Style |= WS_BORDER;
        Params.ExStyle &= ~WS_EX_CLIENTEDGE;
    }
}

void TXCustomDBGrid::WMNCPaint(TMessage& Message)
{
    TCanvas* canvas = TWMPaint(Message).Canvas();
    if (canvas) {
        // Where both scroll bars show, the square between them is covered
        // by neither; empty when only one shows.
        const TPoint o = ClientOffset();
        const TRect c = ClientRect();
        canvas->Brush().SetColor(clBtnFace);
        canvas->FillRect(Rect(o.X + c.Width(), o.Y + c.Height(), Width() - o.X, Height() - o.Y));
    }
    TCustomGrid::WMNCPaint(Message);
    if (canvas && FBorderStyle == bsSingle)
        DrawFlatBorderColor(this, *canvas, 0, clBtnFace);
}

void TXCustomDBGrid::TopLeftChanged()
{
    TCustomGrid::TopLeftChanged();
    // Shared title cells span columns: the titles repaint when the view
    // reaches or leaves the first scrollable column.
    if (FOptions.Contains(dgTitles) && FUseMultiTitle)
        for (int r = 0; r < FTitleOffset; ++r)
            InvalidateRow(r);
}

void TXCustomDBGrid::InitializeWidget()
{
    BeginUpdate();
    TCustomGrid::InitializeWidget();
    EndUpdate();
    CreateVertScrollBar();
    UpdateRowCount();
    UpdateActive();
    UpdateScrollBar();
}

void TXCustomDBGrid::Loaded()
{
    TCustomGrid::Loaded();
    if (FColumns->Count() > 0) {
        if (FAutoFitColWidths)
            for (int i = 0; i < FColumns->Count(); ++i)
                FColumns->Items(i)->SetInitWidth(FColumns->Items(i)->Width());
        // The sort order from the titles' stored numbers.
        FSortMarkedColumns.Clear();
        for (int i = 0; i < FColumns->Count(); ++i) {
            TXColumn* c = FColumns->Items(i);
            const int k = c->Title()->SortIndex();
            if (k <= 0)
                continue;
            while (FSortMarkedColumns.Count() < k)
                FSortMarkedColumns.Add(nullptr);
            FSortMarkedColumns.SetItems(k - 1, c);
        }
        FSortMarkedColumns.Remove(nullptr);
    }
    LayoutChanged();
    // The window sorts by the markers the form brought.
    if (FSortMarkedColumns.Count() > 0)
        SortMarkingChanged();
    if (FDataLink->Active())
        RequestFooterRecalc();
}
