// The month calendar: its fixed layout, moving the date by keys, mouse and
// wheel, when it tells its owner, and how it looks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "controls/control_gallery.h"
#include "controls/x_calendar.h"
#include "controls/x_lunar.h"
#include "tests/support/ui_test_support.h"

namespace {
TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }
constexpr LPARAM kCtrl = 1 << 2; // bit of ssCtrl in a key message's shift state

struct CalendarTest : ::testing::Test {
    std::unique_ptr<TPanel> host = NewHostPanel(260, 320);
    TXCalendar* cal = nullptr;
    int changes = 0;
    void SetUp() override
    {
        cal = new TXCalendar(host.get());
        cal->SetParent(host.get());
        cal->SetBounds(4, 4, 50, 50);
        cal->OnChange = [this](TObject*) { ++changes; };
    }
    TPoint CentreOf(TDateTime d) const
    {
        const TRect r = cal->DayRect(d);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
};

TEST(CalendarDates, Routines)
{
    EXPECT_EQ(FirstDayOfMonth(D(2012, 2, 29) + 0.5), D(2012, 2, 1));
    EXPECT_EQ(LastDayOfMonth(D(2012, 2, 3)), D(2012, 2, 29));
    EXPECT_EQ(LastDayOfMonth(D(2013, 12, 3)), D(2013, 12, 31));
    EXPECT_EQ(WeekdayMondayFirst(D(2010, 2, 15)), 0) << "a Monday";
    EXPECT_EQ(WeekdayMondayFirst(D(2010, 2, 14)), 6) << "a Sunday";
    EXPECT_EQ(WeekdayMondayFirst(D(1899, 12, 30)), 5) << "the platform's day 0, a Saturday";
    EXPECT_EQ(DayOfTheYear(D(2012, 1, 1)), 1);
    EXPECT_EQ(DayOfTheYear(D(2012, 12, 31)), 366);
    EXPECT_EQ(IncMonth(D(2012, 1, 31), 1), D(2012, 2, 29));
    EXPECT_EQ(IncMonth(D(2012, 1, 15), -13), D(2010, 12, 15));
}

TEST(CalendarDates, Layout)
{
    const TXCalendarLayout l = CalendarLayout(200, 173);
    EXPECT_EQ(l.TitleBar, Rect(1, 1, 199, 21));
    EXPECT_EQ(l.Buttons[cbPrevYear], Rect(2, 3, 17, 18));
    EXPECT_EQ(l.Buttons[cbPrevMonth], Rect(17, 3, 32, 18));
    EXPECT_EQ(l.Buttons[cbNextMonth], Rect(168, 3, 183, 18));
    EXPECT_EQ(l.Buttons[cbNextYear], Rect(183, 3, 198, 18));
    EXPECT_EQ(l.TitleText, Rect(32, 1, 168, 21));
    EXPECT_EQ(l.WeekdayRow, Rect(1, 23, 199, 40));
    EXPECT_EQ(l.TodayLine, Rect(8, 155, 192, 172));
    EXPECT_EQ(l.InfoLine, Rect(8, 134, 192, 154));
    EXPECT_EQ(l.DayGrid.Top, 42);
    EXPECT_EQ(l.CellWidth, 28);
}

TEST_F(CalendarTest, SizeIsFixed)
{
    EXPECT_EQ(cal->ClientWidth(), 200);
    EXPECT_EQ(cal->ClientHeight(), 173);
    cal->SetBounds(0, 0, 500, 20);
    EXPECT_EQ(cal->Width(), 202) << "a single border adds a pixel on each side";
    EXPECT_EQ(cal->Height(), 175);
    cal->SetExtended(true);
    EXPECT_EQ(cal->ClientHeight(), 293);
    cal->SetBorderStyle(bsNone);
    EXPECT_EQ(cal->Width(), 200);
}

TEST_F(CalendarTest, ZeroDateAndGridBase)
{
    cal->SetDate(0);
    EXPECT_EQ(cal->Date(), D(2000, 1, 1));
    cal->SetDate(D(2010, 2, 14) + 0.25);
    EXPECT_EQ(cal->GridBase(), D(2010, 2, 1));
    EXPECT_EQ(cal->InfoText(), "庚寅年【虎】春节.初一");
    // 1 February 2010 is a Monday: the grid starts in the first column.
    EXPECT_EQ(cal->DayRect(D(2010, 2, 1)), Rect(1, 42, 29, 57));
    EXPECT_EQ(cal->DayRect(D(2010, 2, 14)), Rect(169, 57, 197, 72));
    cal->SetExtended(true);
    EXPECT_EQ(cal->GridBase(), D(2010, 1, 1)) << "extended: the month before";
}

TEST_F(CalendarTest, Keys)
{
    struct Case {
        const char* source;
        TDateTime from;
        unsigned short key;
        LPARAM shift;
        TDateTime to;
    } cases[] = {
        {"Ctrl+Page Down from 29 February 2012", D(2012, 2, 29), VK_NEXT, kCtrl, D(2013, 2, 28)},
        {"Page Up", D(2012, 3, 31), VK_PRIOR, 0, D(2012, 2, 29)},
        {"Shift+Page Up is a year too", D(2012, 3, 31), VK_PRIOR, 1, D(2011, 3, 31)},
        {"Left", D(2012, 3, 1), VK_LEFT, 0, D(2012, 2, 29)},
        {"Down", D(2012, 3, 28), VK_DOWN, 0, D(2012, 4, 4)},
        {"Up", D(2012, 3, 5), VK_UP, 0, D(2012, 2, 27)},
        {"Home: the grid base", D(2012, 3, 17), VK_HOME, 0, D(2012, 3, 1)},
        {"End: the month's last day", D(2012, 2, 3), VK_END, 0, D(2012, 2, 29)},
    };
    for (const auto& c : cases) {
        cal->SetDate(c.from + 0.5);
        cal->Perform(WM_KEYDOWN, c.key, c.shift);
        EXPECT_EQ(cal->Date(), c.to + 0.5) << c.source << ": the time of day stays";
    }
    EXPECT_EQ(changes, 0) << "moving never confirms";
    cal->Perform(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(changes, 1);
}

TEST_F(CalendarTest, MouseChoosesOnPressAndConfirmsOnRelease)
{
    cal->SetDate(D(2010, 9, 22) + 0.5);
    const std::string info = cal->InfoText();
    SimulateMousePress(cal, CentreOf(D(2010, 9, 9)));
    EXPECT_EQ(cal->Date(), D(2010, 9, 9) + 0.5);
    EXPECT_EQ(changes, 0);
    SimulateMouseRelease(cal, CentreOf(D(2010, 9, 9)));
    EXPECT_EQ(changes, 1);
    // Hovering shows the day under the mouse in the information line.
    SimulateMouseMove(cal, CentreOf(D(2010, 9, 23)), false);
    EXPECT_EQ(cal->InfoText(), LunarInfoText(D(2010, 9, 23)));
    EXPECT_NE(cal->InfoText(), info);
    // An empty cell before the month's first day is no day.
    TDateTime day;
    EXPECT_FALSE(cal->DateAtPos({5, 45}, day)) << "1 September 2010 is a Wednesday";
}

TEST_F(CalendarTest, NavigationButtonsAndWheel)
{
    cal->SetDate(D(2012, 2, 29));
    const TXCalendarLayout& l = cal->Layout();
    struct Case {
        int button;
        TDateTime expected;
    } cases[] = {{cbNextYear, D(2013, 2, 28)},
                 {cbPrevMonth, D(2013, 1, 28)},
                 {cbPrevYear, D(2012, 1, 28)},
                 {cbNextMonth, D(2012, 2, 28)}};
    for (const auto& c : cases) {
        const TRect& r = l.Buttons[static_cast<std::size_t>(c.button)];
        SimulateMousePress(cal, {r.Left + 7, r.Top + 7});
        EXPECT_EQ(cal->PressedButton(), c.button);
        EXPECT_EQ(cal->Date(), c.expected) << "button " << c.button << " moves at once";
        SimulateMouseRelease(cal, {r.Left + 7, r.Top + 7});
        EXPECT_EQ(cal->PressedButton(), -1);
    }
    EXPECT_EQ(changes, 0);
    cal->Perform(WM_MOUSEWHEEL, static_cast<WPARAM>(120 << 16));
    EXPECT_EQ(cal->Date(), D(2012, 1, 28)) << "away from the user: a month back";
    cal->Perform(WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<std::uint32_t>(-120) << 16));
    EXPECT_EQ(cal->Date(), D(2012, 2, 28));
}

TEST(CalendarPicture, MonthWithLunarLine)
{
    const QImage image = RenderGallerySample("XCalendar");
    ASSERT_FALSE(image.isNull());
    // The title bar in the flat-frame colour, a Sunday head in red, the
    // information line's text in green.
    const int m = 6 + 1; // gallery margin and border
    EXPECT_EQ(At(image, m + 100, m + 2), ColorToRGB(FlatFrameColor));
    bool red = false, green = false;
    for (int y = m + 23; y < m + 40; ++y)
        for (int x = m + 170; x < m + 199; ++x)
            red |= At(image, x, y) == ColorToRGB(TColor(255));
    for (int y = m + 134; y < m + 154; ++y)
        for (int x = m + 8; x < m + 192; ++x)
            green |= At(image, x, y) == ColorToRGB(TColor(0x008000));
    EXPECT_TRUE(red);
    EXPECT_TRUE(green);
}
} // namespace
