#include <gtest/gtest.h>

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <cstdlib>
#include <optional>

#include "core/config.h"
#include "core/language_texts.h"
#include "core/scale_protocol.h"
#include "core/upload_tran_data_thread.h"
#include "tests/core/sales_test_support.h"
#include "tests/support/simulated_scale.h"
#include "tests/support/worker_harness.h"

// Scales 160 to 179 of this helper's range.
namespace {

// The program folder is a temporary one, so the embedded sales database
// "DB/DBPOS.db" is made there.
class SalesCollectionTest : public SalesFolderTest {
protected:
    void TearDown() override
    {
        FReader.reset();
        SalesFolderTest::TearDown();
    }
    // Opened at the first look, after the worker has made the file.
    SqliteReader& Reader()
    {
        if (!FReader)
            FReader.emplace(DbPath());
        return *FReader;
    }
    QSqlQuery Query(const QString& sql) { return Reader().Query(sql); }
    int Rows() { return Reader().Count(); }
    std::optional<SqliteReader> FReader;
};

SalesRecordFields Counted(std::uint16_t huid, std::uint16_t duid, std::uint16_t pieces)
{
    SalesRecordFields f = SaleFields(huid, duid);
    f.pieces = pieces;
    f.price = 350;
    f.amount = 350 * pieces;
    return f;
}

std::uint32_t KeyOf(std::uint16_t huid, std::uint16_t duid) { return duid + huid * 65536u; }

TEST_F(SalesCollectionTest, StoresEverySaleThenDeletesIt)
{
    TestConfig config;
    SimulatedScale scale(160);
    scale.Sim().PutRecord(ScaleFileSales, MakeSalesRecord(WeighedSaleFields(7, 2)));
    scale.Sim().PutRecord(ScaleFileSales, MakeSalesRecord(Counted(7, 3, 3)));
    scale.Sim().PutRecord(ScaleFileSales, MakeSalesRecord(Counted(8, 1, 2)));
    auto* worker = new TUploadTranDataThread(scale.Host(), scale.Port(), nullptr, TThreadParam());
    EXPECT_EQ(worker->GetCaption(), LanguageTexts.UploadTranDataCaption);
    EXPECT_EQ(worker->ConnectionString(), DefaultTranDBConStr);
    WorkerRecorder rec;
    // At the progress of record i, records 1 to i-1 are stored and gone
    // from the scale, the others are still there.
    std::vector<std::pair<int, int>> seen;
    rec.OnEvent = [&](TDownloadThread*, const WorkerEvent& e) {
        if (e.Kind == WorkerEventKind::Progress)
            seen.emplace_back(Rows(), static_cast<int>(scale.Sim().RecordCount(ScaleFileSales)));
    };
    ASSERT_TRUE(rec.Run(worker));
    EXPECT_TRUE(rec.Errors().empty());
    EXPECT_EQ(rec.Progress(), (std::vector<int>{33, 66, 100}));
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 3}, {1, 2}, {2, 1}}));
    EXPECT_EQ(RequestKeys(scale.Sim(), ScaleCmdDeleteRecord),
              (std::vector<std::uint32_t>{KeyOf(7, 2), KeyOf(7, 3), KeyOf(8, 1)}));
    EXPECT_EQ(scale.Sim().RecordCount(ScaleFileSales), 0u);

    // Values as the record table gives them; PORT is the worker's port - 2000.
    auto q = Query("select HUID, DUID, DAT, PORT, PID, CID, PLU, DPTID, PLUNO, PLUNAME, QTY, PRC, AMT, DIS, SIGN, "
                   "PMID from POS_SCALE order by UID");
    struct Row {
        int huid, duid;
        double qty, prc, amt;
    } const expected[] = {{7, 2, 1.25, 12.8, 16.0}, {7, 3, 3, 3.5, 10.5}, {8, 1, 2, 3.5, 7.0}};
    for (const Row& r : expected) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), r.huid);
        EXPECT_EQ(q.value(1).toInt(), r.duid);
        EXPECT_EQ(q.value(2).toString().toStdString(), "2010-12-01 09:30:00");
        EXPECT_EQ(q.value(3).toInt(), 160);
        EXPECT_EQ(q.value(4).toInt(), 12);
        EXPECT_EQ(q.value(5).toInt(), 5);
        EXPECT_EQ(q.value(6).toInt(), 1001);
        EXPECT_EQ(q.value(7).toInt(), 3);
        EXPECT_EQ(q.value(8).toString().toStdString(), "4321");
        EXPECT_EQ(q.value(9).toString().toStdString(), "猪肉");
        EXPECT_DOUBLE_EQ(q.value(10).toDouble(), r.qty);
        EXPECT_DOUBLE_EQ(q.value(11).toDouble(), r.prc);
        EXPECT_DOUBLE_EQ(q.value(12).toDouble(), r.amt);
        EXPECT_DOUBLE_EQ(q.value(13).toDouble(), 0.0);
        EXPECT_EQ(q.value(14).toInt(), 1);
        EXPECT_EQ(q.value(15).toInt(), 1);
    }
    EXPECT_FALSE(q.next());
}

TEST_F(SalesCollectionTest, EmptySalesFile)
{
    TestConfig config;
    SimulatedScale scale(161);
    WorkerRecorder rec;
    ASSERT_TRUE(rec.Run(new TUploadTranDataThread(scale.Host(), scale.Port(), nullptr, TThreadParam())));
    EXPECT_TRUE(rec.Errors().empty());
    EXPECT_TRUE(rec.Progress().empty());
    EXPECT_EQ(rec.Count(WorkerEventKind::Finished), 1);
    EXPECT_EQ(Rows(), 0);
}

TEST_F(SalesCollectionTest, FailedDeleteDoesNotStoreTheSaleTwice)
{
    TestConfig config(3);
    SimulatedScale scale(162);
    scale.Sim().PutRecord(ScaleFileSales, MakeSalesRecord(WeighedSaleFields(7, 2)));
    scale.Sim().PutRecord(ScaleFileSales, MakeSalesRecord(Counted(7, 3, 1)));
    ScaleFaults faults;
    faults.deleteFailByte = 0x15;
    scale.Sim().SetFaults(faults);
    WorkerRecorder rec;
    rec.OnEvent = [&](TDownloadThread*, const WorkerEvent& e) {
        if (e.Kind == WorkerEventKind::Error)
            scale.Sim().SetFaults(ScaleFaults());
    };
    ASSERT_TRUE(rec.Run(new TUploadTranDataThread(scale.Host(), scale.Port(), nullptr, TThreadParam())));
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"Delete 51H Record Error: 15"});
    EXPECT_EQ(rec.Count(WorkerEventKind::Start), 2);
    EXPECT_EQ(rec.Count(WorkerEventKind::Finished), 1);
    EXPECT_EQ(Rows(), 2); // the first sale was stored by the failed attempt and found again
    EXPECT_EQ(scale.Sim().RecordCount(ScaleFileSales), 0u);
    EXPECT_EQ(RequestKeys(scale.Sim(), ScaleCmdDeleteRecord),
              (std::vector<std::uint32_t>{KeyOf(7, 2), KeyOf(7, 2), KeyOf(7, 3)}));
}

TEST_F(SalesCollectionTest, RecordsThatCannotBeStoredStayAndDoNotBlockTheOthers)
{
    TestConfig config(3);
    SimulatedScale scale(163);
    SalesRecordFields shortOne = Counted(1, 1, 1);
    shortOne.totalLength = 60;
    SalesRecordFields badDate = Counted(2, 1, 1);
    badDate.month = 13;
    SalesRecordFields badItem = Counted(3, 1, 1);
    badItem.pluNo = {0x1A, 0, 0, 0, 0, 0, 0, 0};
    SalesRecordFields longItem = Counted(4, 1, 1);
    longItem.pluNo = {0x00, 0x00, 0x00, 0x00, 0x40, 0, 0, 0}; // 4000000000: stored exactly
    for (const auto& f : {shortOne, badDate, badItem, longItem, WeighedSaleFields(5, 1)})
        scale.Sim().PutRecord(ScaleFileSales, MakeSalesRecord(f));
    WorkerRecorder rec;
    ASSERT_TRUE(rec.Run(new TUploadTranDataThread(scale.Host(), scale.Port(), nullptr, TThreadParam())));
    // One report naming the three keys; no retry of a sound collection.
    ASSERT_EQ(rec.Errors().size(), 1u);
    const std::string report = rec.Errors()[0];
    for (std::uint32_t key : {KeyOf(1, 1), KeyOf(2, 1), KeyOf(3, 1)})
        EXPECT_NE(report.find(std::to_string(key)), std::string::npos) << report;
    EXPECT_EQ(report.find(std::to_string(KeyOf(4, 1))), std::string::npos) << report;
    EXPECT_EQ(rec.Count(WorkerEventKind::Start), 1);
    EXPECT_EQ(rec.Count(WorkerEventKind::Finished), 1);
    EXPECT_EQ(RequestKeys(scale.Sim(), ScaleCmdDeleteRecord), (std::vector<std::uint32_t>{KeyOf(4, 1), KeyOf(5, 1)}));
    EXPECT_EQ(scale.Sim().RecordCount(ScaleFileSales), 3u);
    auto q = Query("select PLUNO from POS_SCALE order by UID");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString().toStdString(), "4000000000");
    ASSERT_TRUE(q.next());
    EXPECT_FALSE(q.next());
}

TEST_F(SalesCollectionTest, NoDatabaseLeavesTheSalesOnTheScale)
{
    TestConfig config(2);
    // A folder that cannot be made: the database cannot be opened.
    config->SetTranDBConStr("Provider=SQLite;Data Source=/proc/no-such-folder/DBPOS.db");
    SimulatedScale scale(164);
    scale.Sim().PutRecord(ScaleFileSales, MakeSalesRecord(WeighedSaleFields(7, 2)));
    WorkerRecorder rec;
    ASSERT_TRUE(rec.Run(new TUploadTranDataThread(scale.Host(), scale.Port(), nullptr, TThreadParam())));
    EXPECT_EQ(rec.Errors().size(), 2u); // two attempts
    EXPECT_EQ(rec.Count(WorkerEventKind::Finished), 0);
    EXPECT_TRUE(RequestKeys(scale.Sim(), ScaleCmdDeleteRecord).empty());
    EXPECT_EQ(scale.Sim().RecordCount(ScaleFileSales), 1u);
}

TEST_F(SalesCollectionTest, TwoScalesCollectingAtOnceIntoANewDatabaseBothStore)
{
    // One attempt only: a first attempt refused by a busy new database would
    // leave that scale's sales uncollected.
    TestConfig config(1, 0);
    SimulatedScale first(202), second(203);
    const QString dbFolder = FDir.path() + "/DB";
    for (int run = 1; run <= 20; ++run) {
        SCOPED_TRACE(run);
        FReader.reset();
        ASSERT_TRUE(QDir(dbFolder).removeRecursively());
        for (std::uint16_t duid = 1; duid <= 3; ++duid) {
            first.Sim().PutRecord(ScaleFileSales, MakeSalesRecord(Counted(1, duid, duid)));
            second.Sim().PutRecord(ScaleFileSales, MakeSalesRecord(Counted(2, duid, duid)));
        }
        WorkerRecorder rec;
        ASSERT_TRUE(rec.RunAll({new TUploadTranDataThread(first.Host(), first.Port(), nullptr, TThreadParam()),
                                new TUploadTranDataThread(second.Host(), second.Port(), nullptr, TThreadParam())}));
        EXPECT_EQ(rec.Errors(), std::vector<std::string>{});
        EXPECT_EQ(rec.Count(WorkerEventKind::Finished), 2);
        EXPECT_EQ(Rows(), 6);
        EXPECT_EQ(first.Sim().RecordCount(ScaleFileSales), 0u);
        EXPECT_EQ(second.Sim().RecordCount(ScaleFileSales), 0u);
    }
}

} // namespace
