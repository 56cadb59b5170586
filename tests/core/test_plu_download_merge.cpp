#include <gtest/gtest.h>

#include "core/download_plu_merge_thread.h"
#include "core/language_texts.h"
#include "core/plu_record.h"
#include "core/scale_protocol.h"
#include "tests/support/commodity_fixture.h"
#include "tests/support/simulated_scale.h"
#include "tests/support/worker_harness.h"

// Scales 140 to 144 of this helper's range.
namespace {

// Puts the rows on the scale as PLU records (input only: the expectations
// below are hand-computed prices).
void PutOnScale(ScaleSimulator& sim, const std::vector<CommodityRow>& rows)
{
    auto ds = MakeCommodityDataSet(rows);
    for (ds->First(); !ds->Eof(); ds->Next()) {
        TMemoryStream s;
        BuildPLURecord(*ds, s, 4, 3, 3);
        sim.PutRecord(ScaleFilePLU, s.Bytes());
    }
}

std::uint32_t PriceOf(const std::string& record)
{
    const auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<std::uint8_t>(record[i])); };
    return b(12) | b(13) << 8 | b(14) << 16 | b(15) << 24;
}

TEST(PLUDownloadMerge, ScaleValuesWinAndScaleOnlyPLUsAreSentBack)
{
    struct Case {
        int scale;
        bool newScale;
    } const cases[] = {{140, true}, {141, false}};
    for (const auto& c : cases) {
        TestConfig config;
        SimulatedScale scale(c.scale);
        if (c.newScale)
            scale.Sim().PutRecord(ScaleFileVersion, MakeVersionRecord(100832));
        PutOnScale(scale.Sim(), {{1, 1, 50001, "Scale1", "9.99"}, {50, 1, 50001, "Only", "5.00"}});
        auto local = MakeCommodityDataSet(
            {{1, 1, 50001, "Local1", "1.00"}, {2, 1, 50001, "Local2", "2.00"}, {3, 2, 50001, "Other", "3.00"}});
        TPLUDownloadParam param{local.get(), 0, nullptr};
        const TStringList depts{"1"};
        auto* worker = new TDownloadPLUMergeThread(scale.Host(), scale.Port(), &depts, TThreadParam(&param));
        WorkerRecorder rec;
        // Slow replies while the scale is read, so that the pulse shows.
        rec.OnEvent = [&](TDownloadThread* w, const WorkerEvent& e) {
            if (e.Kind != WorkerEventKind::Status)
                return;
            ScaleFaults f;
            if (w->Status() == LanguageTexts.DownloadPLUMergeThreadGetDataCaption)
                f.replyDelayMs = 1300;
            scale.Sim().SetFaults(f);
        };
        ASSERT_TRUE(rec.Run(worker));
        EXPECT_TRUE(rec.Errors().empty());

        std::vector<std::uint32_t> keys;
        std::vector<std::uint32_t> prices;
        int clears = 0;
        for (const ScaleRequest& r : scale.Sim().RequestLog()) {
            if (r.command == ScaleCmdClearFile)
                ++clears;
            if (r.command == ScaleCmdWriteRecord) {
                keys.push_back(r.key);
                prices.push_back(PriceOf(r.record));
            }
        }
        EXPECT_EQ(clears, c.newScale ? 0 : 1);
        // Local rows first (department 1 only), then the scale-only PLU.
        EXPECT_EQ(keys, (std::vector<std::uint32_t>{1, 2, 50}));
        // 9.99 from the scale replaces the local 1.00; 2.00 local; 5.00 from the scale.
        EXPECT_EQ(prices, (std::vector<std::uint32_t>{999, 200, 500}));

        // The local data is unchanged.
        ASSERT_EQ(local->RecordCount(), 3);
        local->First();
        EXPECT_EQ(local->FieldByName("PLUNAME").AsString(), "Local1");
        EXPECT_EQ(local->FieldByName("SLPRC").AsCurrency().ToString(), "1");

        // The pulse reported for the merge worker while the scale was read:
        // 0, 1, 2, ... between the fetch status and the merge status.
        std::vector<int> pulse;
        bool fetching = false;
        for (const WorkerEvent& e : rec.Events()) {
            if (e.Kind == WorkerEventKind::Status)
                fetching = e.Text == LanguageTexts.DownloadPLUMergeThreadGetDataCaption;
            if (fetching && e.Kind == WorkerEventKind::Progress) {
                EXPECT_EQ(e.Sender, worker);
                pulse.push_back(e.Percent);
            }
        }
        ASSERT_FALSE(pulse.empty());
        for (std::size_t i = 0; i < pulse.size(); ++i)
            EXPECT_EQ(pulse[i], static_cast<int>(i));
        EXPECT_EQ(rec.Count(WorkerEventKind::Finished), 1);
    }
}

TEST(PLUDownloadMerge, FailedFetchesCountAgainstTheAttemptLimit)
{
    TestConfig config(2);
    SimulatedScale scale(142);
    scale.Sim().PutRecord(ScaleFileVersion, MakeVersionRecord(100832));
    auto local = MakeCommodityDataSet({{1, 1, 50001, "Local1", "1.00"}});
    TPLUDownloadParam param{local.get(), 0, nullptr};
    const TStringList depts{"1"};
    WorkerRecorder rec;
    // After the version check every connection is closed at once.
    rec.OnEvent = [&](TDownloadThread*, const WorkerEvent& e) {
        if (e.Kind == WorkerEventKind::Status && e.Text == LanguageTexts.DownloadPLUMergeThreadGetDataCaption) {
            ScaleFaults f;
            f.closeFirstConnections = 100;
            scale.Sim().SetFaults(f);
        }
    };
    ASSERT_TRUE(rec.Run(new TDownloadPLUMergeThread(scale.Host(), scale.Port(), &depts, TThreadParam(&param))));
    EXPECT_EQ(rec.Errors().size(), 2u);
    EXPECT_EQ(rec.Count(WorkerEventKind::Start), 0); // the send attempts never start
    EXPECT_EQ(RequestCount(scale.Sim(), ScaleCmdWriteRecord) + RequestCount(scale.Sim(), ScaleCmdClearFile), 0);
}

TEST(PLUDownloadMerge, AScaleRecordTheLocalColumnsCannotHoldIsReportedAndTheRestSent)
{
    TestConfig config;
    SimulatedScale scale(204);
    scale.Sim().PutRecord(ScaleFileVersion, MakeVersionRecord(100832));
    ScaleSimulator& sim = scale.Sim();
    PutOnScale(sim, {{1, 1, 50001, "Scale1", "9.99"}, {7, 1, 50001, "Odd", "7.00"}, {8, 1, 50001, "Only", "8.00"}});
    // PLU 7 on the scale holds department 40000 (bytes 24 and 25), beyond the column's range.
    std::string odd = sim.Records(ScaleFilePLU)[1];
    odd[24] = static_cast<char>(40000 & 0xFF);
    odd[25] = static_cast<char>(40000 >> 8);
    sim.PutRecord(ScaleFilePLU, odd);
    auto local = MakeCommodityDataSet({{1, 1, 50001, "Local1", "1.00"}});
    TPLUDownloadParam param{local.get(), 0, nullptr};
    const TStringList depts{"1"};
    WorkerRecorder rec;
    ASSERT_TRUE(rec.Run(new TDownloadPLUMergeThread(scale.Host(), scale.Port(), &depts, TThreadParam(&param))));
    // One message naming the record left out; the merge goes on and sends the rest.
    const std::vector<std::string> errors = rec.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\r\nPLU 7: "), std::string::npos) << errors[0];
    EXPECT_EQ(rec.Count(WorkerEventKind::Finished), 1);
    EXPECT_EQ(RequestKeys(sim, ScaleCmdWriteRecord), (std::vector<std::uint32_t>{1, 8}));
}

} // namespace
