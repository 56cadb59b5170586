// The database export: a new SQLite file with one table named after the
// dataset, read back by Python's sqlite3 module; and the table export into
// an existing table.
#include <gtest/gtest.h>

#include "export/access_export.h"
#include "export/dbms_export.h"
#include "platform/db/connection.h"
#include "platform/rtl/file_utils.h"
#include "tests/export/export_test_support.h"

namespace {

// A database file holding the statements' table; returns its connection string.
std::string MakeTarget(const TempFolder& folder, std::initializer_list<const char*> statements)
{
    const std::string conStr = "Provider=SQLite;Data Source=" + folder.File("target.db");
    TADOConnection setup;
    setup.SetConnectionString(conStr);
    for (const char* sql : statements)
        setup.Execute(sql);
    setup.Close();
    return conStr;
}

TEST(AccessExport, NewDatabaseHoldsOneTableShapedAfterTheFields)
{
    TempFolder folder;
    auto ds = MakeSalesDataSet();
    TZ7AccessExport exporter(nullptr);
    exporter.SetFileName(folder.File("sales.db"));
    exporter.ExportDataSet(nullptr, ds.get());
    EXPECT_EQ(exporter.TableName(), "ads_Serial");

    QJsonObject table = ReadBack("sqlite", folder.File("sales.db"), "ads_Serial").object();
    // The engine reports the declared type "int" in capitals.
    QJsonArray columns{QJsonArray{"PLU", "INT"},        QJsonArray{"PLUNAME", "varchar(255)"},
                       QJsonArray{"SLPRC", "float"},    QJsonArray{"QTY", "float"},
                       QJsonArray{"BIG", "INT"},        QJsonArray{"SDATE", "datetime"},
                       QJsonArray{"BDATE", "datetime"}, QJsonArray{"STIME", "datetime"}};
    EXPECT_EQ(table["columns"].toArray(), columns);
    // Empty source values leave the column at its default (null).
    QJsonArray expected{
        QJsonArray{Num(1), Str("苹果, 红富士"), Num(12.5), Num(1.25), Num(5), Str("2010-12-31 08:30:05"),
                   Str("2010-12-31 00:00:00"), Str("1899-12-30 08:30:05")},
        QJsonArray{Num(-5), Str("他说 \"好\""), Num(-0.01), Num(-3.14159), Num(-9000000000.0), QJsonValue(),
                   QJsonValue(), QJsonValue()},
        QJsonArray{Num(536870912), Str("第一行\r\n第二行"), QJsonValue(), QJsonValue(), QJsonValue(),
                   Str("2024-02-29 23:59:59"), Str("1999-01-01 00:00:00"), Str("1899-12-30 00:00:00")},
        QJsonArray{Num(42), QJsonValue(), Num(99999999.9999), Num(1e10), Num(123456789012.0), QJsonValue(),
                   QJsonValue(), QJsonValue()},
    };
    EXPECT_EQ(table["rows"].toArray(), expected) << QJsonDocument(table["rows"].toArray()).toJson().toStdString();
}

TEST(AccessExport, ATableNameThatLooksLikeSqlIsOnlyAName)
{
    TempFolder folder;
    auto ds = MakeSalesDataSet();
    ds->SetName("x\"; drop table y; --");
    ExportWith<TZ7AccessExport>(folder.File("odd.db"), *ds);
    EXPECT_EQ(ReadBack("sqlite", folder.File("odd.db"), ds->Name()).object()["rows"].toArray().size(), 4);
}

// Into an existing table: missing target fields are skipped, generated and
// defaulted columns keep what the table gives them.
TEST(DBMSExport, RowsAreAppendedToAnExistingTable)
{
    TempFolder folder;
    const std::string conStr = MakeTarget(
        folder, {"create table T (ID integer primary key, PLU int, PLUNAME varchar(50) default 'none', EXTRA int)",
                 "insert into T (PLU, PLUNAME) values (100, 'before')"});
    auto ds = MakeSalesDataSet();
    TZ7DBMSExport exporter(nullptr);
    exporter.SetConStr(conStr);
    exporter.SetTableName("T");
    exporter.ExportDataSet(nullptr, ds.get());

    QJsonArray rows = ReadBack("sqlite", folder.File("target.db"), "T").object()["rows"].toArray();
    QJsonArray expected{
        QJsonArray{Num(1), Num(100), Str("before"), QJsonValue()},
        QJsonArray{Num(2), Num(1), Str("苹果, 红富士"), QJsonValue()},
        QJsonArray{Num(3), Num(-5), Str("他说 \"好\""), QJsonValue()},
        QJsonArray{Num(4), Num(536870912), Str("第一行\r\n第二行"), QJsonValue()},
        QJsonArray{Num(5), Num(42), Str("none"), QJsonValue()},
    };
    EXPECT_EQ(rows, expected) << QJsonDocument(rows).toJson().toStdString();
}

TEST(DBMSExport, AFailingRowLeavesNoRowOfTheExport)
{
    TempFolder folder;
    const std::string conStr = MakeTarget(folder, {"create table T (PLU int check (PLU < 100))"});
    auto ds = MakeSalesDataSet(); // its third row breaks the check
    TZ7DBMSExport exporter(nullptr);
    exporter.SetConStr(conStr);
    exporter.SetTableName("T");
    EXPECT_THROW(exporter.ExportDataSet(nullptr, ds.get()), Exception);
    EXPECT_EQ(ReadBack("sqlite", folder.File("target.db"), "T").object()["rows"].toArray().size(), 0);
}

} // namespace
