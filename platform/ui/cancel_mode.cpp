#include "platform/ui/cancel_mode.h"

#include <QApplication>
#include <QWidget>

#include "platform/ui/forms.h"

void SendCancelMode(TControl* Sender)
{
    for (TControl* c = Sender; c; c = c->Parent()) {
        auto* form = dynamic_cast<TForm*>(c);
        if (!form)
            continue;
        TWinControl* active = form->ActiveControl();
        if (active && active != Sender)
            active->Perform(CancelModeMessage(Sender));
    }
}

void CancelModeForBlockedWindow(TWinControl* Window)
{
    TControl* target = GetCaptureControl();
    if (!target || !Window->ContainsControl(target)) {
        target = nullptr;
        // The focus still lies where it was: the modal window is not active yet.
        QWidget* focus = QApplication::focusWidget();
        auto* form = dynamic_cast<TForm*>(Window);
        if (form && focus && Window->HandleAllocated() && Window->Handle()->isAncestorOf(focus))
            target = form->ActiveControl();
    }
    if (target)
        target->Perform(WM_CANCELMODE);
}
