#pragma once
// What the worker tests share: ConfigScope (the shared harness's fresh
// Config for the test), and a log of one worker's events in the order the
// main thread saw them ("start", "connected", "progress 33", "status",
// "error <text>", "finished", "terminate").
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/download_thread.h"
#include "platform/rtl/format.h"
#include "tests/support/worker_harness.h"

class WorkerLog {
public:
    using Clock = std::chrono::steady_clock;

    // Wires every event of the worker to this log.
    void Wire(TDownloadThread* worker)
    {
        worker->OnStart = [this](TDownloadThread* s, const std::string& h, std::uint16_t p) { Add(s, h, p, "start"); };
        worker->OnConnected = [this](TDownloadThread* s, const std::string& h, std::uint16_t p) {
            Add(s, h, p, "connected");
        };
        worker->OnFinished = [this](TDownloadThread* s, const std::string& h, std::uint16_t p) {
            Add(s, h, p, "finished");
        };
        worker->OnStatus = [this](TDownloadThread* s, const std::string& h, std::uint16_t p) {
            Add(s, h, p, "status " + s->GetCaption());
        };
        worker->OnError = [this](TDownloadThread* s, const std::string& h, std::uint16_t p, const std::string& e) {
            Add(s, h, p, "error " + e);
        };
        worker->OnProgress = [this](TDownloadThread* s, const std::string& h, std::uint16_t p, std::uint8_t percent) {
            Add(s, h, p, Format("progress %d", static_cast<int>(percent)));
        };
        worker->OnTerminate = [this](TThread*) {
            Record("terminate");
            FEnded.store(true);
        };
        FWorker = worker;
        FHost = worker->Host();
        FPort = worker->Port();
    }

    // Serves the hand-overs until the worker's termination event came.
    bool WaitEnd(int timeoutMs = 60000)
    {
        return WaitUntil([this] { return FEnded.load(); }, timeoutMs);
    }
    bool Ended() const { return FEnded.load(); }

    // Thread-safe: worker phases log from the worker's own thread.
    void Record(const std::string& entry)
    {
        std::lock_guard<std::mutex> lock(FLock);
        FEntries.push_back(entry);
        FTimes.push_back(Clock::now());
    }
    std::vector<std::string> Entries() const
    {
        std::lock_guard<std::mutex> lock(FLock);
        return FEntries;
    }
    // The moments at which entries equal to entry were logged.
    std::vector<Clock::time_point> TimesOf(const std::string& entry) const
    {
        std::lock_guard<std::mutex> lock(FLock);
        std::vector<Clock::time_point> times;
        for (std::size_t i = 0; i < FEntries.size(); ++i)
            if (FEntries[i] == entry)
                times.push_back(FTimes[i]);
        return times;
    }
    int Count(const std::string& entry) const
    {
        std::lock_guard<std::mutex> lock(FLock);
        int n = 0;
        for (const auto& e : FEntries)
            n += e == entry;
        return n;
    }
    // Every event came on the main thread with the worker's own sender,
    // host and port.
    bool AllOnMainThreadFromWorker() const { return FAllGood.load(); }

private:
    void Add(TDownloadThread* sender, const std::string& host, std::uint16_t port, const std::string& entry)
    {
        if (!IsMainThread() || sender != FWorker || host != FHost || port != FPort)
            FAllGood.store(false);
        Record(entry);
    }

    mutable std::mutex FLock;
    std::vector<std::string> FEntries;
    std::vector<Clock::time_point> FTimes;
    std::atomic<bool> FEnded{false};
    std::atomic<bool> FAllGood{true};
    TDownloadThread* FWorker = nullptr;
    std::string FHost;
    std::uint16_t FPort = 0;
};

// The events of one worker, in order, as a readable list for messages.
inline std::string JoinEntries(const std::vector<std::string>& entries)
{
    std::string text;
    for (const auto& e : entries)
        text += (text.empty() ? "" : " | ") + e;
    return text;
}
