// The batch write path on SQLite: new rows go many to a statement with the
// ids the engine would give them one by one, a failure anywhere leaves the
// table as it was, and values reach the engine as the Qt driver stores them.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/db/ado_dataset.h"
#include "platform/rtl/format.h"
#include "tests/platform/db_test_support.h"

namespace {

// More new rows than two statements of many hold, so that a remainder follows.
constexpr int ManyRows = 123;

class DbBatchWrite : public ::testing::Test {
protected:
    void Open(TADOConnection& connection, const std::string& file)
    {
        connection.SetConnectionString("Provider=SQLite;Data Source=" + FFolder.File(file));
    }

    // Each row of the table as the engine holds it, in row id order.
    static std::vector<std::string> Rows(TADOConnection& connection, const std::string& columns,
                                         const std::string& table = "T")
    {
        return ColumnTexts(connection, "select " + columns + " as ROWTEXT from " + table + " order by rowid");
    }

    TempFolder FFolder;
};

// The same edits on a dataset: new rows, and an update and a delete of
// stored rows between them. A new row takes the name the update gave up,
// so that written in another order the unique names would clash.
void EditRows(TADODataSet& ds)
{
    for (int i = 1; i <= ManyRows; ++i) {
        ds.Append();
        ds.FieldByName("NAME").SetAsString(i == 61 ? std::string("old") : Format("n%d", i));
        if (i % 3 != 0) // rows with other columns break a run of one statement
            ds.FieldByName("QTY").SetAsInteger(i);
        ds.Post();
        if (i == 60) {
            ASSERT_TRUE(ds.Locate("NAME", TFieldValue::Text("old")));
            ds.Edit();
            ds.FieldByName("NAME").SetAsString("older");
            ds.Post();
        }
        if (i == 90) {
            ASSERT_TRUE(ds.Locate("NAME", TFieldValue::Text("kept")));
            ds.Delete();
        }
    }
}

} // namespace

TEST_F(DbBatchWrite, NewRowsGetTheIdsTheEngineGivesThemOneByOne)
{
    struct Case {
        const char* Key;    // the key column's declaration
        bool IsRowId;       // the engine numbers the key
        const char* Reason; // why the next ids are what they are
    } const cases[] = {
        {"ID INTEGER PRIMARY KEY AUTOINCREMENT", true, "the sequence goes on past the deleted last rows"},
        {"ID INTEGER PRIMARY KEY", true, "the row id: the deleted last rows' ids come again"},
        {"ID INT PRIMARY KEY", false, "no row id: the engine leaves the key null, so no ids can follow"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reason);
        TADOConnection oneByOne, batch;
        Open(oneByOne, Format("one%d.db", n));
        Open(batch, Format("batch%d.db", n++));
        for (TADOConnection* connection : {&oneByOne, &batch}) {
            connection->Execute(std::string("create table T (") + c.Key +
                                ", NAME TEXT(20) UNIQUE, QTY INTEGER DEFAULT 7)");
            connection->Execute(
                "insert into T (ID, NAME) values (1, 'kept'), (2, 'old'), (3, 'gone'), (4, 'gone too')");
            connection->Execute("delete from T where NAME like 'gone%'");
            TADODataSet ds;
            ds.SetConnection(connection);
            ds.SetCommandText("select * from T");
            ds.Open();
            // One by one, each post written at once (in a transaction only to spare the disk).
            if (connection == &batch)
                ds.SetLockType(TLockType::ltBatchOptimistic);
            else
                connection->BeginTrans();
            EditRows(ds);
            if (connection == &batch)
                ds.UpdateBatch();
            else
                connection->CommitTrans();
            // The ids in the dataset are the ones the engine holds.
            std::vector<std::string> shown;
            for (ds.First(); !ds.Eof(); ds.Next())
                shown.push_back(ds.FieldByName("ID").AsString() + " " + ds.FieldByName("NAME").AsString());
            std::sort(shown.begin(), shown.end());
            std::vector<std::string> stored = Rows(*connection, "coalesce(ID, '') || ' ' || NAME");
            std::sort(stored.begin(), stored.end());
            if (c.IsRowId) { // else the dataset shows the row ids it read back
                EXPECT_EQ(shown, stored);
            }
        }
        EXPECT_EQ(Rows(batch, "rowid || ' ' || coalesce(ID, '-') || ' ' || NAME || ' ' || QTY"),
                  Rows(oneByOne, "rowid || ' ' || coalesce(ID, '-') || ' ' || NAME || ' ' || QTY"));
    }
}

TEST_F(DbBatchWrite, AFailureAnywhereInTheBatchWritesNothing)
{
    struct Case {
        int Duplicate;      // the new row that takes the name of a stored one
        const char* Reason; // where the write fails
    } const cases[] = {
        {1, "the first new row, written alone"},
        {30, "a statement of many rows"},
        {ManyRows, "the remainder written at the end"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reason);
        TADOConnection connection;
        Open(connection, Format("fail%d.db", n++));
        connection.Execute("create table T (ID INTEGER PRIMARY KEY AUTOINCREMENT, NAME TEXT(20) UNIQUE, QTY INTEGER)");
        connection.Execute("insert into T (NAME, QTY) values ('kept', 1)");
        const std::vector<std::string> before = Rows(connection, "ID || ' ' || NAME || ' ' || QTY");
        TADODataSet ds;
        ds.SetConnection(&connection);
        ds.SetCommandText("select * from T");
        ds.Open();
        ds.SetLockType(TLockType::ltBatchOptimistic);
        ds.Edit();
        ds.FieldByName("QTY").SetAsInteger(2);
        ds.Post();
        for (int i = 1; i <= ManyRows; ++i) {
            ds.Append();
            ds.FieldByName("NAME").SetAsString(i == c.Duplicate ? std::string("kept") : Format("n%d", i));
            ds.Post();
        }
        EXPECT_THROW(ds.UpdateBatch(), EADOError);
        EXPECT_EQ(Rows(connection, "ID || ' ' || NAME || ' ' || QTY"), before);
        EXPECT_EQ(ds.PendingChangeCount(), ManyRows + 1);
        ASSERT_TRUE(ds.Locate("NAME", TFieldValue::Text("n2")));
        EXPECT_TRUE(ds.FieldByName("ID").IsNull()); // no id of a write that was undone

        // Mended, the same batch goes through, the ids following the stored one.
        ds.SetRecNo(c.Duplicate + 1);
        ASSERT_EQ(ds.FieldByName("NAME").AsString(), "kept");
        ds.Edit();
        ds.FieldByName("NAME").SetAsString("mended");
        ds.Post();
        ds.UpdateBatch();
        EXPECT_EQ(Rows(connection, "count(*)").front(), std::to_string(ManyRows + 1));
        ASSERT_TRUE(ds.Locate("NAME", TFieldValue::Text("mended")));
        EXPECT_EQ(ds.FieldByName("ID").AsInteger(), c.Duplicate + 1);
        EXPECT_EQ(Rows(connection, "ID").back(), std::to_string(ManyRows + 1));
    }
}

TEST_F(DbBatchWrite, ValuesAreStoredAsTheQtDriverStoresThem)
{
    TADOConnection connection;
    Open(connection, "values.db");
    const std::string columns =
        "TX TEXT(20), MN CURRENCY, FL DOUBLE, BT BIT, DT DATETIME, BL BLOB, NR BIGINT, NM NUMERIC(12,4)";
    connection.Execute("create table Q (ID INTEGER PRIMARY KEY, " + columns + ")"); // through the Qt driver
    connection.Execute("create table T (ID INTEGER PRIMARY KEY, " + columns + ")"); // straight to the engine
    struct Row {
        TFieldValue Text, Money, Float, Flag, When, Bytes, Number;
    } const rows[] = {
        {TFieldValue::Text(""), TFieldValue::Money(Currency::FromRaw(43500)), TFieldValue::Float(0.1),
         TFieldValue::Boolean(true), TFieldValue::DateTime(EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 58, 0)),
         TFieldValue::Blob(std::string("\0\x01\xFF", 3)), TFieldValue::Integer(-9007199254740993)},
        {TFieldValue::Text("秤 PLU ①"), TFieldValue::Money(Currency::FromRaw(-1)), TFieldValue::Float(-1e300),
         TFieldValue::Boolean(false), TFieldValue::DateTime(EncodeDate(1899, 12, 30)), TFieldValue::Blob(""),
         TFieldValue::Integer(0)},
        {TFieldValue::Text("broken \xFF\xFE"), TFieldValue::Money(Currency::FromRaw(9223372036854775807)),
         TFieldValue::Float(1.5), TFieldValue::Null(), TFieldValue::Null(), TFieldValue::Null(), TFieldValue::Null()},
    };
    TADODataSet ds;
    ds.SetConnection(&connection);
    ds.SetCommandText("select * from T");
    ds.Open();
    ds.SetLockType(TLockType::ltBatchOptimistic);
    for (const Row& r : rows) {
        connection.Execute(
            "insert into Q (TX, MN, FL, BT, DT, BL, NR, NM) values (:TX, :MN, :FL, :BT, :DT, :BL, :NR, :NM)",
            {{"TX", r.Text},
             {"MN", r.Money},
             {"FL", r.Float},
             {"BT", r.Flag},
             {"DT", r.When},
             {"BL", r.Bytes},
             {"NR", r.Number},
             {"NM", r.Money}});
        ds.Append();
        // The dataset's own conversions come first: the values as they reach the writer.
        const std::pair<const char*, const TFieldValue*> fields[] = {
            {"TX", &r.Text}, {"MN", &r.Money}, {"FL", &r.Float},  {"BT", &r.Flag},
            {"DT", &r.When}, {"BL", &r.Bytes}, {"NR", &r.Number}, {"NM", &r.Money}};
        for (const auto& [name, value] : fields)
            if (!value->IsNull())
                ds.FieldByName(name).SetValue(*value);
        ds.Post();
    }
    ds.UpdateBatch();
    const std::string stored = "ID || ' ' || typeof(TX) || quote(TX) || ' ' || typeof(MN) || quote(MN) || ' ' || "
                               "typeof(FL) || quote(FL) || ' ' || typeof(BT) || quote(BT) || ' ' || typeof(DT) || "
                               "quote(DT) || ' ' || typeof(BL) || quote(BL) || ' ' || typeof(NR) || quote(NR) || ' ' "
                               "|| typeof(NM) || quote(NM)";
    std::vector<std::string> direct = Rows(connection, stored);
    EXPECT_EQ(direct, Rows(connection, stored, "Q"));
    EXPECT_EQ(direct.size(), std::size(rows));
}
