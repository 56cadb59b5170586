#include "platform/ui/focus_moves.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/ui/controls.h"

void SelectNextControl(TWinControl* From, bool Forward)
{
    QWidget* target = QApplication::focusWidget();
    if (!target && From)
        target = From->Handle();
    if (!target)
        return;
    const int key = Forward ? Qt::Key_Tab : Qt::Key_Backtab;
    const Qt::KeyboardModifiers mods = Forward ? Qt::NoModifier : Qt::ShiftModifier;
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    if (QWidget* now = QApplication::focusWidget())
        QCoreApplication::sendEvent(now, &release);
}

bool SendDialogKey(TWinControl* From, unsigned short Key, TShiftState Shift)
{
    TWinControl* root = From;
    while (root && root->Parent())
        root = root->Parent();
    if (!root || root == From)
        return false;
    return root->Perform(KeyMessage(CM_DIALOGKEY, Key, Shift)) != 0;
}
