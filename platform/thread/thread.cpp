#include "platform/thread/thread.h"

#include <deque>
#include <memory>

#include "platform/rtl/exception.h"

namespace {

struct THandOver {
    const TThreadMethod* Method = nullptr;
    // A posted hand-over owns its method and is freed once served.
    std::unique_ptr<TThreadMethod> Posted;
    std::exception_ptr Error;
    bool Done = false;
    // Its own signal: with many threads handing over at once, one shared
    // signal would wake them all for every hand-over served.
    std::condition_variable Served;
};

// One queue of hand-overs for the process. Never destroyed: a thread that
// is still blocked in a hand-over at exit must not find it gone.
struct TSyncState {
    std::mutex Lock;
    std::condition_variable Changed;
    std::deque<THandOver*> Queue;
    std::uint64_t Generation = 0;
    std::mutex WakeupLock;
    std::function<void()> Wakeup;
};

TSyncState& State()
{
    static TSyncState* state = new TSyncState;
    return *state;
}

// Static initialisation runs on the thread that starts the program.
const std::thread::id MainThreadId = std::this_thread::get_id();

// Serves every queued hand-over; the lock is held on entry and on return.
bool ServeQueue(std::unique_lock<std::mutex>& lock)
{
    TSyncState& s = State();
    bool served = false;
    while (!s.Queue.empty()) {
        THandOver* handOver = s.Queue.front();
        s.Queue.pop_front();
        lock.unlock();
        if (handOver->Posted) {
            // Nobody waits for it: an error goes to the caller that serves
            // the queue (the main loop's guarded entry).
            std::unique_ptr<THandOver> owned(handOver);
            std::exception_ptr error;
            try {
                (*owned->Method)();
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            ++s.Generation;
            s.Changed.notify_all();
            served = true;
            if (error)
                std::rethrow_exception(error);
            continue;
        }
        try {
            (*handOver->Method)();
        } catch (...) {
            handOver->Error = std::current_exception();
        }
        lock.lock();
        handOver->Done = true;
        handOver->Served.notify_one();
        ++s.Generation;
        s.Changed.notify_all();
        served = true;
    }
    return served;
}

// Queues a hand-over and tells the main loop.
void Enqueue(THandOver* HandOver)
{
    TSyncState& s = State();
    {
        std::lock_guard<std::mutex> lock(s.Lock);
        s.Queue.push_back(HandOver);
        ++s.Generation;
    }
    s.Changed.notify_all();
    std::function<void()> wakeup;
    {
        std::lock_guard<std::mutex> lock(s.WakeupLock);
        wakeup = s.Wakeup;
    }
    if (wakeup)
        wakeup();
}

} // namespace

bool IsMainThread() { return std::this_thread::get_id() == MainThreadId; }

void Synchronize(const TThreadMethod& Method)
{
    if (IsMainThread()) {
        Method();
        return;
    }
    TSyncState& s = State();
    THandOver handOver;
    handOver.Method = &Method;
    Enqueue(&handOver);
    {
        std::unique_lock<std::mutex> lock(s.Lock);
        handOver.Served.wait(lock, [&] { return handOver.Done; });
    }
    if (handOver.Error)
        std::rethrow_exception(handOver.Error);
}

void Queue(TThreadMethod Method)
{
    if (IsMainThread()) {
        Method();
        return;
    }
    auto handOver = std::make_unique<THandOver>();
    handOver->Posted = std::make_unique<TThreadMethod>(std::move(Method));
    handOver->Method = handOver->Posted.get();
    Enqueue(handOver.release());
}

bool CheckSynchronize(int TimeoutMs)
{
    if (!IsMainThread())
        throw EThread("CheckSynchronize called from a thread that is not the main thread");
    TSyncState& s = State();
    std::unique_lock<std::mutex> lock(s.Lock);
    if (TimeoutMs > 0 && s.Queue.empty())
        s.Changed.wait_for(lock, std::chrono::milliseconds(TimeoutMs), [&] { return !s.Queue.empty(); });
    return ServeQueue(lock);
}

void SetSynchronizeWakeup(std::function<void()> Wakeup)
{
    TSyncState& s = State();
    std::lock_guard<std::mutex> lock(s.WakeupLock);
    s.Wakeup = std::move(Wakeup);
}

bool WaitUntil(const std::function<bool()>& Done, int TimeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const bool main = IsMainThread();
    const auto deadline =
        TimeoutMs < 0 ? Clock::time_point::max() : Clock::now() + std::chrono::milliseconds(TimeoutMs);
    TSyncState& s = State();
    std::unique_lock<std::mutex> lock(s.Lock);
    for (;;) {
        if (main)
            ServeQueue(lock);
        const std::uint64_t generation = s.Generation;
        lock.unlock();
        const bool done = Done();
        lock.lock();
        if (done)
            return true;
        const auto now = Clock::now();
        if (now >= deadline)
            return false;
        const auto until = std::min(deadline, now + std::chrono::milliseconds(50));
        s.Changed.wait_until(lock, until, [&] { return s.Generation != generation || (main && !s.Queue.empty()); });
    }
}

void NotifyWaiters()
{
    TSyncState& s = State();
    {
        std::lock_guard<std::mutex> lock(s.Lock);
        ++s.Generation;
    }
    s.Changed.notify_all();
}

TThread::TThread() = default;

TThread::~TThread()
{
    const bool own = FThread.joinable() && FThread.get_id() == std::this_thread::get_id();
    if (FStarted.load() && !FFinished.load() && !own) {
        Terminate();
        Resume();
        WaitFor();
    }
    if (FThread.joinable()) {
        if (own)
            FThread.detach();
        else
            FThread.join();
    }
}

void TThread::Resume()
{
    std::lock_guard<std::mutex> lock(FLock);
    FSuspended.store(false);
    if (!FStarted.load()) {
        FStarted.store(true);
        FThread = std::thread(&TThread::ThreadProc, this);
    } else {
        FWake.notify_all();
    }
}

void TThread::Suspend()
{
    std::lock_guard<std::mutex> lock(FLock);
    FSuspended.store(true);
}

void TThread::Terminate()
{
    {
        std::lock_guard<std::mutex> lock(FLock);
        FTerminated.store(true);
    }
    FWake.notify_all();
}

void TThread::WaitFor()
{
    if (FThread.joinable() && FThread.get_id() == std::this_thread::get_id())
        throw EThread("A thread cannot wait for itself");
    if (!FStarted.load())
        return;
    WaitUntil([this] { return FFinished.load(); });
    if (FThread.joinable())
        FThread.join();
}

void TThread::DoTerminate()
{
    // A thread that frees itself always passes through this hand-over, so
    // the main thread can clear its handlers and terminate it in one go
    // without the object vanishing in between.
    if (OnTerminate || FFreeOnTerminate.load())
        Synchronize([this] { OnTerminate(this); });
}

void TThread::Synchronize(const TThreadMethod& Method)
{
    if (!IsMainThread())
        CheckPause();
    ::Synchronize(Method);
}

void TThread::CheckPause()
{
    std::unique_lock<std::mutex> lock(FLock);
    FWake.wait(lock, [this] { return !FSuspended.load(); });
}

void TThread::Sleep(int Milliseconds)
{
    {
        std::unique_lock<std::mutex> lock(FLock);
        FWake.wait_for(lock, std::chrono::milliseconds(Milliseconds), [this] { return FTerminated.load(); });
    }
    CheckPause();
}

void TThread::ThreadProc()
{
    {
        // Resume holds the lock until FThread is assigned.
        std::lock_guard<std::mutex> lock(FLock);
    }
    try {
        Execute();
    } catch (...) {
        FFatalException = std::current_exception();
    }
    try {
        DoTerminate();
    } catch (...) {
        // A failing termination handler has no one left to tell.
    }
    if (FFreeOnTerminate.load()) {
        FThread.detach();
        FFinished.store(true);
        delete this;
        NotifyWaiters();
        return;
    }
    FFinished.store(true);
    NotifyWaiters();
}
