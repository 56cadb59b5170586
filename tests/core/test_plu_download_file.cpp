#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/config.h"
#include "core/download_plu_file_tld_thread.h"
#include "core/language_texts.h"
#include "core/scale_protocol.h"
#include "platform/rtl/file_utils.h"
#include "tests/support/golden_file.h"
#include "tests/support/simulated_scale.h"
#include "tests/support/worker_harness.h"

// Scales 145 to 155 of this helper's range.
namespace {

std::uint32_t U32At(const std::string& b, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

TEST(PLUDownloadFile, SendsTheRecordsAsTheyStand)
{
    struct Case {
        int scale;
        bool newScale;
    } const cases[] = {{145, true}, {146, false}};
    const std::string bytes = ReadFileBytes(TestDataPath("plu_two_records.dat"));
    for (const auto& c : cases) {
        TestConfig config;
        SimulatedScale scale(c.scale);
        if (c.newScale)
            scale.Sim().PutRecord(ScaleFileVersion, MakeVersionRecord(100832));
        WorkerRecorder rec;
        auto* worker = new TDownloadPLUFileThread(scale.Host(), scale.Port(), nullptr,
                                                  TThreadParam(TestDataPath("plu_two_records.dat")));
        EXPECT_EQ(worker->GetCaption(), LanguageTexts.DownloadPLUFileThreadCaption);
        ASSERT_TRUE(rec.Run(worker));
        EXPECT_TRUE(rec.Errors().empty());
        EXPECT_EQ(RequestCount(scale.Sim(), ScaleCmdClearFile), c.newScale ? 0 : 1);
        const auto writes = Requests(scale.Sim(), ScaleCmdWriteRecord);
        ASSERT_EQ(writes.size(), 2u);
        EXPECT_EQ(writes[0].record, bytes.substr(0, 64));
        EXPECT_EQ(writes[1].record, bytes.substr(64, 172));
        // Two records: 50, 100, and 100 once more at the end.
        EXPECT_EQ(rec.Progress(), (std::vector<int>{50, 100, 100}));
    }
}

TEST(PLUDownloadFile, BadFilesAreRefusedBeforeAnythingIsSent)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string good = ReadFileBytes(TestDataPath("plu_two_records.dat"));
    auto withLength = [&](std::uint16_t length) {
        std::string b = good;
        b[64 + 4] = static_cast<char>(length & 0xFF);
        b[64 + 5] = static_cast<char>(length >> 8);
        return b;
    };
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    } const cases[] = {
        {"zero.dat", withLength(0), "PLU data file: record 2 at offset 64 has the length 0"},
        {"short.dat", withLength(30), "PLU data file: record 2 at offset 64 is too short (30 bytes)"},
        {"long.dat", withLength(5000) + std::string(5000, '\0'),
         "PLU data file: record 2 at offset 64 is too long (5000 bytes)"},
        {"cut.dat", good.substr(0, 200), "PLU data file: record 2 at offset 64 is cut off by the end of the file"},
        {"tail.dat", good + "\x01\x00\x00", "PLU data file: record 3 at offset 236 is cut off by the end of the file"},
    };
    int scaleNumber = 147;
    for (const auto& c : cases) {
        TestConfig config;
        SimulatedScale scale(scaleNumber++);
        const std::string path = (dir.path() + "/").toStdString() + c.name;
        WriteFileAtomic(path, c.bytes);
        WorkerRecorder rec;
        ASSERT_TRUE(rec.Run(new TDownloadPLUFileThread(scale.Host(), scale.Port(), nullptr, TThreadParam(path))));
        EXPECT_EQ(rec.Errors(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(RequestCount(scale.Sim(), ScaleCmdWriteRecord) + RequestCount(scale.Sim(), ScaleCmdClearFile), 0)
            << c.name;
        EXPECT_EQ(rec.Count(WorkerEventKind::Start), 0) << c.name;
    }
    // A missing file: its name followed by the language text.
    TestConfig config;
    SimulatedScale scale(152);
    const std::string missing = (dir.path() + "/missing.dat").toStdString();
    WorkerRecorder rec;
    ASSERT_TRUE(rec.Run(new TDownloadPLUFileThread(scale.Host(), scale.Port(), nullptr, TThreadParam(missing))));
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{missing + LanguageTexts.FileNotFoundCaption});
}

TEST(PLUDownloadFile, ToledoFileOfTheScalesDepartments)
{
    TestConfig config;
    config->SetLabelFmt(9);
    SimulatedScale scale(153);
    scale.Sim().PutRecord(ScaleFileVersion, MakeVersionRecord(100832));
    const TStringList depts{"1", "3"};
    auto* worker = new TDownloadPLUFileTLDThread(scale.Host(), scale.Port(), &depts,
                                                 TThreadParam(TestDataPath("toledo_plu_small.txt")));
    EXPECT_EQ(worker->GetCaption(), LanguageTexts.DownloadPLUFileTLDThreadCaption);
    config->SetLabelFmt(11); // copied when the worker was made
    WorkerRecorder rec;
    ASSERT_TRUE(rec.Run(worker));
    EXPECT_TRUE(rec.Errors().empty());
    const auto writes = Requests(scale.Sim(), ScaleCmdWriteRecord);
    // Lines 1001 (department 1), 1002 (3) and 1006 (1); 1003 is department 2,
    // 1004 has 13 fields, 1005's department is the text 01.
    struct Expect {
        std::uint32_t key;
        std::uint32_t price; // hundredths, hand converted
        int dptid;
    } const expected[] = {{1001, 2140, 1}, {1002, 850, 3}, {1006, 29, 1}};
    ASSERT_EQ(writes.size(), std::size(expected));
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const std::string& r = writes[i].record;
        EXPECT_EQ(writes[i].key, expected[i].key);
        EXPECT_EQ(U32At(r, 12), expected[i].price) << expected[i].key;
        EXPECT_EQ(static_cast<int>(static_cast<std::uint8_t>(r[16])), 9) << expected[i].key;
        EXPECT_EQ(static_cast<int>(static_cast<std::uint8_t>(r[24])), expected[i].dptid) << expected[i].key;
        EXPECT_GT(r.size(), 64u) << "every line has a name";
    }
    EXPECT_EQ(rec.Progress().back(), 100);
}

TEST(PLUDownloadFile, ToledoFileWithABadPriceEndsAtOnce)
{
    TestConfig config;
    SimulatedScale scale(154);
    const TStringList depts{"1"};
    WorkerRecorder rec;
    ASSERT_TRUE(rec.Run(new TDownloadPLUFileTLDThread(scale.Host(), scale.Port(), &depts,
                                                      TThreadParam(TestDataPath("toledo_plu_bad_price.txt")))));
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"'abc' is not a valid floating point value"});
    EXPECT_EQ(RequestCount(scale.Sim(), ScaleCmdWriteRecord) + RequestCount(scale.Sim(), ScaleCmdClearFile), 0);
}

TEST(PLUDownloadFile, ToledoFileWithoutUsableLinesStillClearsAnOldScale)
{
    TestConfig config;
    SimulatedScale scale(155);
    const TStringList depts{"9"};
    WorkerRecorder rec;
    ASSERT_TRUE(rec.Run(new TDownloadPLUFileTLDThread(scale.Host(), scale.Port(), &depts,
                                                      TThreadParam(TestDataPath("toledo_plu_small.txt")))));
    EXPECT_TRUE(rec.Errors().empty());
    EXPECT_EQ(RequestCount(scale.Sim(), ScaleCmdClearFile), 1);
    EXPECT_EQ(RequestCount(scale.Sim(), ScaleCmdWriteRecord), 0);
    EXPECT_EQ(rec.Progress(), std::vector<int>{100});
}

} // namespace
