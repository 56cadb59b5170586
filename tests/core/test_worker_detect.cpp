// The LAN scan over 127.0.0.1-254 with scales at .23 and .101. It runs in a
// child process inside a network namespace of its own, so that no other
// test's simulator is found and no other test's scale sees a probe.
#include <gtest/gtest.h>

#include <map>

#include "core/detect_thread.h"
#include "core/language_texts.h"
#include "tests/core/worker_test_support.h"
#include "tests/support/private_network.h"
#include "tools/scale-simulator/scale_simulator.h"

namespace {

// One scan; its checks are numbered so the child can say which failed.
struct ScanResult {
    WorkerLog log;
    std::vector<std::pair<std::string, int>> found; // host, number, in the order reported
    std::vector<std::string> foundList;
    int maxRunning = 0;
    int done = 0;
};

void RunScan(int threadCount, bool stopAtFirstFound, ScanResult& result)
{
    auto* scan = new TDetectThread("127.0.0.1", 2000, nullptr, threadCount);
    result.log.Wire(scan);
    scan->OnFound = [&result, stopAtFirstFound](TDownloadThread* sender, const std::string& host, std::uint16_t index) {
        result.found.emplace_back(host, index);
        result.log.Record(Format("found %d", static_cast<int>(index)));
        if (stopAtFirstFound)
            sender->Terminate();
    };
    // Read the scan's figures while it still exists: in its termination event.
    scan->OnTerminate = [&result, scan](TThread*) {
        result.foundList = scan->Found();
        result.maxRunning = scan->MaxRunningProbes();
        result.done = scan->Done();
        result.log.Record("terminate");
    };
    scan->Resume();
    WaitUntil([&] { return result.log.Count("terminate") == 1; }, 120000);
}

int ScanChecks()
{
    if (!SetLoopbackUp(true))
        return 1;
    ConfigScope config;
    config->SetLocalIPBase("127.0.0.");
    ScaleSimulator scale23(23), scale101(101);
    scale23.Start();
    scale101.Start();

    // Check 2-7: a full scan with ThreadCount 20.
    {
        ScanResult r;
        RunScan(20, false, r);
        const auto entries = r.log.Entries();
        if (entries.empty() || entries.back() != "terminate")
            return 2;
        std::map<int, std::string> byNumber;
        for (const auto& [host, number] : r.found)
            byNumber[number] = host;
        if (r.found.size() != 2 || byNumber[23] != "127.0.0.23" || byNumber[101] != "127.0.0.101")
            return 3;
        if (r.foundList != std::vector<std::string>{"101", "23"}) // sorted as text
            return 4;
        if (r.maxRunning != 5) // never more than five probes at once
            return 5;
        if (r.log.Count("progress 100") != 1 || r.done != 254 || entries[entries.size() - 3] != "progress 100")
            return 6;
        if (entries[0] != "start" || entries[1] != "connected" || entries[entries.size() - 2] != "finished")
            return 7;
    }
    // Check 8: ThreadCount 3 runs three at once.
    {
        ScanResult r;
        RunScan(3, false, r);
        if (r.maxRunning != 3 || r.found.size() != 2)
            return 8;
    }
    // Check 9-11: stopped at the first scale found.
    {
        ScanResult r;
        RunScan(5, true, r);
        const auto entries = r.log.Entries();
        if (r.found.size() != 1 || r.foundList.size() != 1)
            return 9;
        // It ends as stopped, not finished, and reports nothing after that.
        if (r.log.Count("finished") != 0 || entries.size() < 2 ||
            entries[entries.size() - 2] != "error " + LanguageTexts.DeleteBreakCaption)
            return 10;
        const std::size_t count = entries.size();
        CheckSynchronize(0);
        WaitUntil([] { return false; }, 300);
        if (r.log.Entries().size() != count || r.done >= 254)
            return 11;
    }
    return 0;
}

TEST(DetectThreadTest, ScansThePrefixInAPrivateNetwork)
{
    const auto checks = {
        "all passed",
        "bring the loopback interface up",
        "the scan ends with its termination event",
        "OnFound for 23 and 101 with their hosts",
        "found list holds 101 before 23",
        "ThreadCount 20 runs at most 5 probes at once",
        "progress reaches 100 with the 254th probe",
        "start, connected ... finished",
        "ThreadCount 3 runs 3 probes at once and finds both",
        "a stopped scan finds only the first scale",
        "a stopped scan ends as stopped, not finished",
        "nothing is reported after the stop",
    };
    ExpectChecksPassInPrivateNetwork(ScanChecks, checks);
}

} // namespace
