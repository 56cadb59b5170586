#pragma once
// A self-drawn month calendar with a Chinese information line (lunar date,
// stem-branch year, solar term) for the day under the mouse or the chosen
// day. Its size is fixed: 200 x 173 client pixels, 200 x 293 extended.
#include <array>
#include <string>

#include "controls/x_graph_util.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/bitmap.h"

// Date routines of the calendar (whole days; the time of day is dropped).
TDateTime FirstDayOfMonth(TDateTime D);
TDateTime LastDayOfMonth(TDateTime D);
// Monday 0 to Sunday 6.
int WeekdayMondayFirst(TDateTime D);
// 1 for 1 January.
int DayOfTheYear(TDateTime D);
// D moved by whole months, the day kept or cut to the month's last day.
TDateTime IncMonth(TDateTime D, int Months);

enum TXCalendarButton { cbPrevYear = 0, cbPrevMonth = 1, cbNextMonth = 2, cbNextYear = 3 };

// The calendar's areas for a client size (client coordinates).
struct TXCalendarLayout {
    TRect TitleBar, TitleText, WeekdayRow, TodayLine, InfoLine, DayGrid;
    std::array<TRect, 4> Buttons; // in TXCalendarButton order
    int CellWidth = 0;
    static constexpr int CellHeight = 15;
};
TXCalendarLayout CalendarLayout(int Width, int Height);

class TXCalendar : public TCustomControl {
    PUBLISHED_CLASS(TXCalendar, TCustomControl)
public:
    explicit TXCalendar(TComponent* AOwner);
    ~TXCalendar() override;

    TDateTime Date() const { return FDate; }
    void SetDate(TDateTime value);
    bool Extended() const { return FExtended; }
    void SetExtended(bool value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    // Fired when the user confirms a day: Enter, or releasing the mouse on it.
    TNotifyEvent OnChange;

    TDateTime GridBase() const { return FGridBase; }
    const std::string& InfoText() const { return FInfoText; }
    const TXCalendarLayout& Layout() const { return FLayout; }
    // The cell of a date (client coordinates) and the date shown in a cell
    // under a point (false on an empty cell or outside the grid).
    TRect DayRect(TDateTime D) const;
    bool DateAtPos(TPoint p, TDateTime& D) const;
    // The navigation button under a point, -1 for none.
    int ButtonAtPos(TPoint p) const;
    int PressedButton() const { return FPressedButton; }

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void WMNCPaint(TMessage& Message) override;
    void WMEraseBkgnd(TMessage& Message) override { Message.Result = 1; }
    void WMMouseWheel(TMessage& Message) override;
    void WMSetFocus(TMessage& Message) override;
    void WMKillFocus(TMessage& Message) override;
    void CMHintShow(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(unsigned short& Key, TShiftState Shift) override;
    void Paint() override;

private:
    int Rows() const { return FExtended ? 14 : 6; }
    int BorderWidth() const { return FBorderStyle == bsSingle ? 1 : 0; }
    void ApplySize();
    TDateTime BaseFor(TDateTime D) const;
    bool DayShown(TDateTime D) const;
    void ChooseDay(TDateTime Day);
    void MoveBy(int Months) { SetDate(IncMonth(FDate, Months)); }
    void DoChange()
    {
        if (OnChange)
            OnChange(this);
    }
    void SetInfoText(const std::string& text);
    void DrawAll(TCanvas& c);
    void DrawDay(TCanvas& c, TDateTime D);

    std::string FInfoText;
    TBitmap FBuffer;
    TDateTime FDate = 0;
    TDateTime FGridBase = 0;
    bool FExtended = false;
    bool FButtonDown = false;
    int FPressedButton = -1;
    TXCalendarLayout FLayout;
    TBorderStyle FBorderStyle = bsSingle;
};
