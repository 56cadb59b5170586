#pragma once
// The timer of the automatic downloads: fires OnTimer on the main thread
// once right after it is resumed and then every Interval milliseconds
// (counted from the end of the previous handler), and stops at once when
// asked, however long the interval. Not a transfer worker; it does not
// free itself.
#include <cstdint>

#include "platform/thread/event.h"
#include "platform/thread/thread.h"

class TAutoPluDownloadThread : public TThread {
public:
    // Created suspended; assign OnTimer, then Resume.
    explicit TAutoPluDownloadThread(std::uint32_t Interval);
    // Stops and waits for a thread still running.
    ~TAutoPluDownloadThread() override;

    std::uint32_t Interval() const { return FInterval; }
    // Clears OnTimer, wakes the thread and marks it terminated; the caller
    // then waits for it (WaitFor) and frees it.
    void Stop();

    THandlerSlot<TThreadNotifyEvent> OnTimer;

protected:
    void Execute() override;

private:
    const std::uint32_t FInterval;
    TEvent FWakeup;
};
