// The network test, the file-clear worker and the font data worker against
// the scale simulator. Scales 127.0.0.46-49, 54, 55.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/delete_file_thread.h"
#include "core/font_data_thread.h"
#include "core/language_texts.h"
#include "core/network_test_thread.h"
#include "core/scale_protocol.h"
#include "tests/core/worker_test_support.h"
#include "tests/support/simulated_scale.h"

namespace {

using Entries = std::vector<std::string>;

TEST(WorkerNetworkTest, ThreeAttemptsEvenWhenEachSucceeds)
{
    ConfigScope config;
    config->SetPluDownErrCount(1); // the standard rule would stop after one attempt
    SimulatedScale scale(46);
    WorkerLog log;
    TDownloadThread* worker = CreateDownloadThread<TNetworkTestThread>(scale.Host(), scale.Port(), nullptr, 0);
    EXPECT_EQ(worker->GetCaption(), LanguageTexts.NetworkTestThreadCaption);
    log.Wire(worker);
    worker->Resume();
    ASSERT_TRUE(log.WaitEnd());
    Entries expected;
    for (int i = 0; i < 3; ++i)
        expected.insert(expected.end(), {"start", "connected", "progress 100", "finished"});
    expected.push_back("terminate");
    EXPECT_EQ(log.Entries(), expected) << JoinEntries(log.Entries());
    // A successful attempt leaves the client open: the later attempts echo
    // and find the connection standing.
    EXPECT_EQ(scale.Sim().ConnectionCount(), 1);
    const auto starts = log.TimesOf("start");
    ASSERT_EQ(starts.size(), 3u);
    for (std::size_t i = 1; i < starts.size(); ++i)
        EXPECT_GE(starts[i] - starts[i - 1], std::chrono::milliseconds(1000)); // ErrTimeOut 1 s
}

TEST(WorkerNetworkTest, UnreachableScaleGivesThreeErrors)
{
    ConfigScope config;
    WorkerLog log;
    TDownloadThread* worker = CreateDownloadThread<TNetworkTestThread>("127.0.0.47", 2047, nullptr, 0);
    log.Wire(worker);
    worker->Resume();
    ASSERT_TRUE(log.WaitEnd());
    const std::string error = "error " + LanguageTexts.SocketConnectErrorCaption;
    EXPECT_EQ(log.Entries(), (Entries{"start", error, "start", error, "start", error, "terminate"}))
        << JoinEntries(log.Entries());
}

TEST(WorkerDeleteFileTest, ClearsTheGivenFileOnce)
{
    ConfigScope config;
    config->SetPluDownErrCount(0);
    SimulatedScale scale(48);
    scale.Sim().PutRecord(ScaleFilePLU, MakeRecord(1, "a"));
    scale.Sim().PutRecord(ScaleFilePLU, MakeRecord(2, "b"));
    scale.Sim().PutRecord(ScaleFileText, MakeRecord(1, "t"));
    WorkerLog log;
    TDownloadThread* worker = CreateDownloadThread<TDeleteFileThread>(scale.Host(), scale.Port(), nullptr, 37);
    EXPECT_EQ(worker->GetCaption(), LanguageTexts.DeleteFileThreadCaption);
    log.Wire(worker);
    worker->Resume();
    ASSERT_TRUE(log.WaitEnd());
    EXPECT_EQ(log.Entries(), (Entries{"start", "connected", "progress 0", "progress 100", "finished", "terminate"}));
    EXPECT_EQ(scale.Sim().RecordCount(ScaleFilePLU), 0u);
    EXPECT_EQ(scale.Sim().RecordCount(ScaleFileText), 1u);
    const auto requests = scale.Sim().RequestLog();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].command, ScaleCmdClearFile);
    EXPECT_EQ(requests[0].file, 0x25);
}

TEST(WorkerDeleteFileTest, RefusedClearIsOneErrorWithoutRetry)
{
    ConfigScope config;
    config->SetPluDownErrCount(0); // no limit, but this worker never retries
    SimulatedScale scale(54);
    ScaleFaults faults;
    faults.clearFailByte = 0xE1;
    scale.Sim().SetFaults(faults);
    WorkerLog log;
    TDownloadThread* worker = CreateDownloadThread<TDeleteFileThread>(scale.Host(), scale.Port(), nullptr, 37);
    log.Wire(worker);
    worker->Resume();
    ASSERT_TRUE(log.WaitEnd());
    const Entries entries = log.Entries();
    ASSERT_EQ(entries.size(), 5u) << JoinEntries(entries);
    EXPECT_EQ(entries[3].rfind("error ", 0), 0u);
    EXPECT_EQ(log.Count("start"), 1);
}

class FontFile {
public:
    explicit FontFile(std::size_t size)
    {
        FPath = (std::filesystem::temp_directory_path() /
                 ("workers_font_" + std::to_string(::getpid()) + "_" + std::to_string(size) + ".bin"))
                    .string();
        for (std::size_t i = 0; i < size; ++i)
            FBytes.push_back(static_cast<char>((i * 7 + i / 256) & 0xFF));
        std::ofstream(FPath, std::ios::binary).write(FBytes.data(), static_cast<std::streamsize>(FBytes.size()));
    }
    ~FontFile() { std::remove(FPath.c_str()); }
    const std::string& Path() const { return FPath; }
    const std::string& Bytes() const { return FBytes; }

private:
    std::string FPath;
    std::string FBytes;
};

TEST(WorkerFontDataTest, PiecesOf1024Bytes)
{
    // Each row: file size, piece sizes and progress values (the font
    // worker's edge cases: 2500 → 1024, 1024, 452 with 33, 66, 100; 1024 →
    // one piece with 100; empty → nothing sent, no progress).
    struct Row {
        std::size_t size;
        std::vector<std::size_t> pieces;
        Entries progress;
    } rows[] = {
        {2500, {1024, 1024, 452}, {"progress 33", "progress 66", "progress 100"}},
        {1024, {1024}, {"progress 100"}},
        {1025, {1024, 1}, {"progress 50", "progress 100"}},
        {0, {}, {}},
    };
    SimulatedScale scale(49);
    for (const Row& row : rows) {
        ConfigScope config;
        scale.Sim().ClearFiles();
        FontFile file(row.size);
        WorkerLog log;
        TDownloadThread* worker =
            CreateDownloadThread<TDownloadFontDataThread>(scale.Host(), scale.Port(), nullptr, file.Path());
        EXPECT_EQ(worker->GetCaption(), LanguageTexts.DownloadFontDataThreadCaption);
        log.Wire(worker);
        worker->Resume();
        ASSERT_TRUE(log.WaitEnd());
        Entries expected{"start", "connected"};
        expected.insert(expected.end(), row.progress.begin(), row.progress.end());
        expected.insert(expected.end(), {"finished", "terminate"});
        EXPECT_EQ(log.Entries(), expected) << row.size << ": " << JoinEntries(log.Entries());

        const auto records = scale.Sim().Records(ScaleFileFont);
        ASSERT_EQ(records.size(), row.pieces.size()) << row.size;
        std::size_t offset = 0;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const std::size_t n = row.pieces[i];
            // u32 piece number from 1, u16 n + 6, the next n bytes of the file.
            std::string expectedRecord;
            const std::uint32_t piece = static_cast<std::uint32_t>(i + 1);
            expectedRecord += std::string{static_cast<char>(piece), 0, 0, 0};
            expectedRecord += static_cast<char>((n + 6) & 0xFF);
            expectedRecord += static_cast<char>((n + 6) >> 8);
            expectedRecord += file.Bytes().substr(offset, n);
            EXPECT_EQ(records[i], expectedRecord) << row.size << " piece " << piece;
            offset += n;
        }
    }
}

TEST(WorkerFontDataTest, MissingFileEndsWithOneError)
{
    ConfigScope config;
    config->SetPluDownErrCount(0);
    SimulatedScale scale(55);
    WorkerLog log;
    TDownloadThread* worker = CreateDownloadThread<TDownloadFontDataThread>(
        scale.Host(), scale.Port(), nullptr, std::string("/nonexistent/workers/font.bin"));
    log.Wire(worker);
    worker->Resume();
    ASSERT_TRUE(log.WaitEnd());
    const Entries entries = log.Entries();
    ASSERT_EQ(entries.size(), 4u) << JoinEntries(entries);
    EXPECT_EQ(entries[2].rfind("error ", 0), 0u);
    EXPECT_NE(entries[2].find("font.bin"), std::string::npos) << entries[2];
    EXPECT_EQ(scale.Sim().RecordCount(ScaleFileFont), 0u);
}

} // namespace
