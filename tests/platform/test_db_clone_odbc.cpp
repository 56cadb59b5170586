// Clones taken on another thread while the source is edited, and the ODBC
// road exercised for real through the SQLite ODBC driver.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/db/ado_dataset.h"
#include "platform/db/command.h"
#include "platform/rtl/format.h"
#include "tests/platform/db_test_support.h"

namespace {

std::int64_t SumOf(TDataSet& ds, const char* column)
{
    std::int64_t sum = 0;
    for (ds.First(); !ds.Eof(); ds.Next())
        sum += ds.FieldByName(column).AsLargeInt();
    return sum;
}

TFieldDefs CounterDefs()
{
    TFieldDefs defs;
    defs.Add(TFieldDef{"N", TFieldType::ftInteger, 0, 0, false, false, false});
    defs.Add(TFieldDef{"DPT", TFieldType::ftSmallint, 0, 0, false, false, false});
    return defs;
}

const char* const SqliteOdbcDriver = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";

} // namespace

TEST(DbClone, SnapshotOnAnotherThreadWhileTheSourceIsEdited)
{
    TADODataSet source;
    source.CreateDataSet(CounterDefs());
    constexpr int Rows = 500;
    for (int i = 0; i < Rows; ++i) {
        source.Append();
        source.FieldByName("N").SetAsInteger(0);
        source.FieldByName("DPT").SetAsInteger(i % 2);
        source.Post();
    }
    // A filter text that is not in force: clones carry the source's filter
    // state, and it must not change while the reader clones.
    source.SetFilterText("DPT = 1");
    source.SetFiltered(true);
    source.SetFiltered(false);

    constexpr int Posts = 2000;
    std::atomic<int> posted{0};
    std::atomic<bool> failed{false};
    std::thread worker([&] {
        std::int64_t last = 0;
        while (posted.load() < Posts && !failed) {
            int before = posted.load();
            TADODataSet clone;
            clone.Clone(source);
            int after = posted.load();
            std::int64_t sum = SumOf(clone, "N");
            // Every post adds 1: a clone holds the posts made before it, and no half of one.
            // The counter is raised just after each post, so one more post may show.
            if (sum < before || sum > after + 1 || sum < last || clone.RecordCount() != Rows)
                failed = true;
            if (SumOf(clone, "N") != sum) // the snapshot does not move under the reader
                failed = true;
            last = sum;
        }
    });
    for (int i = 0; i < Posts; ++i) {
        source.SetRecNo(i % Rows + 1);
        source.Edit();
        source.FieldByName("N").SetAsInteger(source.FieldByName("N").AsInteger() + 1);
        source.Post();
        posted = i + 1;
    }
    worker.join();
    EXPECT_FALSE(failed.load());
    TADODataSet final;
    final.Clone(source);
    EXPECT_EQ(SumOf(final, "N"), Posts);
}

TEST(DbClone, ReadOnlyCloneKeepsBookmarksAndIgnoresLaterEdits)
{
    TADODataSet source;
    source.CreateDataSet(CounterDefs());
    for (int i = 1; i <= 5; ++i) {
        source.Append();
        source.FieldByName("N").SetAsInteger(i * 100);
        source.Post();
    }
    source.SetRecNo(4);
    std::string fourth = source.GetBookmarkStr();
    TADODataSet clone;
    clone.Clone(source);
    EXPECT_FALSE(clone.CanModify());
    source.Edit();
    source.FieldByName("N").SetAsInteger(1);
    source.Post();
    source.First();
    source.Delete();
    clone.SetBookmarkStr(fourth);
    EXPECT_EQ(clone.FieldByName("N").AsInteger(), 400);
    EXPECT_EQ(clone.RecordCount(), 5);
    EXPECT_THROW(clone.Edit(), EDatabaseError);
}

class DbOdbc : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(SqliteOdbcDriver))
            GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
        FFile = FFolder.File("sales.db");
        FConnection.SetConnectionString(Format("Driver=%s;Database=%s", SqliteOdbcDriver, FFile));
    }
    TempFolder FFolder;
    std::string FFile;
    TADOConnection FConnection;
};

TEST_F(DbOdbc, CommandsQueriesAndWritesByKeyThroughTheDriverManager)
{
    FConnection.Execute(
        "create table POS_SCALE (UID INTEGER PRIMARY KEY AUTOINCREMENT, PID INTEGER NOT NULL DEFAULT 0, "
        "PLUNAME VARCHAR(120), QTY NUMERIC(9,3) NOT NULL DEFAULT 0, AMT NUMERIC(13,2) NOT NULL DEFAULT 0, "
        "DAT DATETIME)");
    TADOCommand insert(&FConnection);
    insert.SetCommandText(
        "insert into POS_SCALE (PID, PLUNAME, QTY, AMT, DAT) values (:PID, :PLUNAME, :QTY, :AMT, :DAT)");
    ASSERT_EQ(insert.Parameters().Count(), 5);
    struct Sale {
        int Pid;
        const char* Name;
        const char* Qty;
        const char* Amt;
    } sales[] = {{12, "苹果", "1.5", "6.53"}, {12, "梨", "2", "3.10"}, {13, "O'Neil", "0.25", "0.99"}};
    for (const Sale& s : sales) {
        insert.Parameters().ParamByName("PID").SetAsInteger(s.Pid);
        insert.Parameters().ParamByName("PLUNAME").SetAsString(s.Name);
        insert.Parameters().ParamByName("QTY").SetAsCurrency(Currency::FromString(s.Qty));
        insert.Parameters().ParamByName("AMT").SetAsCurrency(Currency::FromString(s.Amt));
        // With seconds: the SQLite ODBC driver reads a stored time without them
        // as a timestamp whose seconds it leaves unset.
        insert.Parameters().ParamByName("DAT").SetAsString("2010-12-01 09:30:00");
        EXPECT_EQ(insert.Execute(), 1);
    }

    TADODataSet view;
    view.SetConnection(&FConnection);
    view.SetCommandText("select * from POS_SCALE where PID = :PID order by UID");
    view.Parameters().ParamByName("PID").SetAsInteger(12);
    view.Open();
    ASSERT_EQ(view.RecordCount(), 2);
    EXPECT_EQ(view.FieldByName("PLUNAME").AsString(), "苹果");
    EXPECT_EQ(view.FieldByName("AMT").AsCurrency(), Currency::FromString("6.53"));
    EXPECT_EQ(view.GetBookmarkStr(), view.FieldByName("UID").AsString());
    EXPECT_EQ(view.FieldByName("DAT").DataType(), TFieldType::ftDateTime);
    EXPECT_EQ(view.FieldByName("DAT").AsString(), "2010-12-01 09:30:00");
    EXPECT_EQ(view.FieldByName("QTY").AsCurrency(), Currency::FromString("1.5"));

    view.Edit();
    view.FieldByName("AMT").SetAsCurrency(Currency::FromString("7.01"));
    view.Post();
    view.Append();
    view.FieldByName("PID").SetAsInteger(12);
    view.FieldByName("PLUNAME").SetAsString("new");
    view.Post();
    EXPECT_FALSE(view.FieldByName("UID").IsNull());
    view.Requery();
    EXPECT_EQ(view.RecordCount(), 3);
    EXPECT_EQ(view.FieldByName("AMT").AsCurrency(), Currency::FromString("7.01"));

    TADOConnection direct; // the same file through the embedded engine sees the ODBC writes
    direct.SetConnectionString("Provider=SQLite;Data Source=" + FFile);
    TADODataSet check;
    check.SetConnection(&direct);
    check.SetCommandText("select count(*) as N from POS_SCALE where PLUNAME = 'new'");
    check.Open();
    EXPECT_EQ(check.FieldByName("N").AsInteger(), 1);
}

TEST_F(DbOdbc, EngineErrorsReachTheCaller)
{
    EXPECT_THROW(FConnection.Execute("select * from NO_SUCH_TABLE"), EADOError);
    TADOConnection bad;
    bad.SetConnectionString("Driver=/nonexistent/libnothing.so;Database=x");
    EXPECT_THROW(bad.Open(), EADOError);
}

TEST_F(DbOdbc, ABatchThroughTheDriverManagerWritesAllOrNothing)
{
    // Through ODBC each statement is kept for the batch and run row by row;
    // every new row reads its identity back.
    FConnection.Execute("create table T (UID INTEGER PRIMARY KEY AUTOINCREMENT, NAME VARCHAR(20) UNIQUE, QTY INTEGER)");
    FConnection.Execute("insert into T (NAME, QTY) values ('kept', 1), ('gone', 2)");
    TADODataSet ds;
    ds.SetConnection(&FConnection);
    ds.SetCommandText("select * from T order by UID");
    ds.Open();
    ds.SetLockType(TLockType::ltBatchOptimistic);
    ds.Edit();
    ds.FieldByName("QTY").SetAsInteger(10);
    ds.Post();
    ds.Next();
    ds.Delete();
    for (const char* name : {"a", "b", "kept"}) { // the last name is taken: the batch fails
        ds.Append();
        ds.FieldByName("NAME").SetAsString(name);
        ds.Post();
    }
    EXPECT_THROW(ds.UpdateBatch(), EADOError);
    EXPECT_EQ(ColumnTexts(FConnection, "select NAME || ' ' || QTY from T order by UID"),
              (std::vector<std::string>{"kept 1", "gone 2"}));

    ds.Last();
    ds.Edit();
    ds.FieldByName("NAME").SetAsString("c");
    ds.Post();
    ds.UpdateBatch();
    EXPECT_EQ(ColumnTexts(FConnection, "select UID || ' ' || NAME || ' ' || coalesce(QTY, '-') from T order by UID"),
              (std::vector<std::string>{"1 kept 10", "3 a -", "4 b -", "5 c -"}));
    std::vector<std::string> shown;
    for (ds.First(); !ds.Eof(); ds.Next())
        shown.push_back(ds.FieldByName("UID").AsString() + " " + ds.FieldByName("NAME").AsString());
    EXPECT_EQ(shown, (std::vector<std::string>{"1 kept", "3 a", "4 b", "5 c"}));
}
