#include "core/detect_thread.h"

#include <algorithm>

#include "core/language_texts.h"
#include "platform/rtl/string_list.h"

TDetectOneThread::TDetectOneThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                                   const TThreadParam& Param, const TWorkerSettings& Settings)
    : TDownloadThread(Host, Port, Depts, Param, Settings)
{
}

struct TDetectThread::TScanState {
    // Held while a handler works, so a scan that has let its probes go
    // (Released) is never touched by a late handler.
    std::recursive_mutex Lock;
    TDetectThread* Scan = nullptr;
    bool Released = false;
    std::vector<TDetectOneThread*> Probes;
    TStringList Found;
    std::string LastHost;
    std::uint16_t LastIndex = 0;
    int Done = 0;
    int Running = 0;
    int MaxRunning = 0;

    void Start(TDetectOneThread* Probe)
    {
        Probe->Resume();
        MaxRunning = std::max(MaxRunning, ++Running);
    }
};

TDetectThread::TDetectThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                             const TThreadParam& Param)
    : TDownloadThread(Host, Port, Depts, Param), FState(std::make_shared<TScanState>())
{
    FState->Scan = this;
    FState->Found.SetSorted(true);
}

TDetectThread::~TDetectThread() = default;

std::string TDetectThread::GetCaption() const { return Texts().DetectThreadCaption; }

void TDetectThread::Detach()
{
    OnFound = nullptr;
    TDownloadThread::Detach();
}

std::vector<std::string> TDetectThread::Found() const
{
    std::lock_guard<std::recursive_mutex> lock(FState->Lock);
    return FState->Found.Items();
}

int TDetectThread::FoundCount() const
{
    std::lock_guard<std::recursive_mutex> lock(FState->Lock);
    return FState->Found.Count();
}

std::string TDetectThread::LastFoundHost() const
{
    std::lock_guard<std::recursive_mutex> lock(FState->Lock);
    return FState->LastHost;
}

std::uint16_t TDetectThread::LastFoundIndex() const
{
    std::lock_guard<std::recursive_mutex> lock(FState->Lock);
    return FState->LastIndex;
}

int TDetectThread::Done() const
{
    std::lock_guard<std::recursive_mutex> lock(FState->Lock);
    return FState->Done;
}

int TDetectThread::MaxRunningProbes() const
{
    std::lock_guard<std::recursive_mutex> lock(FState->Lock);
    return FState->MaxRunning;
}

void TDetectThread::Work()
{
    const int limit = static_cast<int>(std::clamp<std::int64_t>(ParamAsInteger(), 1, 5));
    try {
        StartProbes(limit);
        while (!Terminated() && FRemaining.load() >= 1)
            Sleep(100);
    } catch (...) {
        ReleaseProbes();
        throw;
    }
    ReleaseProbes();
}

void TDetectThread::StartProbes(int Limit)
{
    std::lock_guard<std::recursive_mutex> lock(FState->Lock);
    const std::shared_ptr<TScanState> state = FState;
    for (int i = 1; i <= 254; ++i) {
        auto* probe = new TDetectOneThread(Settings().LocalIPBase + std::to_string(i),
                                           static_cast<std::uint16_t>(2000 + i), nullptr, 0, Settings());
        probe->OnTerminate = [state](TThread* sender) { ProbeEnded(state, sender); };
        probe->OnConnected = [state](TDownloadThread* sender, const std::string&, std::uint16_t) {
            ProbeAnswered(state, sender);
        };
        FState->Probes.push_back(probe);
        if (i <= Limit)
            FState->Start(probe);
    }
    FRemaining.store(static_cast<int>(FState->Probes.size()));
}

void TDetectThread::ReleaseProbes()
{
    std::lock_guard<std::recursive_mutex> lock(FState->Lock);
    // From here the probes' handlers report nothing (they stay wired rather
    // than being cleared: a probe's last hand-over needs this lock, so no
    // probe can free itself while this loop still touches it).
    FState->Released = true;
    // Probes still listed are asked to stop and started when waiting (those
    // that never ran end at once); they free themselves.
    for (TDetectOneThread* probe : FState->Probes) {
        probe->Terminate();
        if (probe->Suspended())
            probe->Resume();
    }
    FState->Probes.clear();
}

void TDetectThread::ProbeAnswered(const std::shared_ptr<TScanState>& State, TDownloadThread* Probe)
{
    std::lock_guard<std::recursive_mutex> lock(State->Lock);
    if (State->Released)
        return;
    TDetectThread* scan = State->Scan;
    State->LastHost = Probe->Host();
    State->LastIndex = static_cast<std::uint16_t>(Probe->Port() - 2000);
    scan->OnFound(scan, State->LastHost, State->LastIndex);
    State->Found.Add(std::to_string(State->LastIndex));
}

void TDetectThread::ProbeEnded(const std::shared_ptr<TScanState>& State, TThread* Probe)
{
    std::lock_guard<std::recursive_mutex> lock(State->Lock);
    if (State->Released)
        return;
    TDetectThread* scan = State->Scan;
    auto& probes = State->Probes;
    probes.erase(std::remove(probes.begin(), probes.end(), Probe), probes.end());
    --State->Running;
    const int remaining = static_cast<int>(probes.size());
    scan->FRemaining.store(remaining);
    // One probe ends, the next waiting one starts.
    auto waiting = std::find_if(probes.begin(), probes.end(), [](TDetectOneThread* p) { return p->Suspended(); });
    if (waiting != probes.end())
        State->Start(*waiting);
    ++State->Done;
    scan->SetProgress(static_cast<std::uint8_t>(State->Done * 100 / (State->Done + remaining)));
}
