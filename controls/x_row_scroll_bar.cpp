#include "controls/x_row_scroll_bar.h"

#include <QScrollBar>

#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/guarded_call.h"
#include "platform/ui/scroll_codes.h"
#include "platform/ui/std_controls.h"

QScrollBar* CreateRowScrollBar(TControl* Control, QWidget* Parent)
{
    auto* bar = new QScrollBar(Qt::Vertical, Parent);
    GuardedConnect(bar, &QScrollBar::actionTriggered, bar, [Control, bar](int action) {
        if (const int request = ScrollRequestOf(action); request >= 0)
            Control->Perform(ScrollMessage(WM_VSCROLL, request, bar->sliderPosition()));
    });
    return bar;
}

void PlaceRowScrollBar(QScrollBar* Bar, const TControl* Control, bool Shown, int MaxFirstRow, int PageRows,
                       int FirstRow)
{
    if (!Bar)
        return;
    Bar->setVisible(Shown);
    if (!Shown)
        return;
    const TPoint o = Control->ClientOffset();
    const TRect c = Control->ClientRect();
    Bar->setGeometry(o.X + c.Width(), o.Y, ScrollBarSize(), c.Height());
    Bar->setRange(0, MaxFirstRow);
    Bar->setPageStep(std::max(1, PageRows));
    Bar->setValue(FirstRow);
}
