// The data grid's right-button menus: a column's own menu over its cells,
// else the grid's; and letting go of menus that are freed.
#include "grid/x_db_grid.h"
#include "platform/ui/menus.h"

void TXCustomDBGrid::WMRButtonUp(TMessage& Message)
{
    const TPoint p = TWMMouse(Message).Pos();
    const TGridCoord cell = MouseCoord(p.X, p.Y);
    const int column = cell.X - FIndicatorOffset;
    const bool overData = cell.X >= FIndicatorOffset && cell.Y - FTitleOffset >= 0 && column < FColumns->Count();
    TPopupMenu* menu = overData ? FColumns->Items(column)->PopupMenu() : nullptr;
    if (menu && menu->AutoPopup()) {
        // Whatever the mouse was doing ends here.
        FGridState = gsNormal;
        SetMouseCapture(false);
        DoPopupMenu(menu, p);
        Message.Result = 1;
        return;
    }
    TCustomGrid::WMRButtonUp(Message);
}

void TXCustomDBGrid::Notification(TComponent* AComponent, TOperation Operation)
{
    TCustomGrid::Notification(AComponent, Operation);
    if (Operation != opRemove || !FColumns)
        return;
    for (int i = 0; i < FColumns->Count(); ++i)
        if (FColumns->Items(i)->PopupMenu() == AComponent)
            FColumns->Items(i)->SetPopupMenu(nullptr);
}
