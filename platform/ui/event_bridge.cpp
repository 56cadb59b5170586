#include "platform/ui/event_bridge.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <QWheelEvent>
#include <QWidget>

#include "platform/ui/cancel_mode.h"
#include "platform/ui/forms.h"
#include "platform/ui/guarded_call.h"
#include "platform/ui/hint_window.h"
#include "platform/ui/qt_bridge.h"

namespace {
const char* const kBridgeProperty = "scalemgrBridge";

// The shift state of an event as the event itself carries it: the keyboard
// may have changed since, so nothing here asks for its state now.
TShiftState ShiftOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons = Qt::NoButton)
{
    TShiftState s;
    if (mods & Qt::ShiftModifier)
        s.Include(ssShift);
    if (mods & Qt::ControlModifier)
        s.Include(ssCtrl);
    if (mods & Qt::AltModifier)
        s.Include(ssAlt);
    if (buttons & Qt::LeftButton)
        s.Include(ssLeft);
    if (buttons & Qt::RightButton)
        s.Include(ssRight);
    if (buttons & Qt::MiddleButton)
        s.Include(ssMiddle);
    return s;
}

// The graphic child of parent that holds or lies under the point, if any.
TControl* GraphicTarget(TWinControl* parent, TPoint client)
{
    TControl* capture = GetCaptureControl();
    if (capture && capture->Parent() == parent && !dynamic_cast<TWinControl*>(capture))
        return capture;
    // A windowed control that holds the mouse keeps it over its children too.
    if (capture == parent)
        return nullptr;
    return parent->ControlAtPos(client, false);
}
} // namespace

TControlEventBridge::TControlEventBridge(TWinControl* control, QWidget* widget)
    : QObject(widget), FControl(control), FWidget(widget)
{
}

TControlEventBridge::~TControlEventBridge()
{
    // Qt deleted the widget (with a parent widget): the control makes a new
    // one when next asked.
    if (FControl && FControl->FWidget == FWidget)
        FControl->FWidget = nullptr;
}

void TControlEventBridge::Attach(TWinControl* control, QWidget* widget)
{
    auto* bridge = new TControlEventBridge(control, widget);
    widget->setProperty(kBridgeProperty, QVariant::fromValue(static_cast<QObject*>(bridge)));
    widget->installEventFilter(bridge);
}

void TControlEventBridge::Detach(QWidget* widget)
{
    // The hint may belong to the control going away.
    if (ActiveHintWindow())
        CancelHintWindow();
    auto* obj = widget->property(kBridgeProperty).value<QObject*>();
    if (auto* bridge = static_cast<TControlEventBridge*>(obj)) {
        widget->removeEventFilter(bridge);
        bridge->FControl = nullptr;
    }
}

bool TControlEventBridge::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != FWidget || !FControl)
        return false;
    bool handled = true; // an event whose handler failed is used up
    GuardedCall([&] { handled = Filter(event); });
    return handled;
}

bool TControlEventBridge::Filter(QEvent* event)
{
    if (FControl->WidgetEvent(event))
        return true;
    switch (event->type()) {
    case QEvent::Paint: {
        if (FControl->NativePaint()) {
            static_cast<QObject*>(FWidget)->event(event);
            QPainter painter(FWidget);
            TCanvas canvas(&painter);
            FControl->Perform(CanvasMessage(WM_NCPAINT, canvas));
            return true;
        }
        QPainter painter(FWidget);
        // As the platform's paint canvas: clipped to the area being painted,
        // so that ClipRect tells a control what it may leave out.
        painter.setClipRegion(static_cast<QPaintEvent*>(event)->region());
        TCanvas canvas(&painter);
        FControl->PaintHandler(canvas);
        return true;
    }
    case QEvent::Enter:
        if (Application)
            Application->SetHint(GetLongHint(GetHint(FControl)));
        FControl->Perform(CM_MOUSEENTER);
        return false;
    case QEvent::Leave:
        CancelHintWindow();
        SetHover(nullptr);
        FControl->Perform(CM_MOUSELEAVE);
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return Mouse(static_cast<QMouseEvent*>(event));
    case QEvent::Wheel: {
        auto* we = static_cast<QWheelEvent*>(event);
        const QPoint p = we->position().toPoint();
        const TPoint o = FControl->ClientOffset();
        TMessage m = MouseWheelMessage(ShiftOf(we->modifiers(), we->buttons()), we->angleDelta().y(),
                                       {p.x() - o.X, p.y() - o.Y});
        FControl->WndProc(m);
        return m.Result != 0 || !FControl->NativePaint();
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return Key(event);
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // A widget made again takes over the focus the control had.
        if (!FControl->FRemakingWidget)
            FControl->Perform(event->type() == QEvent::FocusIn ? WM_SETFOCUS : WM_KILLFOCUS);
        return false;
    case QEvent::WindowBlocked:
        // Qt hands the event on to the child widgets as well: once a window.
        if (FWidget->isWindow())
            CancelModeForBlockedWindow(FControl);
        return false;
    case QEvent::ToolTip: {
        auto* he = static_cast<QHelpEvent*>(event);
        const TPoint o = FControl->ClientOffset();
        const TPoint client{he->pos().x() - o.X, he->pos().y() - o.Y};
        TControl* target = GraphicTarget(FControl, client);
        TPoint local = client;
        if (target)
            local = {client.X - target->Left(), client.Y - target->Top()};
        else
            target = FControl;
        // A hint shown at once over this spot is there already.
        if (ActiveHintWindow() && ActiveHintControl() == target && PtInRect(ActiveHintRect(), local))
            return true;
        AskHint(target, local, he->globalPos());
        return true;
    }
    default: return false;
    }
}

void TControlEventBridge::AskHint(TControl* target, TPoint local, QPoint global)
{
    THintInfo info;
    info.HintControl = target;
    info.CursorPos = local;
    info.CursorRect = target->ClientRect();
    info.HintPos = {global.x(), global.y() + 20};
    info.HintStr = GetShortHint(GetHint(target));
    // The help event carries no keys: the state of the last input event.
    info.Shift = ShiftOf(QGuiApplication::keyboardModifiers());
    if (!target->ShowHint() || (Application && !Application->ShowHint()))
        info.HintStr.clear();
    const bool shown = target->Perform(HintShowMessage(info)) == 0 && !info.HintStr.empty();
    if (shown && info.HintWindowClass) {
        QToolTip::hideText();
        ShowHintWindow(info);
        return;
    }
    CancelHintWindow();
    if (!shown) {
        QToolTip::hideText();
        return;
    }
    const TPoint o = FControl->ClientOffset();
    QRect area = ToQRect(info.CursorRect);
    if (target != FControl)
        area.translate(target->Left() + o.X, target->Top() + o.Y);
    else
        area.translate(o.X, o.Y);
    QToolTip::showText(QPoint(info.HintPos.X, info.HintPos.Y), ToQString(info.HintStr), FWidget, area);
}

void TControlEventBridge::HintAtPointer(TControl* target, TPoint local, QPoint global)
{
    if (ActiveHintWindow()) {
        if (ActiveHintControl() == target && PtInRect(ActiveHintRect(), local))
            return;
        CancelHintWindow();
    }
    if (!target->ShowHint() || (Application && !Application->ShowHint()))
        return;
    // A control may ask for its hint without the pause.
    int pause = QApplication::style() ? QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay) : 700;
    target->Perform(HintShowPauseMessage(local, pause));
    if (pause == 0)
        AskHint(target, local, global);
}

void TControlEventBridge::SetHover(TControl* control)
{
    if (FControl->FMouseControl == control)
        return;
    TControl* old = FControl->FMouseControl;
    FControl->FMouseControl = control;
    // A graphic child shows its own cursor while the mouse is over it.
    const TCursor cursor = control && control->Cursor() != crDefault ? control->Cursor() : FControl->Cursor();
    FWidget->setCursor(QtCursor(cursor));
    if (Application)
        Application->SetHint(GetLongHint(GetHint(control ? control : FControl)));
    if (old)
        old->Perform(CM_MOUSELEAVE);
    if (control)
        control->Perform(CM_MOUSEENTER);
}

bool TControlEventBridge::ForwardTransparent(QMouseEvent* event)
{
    QWidget* parent = FWidget->parentWidget();
    if (!parent)
        return true;
    const QPoint inParent = FWidget->mapTo(parent, event->position().toPoint());
    FWidget->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QWidget* target = parent->childAt(inParent);
    FWidget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (!target)
        target = parent;
    QMouseEvent copy(event->type(), QPointF(target->mapFrom(parent, inParent)), event->globalPosition(),
                     event->button(), event->buttons(), event->modifiers());
    QCoreApplication::sendEvent(target, &copy);
    return true;
}

bool TControlEventBridge::Mouse(QMouseEvent* event)
{
    const QPoint wp = event->position().toPoint();
    if (FControl->Perform(NCHitTestMessage({wp.x(), wp.y()})) == HTTRANSPARENT)
        return ForwardTransparent(event);
    const TPoint o = FControl->ClientOffset();
    const TPoint client{wp.x() - o.X, wp.y() - o.Y};
    TControl* target = GraphicTarget(FControl, client);
    if (event->type() == QEvent::MouseMove && !(event->buttons() & Qt::LeftButton))
        SetHover(target);
    else if (event->type() == QEvent::MouseMove && !GetCaptureControl())
        SetHover(target);
    TPoint local = client;
    if (target)
        local = {client.X - target->Left(), client.Y - target->Top()};
    else
        target = FControl;

    if (event->type() == QEvent::MouseMove && event->buttons() == Qt::NoButton)
        HintAtPointer(target, local, event->globalPosition().toPoint());
    else if (event->type() != QEvent::MouseMove)
        CancelHintWindow();

    unsigned msg = WM_MOUSEMOVE;
    const bool dbl = event->type() == QEvent::MouseButtonDblClick;
    const bool press = event->type() == QEvent::MouseButtonPress || dbl;
    if (press || event->type() == QEvent::MouseButtonRelease) {
        switch (event->button()) {
        case Qt::LeftButton: msg = dbl ? WM_LBUTTONDBLCLK : press ? WM_LBUTTONDOWN : WM_LBUTTONUP; break;
        case Qt::RightButton: msg = dbl ? WM_RBUTTONDBLCLK : press ? WM_RBUTTONDOWN : WM_RBUTTONUP; break;
        case Qt::MiddleButton: msg = dbl ? WM_MBUTTONDBLCLK : press ? WM_MBUTTONDOWN : WM_MBUTTONUP; break;
        default: return false;
        }
    }
    if (dbl && !target->ControlStyle().Contains(csDoubleClicks))
        msg = msg - 2; // a plain press
    if (press)
        SendCancelMode(target);
    target->Perform(MouseMessage(msg, ShiftOf(event->modifiers(), event->buttons()), local));
    if (event->type() == QEvent::MouseButtonRelease && !GetCaptureControl()) {
        TControl* under = FControl->ControlAtPos(client, false);
        SetHover(under);
    }
    return !FControl->NativePaint();
}

bool TControlEventBridge::Key(QEvent* event)
{
    auto* ke = static_cast<QKeyEvent*>(event);
    const bool focused = QApplication::focusWidget() == FWidget;
    const unsigned short vk = VirtualKey(ke->key());
    const TShiftState shift = ShiftOf(ke->modifiers());
    if (event->type() == QEvent::KeyPress)
        CancelHintWindow();
    // The form's menu shortcuts come before any control's keys.
    if (event->type() == QEvent::KeyPress && vk && (focused || !FControl->Parent())) {
        TWinControl* top = FControl;
        while (top->Parent())
            top = top->Parent();
        if (auto* form = dynamic_cast<TForm*>(top); form && form->IsShortCut(vk, shift))
            return true;
    }
    if (!focused) {
        // Keys no focused control took: the top window's accelerators.
        if (event->type() != QEvent::KeyPress || FControl->Parent())
            return false;
        if (vk && FControl->Perform(KeyMessage(CM_DIALOGKEY, vk, shift)) != 0)
            return true;
        const QString text = ke->text();
        if (!text.isEmpty() && text[0].isPrint())
            return BroadcastDialogChar(FControl, text.toUcs4().value(0));
        return false;
    }
    if (event->type() == QEvent::KeyRelease) {
        return vk && FControl->Perform(KeyMessage(WM_KEYUP, vk, shift)) != 0;
    }
    if (vk && FControl->Perform(KeyMessage(WM_KEYDOWN, vk, shift)) != 0)
        return true;
    const QString text = ke->text();
    if (!text.isEmpty()) {
        const char32_t ch = text.toUcs4().value(0);
        if (shift.Contains(ssAlt)) {
            // Alt+letter is an accelerator of the window, whatever has the focus.
            TWinControl* root = FControl;
            while (root->Parent())
                root = root->Parent();
            if (BroadcastDialogChar(root, ch))
                return true;
        }
        if (FControl->Perform(CharMessage(WM_CHAR, ch)) != 0)
            return true;
    }
    return false;
}

bool BroadcastDialogChar(TWinControl* root, char32_t ch)
{
    for (TControl* c : root->ControlList()) {
        if (!c->Visible() || !c->Enabled())
            continue;
        if (c->Perform(CharMessage(CM_DIALOGCHAR, ch)) != 0)
            return true;
        if (auto* w = dynamic_cast<TWinControl*>(c); w && BroadcastDialogChar(w, ch))
            return true;
    }
    return false;
}

unsigned short TControlEventBridge::VirtualKey(int k)
{
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9) || k == Qt::Key_Space)
        return static_cast<unsigned short>(k);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return static_cast<unsigned short>(VK_F1 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
    }
}

QCursor TControlEventBridge::QtCursor(TCursor cursor)
{
    switch (cursor) {
    case crCross: return QCursor(Qt::CrossCursor);
    case crIBeam: return QCursor(Qt::IBeamCursor);
    case crSizeNESW: return QCursor(Qt::SizeBDiagCursor);
    case crSizeNS: return QCursor(Qt::SizeVerCursor);
    case crSizeNWSE: return QCursor(Qt::SizeFDiagCursor);
    case crSizeWE: return QCursor(Qt::SizeHorCursor);
    case crHourGlass: return QCursor(Qt::WaitCursor);
    case crDrag: return QCursor(Qt::DragMoveCursor);
    case crHSplit: return QCursor(Qt::SplitHCursor);
    case crVSplit: return QCursor(Qt::SplitVCursor);
    case crNo: return QCursor(Qt::ForbiddenCursor);
    case crHandPoint: return QCursor(Qt::PointingHandCursor);
    case crSizeAll: return QCursor(Qt::SizeAllCursor);
    default: return QCursor(Qt::ArrowCursor);
    }
}
