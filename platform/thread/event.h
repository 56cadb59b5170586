#pragma once
// The platform's simple event: signalled or not, set and reset, and a wait
// with a timeout. A manual-reset event stays signalled until it is reset; an
// automatic one lets one wait through and resets itself. A wait on the main
// thread serves the thread hand-overs meanwhile.
#include <condition_variable>
#include <cstdint>
#include <mutex>

enum class TWaitResult { wrSignaled, wrTimeout, wrAbandoned, wrError };

// Waits without a limit.
constexpr std::uint32_t INFINITE = 0xFFFFFFFFu;

class TEvent {
public:
    explicit TEvent(bool ManualReset = true, bool InitialState = false);
    TEvent(const TEvent&) = delete;
    TEvent& operator=(const TEvent&) = delete;

    void SetEvent();
    void ResetEvent();
    TWaitResult WaitFor(std::uint32_t TimeoutMs);

private:
    bool TakeSignal();

    const bool FManualReset;
    bool FSignaled;
    std::mutex FLock;
    std::condition_variable FChanged;
};

// A manual-reset event, not signalled at first.
class TSimpleEvent : public TEvent {
public:
    TSimpleEvent() : TEvent(true, false) {}
};
