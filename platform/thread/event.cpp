#include "platform/thread/event.h"

#include <chrono>

#include "platform/thread/thread.h"

TEvent::TEvent(bool ManualReset, bool InitialState) : FManualReset(ManualReset), FSignaled(InitialState) {}

void TEvent::SetEvent()
{
    {
        std::lock_guard<std::mutex> lock(FLock);
        FSignaled = true;
    }
    FChanged.notify_all();
    NotifyWaiters();
}

void TEvent::ResetEvent()
{
    std::lock_guard<std::mutex> lock(FLock);
    FSignaled = false;
}

bool TEvent::TakeSignal()
{
    std::lock_guard<std::mutex> lock(FLock);
    if (!FSignaled)
        return false;
    if (!FManualReset)
        FSignaled = false;
    return true;
}

TWaitResult TEvent::WaitFor(std::uint32_t TimeoutMs)
{
    if (IsMainThread()) {
        const int timeout =
            TimeoutMs == INFINITE ? -1 : static_cast<int>(std::min<std::uint32_t>(TimeoutMs, 0x7FFFFFFF));
        return WaitUntil([this] { return TakeSignal(); }, timeout) ? TWaitResult::wrSignaled : TWaitResult::wrTimeout;
    }
    std::unique_lock<std::mutex> lock(FLock);
    auto ready = [this] { return FSignaled; };
    if (TimeoutMs == INFINITE)
        FChanged.wait(lock, ready);
    else if (!FChanged.wait_for(lock, std::chrono::milliseconds(TimeoutMs), ready))
        return TWaitResult::wrTimeout;
    if (!FManualReset)
        FSignaled = false;
    return TWaitResult::wrSignaled;
}
