// The automatic download timer thread: a tick at once, then one per
// interval after the previous handler; a prompt stop, also while a tick's
// hand-over is waiting for the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "core/auto_plu_download_thread.h"
#include "platform/thread/thread.h"

namespace {

using Clock = std::chrono::steady_clock;

TEST(AutoPluDownloadThreadTest, FiresAtOnceThenEveryIntervalAfterTheHandler)
{
    constexpr int interval = 60, handlerMs = 90; // a handler longer than the interval
    TAutoPluDownloadThread timer(interval);
    EXPECT_TRUE(timer.Suspended());
    EXPECT_FALSE(timer.FreeOnTerminate());
    struct Tick {
        Clock::time_point begin, end;
    };
    std::vector<Tick> ticks;
    bool onMain = true;
    timer.OnTimer = [&](TThread* sender) {
        onMain = onMain && IsMainThread() && sender == &timer;
        Tick tick{Clock::now(), {}};
        if (ticks.size() == 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(handlerMs));
        tick.end = Clock::now();
        ticks.push_back(tick);
    };
    const auto resumed = Clock::now();
    timer.Resume();
    ASSERT_TRUE(WaitUntil([&] { return ticks.size() >= 4; }, 30000));
    timer.Stop();
    timer.WaitFor();
    EXPECT_TRUE(onMain);
    // The first tick does not wait for an interval; it comes before the
    // second, which waits a full interval after the first handler.
    EXPECT_LT(ticks[0].begin - resumed, ticks[1].begin - resumed);
    for (std::size_t i = 1; i < ticks.size(); ++i)
        EXPECT_GE(ticks[i].begin - ticks[i - 1].end, std::chrono::milliseconds(interval)) << "tick " << i;
}

TEST(AutoPluDownloadThreadTest, StopDuringADayLongWaitEndsWithoutAnotherTick)
{
    TAutoPluDownloadThread timer(24u * 60 * 60 * 1000);
    std::atomic<int> ticks{0};
    timer.OnTimer = [&](TThread*) { ++ticks; };
    timer.Resume();
    ASSERT_TRUE(WaitUntil([&] { return ticks.load() == 1; }, 30000)); // the tick at once
    timer.Stop();
    timer.WaitFor(); // ends within moments, not after the day
    EXPECT_TRUE(timer.Finished());
    EXPECT_EQ(ticks.load(), 1);
}

TEST(AutoPluDownloadThreadTest, StopWhileATickWaitsForTheMainThread)
{
    // The tick's hand-over is queued while the main thread is busy; Stop and
    // the wait serve it without calling the cleared handler, and nothing
    // deadlocks.
    std::atomic<bool> pending{false};
    SetSynchronizeWakeup([&] { pending = true; });
    int ticks = 0;
    {
        TAutoPluDownloadThread timer(50);
        timer.OnTimer = [&](TThread*) { ++ticks; };
        timer.Resume();
        while (!pending.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // not serving
        timer.Stop();
        timer.WaitFor();
        EXPECT_TRUE(timer.Finished());
    }
    SetSynchronizeWakeup(nullptr);
    EXPECT_EQ(ticks, 0);
}

TEST(AutoPluDownloadThreadTest, DestroyedWhileRunningStopsFirst)
{
    std::atomic<int> ticks{0};
    {
        TAutoPluDownloadThread timer(24u * 60 * 60 * 1000);
        timer.OnTimer = [&](TThread*) { ++ticks; };
        timer.Resume();
        ASSERT_TRUE(WaitUntil([&] { return ticks.load() == 1; }, 30000));
    }
    EXPECT_EQ(ticks.load(), 1);
}

} // namespace
