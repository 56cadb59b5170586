// Merging with a local PLU of more than six digits: the scale gives it back
// under its six-digit key, which is no exact match, so both rows are sent.
#include <gtest/gtest.h>

#include "core/download_plu_merge_thread.h"
#include "core/plu_record.h"
#include "core/scale_protocol.h"
#include "tests/support/commodity_fixture.h"
#include "tests/support/simulated_scale.h"
#include "tests/support/worker_harness.h"
#include "tools/scale-simulator/scale_fixtures.h"

// Scale 200 of this helper's range.
namespace {

TEST(PLUDownloadMergeKeys, LocalPLUAboveSixDigitsAndItsScaleRecordAreBothSent)
{
    TestConfig config;
    SimulatedScale scale(200);
    scale.Sim().PutRecord(ScaleFileVersion, MakeVersionRecord(100832));
    {
        // What an earlier download of PLU 1234567 left on the scale: key 234567, price 9.99.
        auto onScale = MakeCommodityDataSet({{234567, 1, 50001, "Scale", "9.99"}});
        TMemoryStream s;
        BuildPLURecord(*onScale, s, 4, 3, 3);
        scale.Sim().PutRecord(ScaleFilePLU, s.Bytes());
    }
    auto local = MakeCommodityDataSet({{1234567, 1, 50001, "Local", "1.00"}});
    TPLUDownloadParam param{local.get(), 0, nullptr};
    const TStringList depts{"1"};
    WorkerRecorder rec;
    ASSERT_TRUE(rec.Run(new TDownloadPLUMergeThread(scale.Host(), scale.Port(), &depts, TThreadParam(&param))));
    EXPECT_TRUE(rec.Errors().empty());
    EXPECT_EQ(rec.Count(WorkerEventKind::Finished), 1);

    std::vector<std::uint32_t> keys;
    std::vector<std::uint32_t> prices;
    for (const ScaleRequest& r : scale.Sim().RequestLog()) {
        if (r.command != ScaleCmdWriteRecord)
            continue;
        keys.push_back(r.key);
        const auto b = [&](std::size_t i) {
            return static_cast<std::uint32_t>(static_cast<std::uint8_t>(r.record[i]));
        };
        prices.push_back(b(12) | b(13) << 8 | b(14) << 16 | b(15) << 24);
    }
    // The local row (1234567 mod 1000000), then the scale's row appended by the merge.
    EXPECT_EQ(keys, (std::vector<std::uint32_t>{234567, 234567}));
    EXPECT_EQ(prices, (std::vector<std::uint32_t>{100, 999}));
}

} // namespace
