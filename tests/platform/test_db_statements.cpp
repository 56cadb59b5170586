// Statements prepared once per session and SQL text: a kept statement holds
// no engine locks between uses, follows schema changes and goes with its
// session; the writes of a batch each use the text of their own columns.
#include <gtest/gtest.h>

#include "platform/db/ado_dataset.h"
#include "tests/platform/db_test_support.h"

namespace {

class DbStatements : public ::testing::Test {
protected:
    void SetUp() override
    {
        FConnection.SetConnectionString("Provider=SQLite;Data Source=" + FFolder.File("statements.db"));
        FConnection.Execute(
            "create table T (ID INTEGER PRIMARY KEY AUTOINCREMENT, NAME TEXT(20), QTY INTEGER DEFAULT 7, "
            "FLAG BIT DEFAULT 1)");
        for (const char* name : {"one", "two", "three"})
            FConnection.Execute("insert into T (NAME, QTY, FLAG) values (:NAME, 1, 0)",
                                {{"NAME", TFieldValue::Text(name)}});
    }

    // Every row of T as "ID NAME QTY FLAG", read by the engine itself.
    std::vector<std::string> Table(TADOConnection& connection)
    {
        return ColumnTexts(connection, "select ID || ' ' || coalesce(NAME, '-') || ' ' || coalesce(QTY, '-') || ' ' || "
                                       "coalesce(FLAG, '-') as ROWTEXT from T order by ID");
    }

    TempFolder FFolder;
    TADOConnection FConnection;
};

} // namespace

TEST_F(DbStatements, KeptStatementsHoldNoLocksFollowSchemaChangesAndGoWithTheirSession)
{
    TADODataSet rows;
    rows.SetConnection(&FConnection);
    rows.SetCommandText("select * from T where ID > :LOW order by ID");
    rows.Parameters().ParamByName("LOW").SetAsInteger(1);
    rows.SetMaxRecords(1); // the fetch stops before the engine's last row
    rows.Open();
    EXPECT_EQ(rows.RecordCount(), 1);

    // Another connection writes at once: the kept query holds no read lock
    // (else it would wait out the busy timeout and fail).
    TADOConnection other;
    other.SetConnectionString(FConnection.ConnectionString());
    other.Execute("insert into T (NAME) values (:NAME)", {{"NAME", TFieldValue::Text("four")}});
    rows.SetMaxRecords(0);
    rows.Requery();
    EXPECT_EQ(rows.RecordCount(), 3);

    // The table may be dropped and made anew; the same text reads the new columns.
    rows.Close();
    FConnection.Execute("drop table T");
    FConnection.Execute(
        "create table T (ID INTEGER PRIMARY KEY AUTOINCREMENT, NAME TEXT(20), QTY INTEGER, EXTRA INTEGER)");
    FConnection.Execute("insert into T (ID, NAME, EXTRA) values (:ID, 'new', 5)", {{"ID", TFieldValue::Integer(9)}});
    rows.Open();
    EXPECT_EQ(rows.FieldCount(), 4);
    ASSERT_EQ(rows.RecordCount(), 1);
    EXPECT_EQ(rows.FieldByName("EXTRA").AsInteger(), 5);

    // Closing the connection drops its statements with the session.
    FConnection.Close();
    FConnection.Execute("insert into T (ID, NAME, EXTRA) values (:ID, 'again', 6)", {{"ID", TFieldValue::Integer(10)}});
    rows.Open();
    EXPECT_EQ(rows.RecordCount(), 2);
}

TEST_F(DbStatements, BatchRowsWithDifferentColumnsEachWriteTheirOwn)
{
    // A column left null is not written, so the table's default fills it;
    // a text of another row's columns would write null or a stray value.
    TADODataSet ds;
    ds.SetConnection(&FConnection);
    ds.SetCommandText("select * from T order by ID");
    ds.Open();
    ds.SetLockType(TLockType::ltBatchOptimistic);
    struct Append {
        const char* Name; // nullptr: left null
        int Qty;          // -1: left null
        int Flag;         // -1: left null
    } const appends[] = {{"a", 2, 0}, {nullptr, 3, -1}, {"c", -1, 0}, {"d", 4, 1}, {nullptr, -1, -1}};
    for (const Append& a : appends) {
        ds.Append();
        if (a.Name)
            ds.FieldByName("NAME").SetAsString(a.Name);
        if (a.Qty >= 0)
            ds.FieldByName("QTY").SetAsInteger(a.Qty);
        if (a.Flag >= 0)
            ds.FieldByName("FLAG").SetAsBoolean(a.Flag != 0);
        ds.Post();
    }
    ds.First(); // one: its quantity
    ds.Edit();
    ds.FieldByName("QTY").SetAsInteger(11);
    ds.Post();
    ds.Next(); // two: its name, then its flag in a second edit of the same row
    ds.Edit();
    ds.FieldByName("NAME").SetAsString("TWO");
    ds.Post();
    ds.Edit();
    ds.FieldByName("FLAG").SetAsBoolean(true);
    ds.Post();
    ds.Next(); // three: gone
    ds.Delete();
    ds.UpdateBatch();
    EXPECT_EQ(Table(FConnection), (std::vector<std::string>{"1 one 11 0", "2 TWO 1 1", "4 a 2 0", "5 - 3 1", "6 c 7 0",
                                                            "7 d 4 1", "8 - 7 1"}));
    // The identities are read back into the rows.
    ds.Last();
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 8);
}
