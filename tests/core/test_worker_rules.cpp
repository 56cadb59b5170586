// Worker rules at their edges: a retry delay too large for milliseconds in
// 32 bits, text record numbers at the ends of the 32-bit range, and a LAN
// scan that is detached while it runs. Scales 127.0.0.220-221.
#include <gtest/gtest.h>

#include "core/detect_thread.h"
#include "core/language_texts.h"
#include "core/text_records.h"
#include "tests/core/worker_test_support.h"
#include "tests/support/private_network.h"
#include "tools/scale-simulator/scale_simulator.h"

namespace {

class TRetryingWorker : public TDownloadThread {
public:
    using TDownloadThread::TDownloadThread;

protected:
    bool NeedRetry(std::uint8_t stage) override { return StandardNeedRetry(stage, FErrCount); }

private:
    int FErrCount = 0;
};

TEST(WorkerRulesTest, RetryDelayBeyondThirtyTwoBitMillisecondsStillWaits)
{
    // 3,000,000 s is 3e9 ms, past INT32_MAX: the delay must stay long, not
    // wrap into an immediate second attempt.
    ConfigScope config;
    config->SetPluDownErrCount(3);
    config->SetErrTimeOut(3000000);
    WorkerLog log;
    auto* worker = new TRetryingWorker("127.0.0.220", 2220, nullptr, 0); // nothing listens there
    log.Wire(worker);
    worker->Resume();
    ASSERT_TRUE(WaitUntil([&] { return log.Count("error " + LanguageTexts.SocketConnectErrorCaption) == 1; }, 10000));
    EXPECT_FALSE(WaitUntil([&] { return log.Count("start") == 2; }, 1500)) << JoinEntries(log.Entries());
    worker->Terminate(); // wakes the sleeping worker; it ends without another attempt
    ASSERT_TRUE(log.WaitEnd());
    EXPECT_EQ(log.Entries(),
              (std::vector<std::string>{"start", "error " + LanguageTexts.SocketConnectErrorCaption, "terminate"}));
}

std::string RecordBytes(std::uint32_t number, const std::string& area)
{
    std::string r;
    for (int i = 0; i < 4; ++i)
        r += static_cast<char>((number >> (8 * i)) & 0xFF);
    const auto length = static_cast<std::uint16_t>(6 + area.size());
    r += static_cast<char>(length & 0xFF);
    r += static_cast<char>(length >> 8);
    return r + area;
}

TEST(WorkerRulesTest, TextRecordNumbersAtTheEndsOfTheRangeAreSkipped)
{
    // Each row: a record number from a scale and whether it names a slot
    // (1 to 32 do; everything else is skipped).
    struct Row {
        std::uint32_t number;
        int slot; // -1: skipped
    };
    const Row rows[] = {
        {0x80000000u, -1}, // the lowest negative number once 1 is taken off
        {0xFFFFFFFFu, -1}, // the largest number
        {0x7FFFFFFFu, -1}, {1, 0}, {32, 31},
    };
    TTextConfig config;
    const std::vector<std::string> before = config.GetItem(5)->Context()->Items();
    TMemoryStream stream;
    for (const Row& row : rows)
        stream.WriteBytes(RecordBytes(row.number, std::string("\xFF\x03") + "N" + std::to_string(row.slot)));
    stream.SetPosition(0);
    ReadTextRecords(config, stream);
    EXPECT_EQ(stream.Position(), stream.Size());
    EXPECT_EQ(config.GetItem(0)->Context()->Items(), (std::vector<std::string>{"N0"}));
    EXPECT_EQ(config.GetItem(31)->Context()->Items(), (std::vector<std::string>{"N31"}));
    EXPECT_EQ(config.GetItem(5)->Context()->Items(), before);
}

// Inside a private network: a scale at .221 answers a scan that was
// detached just after it was started. Its probes still find the scale (the
// found list has it), but the detached scan reports nothing.
int DetachedScanChecks()
{
    if (!SetLoopbackUp(true))
        return 1;
    ConfigScope config;
    config->SetLocalIPBase("127.0.0.");
    ScaleSimulator scale(221);
    scale.Start();

    int found = 0;
    bool ended = false;
    std::vector<std::string> foundList;
    auto* scan = new TDetectThread("127.0.0.1", 2000, nullptr, 5);
    scan->OnFound = [&found](TDownloadThread*, const std::string&, std::uint16_t) { ++found; };
    scan->Resume();
    // No hand-over is served between these two lines, so no probe can have
    // reported yet.
    scan->Detach();
    scan->OnTerminate = [&, scan](TThread*) {
        foundList = scan->Found();
        ended = true;
    };
    if (!WaitUntil([&] { return ended; }, 120000))
        return 2;
    if (foundList != std::vector<std::string>{"221"})
        return 3;
    if (found != 0)
        return 4;
    return 0;
}

TEST(WorkerRulesTest, DetachedScanReportsNoScale)
{
    const auto checks = {
        "all passed",
        "bring the loopback interface up",
        "the scan ends",
        "the probes found the scale at .221",
        "no OnFound after Detach",
    };
    ExpectChecksPassInPrivateNetwork(DetachedScanChecks, checks);
}

} // namespace
