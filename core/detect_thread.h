#pragma once
// The LAN scan: one probe per address of the network prefix (1 to 254),
// at most five running at once, each an echo and a connection to port
// 2000 plus the address's last number; every scale that answers is
// reported by OnFound and kept in the found list.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/download_thread.h"

// One probe: no work of its own, no retry; its failures end it silently.
class TDetectOneThread : public TDownloadThread {
public:
    TDetectOneThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts, const TThreadParam& Param,
                     const TWorkerSettings& Settings);
};

class TDetectThread : public TDownloadThread {
public:
    // Param: the most probes at once (ThreadCount); more than five are
    // never run, and at least one is.
    TDetectThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts, const TThreadParam& Param);
    ~TDetectThread() override;
    std::string GetCaption() const override;
    // Also clears OnFound: a detached scan reports no scale either.
    void Detach() override;

    THandlerSlot<TScaleFoundEvent> OnFound;

    // The scale numbers that answered, as decimal text, sorted as text.
    std::vector<std::string> Found() const;
    int FoundCount() const;
    std::string LastFoundHost() const;
    std::uint16_t LastFoundIndex() const;
    int Done() const;
    int Remaining() const { return FRemaining.load(); }
    // The most probes that were running at the same time.
    int MaxRunningProbes() const;

protected:
    bool Connect() override { return true; }
    void Work() override;

private:
    struct TScanState;
    void StartProbes(int Limit);
    void ReleaseProbes();
    static void ProbeAnswered(const std::shared_ptr<TScanState>& State, TDownloadThread* Probe);
    static void ProbeEnded(const std::shared_ptr<TScanState>& State, TThread* Probe);

    // Shared with the probes' handlers, which may still be queued on the
    // main thread after the scan has let its probes go.
    std::shared_ptr<TScanState> FState;
    std::atomic<int> FRemaining{0};
};
