#pragma once
// The flat vertical scroll bar of the controls that scroll by rows: it
// stands right of the client area, counts first rows (its thumb stands for
// the rows of one page) and sends its moves to the control as WM_VSCROLL.
class QScrollBar;
class QWidget;
class TControl;

// Made on the control's widget (Parent).
QScrollBar* CreateRowScrollBar(TControl* Control, QWidget* Parent);
// After the control's client area is up to date: shows the bar with range
// 0 to MaxFirstRow, or hides it.
void PlaceRowScrollBar(QScrollBar* Bar, const TControl* Control, bool Shown, int MaxFirstRow, int PageRows,
                       int FirstRow);
