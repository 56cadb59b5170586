#pragma once
// The one event filter of a control's widget: it turns Qt events into the
// control's messages, routes mouse messages to graphic children, and stops
// every exception at the application's exception sink.
#include <QObject>

#include "platform/ui/controls.h"

class QMouseEvent;
class QPoint;
class QCursor;

class TControlEventBridge : public QObject {
public:
    static void Attach(TWinControl* control, QWidget* widget);
    // Called before the control deletes its widget or dies.
    static void Detach(QWidget* widget);
    static QCursor QtCursor(TCursor cursor);
    // The platform's virtual key of a Qt key (0 when it has none).
    static unsigned short VirtualKey(int qtKey);

    ~TControlEventBridge() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TControlEventBridge(TWinControl* control, QWidget* widget);
    bool Filter(QEvent* event);
    bool Mouse(QMouseEvent* event);
    bool Key(QEvent* event);
    bool ForwardTransparent(QMouseEvent* event);
    void SetHover(TControl* control);
    // Asks the control for its hint at a point and shows what it answers.
    void AskHint(TControl* target, TPoint local, QPoint global);
    // The pointer moved: a control that wants no pause gets its hint now.
    void HintAtPointer(TControl* target, TPoint local, QPoint global);

    TWinControl* FControl;
    QWidget* FWidget;
};

// Sends CM_DIALOGCHAR to every control under root, depth first, until one
// answers; returns whether one did.
bool BroadcastDialogChar(TWinControl* root, char32_t ch);
