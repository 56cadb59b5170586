#include "platform/ui/controls.h"

#include <QCoreApplication>
#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "platform/rtl/published.h"
#include "platform/rtl/scoped_flag.h"
#include "platform/ui/draw_edge.h"
#include "platform/ui/event_bridge.h"
#include "platform/ui/forms.h"
#include "platform/ui/qt_bridge.h"

const TClassInfo& TWinControl::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TWinControl>()};
    return info;
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl()
{
    // Children stay alive (their owner frees them) but lose this parent.
    DestroyHandle();
    while (!FControls.empty())
        FControls.back()->SetParent(nullptr);
}

void TWinControl::DestroyHandle()
{
    if (!FWidget)
        return;
    for (TControl* c : FControls)
        if (auto* w = dynamic_cast<TWinControl*>(c))
            w->DestroyHandle();
    QWidget* widget = FWidget;
    TControlEventBridge::Detach(widget);
    FWidget = nullptr;
    delete widget;
}

QWidget* TWinControl::CreateWidget(QWidget* ParentWidget)
{
    auto* w = new QWidget(ParentWidget);
    w->setAttribute(Qt::WA_NoSystemBackground);
    w->setAttribute(Qt::WA_OpaquePaintEvent);
    return w;
}

QWidget* TWinControl::Handle()
{
    if (FWidget)
        return FWidget;
    QWidget* parentWidget = FParent ? FParent->Handle() : nullptr;
    if (FWidget)
        return FWidget; // the parent made ours while making its own
    FWidget = CreateWidget(parentWidget);
    TControlEventBridge::Attach(this, FWidget);
    UpdateClientRect();
    InitializeWidget();
    for (TControl* c : FControls)
        if (auto* w = dynamic_cast<TWinControl*>(c))
            w->Handle();
    return FWidget;
}

void TWinControl::InitializeWidget()
{
    ApplyGeometry();
    FWidget->setMouseTracking(true);
    FWidget->setEnabled(Enabled());
    FWidget->setFocusPolicy(FTabStop ? Qt::TabFocus : Qt::NoFocus);
    FWidget->setFont(ToQFont(Font()));
    if (Cursor() != crDefault)
        FWidget->setCursor(TControlEventBridge::QtCursor(Cursor()));
    if (FParent)
        FWidget->setVisible(Visible());
}

void TWinControl::ApplyGeometry()
{
    if (!FWidget)
        return;
    if (FParent) {
        // The platform clips a child to its parent's client area; Qt clips
        // only to the whole parent, so the border gets a mask.
        const TPoint o = FParent->ClientOffset();
        const QRect geometry(o.X + Left(), o.Y + Top(), Width(), Height());
        FWidget->setGeometry(geometry);
        const QRect visible = geometry & ToQRect(FParent->FClientRect);
        if (visible == geometry)
            FWidget->clearMask();
        else if (visible.isEmpty())
            FWidget->setMask(QRegion(-1, -1, 1, 1));
        else
            FWidget->setMask(QRegion(visible.translated(-geometry.topLeft())));
    } else {
        FWidget->setGeometry(Left(), Top(), Width(), Height());
    }
}

void TWinControl::BoundsChanged()
{
    UpdateClientRect();
    ApplyGeometry();
    for (TControl* c : FControls)
        if (auto* w = dynamic_cast<TWinControl*>(c))
            w->ApplyGeometry();
    Realign();
}

void TWinControl::RecreateWnd()
{
    UpdateClientRect();
    if (FWidget && !WidgetFitsParams())
        RemakeWidget();
    for (TControl* c : FControls)
        if (auto* w = dynamic_cast<TWinControl*>(c))
            w->ApplyGeometry();
    Realign();
    Invalidate();
}

void TWinControl::RemakeWidget()
{
    QWidget* old = FWidget;
    const bool focused = old->window()->focusWidget() == old;
    const TScopedFlag remaking(FRemakingWidget);
    for (TControl* c : FControls)
        if (auto* w = dynamic_cast<TWinControl*>(c))
            w->DestroyHandle();
    TControlEventBridge::Detach(old);
    FWidget = nullptr;
    Handle();
    // Before the focus moves: a line edit losing it drops its selection.
    WidgetRemade(old);
    if (focused)
        FWidget->setFocus();
    delete old;
}

void TWinControl::CreateParams(TCreateParams& Params)
{
    Params.Style = FTabStop ? WS_TABSTOP : 0;
    Params.ExStyle = 0;
}

TRect TWinControl::ClientRect() const { return Rect(0, 0, FClientRect.Width(), FClientRect.Height()); }

void TWinControl::UpdateClientRect()
{
    FParams = {};
    CreateParams(FParams);
    TRect r = Rect(0, 0, Width(), Height());
    Perform(NCCalcSizeMessage(r));
    if (r.Right < r.Left)
        r.Right = r.Left;
    if (r.Bottom < r.Top)
        r.Bottom = r.Top;
    FClientRect = r;
}

void TWinControl::WMNCCalcSize(TMessage& Message)
{
    TRect& r = TWMNCCalcSize(Message).Rect();
    if (FParams.Style & WS_BORDER)
        InflateRect(r, -1, -1);
    if (FParams.ExStyle & WS_EX_CLIENTEDGE)
        InflateRect(r, -2, -2);
    DefaultHandler(Message);
}

void TWinControl::WMNCPaint(TMessage& Message)
{
    if (TCanvas* canvas = TWMPaint(Message).Canvas()) {
        TRect r = Rect(0, 0, Width(), Height());
        if (FParams.Style & WS_BORDER) {
            canvas->Brush().SetColor(clWindowFrame);
            canvas->FrameRect(r);
            InflateRect(r, -1, -1);
        }
        if (FParams.ExStyle & WS_EX_CLIENTEDGE)
            DrawEdge(*canvas, r, EDGE_SUNKEN, BF_RECT);
    }
    DefaultHandler(Message);
}

void TWinControl::WMNCHitTest(TMessage& Message)
{
    Message.Result = PtInRect(FClientRect, TWMNCHitTest(Message).Pos()) ? HTCLIENT : HTBORDER;
}

void TWinControl::WMEraseBkgnd(TMessage& Message)
{
    if (TCanvas* canvas = TWMPaint(Message).Canvas()) {
        canvas->Painter()->fillRect(ToQRect(ClientRect()), ToQColor(Color()));
        Message.Result = 1;
    }
}

void TWinControl::WMPaint(TMessage& Message)
{
    if (TCanvas* canvas = TWMPaint(Message).Canvas()) {
        PaintWindow(*canvas);
        PaintControls(*canvas);
    }
}

void TWinControl::PaintControls(TCanvas& canvas)
{
    const TRect clip = canvas.ClipRect();
    for (TControl* c : FControls) {
        if (dynamic_cast<TWinControl*>(c) || !c->Visible())
            continue;
        TRect r;
        if (!IntersectRect(r, clip, c->BoundsRect()))
            continue;
        canvas.SaveState();
        canvas.MoveOrigin(c->Left(), c->Top());
        canvas.IntersectClipRect(Rect(0, 0, c->Width(), c->Height()));
        c->Perform(CanvasMessage(WM_PAINT, canvas));
        canvas.RestoreState();
    }
}

void TWinControl::PaintHandler(TCanvas& canvas)
{
    Perform(CanvasMessage(WM_NCPAINT, canvas));
    if (NativePaint())
        return;
    canvas.SaveState();
    canvas.MoveOrigin(FClientRect.Left, FClientRect.Top);
    canvas.IntersectClipRect(Rect(0, 0, FClientRect.Width(), FClientRect.Height()));
    Perform(CanvasMessage(WM_ERASEBKGND, canvas));
    Perform(CanvasMessage(WM_PAINT, canvas));
    canvas.RestoreState();
}

void TWinControl::PaintTo(TCanvas& canvas, int x, int y)
{
    QWidget* w = Handle();
    QPainter* p = canvas.Painter();
    w->render(p, p->transform().map(QPoint(x, y)), QRegion(), QWidget::DrawChildren);
}

void TWinControl::Invalidate()
{
    if (FWidget)
        FWidget->update();
}

void TWinControl::InvalidateRect(const TRect& r)
{
    if (!FWidget)
        return;
    TRect w = r;
    OffsetRect(w, ClientOffset().X, ClientOffset().Y);
    FWidget->update(ToQRect(w));
}

void TWinControl::Update()
{
    // Paints what is invalid now and nothing more, as the platform does: a
    // whole repaint would redraw every part of a control that changed one.
    if (FWidget)
        QCoreApplication::sendPostedEvents(FWidget->window(), QEvent::UpdateRequest);
}

void TWinControl::CMEnabledChanged(TMessage& Message)
{
    if (FWidget)
        FWidget->setEnabled(Enabled());
    TControl::CMEnabledChanged(Message);
}

void TWinControl::NotifyChildren(unsigned Msg)
{
    const auto children = FControls;
    for (TControl* c : children)
        c->Perform(Msg);
}

void TWinControl::CMFontChanged(TMessage& Message)
{
    if (FWidget)
        FWidget->setFont(ToQFont(Font()));
    NotifyChildren(CM_PARENTFONTCHANGED);
    TControl::CMFontChanged(Message);
}

void TWinControl::CMColorChanged(TMessage& Message)
{
    NotifyChildren(CM_PARENTCOLORCHANGED);
    TControl::CMColorChanged(Message);
}

void TWinControl::CMVisibleChanged(TMessage& Message)
{
    if (FWidget && FParent)
        FWidget->setVisible(Visible());
    TControl::CMVisibleChanged(Message);
}

void TWinControl::SetTabStop(bool value)
{
    if (value == FTabStop)
        return;
    FTabStop = value;
    if (FWidget)
        FWidget->setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus);
}

int TWinControl::TabOrder() const
{
    if (!Parent())
        return -1;
    int index = 0;
    for (TControl* c : Parent()->FControls) {
        if (c == this)
            return index;
        if (dynamic_cast<TWinControl*>(c))
            ++index;
    }
    return -1;
}

void TWinControl::SetTabOrder(int value)
{
    if (!Parent())
        return;
    auto& list = Parent()->FControls;
    list.erase(std::find(list.begin(), list.end(), this));
    int index = 0;
    auto it = list.begin();
    for (; it != list.end(); ++it) {
        if (!dynamic_cast<TWinControl*>(*it))
            continue;
        if (index == value)
            break;
        ++index;
    }
    list.insert(it, this);
    // Qt's focus chain follows the same order.
    QWidget* previous = nullptr;
    for (TControl* c : list) {
        auto* w = dynamic_cast<TWinControl*>(c);
        if (!w || !w->HandleAllocated())
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w->FWidget);
        previous = w->FWidget;
    }
}

bool TWinControl::Focused() const { return FWidget && FWidget->hasFocus(); }

bool TWinControl::CanFocus() const
{
    for (const TWinControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return false;
    return true;
}

void TWinControl::SetFocus()
{
    QWidget* w = Handle();
    w->setFocus(Qt::OtherFocusReason);
}

void TWinControl::EnableAlign()
{
    if (FAlignLevel > 0 && --FAlignLevel == 0 && FAlignPending)
        Realign();
}

void TWinControl::Realign() { AlignControl(nullptr); }

void TWinControl::AlignControl(TControl* AControl)
{
    if (FAlignLevel > 0) {
        FAlignPending = true;
        return;
    }
    FAlignPending = false;
    DoAlignPass(AControl);
}

void TWinControl::DoAlignPass(TControl* AControl)
{
    if (FAligning)
        return;
    const TScopedFlag aligning(FAligning);
    TRect r = ClientRect();
    AlignControls(AControl, r);
}

void TWinControl::AlignControls(TControl* AControl, TRect& Rect)
{
    AdjustClientRect(Rect);
    const TRect client = ClientRect();
    auto place = &TWinControl::PlaceChild;
    // Anchored controls keep their distances to the anchored sides.
    for (TControl* c : FControls) {
        if (c->Align() != alNone || c->FOriginalParentSize == TPoint{0, 0})
            continue;
        const TAnchors a = c->Anchors();
        int l = c->Left(), t = c->Top(), w = c->Width(), h = c->Height();
        const TPoint old = c->FOriginalParentSize;
        if (a.Contains(akRight)) {
            if (a.Contains(akLeft))
                w = client.Width() - (old.X - c->FAnchorRules.X);
            else
                l = client.Width() - (old.X - c->FAnchorRules.X);
        } else if (!a.Contains(akLeft) && old.X != 0) {
            l = c->FAnchorRules.X * client.Width() / old.X - w / 2;
        }
        if (a.Contains(akBottom)) {
            if (a.Contains(akTop))
                h = client.Height() - (old.Y - c->FAnchorRules.Y);
            else
                t = client.Height() - (old.Y - c->FAnchorRules.Y);
        } else if (!a.Contains(akTop) && old.Y != 0) {
            t = c->FAnchorRules.Y * client.Height() / old.Y - h / 2;
        }
        place(c, l, t, w, h);
    }
    // Then the aligned ones, in the platform's order.
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        // The platform's order: the control being aligned first, each other
        // one before the first it lies strictly before.
        auto shown = [this](const TControl* c) {
            return c->Visible() || ComponentState().Contains(TComponentStateItem::csDesigning);
        };
        auto before = [align](const TControl* a, const TControl* b) {
            switch (align) {
            case alTop: return a->Top() < b->Top();
            case alBottom: return a->Top() + a->Height() >= b->Top() + b->Height();
            case alLeft: return a->Left() < b->Left();
            case alRight: return a->Left() + a->Width() >= b->Left() + b->Width();
            default: return false;
            }
        };
        std::vector<TControl*> list;
        if (AControl && AControl->Parent() == this && AControl->Align() == align && shown(AControl))
            list.push_back(AControl);
        for (TControl* c : FControls) {
            if (c == AControl || c->Align() != align || !shown(c))
                continue;
            auto at = list.begin();
            while (at != list.end() && !before(c, *at))
                ++at;
            list.insert(at, c);
        }
        for (TControl* c : list) {
            switch (align) {
            case alTop:
                place(c, Rect.Left, Rect.Top, Rect.Width(), c->Height());
                Rect.Top += c->Height();
                break;
            case alBottom:
                place(c, Rect.Left, Rect.Bottom - c->Height(), Rect.Width(), c->Height());
                Rect.Bottom -= c->Height();
                break;
            case alLeft:
                place(c, Rect.Left, Rect.Top, c->Width(), Rect.Height());
                Rect.Left += c->Width();
                break;
            case alRight:
                place(c, Rect.Right - c->Width(), Rect.Top, c->Width(), Rect.Height());
                Rect.Right -= c->Width();
                break;
            default: place(c, Rect.Left, Rect.Top, Rect.Width(), Rect.Height()); break;
            }
        }
    }
}

void TWinControl::PlaceChild(TControl* c, int ALeft, int ATop, int AWidth, int AHeight)
{
    const TScopedFlag anchorMove(c->FAnchorMove);
    c->SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TWinControl::ChildBoundsChanged(TControl* AControl)
{
    if (!FAligning && AControl->Align() != alNone)
        AlignControl(AControl);
}

void TWinControl::InsertControl(TControl* AControl)
{
    FControls.push_back(AControl);
    AControl->FParent = this;
    if (AControl->ParentFont())
        AControl->Perform(CM_PARENTFONTCHANGED);
    if (AControl->ParentColor())
        AControl->Perform(CM_PARENTCOLORCHANGED);
    if (AControl->ParentShowHint())
        AControl->FShowHint = ShowHint();
    AControl->UpdateAnchorRules();
    // Made now, the child's own non-client calculation applies in full.
    if (auto* w = dynamic_cast<TWinControl*>(AControl))
        w->UpdateClientRect();
    if (auto* w = dynamic_cast<TWinControl*>(AControl); w && FWidget) {
        if (w->FWidget) {
            w->FWidget->setParent(FWidget);
            w->InitializeWidget();
        } else {
            w->Handle();
        }
    }
    if (AControl->Align() != alNone)
        AlignControl(AControl);
    ChildBoundsChanged(AControl);
    AControl->Invalidate();
}

void TWinControl::RemoveControl(TControl* AControl)
{
    AControl->Invalidate();
    auto it = std::find(FControls.begin(), FControls.end(), AControl);
    if (it == FControls.end())
        return;
    FControls.erase(it);
    if (FMouseControl == AControl)
        FMouseControl = nullptr;
    AControl->FParent = nullptr;
    if (auto* w = dynamic_cast<TWinControl*>(AControl))
        w->DestroyHandle();
    Realign();
    ChildBoundsChanged(AControl);
}

bool TWinControl::ContainsControl(const TControl* Control) const
{
    for (const TControl* c = Control; c; c = c->Parent())
        if (c == this)
            return true;
    return false;
}

TControl* TWinControl::ControlAtPos(TPoint p, bool AllowDisabled, bool AllowWinControls) const
{
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* c = *it;
        if (!AllowWinControls && dynamic_cast<TWinControl*>(c))
            continue;
        if (!c->Visible() && !c->ComponentState().Contains(TComponentStateItem::csDesigning))
            continue;
        if (!c->Enabled() && !AllowDisabled)
            continue;
        if (PtInRect(c->BoundsRect(), p))
            return c;
    }
    return nullptr;
}

void TWinControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_SETFOCUS: WMSetFocus(Message); break;
    case WM_KILLFOCUS: WMKillFocus(Message); break;
    case WM_KEYDOWN: WMKeyDown(Message); break;
    case WM_KEYUP: WMKeyUp(Message); break;
    case WM_CHAR: WMChar(Message); break;
    case CM_CURSORCHANGED:
        if (FWidget)
            FWidget->setCursor(TControlEventBridge::QtCursor(Cursor()));
        TControl::Dispatch(Message);
        break;
    default: TControl::Dispatch(Message); break;
    }
}

namespace {
// The form whose KeyPreview gives it a control's keys first, or null.
TWinControl* PreviewingForm(TWinControl* control)
{
    for (TWinControl* p = control->Parent(); p; p = p->Parent())
        if (auto* form = dynamic_cast<TForm*>(p))
            return form->KeyPreview() ? form : nullptr;
    return nullptr;
}
} // namespace

void TWinControl::WMKeyDown(TMessage& Message)
{
    const TWMKey msg(Message);
    unsigned short key = msg.CharCode();
    if (TWinControl* form = PreviewingForm(this))
        form->KeyDown(key, msg.Shift());
    if (key != 0)
        KeyDown(key, msg.Shift());
    msg.SetCharCode(key);
    Message.Result = key == 0 ? 1 : 0;
}

void TWinControl::WMKeyUp(TMessage& Message)
{
    const TWMKey msg(Message);
    unsigned short key = msg.CharCode();
    if (TWinControl* form = PreviewingForm(this))
        form->KeyUp(key, msg.Shift());
    if (key != 0)
        KeyUp(key, msg.Shift());
    msg.SetCharCode(key);
    Message.Result = key == 0 ? 1 : 0;
}

void TWinControl::WMChar(TMessage& Message)
{
    const TWMChar msg(Message);
    char32_t ch = msg.CharCode();
    if (TWinControl* form = PreviewingForm(this))
        form->KeyPress(ch);
    if (ch != 0)
        KeyPress(ch);
    msg.SetCharCode(ch);
    Message.Result = ch == 0 ? 1 : 0;
}

void TWinControl::KeyDown(unsigned short& Key, TShiftState Shift)
{
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}
void TWinControl::KeyUp(unsigned short& Key, TShiftState Shift)
{
    if (OnKeyUp)
        OnKeyUp(this, Key, Shift);
}
void TWinControl::KeyPress(char32_t& Key)
{
    if (OnKeyPress)
        OnKeyPress(this, Key);
}

// ---- TCustomControl

const TClassInfo& TCustomControl::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TCustomControl>()};
    return info;
}

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), FCanvas(std::make_unique<TCanvas>()) {}
TCustomControl::~TCustomControl() = default;

void TCustomControl::PaintWindow(TCanvas& canvas)
{
    const TCanvasPainterScope lent(*FCanvas, canvas.Painter());
    ResetControlCanvas(*FCanvas, *this);
    Paint();
}
