#include "tests/support/worker_harness.h"

#include <algorithm>

#include "core/config.h"

ConfigScope::ConfigScope() : FConfig(std::make_unique<TQuendraConfig>()), FPrevious(Config) { Config = FConfig.get(); }

ConfigScope::~ConfigScope() { Config = FPrevious; }

TestConfig::TestConfig(int pluDownErrCount, int errTimeOut)
{
    (*this)->SetPluDownErrCount(pluDownErrCount);
    (*this)->SetErrTimeOut(errTimeOut);
}

bool WorkerRecorder::Run(TDownloadThread* worker, int timeoutMs) { return RunAll({worker}, timeoutMs); }

bool WorkerRecorder::RunAll(const std::vector<TDownloadThread*>& workers, int timeoutMs)
{
    FEnded.clear();
    for (TDownloadThread* worker : workers)
        Wire(worker);
    for (TDownloadThread* worker : workers)
        worker->Resume();
    if (WaitUntil([&] { return FEnded.size() == workers.size(); }, timeoutMs))
        return true;
    // Still running: they must not call this recorder any more. The ended
    // ones have freed themselves and are left alone.
    for (TDownloadThread* worker : workers) {
        if (std::find(FEnded.begin(), FEnded.end(), worker) != FEnded.end())
            continue;
        worker->Detach();
        worker->Terminate();
    }
    return false;
}

void WorkerRecorder::Wire(TDownloadThread* worker)
{
    auto plain = [this](WorkerEventKind kind) {
        return [this, kind](TDownloadThread* sender, const std::string&, std::uint16_t) {
            Record(sender, {kind, sender, kind == WorkerEventKind::Status ? sender->Status() : "", -1});
        };
    };
    worker->OnStart = plain(WorkerEventKind::Start);
    worker->OnConnected = plain(WorkerEventKind::Connected);
    worker->OnFinished = plain(WorkerEventKind::Finished);
    worker->OnStatus = plain(WorkerEventKind::Status);
    worker->OnError = [this](TDownloadThread* sender, const std::string&, std::uint16_t, const std::string& text) {
        Record(sender, {WorkerEventKind::Error, sender, text, -1});
    };
    worker->OnProgress = [this](TDownloadThread* sender, const std::string&, std::uint16_t, std::uint8_t percent) {
        Record(sender, {WorkerEventKind::Progress, sender, "", percent});
    };
    worker->OnTerminate = [this](TThread* sender) {
        Record(static_cast<TDownloadThread*>(sender), {WorkerEventKind::Terminate, nullptr, "", -1});
        FEnded.push_back(sender);
    };
}

void WorkerRecorder::Record(TDownloadThread* worker, WorkerEvent event)
{
    FEvents.push_back(event);
    if (OnEvent)
        OnEvent(worker, FEvents.back());
}

int WorkerRecorder::Count(WorkerEventKind kind) const
{
    int n = 0;
    for (const auto& e : FEvents)
        n += e.Kind == kind ? 1 : 0;
    return n;
}

std::vector<std::string> WorkerRecorder::TextsOf(WorkerEventKind kind) const
{
    std::vector<std::string> out;
    for (const auto& e : FEvents)
        if (e.Kind == kind)
            out.push_back(e.Text);
    return out;
}

std::vector<std::string> WorkerRecorder::Errors() const { return TextsOf(WorkerEventKind::Error); }

std::vector<int> WorkerRecorder::Progress() const
{
    std::vector<int> out;
    for (const auto& e : FEvents)
        if (e.Kind == WorkerEventKind::Progress)
            out.push_back(e.Percent);
    return out;
}

std::vector<std::string> WorkerRecorder::Statuses() const { return TextsOf(WorkerEventKind::Status); }
