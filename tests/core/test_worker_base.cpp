// The worker base: event order of a good run and of failed attempts, the
// retry count and delay, failures in each phase, a stop in the middle of a
// send, and detaching a worker that never ran. Scales 127.0.0.40-45, 53.
#include <gtest/gtest.h>

#include <functional>

#include "core/language_texts.h"
#include "core/scale_protocol.h"
#include "tests/core/worker_test_support.h"
#include "tests/support/simulated_scale.h"

namespace {

// A worker whose phases log themselves and can be told to fail.
class TPhaseWorker : public TDownloadThread {
public:
    TPhaseWorker(const std::string& host, std::uint16_t port, WorkerLog& log)
        : TDownloadThread(host, port, nullptr, 0), FLog(log)
    {
    }
    ~TPhaseWorker() override { FLog.Record("destroyed"); }

    std::string FailIn;      // phase that raises an Exception with the phase's name
    bool RaiseOther = false; // Work raises something that is not an exception object
    int SendRecords = 0;     // Work writes this many PLU records, stopping when terminated
    std::function<void(TPhaseWorker&)> WorkBody;

protected:
    void Prepare() override { Phase("prepare"); }
    void BeforeRun() override { Phase("before"); }
    void AfterRun() override { Phase("after"); }
    void Cleanup() override { Phase("cleanup"); }
    void Work() override
    {
        Phase("work");
        if (RaiseOther)
            throw 42;
        for (int i = 1; i <= SendRecords && !Terminated(); ++i) {
            const std::string record = MakeRecord(static_cast<std::uint32_t>(i), "abcd");
            WriteRecord(*Client(), ScaleFilePLU, static_cast<int>(record.size()), record.data(), true);
            SetProgress(static_cast<std::uint8_t>(i * 100 / SendRecords));
        }
        if (WorkBody)
            WorkBody(*this);
    }
    bool NeedRetry(std::uint8_t stage) override { return StandardNeedRetry(stage, FErrCount); }

public:
    void Status(const std::string& text) { SetStatus(text); }
    void Progress(std::uint8_t value) { SetProgress(value); }

private:
    void Phase(const std::string& name)
    {
        FLog.Record(name);
        if (FailIn == name)
            throw Exception(name + " failed");
    }
    WorkerLog& FLog;
    int FErrCount = 0;
};

using Entries = std::vector<std::string>;

// Waits until the worker has freed itself (it logs into this log until
// then), and gives the log without that last entry.
Entries Finally(WorkerLog& log)
{
    EXPECT_TRUE(WaitUntil([&] { return log.Count("destroyed") == 1; }, 10000));
    Entries entries = log.Entries();
    if (!entries.empty() && entries.back() == "destroyed")
        entries.pop_back();
    return entries;
}

TEST(WorkerBaseTest, GoodRunEventOrder)
{
    ConfigScope config;
    SimulatedScale scale(40);
    WorkerLog log;
    auto* worker = new TPhaseWorker(scale.Host(), scale.Port(), log);
    worker->WorkBody = [](TPhaseWorker& w) {
        w.Status("传送");
        w.Status("传送"); // unchanged: no second status event
        w.Progress(50);
    };
    log.Wire(worker);
    EXPECT_TRUE(worker->FreeOnTerminate());
    EXPECT_TRUE(worker->Suspended());
    worker->Resume();
    ASSERT_TRUE(log.WaitEnd());
    // Order of one worker: start, connected, status/progress, finished; the
    // termination event after the clean-up.
    EXPECT_EQ(Finally(log), (Entries{"prepare", "before", "start", "connected", "work", "status 传送", "progress 50",
                                     "finished", "after", "cleanup", "terminate"}))
        << JoinEntries(log.Entries());
    EXPECT_TRUE(log.AllOnMainThreadFromWorker());
    // The simulator may take the closed connection off its backlog only now.
    scale.Sim().WaitForConnections(1, 5000);
    EXPECT_EQ(scale.Sim().ConnectionCount(), 1);
}

TEST(WorkerBaseTest, UnreachableScaleTriedExactlyErrCountTimesErrTimeOutApart)
{
    // Each row: PluDownErrCount; attempts = N (the retry rule: at most N).
    for (int errCount : {1, 3}) {
        ConfigScope config;
        config->SetPluDownErrCount(errCount);
        config->SetErrTimeOut(1);
        WorkerLog log;
        auto* worker = new TPhaseWorker("127.0.0.41", 2041, log); // nothing listens there
        log.Wire(worker);
        worker->Resume();
        ASSERT_TRUE(log.WaitEnd());
        Entries expected{"prepare", "before"};
        for (int i = 0; i < errCount; ++i) {
            expected.push_back("start");
            expected.push_back("error " + LanguageTexts.SocketConnectErrorCaption);
        }
        expected.insert(expected.end(), {"after", "cleanup", "terminate"});
        EXPECT_EQ(Finally(log), expected) << "PluDownErrCount " << errCount << ": " << JoinEntries(log.Entries());
        const auto starts = log.TimesOf("start");
        for (std::size_t i = 1; i < starts.size(); ++i)
            EXPECT_GE(starts[i] - starts[i - 1], std::chrono::milliseconds(1000)) << "attempt " << i + 1;
    }
}

TEST(WorkerBaseTest, WithoutLimitRetriesUntilTerminated)
{
    ConfigScope config;
    config->SetPluDownErrCount(0);
    WorkerLog log;
    auto* worker = new TPhaseWorker("127.0.0.43", 2043, log);
    log.Wire(worker);
    int errors = 0;
    worker->OnError = [&](TDownloadThread* sender, const std::string&, std::uint16_t, const std::string& message) {
        log.Record("error " + message);
        if (++errors == 3)
            sender->Terminate(); // during the third error: no fourth attempt
    };
    worker->Resume();
    ASSERT_TRUE(log.WaitEnd());
    EXPECT_EQ(log.Count("start"), 3);
    EXPECT_EQ(errors, 3);
    const Entries entries = Finally(log);
    EXPECT_EQ(Entries(entries.end() - 3, entries.end()), (Entries{"after", "cleanup", "terminate"}));
}

TEST(WorkerBaseTest, FailedAttemptThenSuccess)
{
    ConfigScope config;
    config->SetPluDownErrCount(3);
    SimulatedScale scale(42);
    ScaleFaults faults;
    faults.closeFirstConnections = 1; // the first connection is closed at once
    scale.Sim().SetFaults(faults);
    WorkerLog log;
    auto* worker = new TPhaseWorker(scale.Host(), scale.Port(), log);
    worker->SendRecords = 1;
    log.Wire(worker);
    worker->Resume();
    ASSERT_TRUE(log.WaitEnd());
    const Entries entries = Finally(log);
    ASSERT_EQ(entries.size(), 14u) << JoinEntries(entries);
    EXPECT_EQ(Entries(entries.begin(), entries.begin() + 5),
              (Entries{"prepare", "before", "start", "connected", "work"}));
    EXPECT_EQ(entries[5].rfind("error ", 0), 0u) << entries[5];
    EXPECT_EQ(Entries(entries.begin() + 6, entries.end()),
              (Entries{"start", "connected", "work", "progress 100", "finished", "after", "cleanup", "terminate"}));
    EXPECT_EQ(scale.Sim().RecordCount(ScaleFilePLU), 1u);
}

TEST(WorkerBaseTest, FailureInEachPhaseReportedOnceWithCleanupWhereDue)
{
    // Each row: the failing phase and the whole log (failure ranges: prepare
    // skips everything after it, before-run and after-run still clean up, a
    // failure in the start handler is stage 0 and not retried, a failure in
    // the work is retried by the rule, something that is no exception
    // object is dropped).
    struct Row {
        const char* phase;
        int errCount;
        Entries expected;
    } rows[] = {
        {"prepare", 0, {"prepare", "error prepare failed", "terminate"}},
        {"before", 0, {"prepare", "before", "cleanup", "error before failed", "terminate"}},
        {"onstart", 0, {"prepare", "before", "start", "error start handler failed", "after", "cleanup", "terminate"}},
        {"work",
         1,
         {"prepare", "before", "start", "connected", "work", "error work failed", "after", "cleanup", "terminate"}},
        {"after",
         0,
         {"prepare", "before", "start", "connected", "work", "finished", "after", "cleanup", "error after failed",
          "terminate"}},
        {"cleanup",
         0,
         {"prepare", "before", "start", "connected", "work", "finished", "after", "cleanup", "error cleanup failed",
          "terminate"}},
        {"other", 1, {"prepare", "before", "start", "connected", "work", "after", "cleanup", "terminate"}},
    };
    SimulatedScale scale(44);
    for (const Row& row : rows) {
        ConfigScope config;
        config->SetPluDownErrCount(row.errCount);
        WorkerLog log;
        auto* worker = new TPhaseWorker(scale.Host(), scale.Port(), log);
        log.Wire(worker);
        const std::string phase = row.phase;
        if (phase == "onstart")
            worker->OnStart = [&](TDownloadThread*, const std::string&, std::uint16_t) {
                log.Record("start");
                throw Exception("start handler failed");
            };
        else if (phase == "other")
            worker->RaiseOther = true;
        else
            worker->FailIn = phase;
        worker->Resume();
        ASSERT_TRUE(log.WaitEnd()) << phase;
        EXPECT_EQ(Finally(log), row.expected) << phase << ": " << JoinEntries(log.Entries());
    }
}

TEST(WorkerBaseTest, StopInTheMiddleOfASendIsNoSuccess)
{
    ConfigScope config;
    SimulatedScale scale(45);
    WorkerLog log;
    auto* worker = new TPhaseWorker(scale.Host(), scale.Port(), log);
    worker->SendRecords = 20;
    log.Wire(worker);
    worker->OnProgress = [&](TDownloadThread* sender, const std::string&, std::uint16_t, std::uint8_t percent) {
        log.Record(Format("progress %d", static_cast<int>(percent)));
        if (percent == 15)
            sender->Terminate(); // after the third record
    };
    worker->Resume();
    ASSERT_TRUE(log.WaitEnd());
    EXPECT_EQ(Finally(log),
              (Entries{"prepare", "before", "start", "connected", "work", "progress 5", "progress 10", "progress 15",
                       "error " + LanguageTexts.DeleteBreakCaption, "after", "cleanup", "terminate"}))
        << JoinEntries(log.Entries());
    EXPECT_EQ(scale.Sim().RecordCount(ScaleFilePLU), 3u);
}

TEST(WorkerBaseTest, DetachedBeforeRunningStartsNoTransfer)
{
    ConfigScope config;
    SimulatedScale scale(53);
    WorkerLog log;
    auto* worker = new TPhaseWorker(scale.Host(), scale.Port(), log);
    log.Wire(worker);
    worker->Detach();
    ASSERT_TRUE(WaitUntil([&] { return log.Count("destroyed") == 1; }, 10000));
    // It ran its preparation and clean-up, reported nothing and freed itself.
    EXPECT_EQ(Finally(log), (Entries{"prepare", "before", "after", "cleanup"}));
    EXPECT_EQ(scale.Sim().ConnectionCount(), 0);
}

TEST(WorkerBaseTest, CreatedThroughClassReference)
{
    ConfigScope config;
    config->SetPluDownErrCount(7);
    TDownloadThreadClass cls = &CreateDownloadThread<TDownloadThread>;
    TStringList depts{"1", "3"};
    TDownloadThread* worker = cls("127.0.0.40", 2040, &depts, 0);
    EXPECT_TRUE(worker->Suspended());
    EXPECT_EQ(worker->Host(), "127.0.0.40");
    EXPECT_EQ(worker->Port(), 2040);
    EXPECT_EQ(worker->GetCaption(), ""); // the base's caption is its status
    // Let go without a run: it frees itself.
    worker->Detach();
}

} // namespace
