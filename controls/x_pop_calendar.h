#pragma once
// The month calendar as a drop-down under a date edit: Execute opens it
// under the edit and returns whether the user picked a day.
#include "controls/x_calendar.h"
#include "controls/x_pop_wnd.h"

class TXPopCalendar : public TXPopWnd {
    PUBLISHED_CLASS(TXPopCalendar, TXPopWnd)
public:
    explicit TXPopCalendar(TComponent* AOwner);

    // The date shown on opening; after an accepted Execute, the picked day
    // with the time of day the date had before.
    TDateTime Date() const { return FDate; }
    void SetDate(TDateTime value) { FDate = value; }
    TXCalendar* Calendar() const { return FCalendar; }

    // Opens under Control and waits until the pop-up closes; true when a
    // day was confirmed (Enter, or a click on a day).
    bool Execute(TControl* Control);

private:
    TXCalendar* FCalendar = nullptr;
    TDateTime FDate = 0;
};

// Opens a drop-down calendar under Control on Date; true (with Date the
// picked day, its time of day kept) when the user picked one.
bool ExecutePopCalendar(TControl* Control, TDateTime& Date);
