#include <gtest/gtest.h>

#include "core/download_plu_dataset_threads.h"
#include "core/language_texts.h"
#include "core/plu_record.h"
#include "core/scale_protocol.h"
#include "tests/support/commodity_fixture.h"
#include "tests/support/simulated_scale.h"
#include "tests/support/worker_harness.h"

// Scales 120 to 139 and 205 of this helper's range.
namespace {

// Commodities in departments 1, 2 and 3 with change stamps around 50123.
// PLU 1 to count in department 1.
std::vector<CommodityRow> NumberedRows(int count)
{
    std::vector<CommodityRow> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({i, 1, 50001, "X", "1.00"});
    return rows;
}

std::vector<CommodityRow> MixedRows()
{
    return {
        {11, 1, 50100, "A", "1.00"}, {12, 1, 50124, "B", "2.00"}, {21, 2, 50200, "C", "3.00"},
        {31, 3, 50123, "D", "4.00"}, {32, 3, 50500, "E", "5.00"}, {13, 1, 50130, "F", "6.00"},
    };
}

const TStringList Depts13{"1", "3"};

// A scale that takes partial downloads: its version record says 100832.
void MakeNewScale(SimulatedScale& scale) { scale.Sim().PutRecord(ScaleFileVersion, MakeVersionRecord(100832)); }

// Runs a download worker of kind W to the scale over the rows of Data in
// the departments, changed after FromRVer.
template <class W>
bool RunDownload(WorkerRecorder& rec, const SimulatedScale& scale, TDataSet& data, const TStringList& depts,
                 double fromRVer = 0)
{
    TPLUDownloadParam param{&data, fromRVer, nullptr};
    return rec.Run(new W(scale.Host(), scale.Port(), &depts, TThreadParam(&param)));
}

TEST(PLUDownload, VersionDecidesOldOrNewScale)
{
    struct Case {
        int scale;
        bool hasVersion;
        std::uint32_t version;
        std::uint16_t length;
        bool cleared;
        const char* why;
    } const cases[] = {
        {120, false, 0, 0, true, "no version record: old scale"},
        {121, true, 100831, 10, true, "100831: old"},
        {122, true, 100832, 10, false, "100832: new"},
        {123, true, 100832, 9, true, "a 9-byte version record: old"},
        {124, true, 200000, 12, false, "above 100832: new"},
    };
    for (const auto& c : cases) {
        TestConfig config;
        SimulatedScale scale(c.scale);
        if (c.hasVersion)
            scale.Sim().PutRecord(ScaleFileVersion, MakeVersionRecord(c.version, c.length));
        auto data = MakeCommodityDataSet(MixedRows());
        WorkerRecorder rec;
        ASSERT_TRUE(RunDownload<TDownloadPLUAllThread>(rec, scale, *data, Depts13));
        EXPECT_TRUE(rec.Errors().empty()) << c.why;
        EXPECT_EQ(RequestCount(scale.Sim(), ScaleCmdClearFile), c.cleared ? 1 : 0) << c.why;
        // All rows of departments 1 and 3, in the dataset's order.
        EXPECT_EQ(RequestKeys(scale.Sim(), ScaleCmdWriteRecord), (std::vector<std::uint32_t>{11, 12, 31, 32, 13}))
            << c.why;
        if (c.cleared) {
            // The clear comes before the first record.
            const auto log = scale.Sim().RequestLog();
            std::size_t clear = 0, firstWrite = 0;
            for (std::size_t i = log.size(); i-- > 0;) {
                if (log[i].command == ScaleCmdClearFile)
                    clear = i;
                if (log[i].command == ScaleCmdWriteRecord)
                    firstWrite = i;
            }
            EXPECT_LT(clear, firstWrite) << c.why;
        }
        EXPECT_EQ(rec.Count(WorkerEventKind::Finished), 1) << c.why;
    }
}

TEST(PLUDownload, PartialDownloadsRefuseOldScales)
{
    // Selected and incremental downloads to an old scale fail with
    // FuncNotSupport before any transfer and without a retry.
    for (int kind = 0; kind < 2; ++kind) {
        TestConfig config;
        SimulatedScale scale(125 + kind);
        scale.Sim().PutRecord(ScaleFileVersion, MakeVersionRecord(100831));
        auto data = MakeCommodityDataSet(MixedRows());
        TStringList bookmarks{CommodityBookmark(*data, 12)};
        TPLUDownloadParam param{data.get(), 50123, &bookmarks};
        TDownloadThread* worker =
            kind == 0 ? static_cast<TDownloadThread*>(new TDownloadPLUSelectedThread(scale.Host(), scale.Port(),
                                                                                     &Depts13, TThreadParam(&param))) :
                        new TDownloadPLUIncThread(scale.Host(), scale.Port(), &Depts13, TThreadParam(&param));
        WorkerRecorder rec;
        ASSERT_TRUE(rec.Run(worker));
        EXPECT_EQ(rec.Errors(), std::vector<std::string>{LanguageTexts.FuncNotSupport});
        EXPECT_EQ(rec.Count(WorkerEventKind::Start), 0);
        EXPECT_EQ(RequestCount(scale.Sim(), ScaleCmdClearFile) + RequestCount(scale.Sim(), ScaleCmdWriteRecord), 0);
    }
}

TEST(PLUDownload, FailedVersionReadIsRetriedAndNeverClearsANewScale)
{
    // The first connection is closed at once: the version cannot be read.
    // That is a failed attempt, not an old scale.
    TestConfig config(3);
    SimulatedScale scale(127);
    MakeNewScale(scale);
    ScaleFaults faults;
    faults.closeFirstConnections = 1;
    scale.Sim().SetFaults(faults);
    auto data = MakeCommodityDataSet(MixedRows());
    WorkerRecorder rec;
    ASSERT_TRUE(RunDownload<TDownloadPLUIncThread>(rec, scale, *data, Depts13, 50123));
    EXPECT_EQ(rec.Errors().size(), 1u);
    EXPECT_EQ(RequestCount(scale.Sim(), ScaleCmdClearFile), 0);
    EXPECT_EQ(RequestKeys(scale.Sim(), ScaleCmdWriteRecord), (std::vector<std::uint32_t>{12, 32, 13}));
    EXPECT_EQ(rec.Count(WorkerEventKind::Finished), 1);
}

TEST(PLUDownload, VersionReadGivesUpAfterTheAttemptLimit)
{
    TestConfig config(2);
    SimulatedScale scale(128);
    ScaleFaults faults;
    faults.closeFirstConnections = 100;
    scale.Sim().SetFaults(faults);
    auto data = MakeCommodityDataSet(MixedRows());
    WorkerRecorder rec;
    ASSERT_TRUE(RunDownload<TDownloadPLUAllThread>(rec, scale, *data, Depts13));
    EXPECT_EQ(rec.Errors().size(), 2u); // PluDownErrCount 2: two attempts, each reported once
    EXPECT_EQ(rec.Count(WorkerEventKind::Start), 0);
    EXPECT_EQ(RequestCount(scale.Sim(), ScaleCmdClearFile) + RequestCount(scale.Sim(), ScaleCmdWriteRecord), 0);
    EXPECT_EQ(rec.Count(WorkerEventKind::Terminate), 1);
}

// Exposes the filter texts of a worker that is never started.
class FilterProbe : public TDownloadPLUIncThread {
public:
    using TDownloadPLUIncThread::TDownloadPLUIncThread;
    std::string Dept() const { return GetDeptFilter(); }
    std::string Version() const { return GetVersionFilter(); }
};

TEST(PLUDownload, FilterTexts)
{
    TestConfig config;
    auto data = MakeCommodityDataSet({});
    struct Case {
        TStringList depts;
        double fromRVer;
        const char* dept;
        const char* version;
    } const cases[] = {
        {{"3", "1"}, 50123, "DPTID = 1 or DPTID = 3", "RVER > 50123"}, // sorted list
        {{}, 0, "", "RVER > 0"},
        {{"7"}, 50123.4, "DPTID = 7", "RVER > 50123"}, // no decimals
    };
    for (const auto& c : cases) {
        TPLUDownloadParam param{data.get(), c.fromRVer, nullptr};
        auto probe = std::make_unique<FilterProbe>("127.0.0.129", 2129, &c.depts, TThreadParam(&param));
        probe->SetFreeOnTerminate(false);
        EXPECT_EQ(probe->Dept(), c.dept);
        EXPECT_EQ(probe->Version(), c.version);
    }
}

TEST(PLUDownload, DepartmentAndChangeStampFilters)
{
    struct Case {
        int scale;
        TStringList depts;
        double fromRVer;
        std::vector<std::uint32_t> sent;
        const char* why;
    } const cases[] = {
        {130, {"1", "3"}, 50123, {12, 32, 13}, "departments 1 and 3, RVER above 50123 (31 has 50123 itself)"},
        {131, {"2"}, 50000, {21}, "department 2 only"},
        {132, {}, 50150, {21, 32}, "no departments: no department filter"},
        {133, {"1", "3"}, 60000, {}, "nothing changed since the stamp"},
    };
    for (const auto& c : cases) {
        TestConfig config;
        SimulatedScale scale(c.scale);
        MakeNewScale(scale);
        auto data = MakeCommodityDataSet(MixedRows());
        WorkerRecorder rec;
        ASSERT_TRUE(RunDownload<TDownloadPLUIncThread>(rec, scale, *data, c.depts, c.fromRVer));
        EXPECT_TRUE(rec.Errors().empty()) << c.why;
        EXPECT_EQ(RequestKeys(scale.Sim(), ScaleCmdWriteRecord), c.sent) << c.why;
        // The caller's dataset is untouched.
        EXPECT_EQ(data->RecordCount(), 6) << c.why;
        EXPECT_FALSE(data->Filtered()) << c.why;
    }
}

TEST(PLUDownload, TimedDownloadSendsTheChangedRowsWithoutClearing)
{
    // The automatic download's worker: department and change-stamp filters,
    // no refusal of an old scale and no clear.
    TestConfig config;
    SimulatedScale scale(139);
    auto data = MakeCommodityDataSet(MixedRows());
    WorkerRecorder rec;
    ASSERT_TRUE(RunDownload<TDownloadPLUUpdatedThread>(rec, scale, *data, Depts13, 50123));
    EXPECT_TRUE(rec.Errors().empty());
    EXPECT_EQ(RequestCount(scale.Sim(), ScaleCmdClearFile), 0);
    EXPECT_EQ(RequestKeys(scale.Sim(), ScaleCmdWriteRecord), (std::vector<std::uint32_t>{12, 32, 13}));
}

TEST(PLUDownload, SelectedRowsAfterFiltering)
{
    TestConfig config;
    SimulatedScale scale(134);
    MakeNewScale(scale);
    auto data = MakeCommodityDataSet(MixedRows());
    // 21 is selected but not in the scale's departments.
    auto bookmarks = std::make_unique<TStringList>();
    for (std::int64_t plu : {13, 21, 31})
        bookmarks->Add(CommodityBookmark(*data, plu));
    TPLUDownloadParam param{data.get(), 0, bookmarks.get()};
    auto* worker = new TDownloadPLUSelectedThread(scale.Host(), scale.Port(), &Depts13, TThreadParam(&param));
    bookmarks.reset(); // the worker has its own copy
    WorkerRecorder rec;
    ASSERT_TRUE(rec.Run(worker));
    EXPECT_TRUE(rec.Errors().empty());
    EXPECT_EQ(RequestKeys(scale.Sim(), ScaleCmdWriteRecord), (std::vector<std::uint32_t>{31, 13}));
    EXPECT_EQ(RequestCount(scale.Sim(), ScaleCmdClearFile), 0);
}

TEST(PLUDownload, RefusedThirdRecordFailsTheAttemptAndTheRetryStartsAgain)
{
    TestConfig config(3);
    SimulatedScale scale(135);
    MakeNewScale(scale);
    ScaleFaults faults;
    faults.refuseWriteNumber = 3;
    scale.Sim().SetFaults(faults);
    auto data = MakeCommodityDataSet(MixedRows());
    WorkerRecorder rec;
    ASSERT_TRUE(RunDownload<TDownloadPLUAllThread>(rec, scale, *data, Depts13));
    // Protocol message with the file and the reply byte in upper-case hex.
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"Write 25H Record Error: E1"});
    EXPECT_EQ(RequestKeys(scale.Sim(), ScaleCmdWriteRecord),
              (std::vector<std::uint32_t>{11, 12, 31, 11, 12, 31, 32, 13}));
    EXPECT_EQ(rec.Count(WorkerEventKind::Start), 2);
    EXPECT_EQ(rec.Count(WorkerEventKind::Finished), 1);
}

TEST(PLUDownload, TerminateAfterTenOfHundredRows)
{
    TestConfig config;
    SimulatedScale scale(136);
    MakeNewScale(scale);
    auto data = MakeCommodityDataSet(NumberedRows(100));
    WorkerRecorder rec;
    rec.OnEvent = [](TDownloadThread* worker, const WorkerEvent& e) {
        if (e.Kind == WorkerEventKind::Progress && e.Percent == 10)
            worker->Terminate();
    };
    const TStringList depts{"1"};
    ASSERT_TRUE(RunDownload<TDownloadPLUAllThread>(rec, scale, *data, depts));
    EXPECT_EQ(RequestCount(scale.Sim(), ScaleCmdWriteRecord), 10);
    EXPECT_EQ(rec.Progress().back(), 10);
    EXPECT_EQ(rec.Count(WorkerEventKind::Start), 1); // no further attempt
}

TEST(PLUDownload, ProgressAndKeys)
{
    TestConfig config;
    SimulatedScale scale(137);
    MakeNewScale(scale);
    // PLU 1234567 goes out as scale code 234567.
    auto data = MakeCommodityDataSet({{1234567, 1, 50001, "A", "1.00"},
                                      {5, 1, 50001, "B", "2.00"},
                                      {6, 1, 50001, "C", "3.00"},
                                      {7, 1, 50001, "D", "4.00"}});
    const TStringList depts{"1"};
    WorkerRecorder rec;
    ASSERT_TRUE(RunDownload<TDownloadPLUAllThread>(rec, scale, *data, depts));
    EXPECT_EQ(RequestKeys(scale.Sim(), ScaleCmdWriteRecord), (std::vector<std::uint32_t>{234567, 5, 6, 7}));
    EXPECT_EQ(rec.Progress(), (std::vector<int>{25, 50, 75, 100}));
    const auto statuses = rec.Statuses();
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[0], LanguageTexts.DownloadPLUUpdatedThreadCreateDataCaption);
    EXPECT_EQ(statuses[1], LanguageTexts.DownloadPLUUpdatedThreadSendDataCaption);
}

TEST(PLUDownload, ProgressShowsEveryPercentOnceInOrder)
{
    TestConfig config;
    SimulatedScale scale(201);
    MakeNewScale(scale);
    // 250 rows: row i is at i * 100 div 250 percent, so every percent from 0
    // comes two or three times in a row and is handed over once.
    auto data = MakeCommodityDataSet(NumberedRows(250));
    const TStringList depts{"1"};
    WorkerRecorder rec;
    ASSERT_TRUE(RunDownload<TDownloadPLUAllThread>(rec, scale, *data, depts));
    std::vector<int> everyPercent;
    for (int p = 0; p <= 100; ++p)
        everyPercent.push_back(p);
    EXPECT_EQ(rec.Progress(), everyPercent);
    EXPECT_EQ(scale.Sim().RecordCount(ScaleFilePLU), 250u);
}

TEST(PLUDownload, EveryRecordGoesOutAsBuiltInItsOwnRequestInOrder)
{
    // The worker builds the next record while the scale answers the last
    // one: names of very different lengths in turn show any mix-up of the
    // two buffers or of their lengths.
    TestConfig config;
    SimulatedScale scale(205);
    MakeNewScale(scale);
    auto data = MakeCommodityDataSet({{1, 1, 50001, std::string(150, 'L'), "1.00"},
                                      {2, 1, 50001, "", "2.00"},
                                      {3, 1, 50001, "S", "3.00"},
                                      {4, 1, 50001, std::string(70, 'M'), "4.00"},
                                      {5, 1, 50001, "", "5.00"}});
    std::vector<std::string> built;
    const TPLUTextFonts fonts = CurrentPLUTextFonts();
    for (data->First(); !data->Eof(); data->Next()) {
        TMemoryStream record;
        BuildPLURecord(*data, record, fonts.Name, fonts.Ingre, fonts.Dsc);
        built.push_back(record.Bytes());
    }
    const TStringList depts{"1"};
    WorkerRecorder rec;
    ASSERT_TRUE(RunDownload<TDownloadPLUAllThread>(rec, scale, *data, depts));
    EXPECT_TRUE(rec.Errors().empty());
    std::vector<std::string> sent;
    for (const ScaleRequest& r : Requests(scale.Sim(), ScaleCmdWriteRecord))
        sent.push_back(r.record);
    EXPECT_EQ(sent, built);
    EXPECT_EQ(rec.Progress(), (std::vector<int>{20, 40, 60, 80, 100}));
}

TEST(PLUDownload, ClashingScaleCodesAreReportedWithBothNumbers)
{
    TestConfig config;
    SimulatedScale scale(138);
    MakeNewScale(scale);
    auto data = MakeCommodityDataSet(
        {{234567, 1, 50001, "A", "1.00"}, {8, 1, 50001, "B", "1.00"}, {1234567, 1, 50001, "C", "1.00"}});
    const TStringList depts{"1"};
    WorkerRecorder rec;
    ASSERT_TRUE(RunDownload<TDownloadPLUAllThread>(rec, scale, *data, depts));
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>{"PLU 234567 and PLU 1234567 would both be sent as scale code 234567"});
    EXPECT_EQ(RequestCount(scale.Sim(), ScaleCmdWriteRecord) + RequestCount(scale.Sim(), ScaleCmdClearFile), 0);
}

TEST(PLUDownload, ScaleCodeClashesAreFoundAcrossTheWholeRangeOfCodes)
{
    struct Case {
        std::vector<std::int64_t> Plus;
        std::string Error; // "" when every code is its own
    } const cases[] = {
        {{}, ""},
        {{5}, ""},
        {{1, 2, 3, 999999}, ""},
        {{-5, 999995, 5}, ""}, // negative numbers give negative codes
        {{-1000005, 7, -5}, "PLU -1000005 and PLU -5 would both be sent as scale code -5"},
        {{999999, 3, 1999999}, "PLU 999999 and PLU 1999999 would both be sent as scale code 999999"},
        {{-999999, 3, -1999999}, "PLU -999999 and PLU -1999999 would both be sent as scale code -999999"},
    };
    for (const Case& c : cases) {
        std::vector<CommodityRow> rows;
        for (std::int64_t plu : c.Plus)
            rows.push_back({plu, 1, 50001, "P", "1.00"});
        auto data = MakeCommodityDataSet(rows);
        std::string error;
        try {
            CheckPLUKeyClashes(*data);
        } catch (const Exception& e) {
            error = e.Message();
        }
        EXPECT_EQ(error, c.Error) << testing::PrintToString(c.Plus);
    }
}

} // namespace
