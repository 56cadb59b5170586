#include "controls/x_row_scroll_bar.h"

#include <QScrollBar>

#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/guarded_call.h"
#include "platform/ui/scroll_codes.h"
#include "platform/ui/std_controls.h"

QScrollBar* CreateRowScrollBar(TControl* Control, QWidget* Parent) {
    auto* bar = new QScrollBar(Qt::Vertical, Parent);
    GuardedConnect(bar, &QScrollBar::actionTriggered, bar, [Control, bar](int action) {
        int request = SB_ENDSCROLL;
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub: request = SB_LINEUP; break;
        case QAbstractSlider::SliderSingleStepAdd: request = SB_LINEDOWN; break;
        case QAbstractSlider::SliderPageStepSub: request = SB_PAGEUP; break;
        case QAbstractSlider::SliderPageStepAdd: request = SB_PAGEDOWN; break;
        case QAbstractSlider::SliderToMinimum: request = SB_TOP; break;
        case QAbstractSlider::SliderToMaximum: request = SB_BOTTOM; break;
        case QAbstractSlider::SliderMove: request = SB_THUMBTRACK; break;
        default: return;
        }
        Control->Perform(ScrollMessage(WM_VSCROLL, request, bar->sliderPosition()));
    });
    return bar;
}

void PlaceRowScrollBar(QScrollBar* Bar, const TControl* Control, bool Shown, int MaxFirstRow, int PageRows,
                       int FirstRow) {
    if (!Bar) return;
    Bar->setVisible(Shown);
    if (!Shown) return;
    const TPoint o = Control->ClientOffset();
    const TRect c = Control->ClientRect();
    Bar->setGeometry(o.X + c.Width(), o.Y, ScrollBarSize(), c.Height());
    Bar->setRange(0, MaxFirstRow);
    Bar->setPageStep(std::max(1, PageRows));
    Bar->setValue(FirstRow);
}
