#include "core/auto_plu_download_thread.h"

// Signalled at first, so the first tick comes at once.
TAutoPluDownloadThread::TAutoPluDownloadThread(std::uint32_t Interval) : FInterval(Interval), FWakeup(true, true) {}

TAutoPluDownloadThread::~TAutoPluDownloadThread()
{
    if (Started() && !Finished()) {
        Stop();
        WaitFor();
    }
}

void TAutoPluDownloadThread::Stop()
{
    OnTimer = nullptr;
    // The flag first: a thread woken by the event must find it set.
    Terminate();
    FWakeup.SetEvent();
}

void TAutoPluDownloadThread::Execute()
{
    while (!Terminated()) {
        const TWaitResult result = FWakeup.WaitFor(FInterval);
        if ((result != TWaitResult::wrSignaled && result != TWaitResult::wrTimeout) || Terminated())
            break;
        if (OnTimer)
            Synchronize([this] { OnTimer(this); });
        FWakeup.ResetEvent();
    }
}
