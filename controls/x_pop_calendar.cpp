#include "controls/x_pop_calendar.h"

#include <cmath>

#include "controls/x_panels.h"
#include "platform/rtl/published.h"

const TClassInfo& TXPopCalendar::StaticClassInfo()
{
    static const TClassInfo info{TPublished<TXPopCalendar>()};
    return info;
}

TXPopCalendar::TXPopCalendar(TComponent* AOwner) : TXPopWnd(AOwner)
{
    FCalendar = new TXCalendar(this);
    FCalendar->SetExtended(true);
    FCalendar->SetBorderStyle(bsNone);
    FCalendar->SetParentColor(true);
    FCalendar->SetParent(Panel());
    FCalendar->SetBounds(1, 1, 0, 0);
    FCalendar->OnChange = [this](TObject*) { AcceptPopup(); };
}

bool TXPopCalendar::Execute(TControl* Control)
{
    FCalendar->SetDate(FDate);
    Popup(Control, FCalendar->Width() + 1, FCalendar->Height());
    if (!ShowAndWait())
        return false;
    FDate = std::floor(FCalendar->Date()) + (FDate - std::floor(FDate));
    return true;
}

bool ExecutePopCalendar(TControl* Control, TDateTime& Date)
{
    TXPopCalendar pop(nullptr);
    pop.SetDate(Date);
    if (!pop.Execute(Control))
        return false;
    Date = pop.Date();
    return true;
}
