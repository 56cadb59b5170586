// A control's numbered timers: ticks arrive as WM_TIMER with the number,
// setting a running timer restarts it, killing one stops only that one,
// and none outlives its owner.
#include <gtest/gtest.h>

#include <QApplication>

#include <vector>

#include "platform/ui/window_timers.h"
#include "tests/support/ui_test_support.h"

namespace {

class TimerProbe : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    std::vector<unsigned> ticks;

protected:
    void Dispatch(TMessage& Message) override
    {
        if (Message.Msg == WM_TIMER)
            ticks.push_back(TWMTimer(Message).TimerID());
        else
            TCustomControl::Dispatch(Message);
    }
};

TEST(UiWindowTimers, TicksCarryTheirNumberAndEachTimerRunsOnItsOwn)
{
    EnsureApplication();
    TimerProbe probe(nullptr);
    {
        TWindowTimers timers(probe);
        timers.SetTimer(1, 0);
        timers.SetTimer(2, 60000);
        EXPECT_EQ(timers.Interval(2), 60000);
        timers.SetTimer(2, 30000);
        EXPECT_EQ(timers.Interval(2), 30000) << "setting it again restarts it";
        QApplication::processEvents();
        EXPECT_EQ(probe.ticks, std::vector<unsigned>{1});
        timers.KillTimer(1);
        EXPECT_FALSE(timers.Running(1));
        EXPECT_TRUE(timers.Running(2));
        EXPECT_EQ(timers.Interval(1), -1);
        timers.KillTimer(7); // never set: nothing happens
        timers.SetTimer(3, 0);
    }
    QApplication::processEvents();
    EXPECT_EQ(probe.ticks, std::vector<unsigned>{1}) << "the timers went with their owner";
}

} // namespace
