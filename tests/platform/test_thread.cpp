// The thread layer: suspended start, hand-over to the main thread with the
// handler's exception raised again in the thread, termination event after
// the work, self-freeing, main-thread waits that serve hand-overs, events.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/rtl/exception.h"
#include "platform/thread/event.h"
#include "platform/thread/thread.h"

namespace {

// A thread whose work is a function given by the test; the protected
// operations are reachable from it through the thread itself.
class TTestThread : public TThread {
public:
    using Body = std::function<void(TTestThread&)>;
    explicit TTestThread(Body body, std::atomic<bool>* destroyed = nullptr)
        : FBody(std::move(body)), FDestroyed(destroyed)
    {
    }
    ~TTestThread() override
    {
        if (FDestroyed)
            FDestroyed->store(true);
    }
    void Sync(const TThreadMethod& method) { Synchronize(method); }
    void Pause() { CheckPause(); }
    void Nap(int ms) { Sleep(ms); }

protected:
    void Execute() override { FBody(*this); }

private:
    Body FBody;
    std::atomic<bool>* FDestroyed;
};

TEST(ThreadTest, CreatedSuspendedAndStartedByResume)
{
    std::atomic<bool> ran{false};
    TTestThread thread([&](TTestThread&) { ran = true; });
    EXPECT_TRUE(thread.Suspended());
    EXPECT_FALSE(thread.Started());
    // Nothing runs before Resume: waiting is allowed to time out.
    EXPECT_FALSE(WaitUntil([&] { return ran.load(); }, 50));
    thread.Resume();
    thread.WaitFor();
    EXPECT_TRUE(ran.load());
    EXPECT_TRUE(thread.Finished());
    EXPECT_FALSE(thread.Suspended());
}

TEST(ThreadTest, HandOverRunsOnMainThreadWhileThreadWaits)
{
    ASSERT_TRUE(IsMainThread());
    std::vector<std::string> order;
    std::atomic<bool> onMain{false};
    TTestThread thread([&](TTestThread& self) {
        self.Sync([&] {
            onMain = IsMainThread();
            order.push_back("handler");
        });
        // The hand-over has returned: the handler is done.
        order.push_back("after");
    });
    thread.Resume();
    thread.WaitFor(); // serves the hand-over
    EXPECT_TRUE(onMain.load());
    EXPECT_EQ(order, (std::vector<std::string>{"handler", "after"}));
}

TEST(ThreadTest, HandlerExceptionRaisedAgainInThread)
{
    // Each row: what the handler raises, what the thread must catch.
    struct Row {
        const char* what;
        std::function<void()> raise;
        std::string expected;
    } rows[] = {
        {"Exception", [] { throw Exception("网络连接失败"); }, "Exception:网络连接失败"},
        {"std::runtime_error", [] { throw std::runtime_error("bad"); }, "runtime_error:bad"},
        {"int", [] { throw 7; }, "other"},
    };
    for (const Row& row : rows) {
        std::string caught;
        TTestThread thread([&](TTestThread& self) {
            try {
                self.Sync(row.raise);
                caught = "none";
            } catch (const Exception& e) {
                caught = "Exception:" + e.Message();
            } catch (const std::runtime_error& e) {
                caught = std::string("runtime_error:") + e.what();
            } catch (...) {
                caught = "other";
            }
        });
        thread.Resume();
        thread.WaitFor();
        EXPECT_EQ(caught, row.expected) << row.what;
    }
}

TEST(ThreadTest, TerminationEventOnMainThreadAfterWorkThenSelfFree)
{
    std::vector<std::string> order;
    std::atomic<bool> destroyed{false};
    std::atomic<bool> terminateOnMain{false};
    auto* thread = new TTestThread(
        [&](TTestThread& self) {
            self.Sync([&] { order.push_back("work"); });
            // Clean-up at the end of the work comes before the termination event.
            self.Sync([&] { order.push_back("cleanup"); });
        },
        &destroyed);
    thread->SetFreeOnTerminate(true);
    thread->OnTerminate = [&](TThread*) {
        terminateOnMain = IsMainThread();
        order.push_back("terminate");
    };
    thread->Resume();
    ASSERT_TRUE(WaitUntil([&] { return destroyed.load(); }, 10000));
    EXPECT_TRUE(terminateOnMain.load());
    EXPECT_EQ(order, (std::vector<std::string>{"work", "cleanup", "terminate"}));
}

TEST(ThreadTest, ClearedTerminationHandlerIsNotCalled)
{
    // The handler is cleared while the thread is still working: the
    // termination hand-over then finds nothing to call.
    std::atomic<bool> called{false};
    TEvent release(true, false);
    TTestThread thread([&](TTestThread&) { release.WaitFor(INFINITE); });
    thread.OnTerminate = [&](TThread*) { called = true; };
    thread.Resume();
    thread.OnTerminate = nullptr;
    release.SetEvent();
    thread.WaitFor();
    EXPECT_FALSE(called.load());
}

TEST(ThreadTest, TerminateSetsFlagAndWakesSleep)
{
    std::atomic<bool> sawTerminated{false};
    TTestThread thread([&](TTestThread& self) {
        // A day-long sleep ends as soon as the thread is terminated.
        while (!self.Terminated())
            self.Nap(24 * 60 * 60 * 1000);
        sawTerminated = true;
    });
    thread.Resume();
    thread.Terminate();
    EXPECT_TRUE(thread.Terminated());
    thread.WaitFor();
    EXPECT_TRUE(sawTerminated.load());
}

TEST(ThreadTest, SuspendPausesAtNextPausePointUntilResumed)
{
    std::atomic<int> progress{0};
    TEvent atPausePoint(true, false);
    TTestThread second([&](TTestThread& self) {
        atPausePoint.WaitFor(INFINITE);
        self.Pause();
        progress = 1;
    });
    second.Resume();
    second.Suspend();
    EXPECT_TRUE(second.Suspended());
    atPausePoint.SetEvent();
    EXPECT_FALSE(WaitUntil([&] { return progress.load() == 1; }, 100)); // held at the pause point
    second.Resume();
    second.WaitFor();
    EXPECT_EQ(progress.load(), 1);
}

TEST(ThreadTest, WakeupHookCalledForEachQueuedHandOver)
{
    std::atomic<int> wakeups{0};
    SetSynchronizeWakeup([&] { ++wakeups; });
    TTestThread thread([&](TTestThread& self) {
        for (int i = 0; i < 3; ++i)
            self.Sync([] {});
    });
    thread.Resume();
    // Serve through the main loop's own call.
    while (!thread.Finished())
        CheckSynchronize(10);
    thread.WaitFor();
    SetSynchronizeWakeup(nullptr);
    EXPECT_EQ(wakeups.load(), 3);
}

TEST(ThreadTest, CheckSynchronizeOnlyOnMainThread)
{
    std::string message;
    TTestThread thread([&](TTestThread&) {
        try {
            CheckSynchronize();
        } catch (const EThread& e) {
            message = e.Message();
        }
    });
    thread.Resume();
    thread.WaitFor();
    EXPECT_FALSE(message.empty());
    EXPECT_FALSE(CheckSynchronize()); // nothing pending on the main thread
}

TEST(ThreadTest, SynchronizeOnMainThreadRunsAtOnce)
{
    bool ran = false;
    Synchronize([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(ThreadTest, HandOversFromManyThreadsAllServedByOneWait)
{
    constexpr int threads = 8, calls = 50;
    int total = 0; // only the main thread touches it
    std::vector<std::unique_ptr<TTestThread>> list;
    for (int t = 0; t < threads; ++t)
        list.push_back(std::make_unique<TTestThread>([&](TTestThread& self) {
            for (int i = 0; i < calls; ++i)
                self.Sync([&] { ++total; });
        }));
    for (auto& thread : list)
        thread->Resume();
    for (auto& thread : list)
        thread->WaitFor();
    EXPECT_EQ(total, threads * calls);
}

TEST(ThreadTest, PostedHandOversRunLaterInOrderWithoutTheThreadWaiting)
{
    std::vector<int> order;
    std::thread::id ranOn;
    std::thread poster([&] {
        Queue([&] { order.push_back(1); });
        Queue([&] {
            order.push_back(2);
            ranOn = std::this_thread::get_id();
        });
    });
    poster.join(); // it ended before anything was served
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(CheckSynchronize());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(ranOn, std::this_thread::get_id());

    // An error of a posted call reaches the code that serves it.
    std::thread failing([] { Queue([] { throw Exception("posted failure"); }); });
    failing.join();
    EXPECT_THROW(CheckSynchronize(), Exception);
    EXPECT_FALSE(CheckSynchronize()) << "served once";
}

TEST(EventTest, SetResetAndTimedWait)
{
    // Each row: manual reset, initial state, then the results of two waits.
    struct Row {
        bool manual, initial;
        TWaitResult first, second;
        const char* why;
    } rows[] = {
        {true, true, TWaitResult::wrSignaled, TWaitResult::wrSignaled, "manual event stays set"},
        {false, true, TWaitResult::wrSignaled, TWaitResult::wrTimeout, "automatic event lets one wait through"},
        {true, false, TWaitResult::wrTimeout, TWaitResult::wrTimeout, "not set: both waits time out"},
    };
    for (const Row& row : rows) {
        TEvent event(row.manual, row.initial);
        EXPECT_EQ(event.WaitFor(20), row.first) << row.why;
        EXPECT_EQ(event.WaitFor(20), row.second) << row.why;
    }
    TEvent event(true, true);
    event.ResetEvent();
    EXPECT_EQ(event.WaitFor(0), TWaitResult::wrTimeout);
    event.SetEvent();
    EXPECT_EQ(event.WaitFor(0), TWaitResult::wrSignaled);
}

TEST(EventTest, SetFromAnotherThreadWakesWait)
{
    TEvent event(true, false);
    TTestThread thread([&](TTestThread&) { event.SetEvent(); });
    thread.Resume();
    EXPECT_EQ(event.WaitFor(INFINITE), TWaitResult::wrSignaled);
    thread.WaitFor();
}

TEST(EventTest, MainThreadWaitServesHandOvers)
{
    // The thread sets the event only after its hand-over has been served,
    // so a main-thread wait that did not serve would never return.
    TEvent event(true, false);
    bool served = false;
    TTestThread thread([&](TTestThread& self) {
        self.Sync([&] { served = true; });
        event.SetEvent();
    });
    thread.Resume();
    EXPECT_EQ(event.WaitFor(INFINITE), TWaitResult::wrSignaled);
    EXPECT_TRUE(served);
    thread.WaitFor();
}

} // namespace
