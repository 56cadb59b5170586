// "like ... escape": the character after the escape character is itself,
// checked against SQLite's own LIKE ... ESCAPE on the same rows.
#include <gtest/gtest.h>

#include <vector>

#include "platform/db/ado_dataset.h"
#include "platform/db/filter_expression.h"
#include "tests/platform/db_test_support.h"

namespace {
std::vector<std::int64_t> Ids(TADODataSet& data)
{
    std::vector<std::int64_t> ids;
    for (data.First(); !data.Eof(); data.Next())
        ids.push_back(data.FieldByName("ID").AsLargeInt());
    return ids;
}
} // namespace

TEST(DbFilterEscape, EscapedWildcardsMatchOnlyThemselves)
{
    TempFolder folder;
    TADOConnection connection;
    connection.SetConnectionString("Provider=SQLite;Data Source=" + folder.File("escape.db"));
    connection.Execute("create table T (ID INTEGER PRIMARY KEY AUTOINCREMENT, NAME TEXT(20))");
    for (const char* name : {"50%", "500", "a_b", "axb", "a\\b", "x*y", "xzy", "100% off", "O'Neil"})
        connection.Execute(std::string("insert into T (NAME) values ('") +
                           (std::string(name) == "O'Neil" ? "O''Neil" : name) + "')");
    TADODataSet data;
    data.SetConnection(&connection);
    data.SetCommandText("select * from T order by ID");
    data.Open();
    struct Case {
        const char* Why;
        const char* Pattern;
        const char* SqlitePattern; // '*' is no wildcard of SQLite's
    };
    const Case cases[] = {
        {"an escaped percent", "%0\\%%", "%0\\%%"},
        {"an escaped underscore", "a\\_b", "a\\_b"},
        {"an escaped escape", "a\\\\b", "a\\\\b"},
        {"an escaped star", "x\\*y", "x*y"},
        {"wildcards still work beside escaped ones", "%\\% %", "%\\% %"},
        {"a quote, doubled", "O''n%", "O''n%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        data.SetFilterText(std::string("NAME like '") + c.Pattern + "' escape '\\'");
        data.SetFiltered(true);
        TADODataSet sql;
        sql.SetConnection(&connection);
        sql.SetCommandText(std::string("select ID from T where NAME like '") + c.SqlitePattern +
                           "' escape '\\' order by ID");
        sql.Open();
        EXPECT_EQ(Ids(data), Ids(sql));
        EXPECT_FALSE(Ids(data).empty());
    }
    EXPECT_TRUE(LikeMatch("50%", "50%"));
    EXPECT_TRUE(LikeMatch("500", "50%")) << "without escape the percent is a wildcard";
    EXPECT_FALSE(LikeMatch("500", "50\\%", U'\\'));
    EXPECT_THROW(data.SetFilterText("NAME like 'a' escape 'ab'"), EDatabaseError);
}
