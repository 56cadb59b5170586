#include "platform/ui/controls.h"

#include <QCursor>
#include <QWidget>

#include <algorithm>

#include "platform/rtl/published.h"
#include "platform/rtl/scoped_flag.h"
#include "platform/ui/menus.h"
#include "platform/ui/qt_bridge.h"

namespace {
TControl* gCaptureControl = nullptr;
} // namespace

const TClassInfo& TControl::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TControl>()
                                     .Integer("Left", &TControl::Left, &TControl::SetLeft)
                                     .Integer("Top", &TControl::Top, &TControl::SetTop)
                                     .Integer("Width", &TControl::Width, &TControl::SetWidth)
                                     .Integer("Height", &TControl::Height, &TControl::SetHeight)
                                     .String("Caption", &TControl::Caption, &TControl::SetCaption)
                                     .String("Hint", &TControl::Hint, &TControl::SetHint)
                                     .Boolean("Visible", &TControl::Visible, &TControl::SetVisible, true)
                                     .Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled, true)
                                     .Integer("Tag", &TControl::Tag, &TControl::SetTag, 0));
    return info;
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner)
{
    FFont.OnChange = [this] { FontChanged(); };
}

TControl::~TControl()
{
    if (gCaptureControl == this)
        gCaptureControl = nullptr;
    if (FParent)
        FParent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* AParent)
{
    if (AParent == FParent)
        return;
    if (AParent == this)
        throw Exception("A control cannot have itself as its parent");
    if (FParent)
        FParent->RemoveControl(this);
    if (AParent)
        AParent->InsertControl(this);
}

void TControl::SetName(const std::string& NewName)
{
    const bool follow = FControlStyle.Contains(csSetCaption) &&
                        !ComponentState().Contains(TComponentStateItem::csLoading) && Name() == FText;
    TComponent::SetName(NewName);
    if (follow)
        SetText(NewName);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    AWidth = std::max(0, AWidth);
    AHeight = std::max(0, AHeight);
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    const bool sized = AWidth != FWidth || AHeight != FHeight;
    Invalidate(); // the old area
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    if (!FAnchorMove)
        UpdateAnchorRules();
    BoundsChanged();
    Invalidate();
    if (FParent)
        FParent->ChildBoundsChanged(this);
    if (sized) {
        const TRect c = ClientRect();
        Perform(SizeMessage(c.Width(), c.Height()));
    }
}

TRect TControl::ClientRect() const { return Rect(0, 0, FWidth, FHeight); }

void TControl::SetClientSize(int w, int h)
{
    const TRect c = ClientRect();
    SetBounds(FLeft, FTop, FWidth + (w - c.Width()), FHeight + (h - c.Height()));
}

TPoint TControl::ClientToScreen(TPoint p) const
{
    const TPoint o = ClientOffset();
    TPoint q{p.X + o.X + FLeft, p.Y + o.Y + FTop};
    if (FParent)
        return FParent->ClientToScreen(q);
    if (auto* self = dynamic_cast<const TWinControl*>(this); self && self->HandleAllocated()) {
        const QPoint g = self->Widget()->mapToGlobal(QPoint(p.X + o.X, p.Y + o.Y));
        return {g.x(), g.y()};
    }
    return q;
}

TPoint TControl::ScreenToClient(TPoint p) const
{
    const TPoint origin = ClientToScreen({0, 0});
    return {p.X - origin.X, p.Y - origin.Y};
}

void TControl::SetAlign(TAlign value)
{
    if (value == FAlign)
        return;
    FAlign = value;
    RequestAlign();
}

void TControl::SetAnchors(TAnchors value)
{
    if (value == FAnchors)
        return;
    FAnchors = value;
    UpdateAnchorRules();
}

void TControl::UpdateAnchorRules()
{
    if (FAnchorMove || ComponentState().Contains(TComponentStateItem::csLoading))
        return;
    if (FAnchors == TAnchors{akLeft, akTop}) {
        FOriginalParentSize = {0, 0};
        return;
    }
    if (FAnchors.Contains(akRight))
        FAnchorRules.X = FAnchors.Contains(akLeft) ? FWidth : FLeft;
    else
        FAnchorRules.X = FLeft + FWidth / 2;
    if (FAnchors.Contains(akBottom))
        FAnchorRules.Y = FAnchors.Contains(akTop) ? FHeight : FTop;
    else
        FAnchorRules.Y = FTop + FHeight / 2;
    if (FParent) {
        const TRect c = FParent->ClientRect();
        FOriginalParentSize = {c.Width(), c.Height()};
    }
}

void TControl::RequestAlign()
{
    if (FParent)
        FParent->AlignControl(this);
}

void TControl::SetVisible(bool value)
{
    if (value == FVisible)
        return;
    VisibleChanging();
    if (!value)
        Invalidate();
    FVisible = value;
    Perform(CM_VISIBLECHANGED, value ? 1 : 0);
    if (value)
        Invalidate();
    RequestAlign();
}

bool TControl::Showing() const { return FVisible && (!FParent || FParent->Showing()); }

void TControl::SetEnabled(bool value)
{
    if (value == FEnabled)
        return;
    FEnabled = value;
    Perform(CM_ENABLEDCHANGED);
}

void TControl::SetText(const std::string& value)
{
    if (value == FText)
        return;
    FText = value;
    Perform(CM_TEXTCHANGED);
}

void TControl::FontChanged()
{
    if (!FUpdatingFont)
        FParentFont = false;
    Perform(CM_FONTCHANGED);
}

void TControl::SetParentFont(bool value)
{
    if (value == FParentFont)
        return;
    FParentFont = value;
    if (value && FParent)
        Perform(CM_PARENTFONTCHANGED);
}

void TControl::SetColor(TColor value)
{
    if (value == FColor)
        return;
    FColor = value;
    FParentColor = false;
    Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool value)
{
    if (value == FParentColor)
        return;
    FParentColor = value;
    if (value && FParent)
        Perform(CM_PARENTCOLORCHANGED);
}

void TControl::CMParentFontChanged(TMessage& Message)
{
    if (FParentFont && FParent) {
        const TScopedFlag updating(FUpdatingFont);
        FFont.Assign(FParent->Font());
    }
    DefaultHandler(Message);
}

void TControl::CMParentColorChanged(TMessage& Message)
{
    if (FParentColor && FParent && FColor != FParent->Color()) {
        FColor = FParent->Color();
        Perform(CM_COLORCHANGED);
    }
    DefaultHandler(Message);
}

void TControl::SetHint(const std::string& value) { FHint = value; }
void TControl::SetShowHint(bool value)
{
    FShowHint = value;
    FParentShowHint = false;
}
void TControl::SetParentShowHint(bool value)
{
    FParentShowHint = value;
    if (value && FParent)
        FShowHint = FParent->ShowHint();
}

void TControl::SetCursor(TCursor value)
{
    if (value == FCursor)
        return;
    FCursor = value;
    Perform(CM_CURSORCHANGED);
}

bool TControl::MouseCapture() const { return gCaptureControl == this; }

void TControl::SetMouseCapture(bool value)
{
    if (value)
        gCaptureControl = this;
    else if (gCaptureControl == this)
        gCaptureControl = nullptr;
}

void TControl::Invalidate()
{
    if (FParent)
        FParent->InvalidateRect(BoundsRect());
}

void TControl::Update()
{
    if (FParent)
        FParent->Update();
}

void TControl::BringToFront()
{
    if (!FParent)
        return;
    auto& list = FParent->FControls;
    list.erase(std::find(list.begin(), list.end(), this));
    list.push_back(this);
    if (auto* w = dynamic_cast<TWinControl*>(this); w && w->HandleAllocated())
        w->Widget()->raise();
    Invalidate();
}

void TControl::SendToBack()
{
    if (!FParent)
        return;
    auto& list = FParent->FControls;
    list.erase(std::find(list.begin(), list.end(), this));
    list.insert(list.begin(), this);
    if (auto* w = dynamic_cast<TWinControl*>(this); w && w->HandleAllocated())
        w->Widget()->lower();
    Invalidate();
}

LRESULT TControl::Perform(unsigned Msg, WPARAM WParam, LPARAM LParam)
{
    TMessage m{Msg, WParam, LParam, 0};
    WndProc(m);
    return m.Result;
}

LRESULT TControl::Perform(TMessage Message)
{
    WndProc(Message);
    return Message.Result;
}

void TControl::WndProc(TMessage& Message) { Dispatch(Message); }

void TControl::DefaultHandler(TMessage&) {}

void TControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_PAINT: WMPaint(Message); break;
    case WM_ERASEBKGND: WMEraseBkgnd(Message); break;
    case WM_NCCALCSIZE: WMNCCalcSize(Message); break;
    case WM_NCPAINT: WMNCPaint(Message); break;
    case WM_NCHITTEST: WMNCHitTest(Message); break;
    case WM_SIZE: WMSize(Message); break;
    case WM_MOUSEMOVE: WMMouseMove(Message); break;
    case WM_LBUTTONDOWN: WMLButtonDown(Message); break;
    case WM_LBUTTONUP: WMLButtonUp(Message); break;
    case WM_LBUTTONDBLCLK: WMLButtonDblClk(Message); break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: WMRButtonDown(Message); break;
    case WM_RBUTTONUP: WMRButtonUp(Message); break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: WMMButtonDown(Message); break;
    case WM_MBUTTONUP: WMMButtonUp(Message); break;
    case WM_MOUSEWHEEL: WMMouseWheel(Message); break;
    case WM_CANCELMODE: WMCancelMode(Message); break;
    case CM_MOUSEENTER: CMMouseEnter(Message); break;
    case CM_MOUSELEAVE: CMMouseLeave(Message); break;
    case CM_ENABLEDCHANGED: CMEnabledChanged(Message); break;
    case CM_FONTCHANGED: CMFontChanged(Message); break;
    case CM_COLORCHANGED: CMColorChanged(Message); break;
    case CM_TEXTCHANGED: CMTextChanged(Message); break;
    case CM_VISIBLECHANGED: CMVisibleChanged(Message); break;
    case CM_PARENTFONTCHANGED: CMParentFontChanged(Message); break;
    case CM_PARENTCOLORCHANGED: CMParentColorChanged(Message); break;
    case CM_HINTSHOW: CMHintShow(Message); break;
    case CM_HINTSHOWPAUSE: CMHintShowPause(Message); break;
    case CM_DIALOGCHAR: CMDialogChar(Message); break;
    case CM_CHANGED: CMChanged(Message); break;
    default: DefaultHandler(Message); break;
    }
}

void TControl::WMPaint(TMessage& Message) { DefaultHandler(Message); }

void TControl::WMSize(TMessage& Message)
{
    Resize();
    DefaultHandler(Message);
}

void TControl::Resize()
{
    if (OnResize)
        OnResize(this);
}

void TControl::DoMouseDown(const TWMMouse& Message, TMouseButton Button, TShiftState Shift)
{
    MouseDown(Button, Message.Shift() + Shift, Message.XPos(), Message.YPos());
}

void TControl::DoMouseUp(const TWMMouse& Message, TMouseButton Button)
{
    MouseUp(Button, Message.Shift(), Message.XPos(), Message.YPos());
}

void TControl::WMMouseMove(TMessage& Message)
{
    const TWMMouse mouse(Message);
    MouseMove(mouse.Shift(), mouse.XPos(), mouse.YPos());
    DefaultHandler(Message);
}

void TControl::WMLButtonDown(TMessage& Message)
{
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(true);
    if (FControlStyle.Contains(csClickEvents))
        FControlState.Include(csClicked);
    FControlState.Include(csLButtonDown);
    DoMouseDown(TWMMouse(Message), mbLeft, {});
    DefaultHandler(Message);
}

void TControl::WMLButtonDblClk(TMessage& Message)
{
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(true);
    if (FControlStyle.Contains(csClickEvents))
        DblClick();
    DoMouseDown(TWMMouse(Message), mbLeft, {ssDouble});
    DefaultHandler(Message);
}

void TControl::WMLButtonUp(TMessage& Message)
{
    DefaultHandler(Message);
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(false);
    FControlState.Exclude(csLButtonDown);
    if (FControlState.Contains(csClicked)) {
        FControlState.Exclude(csClicked);
        if (PtInRect(ClientRect(), TWMMouse(Message).Pos()))
            Click();
    }
    DoMouseUp(TWMMouse(Message), mbLeft);
}

void TControl::WMCancelMode(TMessage& Message)
{
    if (MouseCapture())
        SetMouseCapture(false);
    DefaultHandler(Message);
}

void TControl::WMRButtonDown(TMessage& Message)
{
    DoMouseDown(TWMMouse(Message), mbRight, {});
    DefaultHandler(Message);
}
void TControl::WMRButtonUp(TMessage& Message)
{
    DoMouseUp(TWMMouse(Message), mbRight);
    DefaultHandler(Message);
    if (Message.Result == 0 && DoPopupMenu(FPopupMenu, TWMMouse(Message).Pos()))
        Message.Result = 1;
}

void TControl::SetPopupMenu(TPopupMenu* value)
{
    if (value == FPopupMenu)
        return;
    if (FPopupMenu)
        FPopupMenu->RemoveFreeNotification(this);
    FPopupMenu = value;
    if (value)
        value->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FPopupMenu)
        FPopupMenu = nullptr;
}

bool TControl::DoPopupMenu(TPopupMenu* Menu, TPoint ClientPos)
{
    if (!Menu || !Menu->AutoPopup())
        return false;
    Menu->SetPopupComponent(this);
    const TPoint p = ClientToScreen(ClientPos);
    Menu->Popup(p.X, p.Y);
    return true;
}
void TControl::WMMButtonDown(TMessage& Message)
{
    DoMouseDown(TWMMouse(Message), mbMiddle, {});
    DefaultHandler(Message);
}
void TControl::WMMButtonUp(TMessage& Message)
{
    DoMouseUp(TWMMouse(Message), mbMiddle);
    DefaultHandler(Message);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}
void TControl::MouseMove(TShiftState Shift, int X, int Y)
{
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
}
void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::Click()
{
    if (OnClick)
        OnClick(this);
}
void TControl::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

TControl* GetCaptureControl() { return gCaptureControl; }

std::string GetShortHint(const std::string& Hint)
{
    const auto bar = Hint.find('|');
    return bar == std::string::npos ? Hint : Hint.substr(0, bar);
}

std::string GetHint(const TControl* Control)
{
    for (; Control; Control = Control->Parent())
        if (!Control->Hint().empty())
            return Control->Hint();
    return {};
}

std::string GetLongHint(const std::string& Hint)
{
    const auto bar = Hint.find('|');
    return bar == std::string::npos ? Hint : Hint.substr(bar + 1);
}

void ResetControlCanvas(TCanvas& canvas, const TControl& control)
{
    canvas.SetFont(control.Font());
    canvas.Brush().SetColor(control.Color());
    canvas.Pen().SetColor(clBlack);
    canvas.Pen().SetMode(pmCopy);
    canvas.Pen().SetStyle(psSolid);
    canvas.Pen().SetWidth(1);
}

// ---- TGraphicControl

const TClassInfo& TGraphicControl::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TGraphicControl>()};
    return info;
}

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), FCanvas(std::make_unique<TCanvas>()) {}
TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::WMPaint(TMessage& Message)
{
    TCanvas* dc = TWMPaint(Message).Canvas();
    if (!dc)
        return;
    const TCanvasPainterScope lent(*FCanvas, dc->Painter());
    ResetControlCanvas(*FCanvas, *this);
    Paint();
}
