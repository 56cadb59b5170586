#include "platform/ui/popup_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/rtl/published.h"
#include "platform/ui/guarded_call.h"

namespace {
unsigned short VirtualKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Down: return VK_DOWN;
    default: return 0;
    }
}

TShiftState ShiftOf(Qt::KeyboardModifiers m)
{
    TShiftState s;
    if (m & Qt::ShiftModifier)
        s.Include(ssShift);
    if (m & Qt::ControlModifier)
        s.Include(ssCtrl);
    if (m & Qt::AltModifier)
        s.Include(ssAlt);
    return s;
}
} // namespace

// Sees the keys of every widget inside the pop-up while it is shown.
class TPopupForm::KeyFilter : public QObject {
public:
    explicit KeyFilter(TPopupForm* form) : FForm(form) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !FForm->HandleAllocated())
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || (w != FForm->Widget() && !FForm->Widget()->isAncestorOf(w)))
            return false;
        unsigned short key = VirtualKeyOf(static_cast<QKeyEvent*>(event)->key());
        if (key == 0)
            return false;
        const TShiftState shift = ShiftOf(static_cast<QKeyEvent*>(event)->modifiers());
        GuardedCall([&] { FForm->PopupKeyDown(key, shift); });
        return key == 0;
    }

private:
    TPopupForm* FForm;
};

const TClassInfo& TPopupForm::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TPopupForm>()};
    return info;
}

TPopupForm::TPopupForm(TComponent* AOwner) : TForm(AOwner), FKeyFilter(std::make_unique<KeyFilter>(this))
{
    SetBorderStyle(bsNone);
}

TPopupForm::~TPopupForm()
{
    if (qApp)
        qApp->removeEventFilter(FKeyFilter.get());
}

QWidget* TPopupForm::CreateWidget(QWidget*)
{
    auto* w = new QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->setAttribute(Qt::WA_NoSystemBackground);
    w->setAttribute(Qt::WA_OpaquePaintEvent);
    return w;
}

bool TPopupForm::WidgetEvent(QEvent* Event)
{
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
        if (!Widget()->rect().contains(static_cast<QMouseEvent*>(Event)->position().toPoint())) {
            Deactivate();
            return true;
        }
        break;
    case QEvent::WindowDeactivate:
        if (Visible())
            Deactivate();
        break;
    case QEvent::Close:
        // The system closes a pop-up that lost the user.
        Event->ignore();
        if (Visible())
            Deactivate();
        return true;
    default: break;
    }
    return TForm::WidgetEvent(Event);
}

void TPopupForm::DoShow()
{
    qApp->installEventFilter(FKeyFilter.get());
    TForm::DoShow();
}

void TPopupForm::DoHide()
{
    qApp->removeEventFilter(FKeyFilter.get());
    TForm::DoHide();
}
