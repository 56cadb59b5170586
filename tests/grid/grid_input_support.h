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

// A multi-select grid of four 80-pixel columns over numbered rows, for the
// mouse tests (a press does not make it take the focus).
struct MouseGrid : GridFixture {
    explicit MouseGrid(int rows = 20) : GridFixture(ManyRows(rows))
    {
        for (const char* f : {"ID", "NAME", "PRICE", "QTY"})
            AddColumn(f)->SetWidth(80);
        Grid->SetOptions(Grid->Options() + TDBGridOptions{dgMultiSelect});
        Grid->SetAcquireFocusFlag(false);
        Link();
    }
    int Id() const { return Data->FieldByName("ID").AsInteger(); }
    TPoint Indicator(int dataRow) const { return CellCentre(Grid, 0, dataRow + 1); }
    TPoint Cell(int dataCol, int dataRow) const { return CellCentre(Grid, dataCol + 1, dataRow + 1); }
    // The column-selection band at the bottom of a title.
    TPoint TitleBottom(int dataCol) const
    {
        const TRect r = Grid->CellRect(dataCol + 1, 0);
        return {(r.Left + r.Right) / 2, r.Bottom - 2};
    }
    std::vector<int> SelectedIds() { return SelectedRowIds(*Grid, *Data); }
    std::vector<int> SelectedCols()
    {
        std::vector<int> cols;
        TXDBGridSelectionCols& s = Grid->Selection().Columns();
        for (int i = 0; i < s.Count(); ++i)
            cols.push_back(s.Items(i)->Index());
        return cols;
    }
};
