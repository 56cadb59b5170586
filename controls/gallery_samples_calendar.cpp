// Gallery samples of the month calendar.
#include "controls/control_gallery.h"
#include "controls/gallery_sample.h"
#include "controls/x_calendar.h"

using gallery::Make;
using gallery::Sample;

void AddCalendarSamples(std::vector<Sample>& s)
{
    s.push_back({"XCalendar", {202, 175}, [](TWinControl* h) {
                     auto* c = Make<TXCalendar>(h, 202, 175);
                     c->SetDate(EncodeDate(2010, 2, 14));
                     return c;
                 }});
    s.push_back({"XCalendar-solar-term", {202, 175}, [](TWinControl* h) {
                     auto* c = Make<TXCalendar>(h, 202, 175);
                     c->SetDate(EncodeDate(2010, 1, 20));
                     const TRect r = c->DayRect(EncodeDate(2010, 1, 5));
                     SimulateMouseMove(c, {r.Left + 20, r.Top + 7}, false);
                     return c;
                 }});
    s.push_back({"XCalendar-extended", {202, 295}, [](TWinControl* h) {
                     auto* c = Make<TXCalendar>(h, 202, 295);
                     c->SetExtended(true);
                     c->SetDate(EncodeDate(2023, 3, 22));
                     return c;
                 }});
}
