// Editing datasets on the local schema: writes by key, the autoincrement
// identity, type ranges, batches, bookmarks, save/load, notices.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/db/ado_dataset.h"
#include "platform/db/command.h"
#include "platform/rtl/format.h"
#include "tests/platform/db_test_support.h"

namespace {

class DbDataSet : public ::testing::Test {
protected:
    void SetUp() override
    {
        FConnection.SetConnectionString("Provider=SQLite;Data Source=" + FFolder.File("maindata.mdb"));
        RunScript(FConnection, LocalSchemaText());
        for (int plu = 1; plu <= 6; ++plu)
            FConnection.Execute(Format(
                "insert into BAS_PLU_MAIN (PLU, DPTID, PLUNAME, SLPRC, MARK) values (%d, %d, 'item %d', 1.25, 0)",
                plu * 10, plu % 2 + 1, plu));
        FData.SetConnection(&FConnection);
        FData.SetCommandText("select * from BAS_PLU_MAIN order by PLU");
        FData.Open();
    }

    std::string SqlValue(const std::string& sql)
    {
        TADODataSet q;
        q.SetConnection(&FConnection);
        q.SetCommandText(sql);
        q.Open();
        return q.IsEmpty() ? std::string("<none>") : q.Fields()[0].AsString();
    }

    TempFolder FFolder;
    TADOConnection FConnection;
    TADODataSet FData;
};

class RecordingLink : public TDataLink {
public:
    std::vector<std::string> Events;

protected:
    void ActiveChanged() override { Events.push_back(Active() ? "active" : "inactive"); }
    void DataSetChanged() override { Events.push_back("changed"); }
    void DataSetScrolled(int distance) override { Events.push_back("scrolled " + std::to_string(distance)); }
    void EditingChanged() override { Events.push_back(Editing() ? "editing" : "browsing"); }
    void RecordChanged(TField* field) override
    {
        Events.push_back("record " + (field ? field->FieldName() : std::string("-")));
    }
};

} // namespace

TEST_F(DbDataSet, TypesOfTheLocalSchemaAreReadBack)
{
    struct TypeCase {
        const char* Column;
        TFieldType Type;
        int Size;
    } cases[] = {
        {"DPTID", TFieldType::ftSmallint, 0},   {"PLU", TFieldType::ftInteger, 0},
        {"PLUNAME", TFieldType::ftString, 255}, {"SLPRC", TFieldType::ftCurrency, 0},
        {"PLUNO", TFieldType::ftString, 10},    {"F1F2", TFieldType::ftString, 2},
        {"MARK", TFieldType::ftByte, 0},        {"IS_OPENPRC", TFieldType::ftBoolean, 0},
        {"RVER", TFieldType::ftFloat, 0},       {"ID", TFieldType::ftAutoInc, 0},
        {"TARE", TFieldType::ftInteger, 0},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.Column);
        EXPECT_EQ(FData.FieldByName(c.Column).DataType(), c.Type);
        EXPECT_EQ(FData.FieldByName(c.Column).Size(), c.Size);
    }
    EXPECT_TRUE(FData.FieldByName("ID").ReadOnly());
    EXPECT_EQ(FData.FieldCount(), 33);
}

TEST_F(DbDataSet, PostWritesByKeyAndReadsBackTheIdentity)
{
    FData.BeforePost = [](TDataSet& ds) { ds.FieldByName("RVER").SetAsFloat(50001); };
    FData.Append();
    FData.FieldByName("PLU").SetAsInteger(1234567);
    FData.FieldByName("PLUNAME").SetAsString("苹果;红富士");
    FData.FieldByName("SLPRC").SetAsCurrency(Currency::FromString("4.35"));
    FData.FieldByName("IS_OPENPRC").SetAsBoolean(true);
    FData.Post();
    ASSERT_FALSE(FData.FieldByName("ID").IsNull());
    std::string id = FData.FieldByName("ID").AsString();
    EXPECT_EQ(FData.GetBookmarkStr(), id);
    EXPECT_EQ(SqlValue("select PLUNAME from BAS_PLU_MAIN where ID = " + id), "苹果;红富士");
    EXPECT_EQ(SqlValue("select RVER from BAS_PLU_MAIN where ID = " + id), "50001");

    FData.Edit();
    FData.FieldByName("SLPRC").SetAsCurrency(Currency::FromString("8.99"));
    FData.Post();
    FData.Requery();
    ASSERT_TRUE(FData.Locate("PLU", TFieldValue::Integer(1234567)));
    EXPECT_EQ(FData.FieldByName("SLPRC").AsCurrency(), Currency::FromString("8.99")); // exact, not 8.98999
    EXPECT_TRUE(FData.FieldByName("IS_OPENPRC").AsBoolean());
    EXPECT_EQ(FData.GetBookmarkStr(), id); // the bookmark survives a requery

    FData.Delete();
    EXPECT_EQ(SqlValue("select count(*) from BAS_PLU_MAIN where ID = " + id), "0");
    EXPECT_EQ(FData.RecordCount(), 6);
}

TEST_F(DbDataSet, RangesOfTheColumnTypesAreEnforced)
{
    struct RangeCase {
        const char* Column;
        TFieldValue Value;
        const char* Error; // "" when accepted
    } cases[] = {
        {"MARK", TFieldValue::Integer(255), ""},
        {"MARK", TFieldValue::Integer(256), "256 is not a valid value for field 'MARK'. The allowed range is 0 to 255"},
        {"MARK", TFieldValue::Integer(-1), "-1 is not a valid value for field 'MARK'. The allowed range is 0 to 255"},
        {"PDAY", TFieldValue::Text("300"), "300 is not a valid value for field 'PDAY'. The allowed range is 0 to 255"},
        {"DPTID", TFieldValue::Integer(32768),
         "32768 is not a valid value for field 'DPTID'. The allowed range is -32768 to 32767"},
        {"PLUNO", TFieldValue::Text("1234567890"), ""},
        {"PLUNO", TFieldValue::Text("12345678901"),
         "Value '12345678901' is too long for field 'PLUNO'. The allowed length is 10 characters"},
        {"PLUNO", TFieldValue::Text("一二三四五六七八九十"), ""}, // characters, not bytes
        {"F1F2", TFieldValue::Text("123"),
         "Value '123' is too long for field 'F1F2'. The allowed length is 2 characters"},
        {"SLPRC", TFieldValue::Text("4.3456"), ""},
    };
    FData.Edit();
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(std::string(c.Column) + " " + c.Value.AsString());
        if (*c.Error == 0) {
            EXPECT_NO_THROW(FData.FieldByName(c.Column).SetValue(c.Value));
        } else {
            try {
                FData.FieldByName(c.Column).SetValue(c.Value);
                ADD_FAILURE() << "accepted";
            } catch (const EDatabaseError& e) {
                EXPECT_EQ(e.Message(), c.Error);
            }
        }
    }
    EXPECT_THROW(FData.FieldByName("MARK").SetAsString("x"), EConvertError);
    FData.Cancel();
    EXPECT_THROW(FData.FieldByName("MARK").SetAsInteger(1), EDatabaseError); // not in edit mode
}

TEST_F(DbDataSet, RefusedPostStaysInEditState)
{
    FData.Append();
    FData.FieldByName("PLU").SetAsInteger(10); // the unique index on PLU refuses it
    EXPECT_THROW(FData.Post(), EADOError);
    EXPECT_EQ(FData.State(), TDataSetState::dsInsert);
    FData.FieldByName("PLU").SetAsInteger(11);
    FData.Post();
    EXPECT_EQ(SqlValue("select count(*) from BAS_PLU_MAIN"), "7");
}

TEST_F(DbDataSet, BatchWritesAllOrNothingInOneTransaction)
{
    FData.SetLockType(TLockType::ltBatchOptimistic);
    FData.First();
    FData.Delete(); // PLU 10
    FData.Edit();
    FData.FieldByName("PLUNAME").SetAsString("renamed"); // PLU 20
    FData.Post();
    FData.Append();
    FData.FieldByName("PLU").SetAsInteger(30); // duplicate: the whole batch fails
    FData.Post();
    EXPECT_EQ(FData.PendingChangeCount(), 3);
    EXPECT_THROW(FData.UpdateBatch(), EADOError);
    EXPECT_EQ(SqlValue("select count(*) from BAS_PLU_MAIN"), "6");
    EXPECT_EQ(SqlValue("select PLUNAME from BAS_PLU_MAIN where PLU = 20"), "item 2");
    EXPECT_EQ(FData.PendingChangeCount(), 3);

    // The unposted duplicate is the last row; make it unique and write again.
    FData.Last();
    FData.Edit();
    FData.FieldByName("PLU").SetAsInteger(70);
    FData.Post();
    FData.UpdateBatch();
    EXPECT_EQ(FData.PendingChangeCount(), 0);
    EXPECT_EQ(SqlValue("select count(*) from BAS_PLU_MAIN"), "6");
    EXPECT_EQ(SqlValue("select count(*) from BAS_PLU_MAIN where PLU = 10"), "0");
    EXPECT_EQ(SqlValue("select PLUNAME from BAS_PLU_MAIN where PLU = 20"), "renamed");
    EXPECT_FALSE(FData.FieldByName("ID").IsNull()); // identity read back after the batch
}

TEST_F(DbDataSet, BookmarksSurviveFilterSaveAndLoad)
{
    std::vector<std::string> chosen;
    for (int plu : {20, 40, 50}) {
        ASSERT_TRUE(FData.Locate("PLU", TFieldValue::Integer(plu)));
        chosen.push_back(FData.GetBookmarkStr());
    }
    FData.SetFilterText("DPTID = 1"); // PLU 20, 40, 60
    FData.SetFiltered(true);
    EXPECT_FALSE(FData.BookmarkValid(chosen[2]));
    std::string file = FFolder.File("copy.dat");
    FData.SaveToFile(file);

    TADODataSet copy;
    copy.LoadFromFile(file);
    EXPECT_EQ(copy.RecordCount(), 3);
    copy.FilterOnBookmarks(chosen);
    std::vector<std::int64_t> plus;
    for (copy.First(); !copy.Eof(); copy.Next())
        plus.push_back(copy.FieldByName("PLU").AsLargeInt());
    EXPECT_EQ(plus, (std::vector<std::int64_t>{20, 40}));
    copy.SetBookmarkStr(chosen[1]);
    EXPECT_EQ(copy.FieldByName("PLU").AsInteger(), 40);
    EXPECT_THROW(copy.SetBookmarkStr(chosen[2]), EDatabaseError);
    EXPECT_LT(copy.CompareBookmarks(chosen[0], chosen[1]), 0);
    EXPECT_EQ(copy.CompareBookmarks(chosen[0], "999"), 0);

    // The loaded copy is disconnected: its edits stay in memory.
    copy.Edit();
    copy.FieldByName("PLUNAME").SetAsString("only here");
    copy.Post();
    EXPECT_EQ(SqlValue("select PLUNAME from BAS_PLU_MAIN where PLU = 40"), "item 4");
}

TEST_F(DbDataSet, ColumnsOfAJoinKeepTheirTablesTypes)
{
    FConnection.Execute("insert into BAS_DPT_PORT (DPTID, PORT) values (1, 7)");
    TADODataSet joined;
    joined.SetConnection(&FConnection);
    joined.SetCommandText("select A.PLU, A.PLUNAME, A.SLPRC, B.PORT, A.SLPRC * 2 as TWICE from BAS_PLU_MAIN A "
                          "inner join BAS_DPT_PORT B on A.DPTID = B.DPTID order by PLU");
    joined.Open();
    struct TypeCase {
        const char* Column;
        TFieldType Type;
    } cases[] = {
        {"PLU", TFieldType::ftInteger},
        {"PLUNAME", TFieldType::ftString},
        {"SLPRC", TFieldType::ftCurrency},
        {"PORT", TFieldType::ftByte},
        // An expression has no column to take a type from: its value's.
        {"TWICE", TFieldType::ftFloat},
    };
    for (const TypeCase& c : cases)
        EXPECT_EQ(joined.FieldByName(c.Column).DataType(), c.Type) << c.Column;
    EXPECT_EQ(joined.FieldByName("PLUNAME").Size(), 255);
    TField& price = joined.FieldByName("SLPRC");
    price.SetDisplayFormat("0.000");
    EXPECT_EQ(price.DisplayText(), "1.250") << "a price is shown in its format";
    EXPECT_EQ(price.Alignment(), taRightJustify);
}

TEST_F(DbDataSet, SummaryQueriesAreReadOnlyWithPositionBookmarks)
{
    TADODataSet sum;
    sum.SetConnection(&FConnection);
    sum.SetCommandText(
        "select DPTID, count(*) as N, sum(SLPRC) as S from BAS_PLU_MAIN where PLU > :LOW group by DPTID order by DPTID");
    ASSERT_EQ(sum.Parameters().Count(), 1);
    sum.Parameters().ParamByName("low").SetAsInteger(10);
    sum.Open();
    EXPECT_FALSE(sum.CanModify());
    EXPECT_THROW(sum.Edit(), EDatabaseError);
    EXPECT_EQ(sum.RecordCount(), 2);
    EXPECT_EQ(sum.GetBookmarkStr(), "1");
    EXPECT_EQ(sum.FieldByName("N").AsInteger(), 3); // department 1: PLU 20, 40, 60
    EXPECT_EQ(sum.FieldByName("S").AsString(), "3.75");
    sum.Next();
    EXPECT_EQ(sum.GetBookmarkStr(), "2");
    EXPECT_EQ(sum.FieldByName("N").AsInteger(), 2); // department 2: PLU 30, 50 (10 is not above :LOW)
}

TEST_F(DbDataSet, DataLinkHearsScrollsEditsAndPosts)
{
    TDataSource source(&FData);
    RecordingLink link;
    link.SetBufferCount(3);
    link.SetDataSource(&source);
    EXPECT_EQ(link.Events, (std::vector<std::string>{"active"}));
    link.Events.clear();

    FData.Next();
    FData.Next();
    FData.Next(); // the window of 3 moves by one
    EXPECT_EQ(link.Events, (std::vector<std::string>{"scrolled 0", "scrolled 0", "scrolled 1"}));
    EXPECT_EQ(link.ActiveRecord(), 2);
    EXPECT_EQ(link.RecordCount(), 3);
    link.SetActiveRecord(0);
    EXPECT_EQ(FData.FieldByName("PLU").AsInteger(), 20); // the window's first row
    EXPECT_EQ(FData.RecNo(), 2);
    link.SetActiveRecord(2);
    EXPECT_EQ(FData.FieldByName("PLU").AsInteger(), 40);
    link.Events.clear();

    FData.Edit();
    FData.FieldByName("PLUNAME").SetAsString("x");
    FData.Post();
    EXPECT_EQ(link.Events, (std::vector<std::string>{"editing", "record -", "record PLUNAME", "browsing", "changed"}));

    link.Events.clear();
    FData.DisableControls();
    FData.First();
    FData.Last();
    EXPECT_TRUE(link.Events.empty());
    FData.EnableControls();
    EXPECT_EQ(link.Events, (std::vector<std::string>{"changed"}));
    FData.Close();
    EXPECT_EQ(link.Events.back(), "inactive");
}

TEST_F(DbDataSet, FieldChangeEventAndLocateOptions)
{
    std::vector<std::string> changes;
    FData.FieldByName("PLUNAME").OnChange = [&](TField& f) { changes.push_back(f.AsString()); };
    EXPECT_TRUE(FData.Locate("PLUNAME", TFieldValue::Text("ITEM 3"), {TLocateOption::loCaseInsensitive}));
    EXPECT_EQ(FData.FieldByName("PLU").AsInteger(), 30);
    EXPECT_FALSE(FData.Locate("PLUNAME", TFieldValue::Text("ITEM 3")));
    EXPECT_TRUE(FData.Locate("DPTID;PLUNAME", {TFieldValue::Integer(1), TFieldValue::Text("item")},
                             {TLocateOption::loPartialKey}));
    EXPECT_EQ(FData.FieldByName("PLU").AsInteger(), 20);
    FData.Edit();
    FData.FieldByName("PLUNAME").SetAsString("changed");
    EXPECT_EQ(changes, (std::vector<std::string>{"changed"}));
    FData.Cancel();
    EXPECT_EQ(FData.FieldByName("PLUNAME").AsString(), "item 2");
}

TEST_F(DbDataSet, ClosingTheConnectionClosesItsDataSetsAndCompactingKeepsRows)
{
    FConnection.Close();
    EXPECT_FALSE(FData.Active());
    std::string copy = FFolder.File("maindata.CX!");
    CompactDatabase("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + FFolder.File("maindata.mdb"),
                    "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + copy);
    TADOConnection compacted;
    compacted.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + copy);
    TADODataSet rows;
    rows.SetConnection(&compacted);
    rows.SetCommandText("select * from BAS_PLU_MAIN");
    rows.Open();
    EXPECT_EQ(rows.RecordCount(), 6);
    EXPECT_THROW(CompactDatabase("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + FFolder.File("maindata.mdb"),
                                 "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + copy),
                 EADOError); // the destination must be new
    TADOConnection missing;
    missing.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + FFolder.File("none.mdb"));
    EXPECT_THROW(missing.Open(), EADOError); // the Jet provider never creates a file
}

TEST_F(DbDataSet, WorkerThreadsOpenTheirOwnEngineConnection)
{
    int seen = -1;
    std::string failure;
    std::thread worker([&] {
        try {
            TADODataSet rows;
            rows.SetConnection(&FConnection);
            rows.SetCommandText("select * from BAS_PLU_MAIN");
            rows.Open();
            seen = rows.RecordCount();
            FConnection.Execute("insert into BAS_PLU_MAIN (PLU, DPTID) values (:PLU, 1)",
                                {{"PLU", TFieldValue::Integer(99)}});
        } catch (const Exception& e) {
            failure = e.Message();
        }
    });
    worker.join();
    EXPECT_EQ(failure, "");
    EXPECT_EQ(seen, 6);
    FData.Requery();
    EXPECT_EQ(FData.RecordCount(), 7);
    EXPECT_TRUE(FData.Locate("PLU", TFieldValue::Integer(99)));
}

TEST(DbConnectionLifetime, ADataSetOutlivingItsConnectionLetsGoOfIt)
{
    TempFolder folder;
    auto data = std::make_unique<TADODataSet>();
    {
        TADOConnection connection;
        connection.SetConnectionString("Provider=SQLite;Data Source=" + folder.File("x.db"));
        connection.Execute("create table T (A INTEGER)");
        data->SetConnection(&connection);
        data->SetCommandText("select * from T");
        data->Open();
    }
    EXPECT_FALSE(data->Active());
    EXPECT_EQ(data->Connection(), nullptr);
    EXPECT_THROW(data->Open(), EDatabaseError);
    data.reset();
}

TEST(DbConnection, CloseLeavesOtherThreadsDataSetsOpen)
{
    TempFolder folder;
    TADOConnection connection;
    connection.SetConnectionString("Provider=SQLite;Data Source=" + folder.File("x.db"));
    connection.Execute("create table T (A INTEGER PRIMARY KEY, B INTEGER)");
    for (int i = 1; i <= 50; ++i)
        connection.Execute(Format("insert into T (A, B) values (%d, 0)", i));
    TADODataSet mine;
    mine.SetConnection(&connection);
    mine.SetCommandText("select * from T");
    mine.Open();

    std::atomic<bool> opened{false};
    std::atomic<bool> closed{false};
    std::string failure;
    int sum = 0;
    bool stayedOpen = false;
    std::thread worker([&] {
        try {
            TADODataSet rows;
            rows.SetConnection(&connection);
            rows.SetCommandText("select * from T order by A");
            rows.Open();
            opened = true;
            while (!closed)
                std::this_thread::yield();
            // Still open after the main thread's Close, and writable through
            // a reopened engine connection.
            stayedOpen = rows.Active();
            for (rows.First(); !rows.Eof(); rows.Next())
                sum += static_cast<int>(rows.FieldByName("A").AsInteger());
            rows.First();
            rows.Edit();
            rows.FieldByName("B").SetAsInteger(7);
            rows.Post();
        } catch (const Exception& e) {
            failure = e.Message();
        }
    });
    while (!opened)
        std::this_thread::yield();
    connection.Close();
    EXPECT_FALSE(mine.Active()); // the main thread's own dataset closes
    closed = true;
    worker.join();
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(sum, 50 * 51 / 2);
    mine.Open();
    EXPECT_TRUE(mine.Locate("A", TFieldValue::Integer(1)));
    EXPECT_EQ(mine.FieldByName("B").AsInteger(), 7);
}
