#pragma once
// A borderless, top-most pop-up window that does not take the activation
// from the window it drops from, and that tells itself when it loses the
// user: a press outside it, its window losing activation, or the system
// closing the pop-up. Keys pressed anywhere inside it are seen first by
// PopupKeyDown (the platform's key preview of a form).
#include <memory>

#include "platform/ui/forms.h"

class QObject;

class TPopupForm : public TForm {
    PUBLISHED_CLASS(TPopupForm, TForm)
public:
    explicit TPopupForm(TComponent* AOwner);
    ~TPopupForm() override;

protected:
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    bool WidgetEvent(QEvent* Event) override;
    void DoShow() override;
    void DoHide() override;
    // The user went elsewhere; the default closes the window.
    virtual void Deactivate() { Close(); }
    // A key pressed in the window or any control on it; setting Key to 0
    // keeps it from the control.
    virtual void PopupKeyDown(unsigned short& Key, TShiftState Shift)
    {
        (void)Key;
        (void)Shift;
    }

private:
    class KeyFilter;
    std::unique_ptr<KeyFilter> FKeyFilter;
};
