#include "controls/x_progress_group.h"

#include <QWidget>

#include <cmath>

#include "controls/x_panels.h"
#include "platform/rtl/published.h"
#include "platform/rtl/sys_utils.h"
#include "platform/ui/forms.h"

namespace {
constexpr int kDefaultItemHeight = 50;
constexpr int kMinPercentWidth = 20;
} // namespace

// ---- geometry

TBarItemRects BarItemRects(int Index, int FirstRow, int Columns, int ClientWidth, int ItemHeight)
{
    const int cols = std::max(1, Columns);
    const int w = (ClientWidth - 2) / cols;
    const int p = Index - FirstRow * cols;
    const int row = p / cols, column = p % cols;
    TBarItemRects r;
    r.Item = Bounds(column * w, row * ItemHeight, w, ItemHeight);
    r.Title = Rect(r.Item.Left, r.Item.Top + 24, r.Item.Left + 20, r.Item.Bottom);
    r.Caption = Rect(r.Item.Left + 22, r.Item.Top, r.Item.Right, r.Item.Top + 22);
    r.Bar = Rect(r.Item.Left + 22, r.Item.Top + 24, r.Item.Right - 5, r.Item.Bottom);
    return r;
}

int BarFilledWidth(int Width, int Percent)
{
    if (Percent >= 100)
        return Width;
    return static_cast<int>(std::lrint(Width * Percent / 100.0));
}

int BarItemAt(TPoint p, int Width, int Height, int ClientWidth, int Columns, int ItemHeight, int FirstRow, int Count)
{
    if (p.X < 0 || p.Y < 0 || p.X >= Width || p.Y >= Height)
        return -1;
    const int cols = std::max(1, Columns);
    const int columnWidth = ClientWidth / cols;
    if (columnWidth <= 0)
        return -1;
    const int row = p.Y / ItemHeight;
    const int index = p.X / columnWidth + row * cols + FirstRow * cols;
    if (index >= Count || (row + 1) * ItemHeight > Height)
        return -1;
    return index;
}

// ---- TXBarItem

const TClassInfo& TXBarItem::StaticClassInfo()
{
    static const TClassInfo info{
        TPublished<TXBarItem>()
            .String("Title", &TXBarItem::Title, &TXBarItem::SetTitle)
            .String("Caption", &TXBarItem::Caption, &TXBarItem::SetCaption)
            .Integer("CaptionColor", &TXBarItem::CaptionColor, &TXBarItem::SetCaptionColor, clBlack)
            .String("Hint", &TXBarItem::Hint, &TXBarItem::SetHint)
            .Integer("Percent", &TXBarItem::Percent, &TXBarItem::SetPercent, 0)};
    return info;
}

void TXBarItem::SetPercent(int value)
{
    value = std::clamp(value, 0, 100);
    if (value == FPercent)
        return;
    FPercent = static_cast<std::uint8_t>(value);
    Changed(false);
}
void TXBarItem::SetCaption(const std::string& value)
{
    if (value != FCaption) {
        FCaption = value;
        Changed(false);
    }
}
void TXBarItem::SetTitle(const std::string& value)
{
    if (value != FTitle) {
        FTitle = value;
        Changed(false);
    }
}
void TXBarItem::SetHint(const std::string& value)
{
    if (value != FHint) {
        FHint = value;
        Changed(false);
    }
}
void TXBarItem::SetCaptionColor(TColor value)
{
    if (value != FCaptionColor) {
        FCaptionColor = value;
        Changed(false);
    }
}

// ---- TXBarItems

const TClassInfo& TXBarItems::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXBarItems>()};
    return info;
}

TXBarItems::TXBarItems(TXProgressBarGroup* Group) : TCollection(TXBarItem::StaticClassInfo()), FGroup(Group) {}

TXBarItem* TXBarItems::Add()
{
    BeginUpdate();
    auto* item = static_cast<TXBarItem*>(TCollection::Add());
    item->FId = ++FLastId;
    EndUpdate();
    return item;
}

int TXBarItems::IndexOfData(std::uint64_t Data) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Data() == Data)
            return i;
    return -1;
}

int TXBarItems::IndexOfId(std::uint64_t Id) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Id() == Id)
            return i;
    return -1;
}

void TXBarItems::Update(TCollectionItem* Item)
{
    if (!FGroup)
        return;
    if (Item)
        FGroup->ItemChanged(static_cast<TXBarItem*>(Item));
    else
        FGroup->ItemsChanged();
}

// ---- TXProgressBarGroup

const TClassInfo& TXProgressBarGroup::StaticClassInfo()
{
    static const TClassInfo info{
        TPublished<TXProgressBarGroup>()
            .Boolean("ShowPercents", &TXProgressBarGroup::ShowPercents, &TXProgressBarGroup::SetShowPercents, true)
            .Boolean("ShowCaptions", &TXProgressBarGroup::ShowCaptions, &TXProgressBarGroup::SetShowCaptions, true)
            .Boolean("GradientFill", &TXProgressBarGroup::GradientFill, &TXProgressBarGroup::SetGradientFill, true)
            .Integer("Columns", &TXProgressBarGroup::Columns, &TXProgressBarGroup::SetColumns, 1)
            .Integer("BkColor", &TXProgressBarGroup::BkColor, &TXProgressBarGroup::SetBkColor, clWhite)
            .Integer("BarColor", &TXProgressBarGroup::BarColor, &TXProgressBarGroup::SetBarColor, 32768)
            .Integer("ItemHeight", &TXProgressBarGroup::ItemHeight, &TXProgressBarGroup::SetItemHeight, 50)};
    return info;
}

TXProgressBarGroup::TXProgressBarGroup(TComponent* AOwner)
    : TCustomControl(AOwner), FBarItems(std::make_unique<TXBarItems>(this))
{
    SetControlStyle(ControlStyle() + TControlStyle{csClickEvents, csDoubleClicks});
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

TXProgressBarGroup::~TXProgressBarGroup()
{
    // The items no longer report to a group that is going.
    FBarItems->BeginUpdate();
    FBarItems.reset();
}

void TXProgressBarGroup::SetShowPercents(bool value)
{
    if (value != FShowPercents) {
        FShowPercents = value;
        Invalidate();
    }
}
void TXProgressBarGroup::SetShowCaptions(bool value)
{
    if (value != FShowCaptions) {
        FShowCaptions = value;
        Invalidate();
    }
}
void TXProgressBarGroup::SetGradientFill(bool value)
{
    if (value != FGradientFill) {
        FGradientFill = value;
        Invalidate();
    }
}
void TXProgressBarGroup::SetBkColor(TColor value)
{
    if (value != FBkColor) {
        FBkColor = value;
        Invalidate();
    }
}
void TXProgressBarGroup::SetBarColor(TColor value)
{
    if (value != FBarColor) {
        FBarColor = value;
        Invalidate();
    }
}

void TXProgressBarGroup::SetColumns(int value)
{
    if (value == FColumns)
        return;
    FColumns = value;
    UpdateScrollRange();
    Invalidate();
}

void TXProgressBarGroup::SetItemHeight(int value)
{
    if (value == 0)
        value = kDefaultItemHeight;
    if (value == FItemHeight || value < 0)
        return;
    FItemHeight = value;
    UpdateScrollRange();
    Invalidate();
}

void TXProgressBarGroup::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle)
        return;
    FBorderStyle = value;
    RecreateWnd();
    PlaceScrollBar();
}

void TXProgressBarGroup::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    FlatCreateParams(FBorderStyle, Params);
}

void TXProgressBarGroup::WMNCCalcSize(TMessage& Message)
{
    TCustomControl::WMNCCalcSize(Message);
    FRows.NarrowClientRect(Message);
}

void TXProgressBarGroup::WMNCPaint(TMessage& Message)
{
    TCustomControl::WMNCPaint(Message);
    if (TCanvas* canvas = TWMPaint(Message).Canvas(); canvas && FBorderStyle == bsSingle)
        DrawFlatBorder(this, *canvas, 0);
}

void TXProgressBarGroup::InitializeWidget()
{
    TCustomControl::InitializeWidget();
    FRows.CreateBar(Widget());
    PlaceScrollBar();
}

void TXProgressBarGroup::PlaceScrollBar()
{
    if (!FRows.HasBar())
        return;
    UpdateClientRect();
    FRows.PlaceBar();
}

void TXProgressBarGroup::UpdateScrollRange()
{
    // The bar takes no height, so the rows are counted without it.
    if (FRows.SetRange(FBarItems->Count(), FColumns, ClientHeight(), FItemHeight))
        RecreateWnd();
    PlaceScrollBar();
}

void TXProgressBarGroup::WMSize(TMessage& Message)
{
    TCustomControl::WMSize(Message);
    UpdateScrollRange();
}

void TXProgressBarGroup::ItemChanged(TXBarItem* Item)
{
    const TBarItemRects r = ItemRects(Item->Index());
    InvalidateRect(r.Title);
    InvalidateRect(r.Caption);
    InvalidateRect(r.Bar);
    Update();
}

void TXProgressBarGroup::ItemsChanged()
{
    UpdateScrollRange();
    Invalidate();
}

void TXProgressBarGroup::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_VSCROLL || Message.Msg == WM_HSCROLL) {
        const TWMScroll scroll(Message);
        if (FRows.Scroll(scroll.ScrollCode(), scroll.Pos()))
            Invalidate();
        return;
    }
    TCustomControl::Dispatch(Message);
}

TBarItemRects TXProgressBarGroup::ItemRects(int Index)
{
    return BarItemRects(Index, FirstRow(), FColumns, ClientWidth(), FItemHeight);
}

int TXProgressBarGroup::ItemAtPos(TPoint p)
{
    return BarItemAt(p, Width(), Height(), ClientWidth(), FColumns, FItemHeight, FirstRow(), FBarItems->Count());
}

void TXProgressBarGroup::CMHintShow(TMessage& Message)
{
    THintInfo* info = &TCMHintShow(Message).HintInfo();
    const int index = ItemAtPos(info->CursorPos);
    if (index < 0) {
        Message.Result = 1;
        return;
    }
    const TXBarItem* item = FBarItems->Items(index);
    info->HintStr = item->Hint().empty() ? item->Caption() : item->Hint();
    info->CursorRect = ItemRects(index).Caption;
    Message.Result = 0;
}

void TXProgressBarGroup::Paint()
{
    TCanvas& c = Canvas();
    c.Brush().SetColor(Color());
    c.FillRect(ClientRect());
    const int cols = Cols();
    const int visibleRows = ClientHeight() / FItemHeight;
    const int first = FirstRow() * cols;
    const int last = std::min(FBarItems->Count(), first + visibleRows * cols);
    // A changed item repaints only its own rectangles: the others, costly
    // with their gradients and texts, are left out.
    const TRect clip = c.ClipRect();
    for (int i = first; i < last; ++i) {
        TRect common;
        if (IntersectRect(common, clip, ItemRects(i).Item))
            DrawBarItem(c, i);
    }
}

void TXProgressBarGroup::DrawBarItem(TCanvas& c, int Index)
{
    const TXBarItem* item = FBarItems->Items(Index);
    const TBarItemRects r = ItemRects(Index);
    c.SetFont(Font());
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(Color());
    c.FillRect(r.Title);
    c.Font().SetColor(item->CaptionColor());
    c.Brush().SetStyle(bsClear);
    TRect title = r.Title;
    DrawTextFormatConst(c, title, item->Title(), {tfRight, tfSingleLine, tfVerticalCenter});
    if (FShowCaptions) {
        c.Brush().SetStyle(bsSolid);
        c.FillRect(r.Caption);
        c.Brush().SetStyle(bsClear);
        TRect caption = r.Caption;
        DrawTextFormatConst(c, caption, item->Caption(), {tfLeft, tfSingleLine, tfBottom, tfEndEllipsis});
    }
    TRect bar = r.Bar;
    DrawFlatFrame(c, Color(), bar, 1);
    InflateRect(bar, -1, -1);
    const int filled = BarFilledWidth(RectWidth(bar), item->Percent());
    const TRect full = Rect(bar.Left, bar.Top, bar.Left + filled, bar.Bottom);
    const TRect empty = Rect(full.Right, bar.Top, bar.Right, bar.Bottom);
    if (!full.IsEmpty())
        FillGradient(c, FBarColor, GetHighlightColor(FBarColor, -25), gdVerticalCenter, full);
    if (!empty.IsEmpty())
        FillGradient(c, GetHighlightColor(FBkColor, -25), FBkColor, gdVerticalCenter, empty);
    if (FShowPercents) {
        TRect text = full;
        text.Right = std::max(text.Right, text.Left + kMinPercentWidth);
        c.Font().SetColor(clBlack);
        c.Brush().SetStyle(bsClear);
        DrawTextFormatConst(c, text, IntToStr(item->Percent()) + "%", {tfCenter, tfSingleLine, tfVerticalCenter});
    }
}
