#include "grid/x_grid_data_link.h"

#include "grid/x_db_grid.h"

void TXGridDataLink::ActiveChanged() { FGrid.LinkActive(Active()); }

void TXGridDataLink::DataSetChanged()
{
    FGrid.UpdateRowCount();
    FGrid.UpdateScrollBar();
    FGrid.UpdateActive();
    FGrid.Invalidate();
}

void TXGridDataLink::DataSetScrolled(int Distance) { FGrid.Scroll(Distance); }

void TXGridDataLink::LayoutChanged() { FGrid.LayoutChanged(); }

void TXGridDataLink::RecordChanged(TField* /*Field*/) { FGrid.Invalidate(); }
