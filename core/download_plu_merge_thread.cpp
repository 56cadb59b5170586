#include "core/download_plu_merge_thread.h"

#include "core/language.h"
#include "core/language_texts.h"
#include "core/plu_record.h"
#include "core/scale_protocol.h"

namespace {

constexpr std::uint32_t PulseIntervalMs = 1000;

} // namespace

TDownloadPLUMergeThread::TDownloadPLUMergeThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                                                 const TThreadParam& Param)
    : TDownloadPLUAllThread(Host, Port, Depts, Param)
{
    SetStatus(Texts().DownloadPLUMergeThreadCaption);
}

void TDownloadPLUMergeThread::Prepare()
{
    TDownloadPLUAllThread::Prepare();
    FMergeSet = std::make_unique<TADODataSet>();
}

void TDownloadPLUMergeThread::BeforeRun()
{
    TDownloadPLUAllThread::BeforeRun();
    SetStatus(Texts().DownloadPLUMergeThreadCopyDataCaption);
    CopyData();

    // The pulse is owned here and waited for, so it never outlives this worker.
    auto pulse = std::make_unique<TDownloadMergingThread>(
        Host(), Port(), TThreadParam(static_cast<TDownloadThread*>(this)), Settings());
    pulse->SetFreeOnTerminate(false);
    pulse->OnProgress = OnProgress.Get();
    pulse->Resume();
    auto stopPulse = [&pulse] {
        pulse->OnProgress = nullptr;
        pulse->Wake();
        pulse->Terminate();
        pulse->WaitFor();
    };
    bool merged = false;
    try {
        merged = RetryBeforeRun(2, [this] { FetchAndMerge(); });
    } catch (...) {
        stopPulse();
        throw;
    }
    stopPulse();
    if (!merged) {
        // Given up (or terminated): the attempts to send never start.
        Terminate();
    }
    // No key-clash check after merging: a local PLU above six digits comes
    // back from the scale under its six-digit key, and both rows go out as
    // they are (the scale's values last).
}

void TDownloadPLUMergeThread::CopyData()
{
    // The rows of the filtered copy, shared: the merge's changes copy them
    // on write, so neither the copy nor the local commodities see them.
    FMergeSet->OpenSnapshot(DataSet()->TakeSnapshot(), false);
    FMergeSet->NarrowToView();
    // Every row the scale adds or changes stays in view, and each change
    // is final at once (nothing to write back).
    FMergeSet->SetFiltered(false);
    FMergeSet->SetFilterText("");
    FMergeSet->SetLockType(TLockType::ltOptimistic);
    ReleaseDataSet();
}

void TDownloadPLUMergeThread::FetchAndMerge()
{
    SetStatus(Texts().DownloadPLUMergeThreadGetDataCaption);
    try {
        ConnectScale(*Client(), Texts().SocketConnectErrorCaption);
        WorkStream().Clear();
        FireEvent(OnConnected);
        ReadFileRecords(*Client(), ScaleFilePLU, WorkStream(), true);
    } catch (...) {
        Client()->Close();
        throw;
    }
    Client()->Close();
    SetStatus(Texts().DownloadPLUMergeThreadMergeDataCaption);
    WorkStream().SetPosition(0);
    const std::vector<std::string> leftOut = ParsePLURecords(WorkStream(), *FMergeSet, true);
    WorkStream().Clear();
    // Reported, not retried: the others are merged and sent.
    ReportLeftOut(OwnText("以下电子秤上的 PLU 记录无法保存，未合并：",
                          "PLU records of the scale left out of the merge because they cannot be stored:"),
                  leftOut);
}

void TDownloadPLUMergeThread::Work()
{
    if (!NewScale())
        ClearScaleFile(*Client(), ScaleFilePLU, true);
    SendDataSet(*FMergeSet);
}

void TDownloadPLUMergeThread::Cleanup()
{
    TDownloadPLUAllThread::Cleanup();
    FMergeSet.reset();
}

TDownloadMergingThread::TDownloadMergingThread(const std::string& Host, std::uint16_t Port, const TThreadParam& Param,
                                               const TWorkerSettings& Settings)
    : TDownloadThread(Host, Port, nullptr, Param, Settings)
{
}

void TDownloadMergingThread::Work()
{
    std::uint8_t counter = 0;
    while (!Terminated()) {
        if (FWake.WaitFor(PulseIntervalMs) == TWaitResult::wrSignaled || Terminated())
            return;
        SetProgress(counter);
        counter = static_cast<std::uint8_t>((counter + 1) % 100);
    }
}

void TDownloadMergingThread::DoProgress() { OnProgress(ParamAs<TDownloadThread*>(), Host(), Port(), Percent()); }
