#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <cstdlib>

#include "core/config.h"
#include "core/sales_database.h"
#include "platform/db/connection_string.h"
#include "platform/db/db_error.h"
#include "platform/db/parameters.h"
#include "platform/rtl/date_time.h"
#include "tests/core/sales_test_support.h"
#include "tests/support/sales_table.h"

namespace {

TDateTime At(const TTranRecord& r)
{
    double dt = 0;
    EXPECT_TRUE(TranRecordDateTime(r, dt));
    return dt;
}

// Sales that differ from the weighed sale in one identifying value each:
// other sales, stored beside it.
struct SaleVariant {
    const char* why;
    void (*change)(TTranRecord&);
} const OtherSales[] = {
    {"another line of the transaction", [](TTranRecord& r) { r.DUID = 3; }},
    {"another transaction", [](TTranRecord& r) { r.HUID = 8; }},
    {"another scale port", [](TTranRecord& r) { r.PORT = 24; }},
    {"another scale number", [](TTranRecord& r) { r.PID = 13; }},
    {"another minute", [](TTranRecord& r) { r.Minute = 31; }},
};

using SalesDatabaseTest = SalesFolderTest;

TEST_F(SalesDatabaseTest, EmbeddedDefaultCreatesTheTableBesideTheProgram)
{
    {
        TSalesDatabase db(DefaultTranDBConStr);
        EXPECT_EQ(db.Engine(), TDbEngine::Sqlite);
        db.Open();
        EXPECT_TRUE(db.Prepared());
    }
    SqliteReader reader(DbPath());
    auto q = reader.Query("pragma table_info(POS_SCALE)");
    std::vector<std::string> columns;
    while (q.next())
        columns.push_back(q.value(1).toString().toStdString());
    // The table's columns in their order.
    const std::vector<std::string> expected{"UID", "HUID", "DAT", "SIGN",   "PMID",  "PORT",    "PID",
                                            "CID", "DUID", "PLU", "DPTID",  "PLUNO", "PLUNAME", "QTY",
                                            "PRC", "AMT",  "DIS", "IS_DEL", "RVER"};
    EXPECT_EQ(columns, expected);
    auto idx = reader.Query("select name from sqlite_master where type = 'index' and name = 'IDX_DAT'");
    EXPECT_TRUE(idx.next());
    // Opening again keeps the table and its rows.
    reader.Query("insert into POS_SCALE (HUID) values (1)");
    TSalesDatabase again(DefaultTranDBConStr);
    again.Open();
    EXPECT_EQ(reader.Count(), 1);
}

TEST_F(SalesDatabaseTest, StoredValuesAndTypedDate)
{
    TSalesDatabase db(DefaultTranDBConStr);
    const TTranRecord sale = WeighedTranRecord();
    EXPECT_TRUE(db.StoreSale(sale, At(sale)));
    SqliteReader reader(DbPath());
    auto q = reader.Query("select * from POS_SCALE");
    ASSERT_TRUE(q.next());
    auto v = [&](const char* name) { return q.value(name); };
    EXPECT_EQ(v("UID").toInt(), 1);
    EXPECT_EQ(v("HUID").toInt(), 7);
    EXPECT_EQ(v("DUID").toInt(), 2);
    EXPECT_EQ(v("SIGN").toInt(), 1);
    EXPECT_EQ(v("PMID").toInt(), 1);
    EXPECT_EQ(v("PORT").toInt(), 23);
    EXPECT_EQ(v("PID").toInt(), 12);
    EXPECT_EQ(v("CID").toInt(), 5);
    EXPECT_EQ(v("PLU").toInt(), 1001);
    EXPECT_EQ(v("DPTID").toInt(), 3);
    EXPECT_EQ(v("PLUNO").toString().toStdString(), "4321");
    EXPECT_EQ(v("PLUNAME").toString().toStdString(), "猪肉");
    EXPECT_DOUBLE_EQ(v("QTY").toDouble(), 1.25);
    EXPECT_DOUBLE_EQ(v("PRC").toDouble(), 12.8);
    EXPECT_DOUBLE_EQ(v("AMT").toDouble(), 16.0);
    EXPECT_DOUBLE_EQ(v("DIS").toDouble(), 0.0);
    EXPECT_EQ(v("IS_DEL").toInt(), 0);
    EXPECT_FALSE(q.next());

    // The sale time is stored in the embedded engine's date-time form, which
    // its date functions read and which sorts as time.
    auto dat = reader.Query("select DAT, julianday(DAT) - julianday('2010-12-01 00:00:00') from POS_SCALE");
    ASSERT_TRUE(dat.next());
    EXPECT_EQ(dat.value(0).toString().toStdString(), "2010-12-01 09:30:00");
    EXPECT_NEAR(dat.value(1).toDouble(), (9 * 60 + 30) / 1440.0, 1e-9);
}

TEST_F(SalesDatabaseTest, SameSaleIsStoredOnce)
{
    TSalesDatabase db(DefaultTranDBConStr);
    const TTranRecord sale = WeighedTranRecord();
    ASSERT_TRUE(db.StoreSale(sale, At(sale)));

    struct Case {
        const char* why;
        void (*change)(TTranRecord&);
        bool stored;
    } const cases[] = {
        {"the same sale again (its delete failed)", [](TTranRecord&) {}, false},
        {"same sale, other amount read: still the same identity", [](TTranRecord& r) { r.AMT = 1; }, false},
        {"numbers reused by the scale on another day", [](TTranRecord& r) { r.Day = 2; }, true},
    };
    int rows = 1;
    for (const auto& c : cases) {
        TTranRecord r = WeighedTranRecord();
        c.change(r);
        EXPECT_EQ(db.StoreSale(r, At(r)), c.stored) << c.why;
        rows += c.stored ? 1 : 0;
    }
    for (const SaleVariant& v : OtherSales) {
        TTranRecord r = WeighedTranRecord();
        v.change(r);
        EXPECT_TRUE(db.StoreSale(r, At(r))) << v.why;
        ++rows;
    }
    SqliteReader reader(DbPath());
    EXPECT_EQ(reader.Count(), rows);
}

TEST_F(SalesDatabaseTest, ClosedConnectionIsReopened)
{
    TSalesDatabase db(DefaultTranDBConStr);
    TTranRecord sale = WeighedTranRecord();
    ASSERT_TRUE(db.StoreSale(sale, At(sale)));
    db.Close();
    EXPECT_FALSE(db.Prepared());
    sale.DUID = 9;
    EXPECT_TRUE(db.StoreSale(sale, At(sale)));
    SqliteReader reader(DbPath());
    EXPECT_EQ(reader.Count(), 2);
}

TEST(SalesScripts, Batches)
{
    struct Case {
        const char* script;
        std::vector<std::string> batches;
        const char* why;
    } const cases[] = {
        {"a\nGO\nb\r\nc\r\ngo\n", {"a", "b\r\nc"}, "GO in any case ends a batch; lines joined by CR LF"},
        {"a\nGO\n  \n\nGO\nb\nGO\n", {"a", "b"}, "a blank batch is not run"},
        {"a\nGO\nb\n", {"a"}, "lines after the last GO are not run"},
        {"a\n GO\nGO\n", {"a\r\n GO"}, "GO with anything else on the line is no separator"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SqlScriptBatches(c.script), c.batches) << c.why;
}

TEST(SalesScripts, EmbeddedScripts)
{
    const auto crtbas = SqlScriptBatches(LoadSalesScript("crtbas"));
    ASSERT_EQ(crtbas.size(), 5u);
    EXPECT_NE(crtbas[0].find("drop index [dbo].[POS_SCALE].[IDX_DAT]"), std::string::npos);
    EXPECT_NE(crtbas[1].find("drop table [dbo].[POS_SCALE]"), std::string::npos);
    EXPECT_NE(crtbas[2].find("constraint [PK_POS_SCALE] primary key nonclustered ([UID])"), std::string::npos);
    EXPECT_NE(crtbas[3].find("create clustered index [IDX_DAT] on [dbo].[POS_SCALE] ([DAT])"), std::string::npos);
    // Two collections of one scale at once on the server: the second row of
    // a sale is dropped by the index, not refused with an error.
    EXPECT_EQ(crtbas[4], "create unique index [IDX_POS_SCALE_SALE] on [dbo].[POS_SCALE] ([PORT], [PID], [HUID], "
                         "[DUID], [DAT]) with ignore_dup_key");

    const auto createdb = SqlScriptBatches(LoadSalesScript("createdb"));
    ASSERT_FALSE(createdb.empty());
    EXPECT_NE(createdb.front().find("drop database [@DBName]"), std::string::npos);
    EXPECT_NE(createdb[1].find("N'@DBPath\\MAIN_Data.MDF'"), std::string::npos);
    EXPECT_NE(createdb[1].find("Chinese_PRC_CI_AS"), std::string::npos);
    EXPECT_EQ(createdb.back(), "use [@DBName]");
    EXPECT_EQ(createdb.size(), 2u + 16u + 1u); // drop, create, 16 database options, use
    EXPECT_THROW(LoadSalesScript("no such script"), EDatabaseError);
}

TEST(SalesSqlServerRoad, ConnectionStringAndStatement)
{
    // The Windows default names SQL Server: it goes through ODBC.
    const std::string windowsDefault =
        "Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Initial Catalog=DBPOS;Data Source=.";
    TSalesDatabase db(windowsDefault);
    EXPECT_EQ(db.Engine(), TDbEngine::Odbc);
    const TConnectionTarget target = TranslateConnectionString(windowsDefault);
    EXPECT_EQ(target.Engine, TDbEngine::Odbc);
    EXPECT_EQ(target.Catalog, "DBPOS");
    EXPECT_NE(target.DatabaseName.find("FreeTDS"), std::string::npos) << target.DatabaseName;

    // The statement as the ODBC engine receives it: positional markers, one
    // name per marker, every written column and the identity test.
    const TPositionalSql p = ToPositionalSql(SalesInsertSql);
    const std::vector<std::string> names{"HUID", "DAT", "SIGN",  "PMID",  "PORT",    "PID",  "CID",
                                         "DUID", "PLU", "DPTID", "PLUNO", "PLUNAME", "QTY",  "PRC",
                                         "AMT",  "DIS", "PORT",  "PID",   "HUID",    "DUID", "DAT"};
    EXPECT_EQ(p.Names, names);
    EXPECT_EQ(p.Sql.find(':'), std::string::npos);
    EXPECT_EQ(std::string(SalesInsertSql)
                  .rfind("insert into POS_SCALE (HUID, DAT, SIGN, PMID, PORT, PID, CID, DUID, "
                         "PLU, DPTID, PLUNO, PLUNAME, QTY, PRC, AMT, DIS) select ",
                         0),
              0u);
    // Every parameter has its value; the money columns are exact.
    const TSalesParams params = SalesRowParams(WeighedTranRecord(), At(WeighedTranRecord()));
    ASSERT_EQ(params.size(), 16u);
    for (std::size_t i = 0; i < params.size(); ++i)
        EXPECT_EQ(params[i].first, names[i]);
    EXPECT_EQ(params[12].second.AsCurrency().ToString(), "1.25");
    EXPECT_EQ(params[13].second.AsCurrency().ToString(), "12.8");
    EXPECT_EQ(params[14].second.AsCurrency().ToString(), "16");
    EXPECT_EQ(params[1].second.Kind(), TValueKind::DateTime);
}

TEST_F(SalesDatabaseTest, OdbcRoadRunsTheSameStatement)
{
    // The ODBC road for real, on the SQLite ODBC driver: the table is made
    // by hand (only the embedded engine creates its own).
    const std::string file = (FDir.path() + "/odbc.db").toStdString();
    const std::string conStr = "Driver=SQLite3;Database=" + file;
    CreateSalesTable(conStr);
    TSalesDatabase db(conStr);
    EXPECT_EQ(db.Engine(), TDbEngine::Odbc);
    const TTranRecord sale = WeighedTranRecord();
    EXPECT_TRUE(db.StoreSale(sale, At(sale)));
    EXPECT_FALSE(db.StoreSale(sale, At(sale)));
    db.Close();
    SqliteReader reader(QString::fromStdString(file));
    EXPECT_EQ(reader.Count(), 1);
    auto q = reader.Query("select PLUNAME, QTY, AMT from POS_SCALE");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString().toStdString(), "猪肉");
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 1.25);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 16.0);
}

TEST_F(SalesDatabaseTest, ASaleIsHeldOnceByTheTableItselfAndDifferentSalesAllStored)
{
    TSalesDatabase db(DefaultTranDBConStr);
    const TTranRecord sale = WeighedTranRecord();
    EXPECT_TRUE(db.StoreSale(sale, At(sale)));
    for (const SaleVariant& v : OtherSales) {
        TTranRecord other = sale;
        v.change(other);
        EXPECT_TRUE(db.StoreSale(other, At(other))) << v.why;
    }
    db.Close();
    SqliteReader reader(DbPath());
    EXPECT_EQ(reader.Count(), 6);
    // A second row of the same sale is refused by the table, whatever statement writes it.
    QSqlQuery duplicate(QSqlDatabase::database(reader.ConnectionName()));
    EXPECT_FALSE(duplicate.exec("insert into POS_SCALE (HUID, DUID, PORT, PID, DAT) "
                                "select HUID, DUID, PORT, PID, DAT from POS_SCALE where UID = 1"));
    EXPECT_EQ(reader.Count(), 6);
}

} // namespace
