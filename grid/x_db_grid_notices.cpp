// The data grid's reactions to font and focus changes: a new font lays the
// grid out again, the title and footer fonts follow an inherited font, and
// a row-select grid repaints its current row when the focus comes or goes.
#include "grid/x_db_grid.h"
#include "platform/rtl/scoped_flag.h"

void TXCustomDBGrid::CMFontChanged(TMessage& Message)
{
    TCustomGrid::CMFontChanged(Message);
    // Columns without a font of their own follow the grid's.
    BeginLayout();
    EndLayout();
}

void TXCustomDBGrid::CMParentFontChanged(TMessage& Message)
{
    TCustomGrid::CMParentFontChanged(Message);
    if (!ParentFont())
        return;
    {
        const TScopedFlag own(FOwnFontChange);
        FTitleFont.Assign(Font());
        FFooterFont.Assign(Font());
    }
    LayoutChanged();
}

void TXCustomDBGrid::WMEraseBkgnd(TMessage& Message)
{
    // Paint covers every pixel.
    Message.Result = 1;
}

void TXCustomDBGrid::InvalidateSelectedRow()
{
    if (FOptions.Contains(dgRowSelect) && Row() < RowCount())
        InvalidateArea(BoxRect(FixedCols(), Row(), ColCount() - 1, Row()));
}

void TXCustomDBGrid::WMSetFocus(TMessage& Message)
{
    InvalidateSelectedRow();
    TCustomGrid::WMSetFocus(Message);
}

void TXCustomDBGrid::WMKillFocus(TMessage& Message)
{
    InvalidateSelectedRow();
    TCustomGrid::WMKillFocus(Message);
}
