// The data grid's own vertical scroll bar, which shows the dataset's
// position rather than grid rows, and the grid's scrolling: the data
// link's record moves, the bar's requests, the mouse wheel and size
// changes.
#include <QScrollBar>

#include <algorithm>

#include "grid/x_db_grid.h"
#include "platform/db/dataset.h"
#include "platform/ui/guarded_call.h"
#include "platform/ui/inplace_edit.h"
#include "platform/ui/scroll_codes.h"

void TXCustomDBGrid::CreateVertScrollBar()
{
    FVertBar = new QScrollBar(Qt::Vertical, Handle());
    FVertBar->hide();
    GuardedConnect(FVertBar, &QScrollBar::actionTriggered, FVertBar, [this](int action) {
        const int request = ScrollRequestOf(action);
        // Thumb tracking is not followed: the thumb's place counts once it
        // is let go.
        if (request >= 0 && request != SB_THUMBTRACK)
            Perform(ScrollMessage(WM_VSCROLL, request, FVertBar->sliderPosition()));
    });
    GuardedConnect(FVertBar, &QScrollBar::sliderReleased, FVertBar,
                   [this] { Perform(ScrollMessage(WM_VSCROLL, SB_THUMBPOSITION, FVertBar->sliderPosition())); });
}

void TXCustomDBGrid::UpdateScrollBar()
{
    TDataSet* ds = DataSet();
    if (!FDataLink->Active() || !ds || !HandleAllocated()) {
        ShowVertScrollBar(false);
        return;
    }
    TVertScrollInfo info;
    // Our datasets number their records, so the bar always follows the
    // record number.
    info.Min = 1;
    info.Page = VisibleDataRowCount();
    info.Max = ds->RecordCount() + info.Page - 1;
    info.Pos = FVertInfo.Pos;
    if (ds->State() == TDataSetState::dsBrowse || ds->State() == TDataSetState::dsEdit)
        info.Pos = ds->RecNo();
    // The platform's bar: shown while its page is smaller than its range.
    info.Shown = info.Page <= info.Max - info.Min;
    if (info.Min != FVertInfo.Min || info.Max != FVertInfo.Max || info.Page != FVertInfo.Page ||
        info.Pos != FVertInfo.Pos) {
        FVertInfo.Min = info.Min;
        FVertInfo.Max = info.Max;
        FVertInfo.Page = info.Page;
        FVertInfo.Pos = info.Pos;
    }
    ShowVertScrollBar(info.Shown);
    PlaceVertScrollBar();
}

void TXCustomDBGrid::ShowVertScrollBar(bool Shown)
{
    if (Shown == FVertInfo.Shown)
        return;
    FVertInfo.Shown = Shown;
    if (FVertBar)
        FVertBar->setVisible(Shown);
    // The bar takes its room from the client area.
    BoundsChanged();
}

void TXCustomDBGrid::PlaceVertScrollBar()
{
    if (!FVertBar || !FVertInfo.Shown)
        return;
    const TPoint o = ClientOffset();
    const TRect c = ClientRect();
    FVertBar->setGeometry(o.X + c.Width(), o.Y, FVertScrollBarWidth, c.Height());
    // Qt's range is the thumb's: the platform's maximum less one page.
    FVertBar->blockSignals(true);
    FVertBar->setRange(FVertInfo.Min, std::max(FVertInfo.Min, FVertInfo.Max - FVertInfo.Page + 1));
    FVertBar->setPageStep(std::max(1, FVertInfo.Page));
    FVertBar->setValue(FVertInfo.Pos);
    FVertBar->blockSignals(false);
    FVertBar->raise();
}

void TXCustomDBGrid::WMNCCalcSize(TMessage& Message)
{
    TCustomGrid::WMNCCalcSize(Message);
    if (FVertInfo.Shown)
        TWMNCCalcSize(Message).Rect().Right -= FVertScrollBarWidth;
}

void TXCustomDBGrid::UpdateActive()
{
    if (FIncSearching && !FInternalMove)
        StopIncSearch();
    if (!FDataLink->Active() || !HandleAllocated() || ComponentState().Contains(TComponentStateItem::csLoading))
        return;
    const int row = FDataLink->ActiveRecord() + FTitleOffset;
    if (row == Row() || row >= RowCount())
        return;
    if (!FOptions.Contains(dgAlwaysShowEditor))
        HideEditor();
    MoveColRow(Col(), row, false, false);
    InvalidateEditor();
}

void TXCustomDBGrid::Scroll(int Distance)
{
    if (!HandleAllocated())
        return;
    const TRect oldRow = BoxRect(0, Row(), ColCount() - 1, Row());
    if (FDataLink->ActiveRecord() >= RowCount() - FTitleOffset)
        UpdateRowCount();
    UpdateScrollBar();
    UpdateActive();
    InvalidateArea(oldRow);
    InvalidateArea(BoxRect(0, Row(), ColCount() - 1, Row()));
    if (Distance != 0) {
        HideEditor();
        if (std::abs(Distance) > VisibleDataRowCount()) {
            Invalidate();
        } else {
            // The data rows move as a whole: the data area is painted anew.
            const int lastData = FFooterRowCount > 0 ? RowCount() - FFooterRowCount - 2 : RowCount() - 1;
            if (lastData >= FTitleOffset)
                InvalidateArea(BoxRect(0, FTitleOffset, ColCount() - 1, lastData));
        }
        if (FOptions.Contains(dgAlwaysShowEditor))
            ShowEditor();
    }
    InvalidateFooterRows();
}

void TXCustomDBGrid::InvalidateFooterRows()
{
    for (int i = 0; i < FFooterRowCount; ++i)
        InvalidateRow(RowCount() - i - 1);
}

void TXCustomDBGrid::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_VSCROLL) {
        WMVScroll(TWMScroll(Message));
        return;
    }
    if (DispatchInput(Message))
        return;
    if (Message.Msg == WM_TIMER) {
        WMTimer(Message);
        return;
    }
    TCustomGrid::Dispatch(Message);
}

void TXCustomDBGrid::WMVScroll(const TWMScroll& Message)
{
    TDataSet* ds = DataSet();
    if (!CanFocus() || !FDataLink->Active() || !ds)
        return;
    const int active = FDataLink->ActiveRecord();
    switch (Message.ScrollCode()) {
    case SB_LINEUP: ds->MoveBy(-active - 1); break;
    case SB_LINEDOWN: ds->MoveBy(FDataLink->RecordCount() - active); break;
    case SB_PAGEUP: ds->MoveBy(-VisibleDataRowCount()); break;
    case SB_PAGEDOWN: ds->MoveBy(VisibleDataRowCount()); break;
    case SB_THUMBPOSITION: {
        // The bar's own track position: the message's is 16 bits wide.
        const int p = FVertBar ? FVertBar->sliderPosition() : Message.Pos();
        if (p <= 1)
            ds->First();
        else if (p >= ds->RecordCount())
            ds->Last();
        else
            ds->SetRecNo(p);
        break;
    }
    case SB_TOP: ds->First(); break;
    case SB_BOTTOM: ds->Last(); break;
    default: break;
    }
}

void TXCustomDBGrid::WMMouseWheel(TMessage& Message)
{
    TDataSet* ds = DataSet();
    if (FDataLink->Active() && ds)
        ds->MoveBy(TWMMouseWheel(Message).WheelDelta() < 0 ? 1 : -1);
    Message.Result = 1;
}

void TXCustomDBGrid::BoundsChanged()
{
    TCustomGrid::BoundsChanged();
    if (FUpdateLock != 0 || !FColumns)
        return;
    if (FAutoFitColWidths && !ComponentState().Contains(TComponentStateItem::csDesigning)) {
        LayoutChanged();
        InvalidateEditor();
    } else {
        UpdateRowCount();
        UpdateScrollBar();
    }
}
