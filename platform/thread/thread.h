#pragma once
// Threads in the platform's manner: created suspended, started by Resume,
// asked to stop by Terminate, freeing themselves at the end when told to,
// with the termination event run on the main thread after the work.
//
// The main thread is the thread that started the program. Synchronize hands
// a call over to it and blocks until it has run there; the main thread
// serves those calls in CheckSynchronize, which the main loop calls when the
// wake-up hook tells it that a call is waiting, and in every wait of this
// layer made on the main thread, so a main thread that waits for a thread
// never deadlocks against that thread's hand-over.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/rtl/exception.h"
#include "platform/thread/handler_slot.h"

class EThread : public Exception {
public:
    using Exception::Exception;
};

class TThread;
using TThreadMethod = std::function<void()>;
using TThreadNotifyEvent = std::function<void(TThread* Sender)>;

bool IsMainThread();
// Runs Method on the main thread and waits for it; an exception raised there
// is raised again here. Called on the main thread, Method runs at once.
void Synchronize(const TThreadMethod& Method);
// Hands Method over to the main thread without waiting for it; it runs
// when the main thread next serves the hand-overs (at once when called
// there). An error it raises reaches the code serving them.
void Queue(TThreadMethod Method);
// Serves the hand-overs waiting now; with a timeout waits up to that long for
// the first one. True when at least one was served. Main thread only.
bool CheckSynchronize(int TimeoutMs = 0);
// Called (on the handing thread, no lock held) whenever a hand-over is
// queued, so the main loop can schedule a CheckSynchronize. Empty: none.
void SetSynchronizeWakeup(std::function<void()> Wakeup);

// Waits until Done() holds or the timeout passes (negative: no limit); on the
// main thread the hand-overs are served meanwhile. Done is checked whenever
// something this layer knows of changes (a thread ended, an event was set, a
// hand-over was served) and at least every 50 ms. True when Done() held.
bool WaitUntil(const std::function<bool()>& Done, int TimeoutMs = -1);
// Wakes every WaitUntil to check its condition again.
void NotifyWaiters();

class TThread {
public:
    // Always created suspended: the work starts with the first Resume.
    TThread();
    // A thread still running is terminated and waited for here, but by then
    // the derived parts are gone: owners of threads that do not free
    // themselves Terminate and WaitFor them before deleting them.
    virtual ~TThread();
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;

    // Starts a thread created suspended, or lets a paused one go on.
    void Resume();
    // Pausing is cooperative: the thread stops at its next pause point (a
    // hand-over, a Sleep or CheckPause) until it is resumed.
    void Suspend();
    bool Suspended() const { return FSuspended.load(); }
    void Terminate();
    bool Terminated() const { return FTerminated.load(); }
    // Resumed at least once.
    bool Started() const { return FStarted.load(); }
    bool Finished() const { return FFinished.load(); }

    bool FreeOnTerminate() const { return FFreeOnTerminate.load(); }
    void SetFreeOnTerminate(bool Value) { FFreeOnTerminate.store(Value); }

    // Waits for the end of a thread that does not free itself; serves the
    // hand-overs when called on the main thread.
    void WaitFor();

    // Work that failed with an exception leaves it here.
    std::exception_ptr FatalException() const { return FFatalException; }

    // Runs on the main thread after Execute has returned, while the thread
    // waits; the thread frees itself afterwards when FreeOnTerminate is set
    // (and only after this hand-over, even with no handler: a self-freeing
    // thread can only disappear while the main thread serves hand-overs).
    THandlerSlot<TThreadNotifyEvent> OnTerminate;

protected:
    virtual void Execute() = 0;
    // Fires OnTerminate through the hand-over.
    virtual void DoTerminate();
    void Synchronize(const TThreadMethod& Method);
    // Waits while the thread is paused.
    void CheckPause();
    // Sleeps, but wakes as soon as the thread is terminated; honours a pause.
    void Sleep(int Milliseconds);

private:
    void ThreadProc();

    std::thread FThread;
    std::atomic<bool> FStarted{false};
    std::atomic<bool> FSuspended{true};
    std::atomic<bool> FTerminated{false};
    std::atomic<bool> FFinished{false};
    std::atomic<bool> FFreeOnTerminate{false};
    std::exception_ptr FFatalException;
    std::mutex FLock;
    std::condition_variable FWake;
};
