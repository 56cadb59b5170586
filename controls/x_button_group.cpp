#include "controls/x_button_group.h"

#include <QApplication>
#include <QWidget>

#include "controls/x_panels.h"
#include "platform/rtl/published.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/dialog_codes.h"
#include "platform/ui/drag_drop.h"
#include "platform/ui/forms.h"
#include "platform/ui/guarded_call.h"
#include "platform/ui/image_list.h"
#include "platform/ui/scroll_codes.h"
#include "platform/ui/std_controls.h"

namespace {
constexpr int kFastScrollDelay = 250;
constexpr int kSlowScrollDelay = 500;
enum { kBarLeft, kBarTop, kBarRight, kBarBottom };
} // namespace

const TClassInfo& TXButtonGroup::StaticClassInfo()
{
    static const TClassInfo info{
        TPublished<TXButtonGroup>()
            .Integer("ButtonWidth", &TXButtonGroup::ButtonWidth, &TXButtonGroup::SetButtonWidth, 28)
            .Integer("ButtonHeight", &TXButtonGroup::ButtonHeight, &TXButtonGroup::SetButtonHeight, 28)
            .Integer("Columns", &TXButtonGroup::Columns, &TXButtonGroup::SetColumns, 1)
            .Integer("ItemIndex", &TXButtonGroup::ItemIndex, &TXButtonGroup::SetItemIndex, -1)};
    return info;
}

TXButtonGroup::TXButtonGroup(TComponent* AOwner)
    : TCustomControl(AOwner),
      FDragImages(std::make_unique<TImageList>()),
      FItems(std::make_unique<TGrpButtonItems>(this)),
      FAutoScrollTimer(std::make_unique<TTimer>(nullptr))
{
    SetControlStyle(ControlStyle() + TControlStyle{csCaptureMouse, csDoubleClicks, csDisplayDragImage});
    SetBounds(0, 0, 100, 100);
    SetTabStop(true);
    FAutoScrollTimer->SetEnabled(false);
    FAutoScrollTimer->OnTimer = [this](TObject*) { AutoScrollTick(); };
    DragDrop::RegisterTarget(
        this, [this](TControl* Source, TPoint p, TDragState State) { return GroupDragOver(Source, p, State); },
        [this](TControl* Source, TPoint p) { GroupDragDrop(Source, p); });
}

TXButtonGroup::~TXButtonGroup()
{
    DragDrop::UnregisterTarget(this);
    FAutoScrollTimer->SetEnabled(false);
    // The items no longer report to a group that is going.
    TCollection& items = *FItems;
    items.BeginUpdate();
    FItems.reset();
}

// ---- properties

void TXButtonGroup::SetButtonWidth(int value)
{
    if (value < 1 || value == FButtonWidth)
        return;
    FButtonWidth = value;
    UpdateScrollRange();
    Invalidate();
}

void TXButtonGroup::SetButtonHeight(int value)
{
    if (value < 1 || value == FButtonHeight)
        return;
    FButtonHeight = value;
    UpdateScrollRange();
    Invalidate();
}

void TXButtonGroup::SetColumns(int value)
{
    if (value < 1 || value == FColumns)
        return;
    FColumns = value;
    UpdateScrollRange();
    Invalidate();
}

void TXButtonGroup::SetButtonOptions(TGrpButtonOptions value)
{
    if (value == FButtonOptions)
        return;
    FButtonOptions = value;
    if (!FButtonOptions.Contains(gboGroupStyle))
        FItemIndex = -1;
    if (HandleAllocated())
        UpdateScrollRange();
    Invalidate();
}

void TXButtonGroup::SetItemIndex(int value)
{
    if (!FButtonOptions.Contains(gboGroupStyle) || value == FItemIndex)
        return;
    const int old = FItemIndex;
    FItemIndex = value;
    SetFocusIndex(value);
    InvalidateButton(old);
    InvalidateButton(value);
}

void TXButtonGroup::SetImages(TImageList* value)
{
    if (value == FImages)
        return;
    FImages = value;
    Invalidate();
}

void TXButtonGroup::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle)
        return;
    FBorderStyle = value;
    RecreateWnd();
    PlaceScrollBar();
}

void TXButtonGroup::Assign(const TPersistent& Source)
{
    if (const auto* g = dynamic_cast<const TXButtonGroup*>(&Source)) {
        FItems->Assign(*g->FItems);
        SetButtonHeight(g->FButtonHeight);
        SetButtonWidth(g->FButtonWidth);
        SetButtonOptions(g->FButtonOptions);
        return;
    }
    TCustomControl::Assign(Source);
}

// ---- border and scroll bar

void TXButtonGroup::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    FlatCreateParams(FBorderStyle, Params);
}

void TXButtonGroup::WMNCCalcSize(TMessage& Message)
{
    TCustomControl::WMNCCalcSize(Message);
    FRows.NarrowClientRect(Message);
}

void TXButtonGroup::WMNCPaint(TMessage& Message)
{
    TCustomControl::WMNCPaint(Message);
    if (TCanvas* canvas = TWMPaint(Message).Canvas(); canvas && FBorderStyle == bsSingle)
        DrawFlatBorder(this, *canvas, 1);
}

void TXButtonGroup::InitializeWidget()
{
    TCustomControl::InitializeWidget();
    FRows.CreateBar(Widget());
    UpdateScrollRange();
}

void TXButtonGroup::PlaceScrollBar()
{
    if (!FRows.HasBar())
        return;
    UpdateClientRect();
    FRows.PlaceBar();
}

void TXButtonGroup::UpdateScrollRange()
{
    const bool barChanged = FRows.SetRange(FItems ? FItems->Count() : 0, ColumnCount(), ClientHeight(), FButtonHeight);
    if (barChanged && HandleAllocated())
        RecreateWnd();
    PlaceScrollBar();
}

void TXButtonGroup::WMSize(TMessage& Message)
{
    TCustomControl::WMSize(Message);
    UpdateScrollRange();
}

void TXButtonGroup::Scroll(int Request, int Position)
{
    if (FRows.Scroll(Request, Position))
        Invalidate();
}

void TXButtonGroup::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_VSCROLL) {
        const TWMScroll scroll(Message);
        Scroll(scroll.ScrollCode(), scroll.Pos());
        return;
    }
    if (Message.Msg == WM_GETDLGCODE) {
        Message.Result = DLGC_WANTARROWS;
        return;
    }
    TCustomControl::Dispatch(Message);
}

void TXButtonGroup::WMMouseWheel(TMessage& Message)
{
    TCustomControl::WMMouseWheel(Message);
    if (Message.Result)
        return;
    const TWMMouseWheel wheel(Message);
    SetHot(-1);
    const bool page = wheel.Shift().Contains(ssCtrl);
    if (wheel.WheelDelta() > 0)
        Scroll(page ? SB_PAGEUP : SB_LINEUP);
    else if (wheel.WheelDelta() < 0)
        Scroll(page ? SB_PAGEDOWN : SB_LINEDOWN);
    Message.Result = 1;
}

void TXButtonGroup::ScrollIntoView(int Index)
{
    if (Index < 0 || Index >= FItems->Count())
        return;
    const int cols = ColumnCount();
    const int rows = VisibleRows();
    while (Index >= (FirstRow() + rows) * cols && FirstRow() < HiddenRows())
        Scroll(SB_LINEDOWN);
    while (FirstRow() * cols >= Index && FirstRow() > 0)
        Scroll(SB_LINEUP);
}

// ---- layout

int TXButtonGroup::ColumnCount() const
{
    if (FButtonOptions.Contains(gboFullSize))
        return std::max(1, FColumns);
    return std::max(1, ClientWidth() / FButtonWidth);
}

int TXButtonGroup::VisibleRows() const { return ClientHeight() / FButtonHeight; }

int TXButtonGroup::ColumnWidth() const
{
    return FButtonOptions.Contains(gboFullSize) ? ClientWidth() / ColumnCount() : FButtonWidth;
}

TRect TXButtonGroup::ButtonRect(int Index) const
{
    const int cols = ColumnCount();
    const int k = Index - FirstRow() * cols;
    const int w = ColumnWidth();
    return Bounds(k % cols * w, k / cols * FButtonHeight, w, FButtonHeight);
}

int TXButtonGroup::IndexOfButtonAt(int X, int Y) const
{
    if (X < 0 || Y < 0 || X >= ClientWidth() || Y >= ClientHeight())
        return -1;
    const int cols = ColumnCount();
    const int w = ColumnWidth();
    const int row = Y / FButtonHeight, column = X / w;
    if (column >= cols)
        return -1;
    const int index = FirstRow() * cols + row * cols + column;
    if (index >= FItems->Count() || (row + 1) * FButtonHeight > ClientHeight())
        return -1;
    return index;
}

TButtonDrawState TXButtonGroup::ButtonState(int Index) const
{
    TButtonDrawState s = 0;
    if (Index == FItemIndex)
        s |= bdsSelected;
    if (Index == FHotIndex) {
        s |= bdsHot;
        if (Index == FPressedIndex)
            s |= bdsDown;
    }
    if (!FHideSelection && Index == FPressedIndex)
        s |= bdsDown;
    if (Index == FFocusIndex && Focused())
        s |= bdsFocused;
    if (Index == FInsertBars[kBarLeft])
        s |= bdsInsertLeft;
    if (Index == FInsertBars[kBarTop])
        s |= bdsInsertTop;
    if (Index == FInsertBars[kBarRight])
        s |= bdsInsertRight;
    if (Index == FInsertBars[kBarBottom])
        s |= bdsInsertBottom;
    return s;
}

void TXButtonGroup::InvalidateButton(int Index)
{
    if (Index >= 0 && FItems && Index < FItems->Count())
        InvalidateRect(ButtonRect(Index));
}

// ---- item changes

void TXButtonGroup::ItemChanged(TGrpButtonItem* Item) { InvalidateButton(Item->Index()); }

void TXButtonGroup::ItemsChanged()
{
    if (FReordering)
        return;
    int found = -1;
    if (const std::uint64_t serial = FItems->SelectedSerial(); serial != 0)
        for (int i = 0; i < FItems->Count(); ++i)
            if (FItems->Items(i)->Serial() == serial)
                found = i;
    if (found < 0) {
        FItemIndex = -1;
        FFocusIndex = -1;
    } else if (FButtonOptions.Contains(gboGroupStyle)) {
        FItemIndex = found;
    }
    if (FHotIndex >= FItems->Count())
        FHotIndex = -1;
    if (FPressedIndex >= FItems->Count())
        FPressedIndex = -1;
    UpdateScrollRange();
    Invalidate();
}

// ---- painting

void TXButtonGroup::Paint()
{
    TCanvas& c = Canvas();
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(Color());
    const TRect client = ClientRect();
    if (FItems->Count() == 0) {
        c.FillRect(client);
        return;
    }
    const int cols = ColumnCount();
    const int first = FirstRow() * cols;
    const int last = std::min(FItems->Count(), first + VisibleRows() * cols);
    int bottom = 0;
    for (int i = first; i < last; ++i) {
        const TRect r = ButtonRect(i);
        DrawButton(i, c, r, ButtonState(i));
        c.Brush().SetStyle(bsSolid);
        c.Brush().SetColor(Color());
        if ((i - first) % cols == cols - 1)
            c.FillRect(Rect(r.Right, r.Top, client.Right, r.Bottom));
        bottom = r.Bottom;
        if (i == last - 1) {
            c.FillRect(Rect(r.Right, r.Top, client.Right, r.Bottom));
        }
    }
    c.FillRect(Rect(0, bottom, client.Right, client.Bottom));
}

void TXButtonGroup::DrawButton(int Index, TCanvas& c, TRect Rect, TButtonDrawState State)
{
    const bool designing = ComponentState().Contains(TComponentStateItem::csDesigning);
    if (OnDrawButton && !designing) {
        OnDrawButton(this, Index, c, Rect, State);
        c.Brush().SetColor(Color());
        return;
    }
    TGrpButtonItem* item = FItems->Items(Index);
    const bool enabled = item->Enabled() || designing;
    c.SetFont(Font());
    TColor face, frame = clNone;
    if (!enabled) {
        face = GetShadowColor(clBtnShadow, 50);
        c.Font().SetColor(clInactiveCaptionText);
    } else {
        face = State & bdsSelected ? GetShadowColor(FButtonColor, -25) : FButtonColor;
        c.Font().SetColor(clBtnText);
        frame = FGridColor;
    }
    if (State & bdsDown) {
        face = clBtnShadow;
        c.Font().SetColor(FButtonColor);
    }
    if (OnBeforeDrawButton)
        OnBeforeDrawButton(this, Index, c, Rect, State);
    const TColor dark = GetShadowColor(face, -20);
    if (frame == clNone)
        frame = dark;
    if (FGradientFill) {
        FillGradient(c, face, dark, gdHorizontal, Rect);
    } else {
        c.Brush().SetStyle(bsSolid);
        c.Brush().SetColor(face);
        c.FillRect(Rect);
    }
    TRect R = Rect;
    InflateRect(R, -2, -1);
    if (enabled && (State & bdsHot) && !(State & bdsDown))
        frame = GetShadowColor(frame, -50);
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(frame);
    c.FrameRect(R);

    const int down = State & bdsDown ? 1 : 0;
    int textLeft = R.Left + 4 + down, textTop = R.Top + 4 + down, textOffset = 0;
    if (OnDrawIcon) {
        OnDrawIcon(this, Index, c, Rect, State, textOffset);
    } else if (FImages && item->ImageIndex() >= 0 && item->ImageIndex() < FImages->Count()) {
        if (FImagePosition == ipTop) {
            const int top = R.Top + 3 + down;
            FImages->Draw(c, R.Left + (R.Width() - FImages->Width()) / 2 + down, top, item->ImageIndex(), enabled);
            textLeft -= 2;
            textTop = top + FImages->Height();
        } else {
            const int top = std::max(R.Top, R.Top + (R.Height() - FImages->Height()) / 2) + down;
            FImages->Draw(c, textLeft - 1, top, item->ImageIndex(), enabled);
            textOffset = FImages->Width() + 1;
        }
    }
    c.Brush().SetColor(frame);
    if (State & bdsInsertLeft)
        c.FillRect(::Rect(R.Left - 2, R.Top, R.Left, R.Bottom));
    if (State & bdsInsertTop)
        c.FillRect(::Rect(R.Left, R.Top - 2, R.Right, R.Top));
    if (State & bdsInsertRight)
        c.FillRect(::Rect(R.Right, R.Top, R.Right + 2, R.Bottom));
    if (State & bdsInsertBottom)
        c.FillRect(::Rect(R.Left, R.Bottom, R.Right, R.Bottom + 2));

    if (FButtonOptions.Contains(gboShowCaptions)) {
        TTextFormat format{tfEndEllipsis, tfVerticalCenter};
        if (FButtonOptions.Contains(gboCaptionWordBreak))
            format.Include(tfWordBreak);
        else
            format.Include(tfSingleLine);
        format.Include(FImagePosition == ipTop ? tfCenter : tfLeft);
        TRect text = ::Rect(textLeft + textOffset, textTop, R.Right - 1, R.Bottom - 1);
        TRect measure = text;
        DrawTextFormatConst(c, measure, item->Caption(), format + TTextFormat{tfCalcRect});
        const int free = text.Height() - measure.Height();
        text.Top += std::max(0, free / 2);
        c.Brush().SetStyle(bsClear);
        DrawTextFormatConst(c, text, item->Caption(), format - TTextFormat{tfVerticalCenter});
    }
    if ((State & bdsFocused) && enabled) {
        TRect f = R;
        InflateRect(f, -2, -2);
        c.Brush().SetStyle(bsSolid);
        c.DrawFocusRect(f);
    }
    if (OnAfterDrawButton)
        OnAfterDrawButton(this, Index, c, Rect, State);
    c.Brush().SetColor(Color());
}

// ---- mouse

void TXButtonGroup::SetHot(int Index)
{
    if (Index == FHotIndex)
        return;
    InvalidateButton(FHotIndex);
    FHotIndex = Index;
    InvalidateButton(FHotIndex);
    if (OnHotButton)
        OnHotButton(this, FHotIndex);
}

void TXButtonGroup::SetFocusIndex(int Index)
{
    if (Index == FFocusIndex)
        return;
    InvalidateButton(FFocusIndex);
    FFocusIndex = Index;
    InvalidateButton(FFocusIndex);
}

void TXButtonGroup::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    if (CanFocus() && !Focused())
        SetFocus();
    FDragging = false;
    const int i = IndexOfButtonAt(X, Y);
    const bool designing = ComponentState().Contains(TComponentStateItem::csDesigning);
    if (!designing && i >= 0 && !FItems->Items(i)->Enabled())
        return;
    InvalidateButton(FPressedIndex);
    FPressedIndex = i;
    // A press sets the selection in any style, even to none on empty space.
    const int oldItem = FItemIndex;
    FItemIndex = i;
    InvalidateButton(oldItem);
    InvalidateButton(i);
    if (i < 0)
        return;
    if (FButtonOptions.Contains(gboAllowReorder)) {
        FDragIndex = i;
        FDownPoint = {X, Y};
    }
    SetFocusIndex(i);
}

void TXButtonGroup::MouseMove(TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseMove(Shift, X, Y);
    if (FDragging) {
        DragDrop::DragMove(ClientToScreen({X, Y}));
        return;
    }
    if (FButtonOptions.Contains(gboAllowReorder) && FDragIndex >= 0 && Shift.Contains(ssLeft)) {
        const int threshold = QApplication::startDragDistance();
        if (std::abs(X - FDownPoint.X) >= threshold || std::abs(Y - FDownPoint.Y) >= threshold) {
            InvalidateButton(FPressedIndex);
            FPressedIndex = -1;
            SetHot(-1);
            BeginReorder(X, Y);
            return;
        }
    }
    SetHot(IndexOfButtonAt(X, Y));
    FMouseInControl = true;
}

void TXButtonGroup::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    if (FDragging) {
        DragDrop::DragDrop(ClientToScreen({X, Y}));
        EndReorder();
        return;
    }
    const int pressed = FPressedIndex;
    if (FHideSelection)
        FPressedIndex = -1;
    FDragIndex = -1;
    if (pressed >= 0) {
        InvalidateButton(pressed);
        if (IndexOfButtonAt(X, Y) == pressed) {
            ButtonClicked(pressed);
            if (FButtonOptions.Contains(gboGroupStyle))
                SetItemIndex(pressed);
        }
    }
    // OnClick follows through the platform's click, on empty space too.
}

void TXButtonGroup::CMMouseLeave(TMessage& Message)
{
    TCustomControl::CMMouseLeave(Message);
    FMouseInControl = false;
    SetHot(-1);
    if (FDragging)
        SetInsertBars(-1, -1, -1, -1);
}

void TXButtonGroup::ButtonClicked(int Index)
{
    if (Index < 0 || Index >= FItems->Count()) {
        if (OnButtonClicked)
            OnButtonClicked(this, Index);
        return;
    }
    TGrpButtonItem* item = FItems->Items(Index);
    const bool designing = ComponentState().Contains(TComponentStateItem::csDesigning);
    // The link never copies the action's handler into OnClick, so an
    // OnClick next to an action is the item's own and wins.
    if (item->OnClick) {
        item->OnClick(item);
        return;
    }
    if (!designing && item->ActionLink() && item->ActionLink()->Execute())
        return;
    if (OnButtonClicked)
        OnButtonClicked(this, Index);
}

void TXButtonGroup::CMHintShow(TMessage& Message)
{
    THintInfo& info = TCMHintShow(Message).HintInfo();
    const int i = IndexOfButtonAt(info.CursorPos.X, info.CursorPos.Y);
    if (i < 0) {
        Message.Result = 1;
        return;
    }
    TGrpButtonItem* item = FItems->Items(i);
    std::string hint = item->Hint().empty() ? item->Caption() : item->Hint();
    if (TAction* action = item->Action(); action && !action->DoHint(hint)) {
        Message.Result = 1;
        return;
    }
    info.HintStr = hint;
    info.CursorRect = ButtonRect(i);
    Message.Result = 0;
}

// ---- keyboard and focus

void TXButtonGroup::KeyDown(unsigned short& Key, TShiftState Shift)
{
    const bool group = FButtonOptions.Contains(gboGroupStyle);
    const int count = FItems->Count();
    const int current = group ? FItemIndex : FFocusIndex;
    if (FDragging && Key == VK_ESCAPE) {
        DragDrop::CancelDrag();
        EndReorder();
        Key = 0;
        return;
    }
    int delta = 0;
    switch (Key) {
    case VK_DOWN: delta = ColumnCount(); break;
    case VK_UP: delta = -ColumnCount(); break;
    case VK_LEFT: delta = -1; break;
    case VK_RIGHT: delta = 1; break;
    case VK_NEXT: delta = VisibleRows(); break;
    case VK_PRIOR: delta = -VisibleRows(); break;
    case VK_HOME: delta = -current; break;
    case VK_END: delta = count - current; break;
    case VK_RETURN:
    case VK_SPACE:
        if (group) {
            if (FItemIndex >= 0)
                ButtonClicked(FItemIndex);
            else if (FFocusIndex >= 0 && FFocusIndex < count)
                ButtonClicked(FFocusIndex);
            Key = 0;
            return;
        }
        TCustomControl::KeyDown(Key, Shift);
        return;
    default: TCustomControl::KeyDown(Key, Shift); return;
    }
    if (count == 0)
        return;
    const int target = std::clamp(current + delta, 0, count - 1);
    if (target != current) {
        ScrollIntoView(target);
        if (group)
            SetItemIndex(target);
        else
            SetFocusIndex(target);
    }
    Key = 0;
}

void TXButtonGroup::WMSetFocus(TMessage& Message)
{
    TCustomControl::WMSetFocus(Message);
    if (FFocusIndex < 0 && FItems->Count() > 0)
        FFocusIndex = 0;
    InvalidateButton(FFocusIndex);
}

void TXButtonGroup::WMKillFocus(TMessage& Message)
{
    TCustomControl::WMKillFocus(Message);
    InvalidateButton(FFocusIndex);
}

// ---- reordering by drag

void TXButtonGroup::SetInsertBars(int Left, int Top, int Right, int Bottom)
{
    const std::array<int, 4> bars{Left, Top, Right, Bottom};
    if (bars == FInsertBars)
        return;
    for (int i : FInsertBars)
        InvalidateButton(i);
    FInsertBars = bars;
    for (int i : FInsertBars)
        InvalidateButton(i);
}

int TXButtonGroup::DropIndexAt(int X, int Y) const
{
    const int count = FItems->Count();
    if (count < 2 || FDragIndex < 0)
        return -1;
    const int cols = ColumnCount();
    int index = IndexOfButtonAt(X, Y);
    if (index >= 0) {
        const TRect r = ButtonRect(index);
        const bool before = cols > 1 ? X < r.Left + r.Width() / 2 : Y < r.Top + r.Height() / 2;
        if (!before)
            ++index;
    } else {
        const TRect last = ButtonRect(count - 1);
        const bool below = Y >= last.Bottom && X >= 0 && X < ClientWidth();
        const bool rightOfLast =
            !FButtonOptions.Contains(gboFullSize) && Y >= last.Top && Y < last.Bottom && X >= last.Right;
        if (!below && !rightOfLast)
            return -1;
        index = count;
    }
    if (index < 0 || index > count || index == FDragIndex || index == FDragIndex + 1)
        return -1;
    return index;
}

int TXButtonGroup::AutoScrollDelay(int X, int Y) const
{
    const int h = ClientHeight();
    if (X < 0 || X >= ClientWidth())
        return 0;
    if (Y >= h - AutoScrollZone && Y < h && FirstRow() < HiddenRows())
        return Y >= h - 3 ? kFastScrollDelay : kSlowScrollDelay;
    if (Y >= 0 && Y <= AutoScrollZone && FirstRow() > 0)
        return Y <= 4 ? kFastScrollDelay : kSlowScrollDelay;
    return 0;
}

bool TXButtonGroup::AutoScrolling() const { return FAutoScrollTimer->Enabled(); }

void TXButtonGroup::BeginReorder(int X, int Y)
{
    FDragging = true;
    FReordering = false;
    const TRect r = ButtonRect(FDragIndex);
    TBitmap picture(r.Width(), r.Height());
    TButtonDrawState state = bdsDragged;
    if (FDragIndex == FItemIndex)
        state |= bdsSelected;
    DrawButton(FDragIndex, picture.Canvas(), Rect(0, 0, r.Width(), r.Height()), state);
    FDragImages->Clear();
    FDragImages->SetSize(r.Width(), r.Height());
    FDragImages->Add(picture);
    DragDrop::BeginDrag(this, &picture);
    DragDrop::DragMove(ClientToScreen({X, Y}));
}

bool TXButtonGroup::GroupDragOver(TControl* Source, TPoint p, TDragState State)
{
    if (Source != this || !FButtonOptions.Contains(gboAllowReorder))
        return OnDragOver && OnDragOver(Source, p, State);
    if (State == dsDragLeave) {
        FAutoScrollTimer->SetEnabled(false);
        SetInsertBars(-1, -1, -1, -1);
        return false;
    }
    ReorderOver(p.X, p.Y);
    return DropIndexAt(p.X, p.Y) >= 0;
}

void TXButtonGroup::GroupDragDrop(TControl* Source, TPoint p)
{
    if (Source == this && FButtonOptions.Contains(gboAllowReorder))
        ReorderDrop(p.X, p.Y);
    else if (OnDragDrop)
        OnDragDrop(Source, p);
}

void TXButtonGroup::ReorderOver(int X, int Y)
{
    FDragPoint = {X, Y};
    // The scrolling runs on the timer, so the window keeps serving events.
    if (const int delay = AutoScrollDelay(X, Y); delay > 0) {
        if (!FAutoScrollTimer->Enabled()) {
            Scroll(FDragPoint.Y < ClientHeight() / 2 ? SB_LINEUP : SB_LINEDOWN);
            FAutoScrollTimer->SetInterval(delay);
            FAutoScrollTimer->SetEnabled(true);
        }
    } else {
        FAutoScrollTimer->SetEnabled(false);
    }
    const int index = DropIndexAt(X, Y);
    if (index < 0) {
        SetInsertBars(-1, -1, -1, -1);
    } else if (ColumnCount() > 1) {
        SetInsertBars(index, -1, index - 1, -1);
    } else {
        SetInsertBars(-1, index, -1, index - 1);
    }
}

void TXButtonGroup::AutoScrollTick()
{
    const int delay = FDragging ? AutoScrollDelay(FDragPoint.X, FDragPoint.Y) : 0;
    if (delay == 0) {
        FAutoScrollTimer->SetEnabled(false);
        return;
    }
    Scroll(FDragPoint.Y < ClientHeight() / 2 ? SB_LINEUP : SB_LINEDOWN);
    FAutoScrollTimer->SetInterval(delay);
    ReorderOver(FDragPoint.X, FDragPoint.Y);
}

void TXButtonGroup::ReorderDrop(int X, int Y)
{
    const int index = DropIndexAt(X, Y);
    SetInsertBars(-1, -1, -1, -1);
    if (index < 0)
        return;
    const int target = index > FDragIndex ? index - 1 : index;
    if (target < 0 || target >= FItems->Count())
        return;
    const std::uint64_t selected =
        FItemIndex >= 0 && FItemIndex < FItems->Count() ? FItems->Items(FItemIndex)->Serial() : 0;
    const int old = FDragIndex;
    FReordering = true;
    FItems->Items(old)->SetIndex(target);
    FReordering = false;
    if (selected != 0)
        for (int i = 0; i < FItems->Count(); ++i)
            if (FItems->Items(i)->Serial() == selected)
                FItemIndex = i;
    Invalidate();
    if (OnReorderButton)
        OnReorderButton(this, old, target);
}

void TXButtonGroup::EndReorder()
{
    FAutoScrollTimer->SetEnabled(false);
    FDragging = false;
    FDragIndex = -1;
    if (DragDrop::DragSource() == this)
        DragDrop::CancelDrag();
    SetInsertBars(-1, -1, -1, -1);
}
