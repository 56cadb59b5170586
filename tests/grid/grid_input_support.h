#pragma once
// Mouse and key input for the grid tests, through the grid's widget as the
// user's mouse gives it, and key messages as the focused grid gets them.
#include <QKeyEvent>
#include <QMouseEvent>

#include "tests/grid/grid_test_support.h"

inline Qt::KeyboardModifiers QtModifiers(TShiftState Shift)
{
    Qt::KeyboardModifiers m;
    if (Shift.Contains(ssShift))
        m |= Qt::ShiftModifier;
    if (Shift.Contains(ssCtrl))
        m |= Qt::ControlModifier;
    if (Shift.Contains(ssAlt))
        m |= Qt::AltModifier;
    return m;
}

// type: press, move or release of button at a client point; buttons: those
// held after the event.
inline void SendMouse(TWinControl* Control, QEvent::Type Type, TPoint P, Qt::MouseButton Button,
                      Qt::MouseButtons Buttons, TShiftState Shift = {})
{
    QWidget* w = Control->Handle();
    const TPoint o = Control->ClientOffset();
    const QPointF p(P.X + o.X, P.Y + o.Y);
    QMouseEvent e(Type, p, w->mapToGlobal(p), Button, Buttons, QtModifiers(Shift));
    QCoreApplication::sendEvent(w, &e);
}

inline void Press(TWinControl* Control, TPoint P, TShiftState Shift = {}, Qt::MouseButton Button = Qt::LeftButton)
{
    SendMouse(Control, QEvent::MouseButtonPress, P, Button, Button, Shift);
}
inline void MoveHeld(TWinControl* Control, TPoint P, TShiftState Shift = {}, Qt::MouseButton Button = Qt::LeftButton)
{
    SendMouse(Control, QEvent::MouseMove, P, Qt::NoButton, Button, Shift);
}
inline void Release(TWinControl* Control, TPoint P, TShiftState Shift = {}, Qt::MouseButton Button = Qt::LeftButton)
{
    SendMouse(Control, QEvent::MouseButtonRelease, P, Button, Qt::NoButton, Shift);
}
inline void Click(TWinControl* Control, TPoint P, TShiftState Shift = {}, Qt::MouseButton Button = Qt::LeftButton)
{
    Press(Control, P, Shift, Button);
    Release(Control, P, Shift, Button);
}

// A key as the focused control gets it (KeyDown, then KeyUp).
inline void KeyDown(TWinControl* Control, unsigned short Key, TShiftState Shift = {})
{
    Control->Perform(KeyMessage(WM_KEYDOWN, Key, Shift));
}
inline void KeyUp(TWinControl* Control, unsigned short Key, TShiftState Shift = {})
{
    Control->Perform(KeyMessage(WM_KEYUP, Key, Shift));
}
inline void Key(TWinControl* Control, unsigned short Key, TShiftState Shift = {})
{
    KeyDown(Control, Key, Shift);
    KeyUp(Control, Key, Shift);
}

inline TPoint CellCentre(const TCustomGrid* Grid, int RawCol, int RawRow)
{
    const TRect r = Grid->CellRect(RawCol, RawRow);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}
