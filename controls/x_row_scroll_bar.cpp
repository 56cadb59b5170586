#include "controls/x_row_scroll_bar.h"

#include <QScrollBar>

#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/guarded_call.h"
#include "platform/ui/messages.h"
#include "platform/ui/scroll_codes.h"
#include "platform/ui/std_controls.h"

TBarScrollRange BarScrollRange(int Count, int Columns, int ClientHeight, int ItemHeight)
{
    const int cols = std::max(1, Columns);
    TBarScrollRange s;
    s.VisibleRows = ClientHeight / ItemHeight;
    s.PageRows = s.VisibleRows;
    if (Count > cols * s.VisibleRows) {
        s.TotalRows = Count / cols + (Count % cols ? 1 : 0);
        s.PageRows = std::min(s.VisibleRows, s.TotalRows);
        s.MaxFirstRow = s.TotalRows - s.PageRows;
        s.Shown = true;
    }
    return s;
}

int BarScrollTarget(int Request, int Position, int FirstRow, int PageRows, int MaxFirstRow)
{
    switch (Request) {
    case SB_LINEUP: return FirstRow > 0 ? FirstRow - 1 : FirstRow;
    case SB_LINEDOWN: return FirstRow < MaxFirstRow ? FirstRow + 1 : FirstRow;
    case SB_PAGEUP: return std::max(0, FirstRow - PageRows);
    case SB_PAGEDOWN: return std::min(MaxFirstRow, FirstRow + PageRows);
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return std::clamp(Position, 0, std::max(0, MaxFirstRow));
    case SB_TOP: return 0;
    case SB_BOTTOM: return MaxFirstRow;
    default: return FirstRow;
    }
}

void TRowScroller::CreateBar(QWidget* Parent)
{
    FBar = new QScrollBar(Qt::Vertical, Parent);
    GuardedConnect(FBar, &QScrollBar::actionTriggered, FBar, [control = FControl, bar = FBar](int action) {
        if (const int request = ScrollRequestOf(action); request >= 0)
            control->Perform(ScrollMessage(WM_VSCROLL, request, bar->sliderPosition()));
    });
}

bool TRowScroller::SetRange(int Count, int Columns, int ClientHeight, int ItemHeight)
{
    const bool wasShown = FShown;
    const TBarScrollRange s = BarScrollRange(Count, Columns, ClientHeight, ItemHeight);
    FFirstRow = 0;
    FPageRows = s.PageRows;
    FMaxFirstRow = s.MaxFirstRow;
    FShown = s.Shown;
    return wasShown != FShown;
}

void TRowScroller::NarrowClientRect(TMessage& Message) const
{
    if (FShown)
        TWMNCCalcSize(Message).Rect().Right -= ScrollBarSize();
}

void TRowScroller::PlaceBar() const
{
    if (!FBar)
        return;
    FBar->setVisible(FShown);
    if (!FShown)
        return;
    const TPoint o = FControl->ClientOffset();
    const TRect c = FControl->ClientRect();
    FBar->setGeometry(o.X + c.Width(), o.Y, ScrollBarSize(), c.Height());
    FBar->setRange(0, FMaxFirstRow);
    FBar->setPageStep(std::max(1, FPageRows));
    FBar->setValue(FFirstRow);
}

bool TRowScroller::ScrollTo(int Row)
{
    Row = std::clamp(Row, 0, FMaxFirstRow);
    if (Row == FFirstRow)
        return false;
    FFirstRow = Row;
    if (FBar && FBar->value() != Row)
        FBar->setValue(Row);
    return true;
}
