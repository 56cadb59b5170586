// Client-side filter and sort texts, checked row for row against the same
// predicates and orders run by SQLite itself on the same table.
#include <gtest/gtest.h>

#include <vector>

#include "platform/db/ado_dataset.h"
#include "tests/platform/db_test_support.h"

namespace {

class DbFilterSort : public ::testing::Test {
protected:
    void SetUp() override
    {
        FConnection.SetConnectionString("Provider=SQLite;Data Source=" + FFolder.File("filter.db"));
        FConnection.Execute("create table T (ID INTEGER PRIMARY KEY AUTOINCREMENT, NAME TEXT(20), CODE TEXT(10), "
                            "QTY INTEGER, PRICE CURRENCY, WEIGHT DOUBLE, FLAG BIT, DPT SMALLINT)");
        const char* rows[] = {
            "'Apple','120',3,'4.35',0.25,1,1", "'apple pie','12A',7,'12.00',null,0,1",
            "'Pear','99',12,'4.35',1.5,0,2",   "'O''Neil','012',5,'0.99',0.5,1,3",
            "null,'12',1,'100.10',2.0,0,1",    "'Banana 12',null,9,'4.3499',0.75,1,2",
            "'banana','1200',5,'3',null,0,3",  "'Cherry','7',15,'-1.5',0.1,1,1",
            "'apxle','x12',2,'4.36',0.6,0,2",  "'PEAR','',8,'0',0.5,1,3",
        };
        for (const char* r : rows)
            FConnection.Execute(std::string("insert into T (NAME, CODE, QTY, PRICE, WEIGHT, FLAG, DPT) values (") + r +
                                ")");
        FData.SetConnection(&FConnection);
        FData.SetCommandText("select * from T order by ID");
        FData.Open();
    }

    std::vector<std::int64_t> SqlIds(const std::string& where, const std::string& order = "ID")
    {
        TADODataSet q;
        q.SetConnection(&FConnection);
        q.SetCommandText("select ID from T" + (where.empty() ? std::string() : " where " + where) + " order by " +
                         order);
        q.Open();
        std::vector<std::int64_t> ids;
        for (; !q.Eof(); q.Next())
            ids.push_back(q.FieldByName("ID").AsLargeInt());
        return ids;
    }

    std::vector<std::int64_t> ViewIds()
    {
        std::vector<std::int64_t> ids;
        for (FData.First(); !FData.Eof(); FData.Next())
            ids.push_back(FData.FieldByName("ID").AsLargeInt());
        return ids;
    }

    TempFolder FFolder;
    TADOConnection FConnection;
    TADODataSet FData;
};

struct FilterCase {
    const char* Source;
    const char* Filter; // the dataset's filter text
    const char* Where;  // the same predicate for SQLite (texts compare without case)
};

const FilterCase FilterCases[] = {
    {"department filter of one department", "DPT = 1", "DPT = 1"},
    {"department filter of the PLU workers: DPTID = 1 or DPTID = 3", "DPT = 1 or DPT = 3", "DPT = 1 or DPT = 3"},
    {"version filter form RVER > %.0f on an integer", "QTY > 5", "QTY > 5"},
    {"and with <>", "QTY <= 5 and DPT <> 2", "QTY <= 5 and DPT <> 2"},
    {"money compared exactly (4.3499 stays out)", "PRICE >= 4.35", "PRICE >= 4.35"},
    {"negative literal", "PRICE < -1", "PRICE < -1"},
    {"find filter of the commodity list: code starts with, name contains", "CODE like '12%' or NAME like '%12%'",
     "CODE like '12%' or NAME like '%12%'"},
    {"text equality ignores case", "NAME = 'pear'", "NAME = 'pear' COLLATE NOCASE"},
    {"doubled quote inside a literal", "NAME like '%o''n%'", "NAME like '%o''n%'"},
    {"parentheses", "(DPT = 1 or DPT = 2) and QTY < 10", "(DPT = 1 or DPT = 2) and QTY < 10"},
    {"floating point", "WEIGHT > 0.5", "WEIGHT > 0.5"},
    {"null rows never pass a comparison", "NAME <> 'pear'", "NAME <> 'pear' COLLATE NOCASE"},
    {"Boolean literal", "FLAG = true", "FLAG = 1"},
    {"one-character wildcard", "NAME like 'ap_le'", "NAME like 'ap_le'"},
    {"not over a column without nulls", "not (DPT = 1)", "not (DPT = 1)"},
    {"null test", "CODE = null", "CODE is null"},
    {"not-null test", "CODE <> null", "CODE is not null"},
    {"bracketed field name and >=", "[QTY] >= 12", "QTY >= 12"},
    {"number literal on a text column compares as text", "CODE = 12", "CODE = '12'"},
};

struct SortCase {
    const char* Source;
    const char* Sort;
    const char* Order; // SQLite's order by, ties kept in the result's order (ID)
};

const SortCase SortCases[] = {
    {"one text column, nulls first", "NAME ASC", "NAME COLLATE NOCASE, ID"},
    {"two columns, the commodity list's sort markers form", "DPT ASC, PRICE DESC", "DPT, PRICE DESC, ID"},
    {"descending puts nulls last", "WEIGHT DESC", "WEIGHT DESC, ID"},
    {"bracketed name without direction", "[CODE], QTY DESC", "CODE COLLATE NOCASE, QTY DESC, ID"},
    {"Boolean then money", "FLAG, PRICE", "FLAG, PRICE, ID"},
};

} // namespace

TEST_F(DbFilterSort, FilterTextsSelectWhatSqliteSelects)
{
    for (const FilterCase& c : FilterCases) {
        SCOPED_TRACE(c.Source);
        FData.SetFilterText(c.Filter);
        FData.SetFiltered(true);
        std::vector<std::int64_t> expected = SqlIds(c.Where);
        EXPECT_EQ(ViewIds(), expected) << c.Filter;
        EXPECT_EQ(FData.RecordCount(), static_cast<int>(expected.size()));
        FData.SetFiltered(false);
        EXPECT_EQ(FData.RecordCount(), 10);
    }
}

TEST_F(DbFilterSort, SortTextsOrderAsSqliteOrders)
{
    for (const SortCase& c : SortCases) {
        SCOPED_TRACE(c.Source);
        FData.SetSort(c.Sort);
        EXPECT_EQ(ViewIds(), SqlIds("", c.Order)) << c.Sort;
    }
    FData.SetSort("");
    EXPECT_EQ(ViewIds(), SqlIds(""));
}

TEST_F(DbFilterSort, RecNoAndRecordCountFollowFilterAndSort)
{
    FData.SetFilterText("DPT = 1 or DPT = 3");
    FData.SetFiltered(true);
    FData.SetSort("PRICE DESC");
    std::vector<std::int64_t> expected = SqlIds("DPT = 1 or DPT = 3", "PRICE DESC, ID");
    ASSERT_EQ(FData.RecordCount(), static_cast<int>(expected.size()));
    int n = 0;
    for (FData.First(); !FData.Eof(); FData.Next()) {
        ++n;
        EXPECT_EQ(FData.RecNo(), n);
        EXPECT_EQ(FData.FieldByName("ID").AsLargeInt(), expected[static_cast<std::size_t>(n - 1)]);
    }
    FData.SetRecNo(3);
    EXPECT_EQ(FData.FieldByName("ID").AsLargeInt(), expected[2]);
    // A sort change keeps the current row.
    std::int64_t current = FData.FieldByName("ID").AsLargeInt();
    FData.SetSort("NAME");
    EXPECT_EQ(FData.FieldByName("ID").AsLargeInt(), current);
}

TEST_F(DbFilterSort, MalformedTextsAreRefusedAndChangeNothing)
{
    FData.SetFilterText("DPT = 2");
    FData.SetFiltered(true);
    const char* bad[] = {"DPT = ", "NOSUCH = 1", "DPT = 'x'", "(DPT = 1", "DPT ~ 1", "NAME like", "DPT = 1 and"};
    for (const char* b : bad) {
        SCOPED_TRACE(b);
        EXPECT_THROW(FData.SetFilterText(b), EDatabaseError);
        EXPECT_EQ(FData.Filter(), "DPT = 2");
        EXPECT_EQ(FData.RecordCount(), 3);
    }
    EXPECT_THROW(FData.SetSort("NOSUCH"), EDatabaseError);
    EXPECT_THROW(FData.SetSort("DPT UP"), EDatabaseError);
    EXPECT_EQ(FData.Sort(), "");
}
