// The Excel worksheet read back by xlrd (GBK code page), and its records
// byte for byte on a two-field dataset.
#include <gtest/gtest.h>

#include "export/excel_export.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/gbk_codec.h"
#include "tests/export/export_test_support.h"
#include "tests/support/test_bytes.h"

namespace {

TEST(ExcelExport, EveryCellReadsBackWithItsTypeAndValue)
{
    TempFolder folder;
    auto ds = MakeSalesDataSet();
    ExportWith<TZ7ExcelExport>(folder.File("sales"), *ds);
    ASSERT_TRUE(FileExists(folder.File("sales.XLS")));

    QJsonArray rows = ReadBack("xls", folder.File("sales.XLS")).array();
    QJsonArray expected{
        QJsonArray{Str("PLU"), Str("商品名称, \"品名\""), Str("单价"), Str("QTY"), Str("BIG"), Str("SDATE"),
                   Str("BDATE"), Str("STIME")},
        QJsonArray{Num(1), Str("苹果, 红富士"), Num(12.5), Num(1.25), Num(5), Str("2010-12-31 08:30:05"),
                   Str("2010-12-31"), Str("08:30:05")},
        // Integers beyond the RK range are NUMBER cells, never wrapped.
        QJsonArray{Num(-5), Str("他说 \"好\""), Num(-0.01), Num(-3.14159), Num(-9000000000.0), Str(""), Str(""),
                   Str("")},
        // An empty number is 0.
        QJsonArray{Num(536870912), Str("第一行\r\n第二行"), Num(0), Num(0), Num(0), Str("2024-02-29 23:59:59"),
                   Str("1999-01-01"), Str("00:00:00")},
        QJsonArray{Num(42), Str(""), Num(99999999.9999), Num(1e10), Num(123456789012.0), Str(""), Str(""), Str("")},
    };
    EXPECT_EQ(rows, expected) << QJsonDocument(rows).toJson().toStdString();
}

// Two fields: BOF, two LABELs at row 0, per row an RK and a LABEL, EOF.
TEST(ExcelExport, RecordsOfATwoFieldSheet)
{
    TempFolder folder;
    TDataSet ds;
    CreateFields(ds, {ExportFieldDef("N", TFieldType::ftInteger), ExportFieldDef("T", TFieldType::ftString, 10)});
    ds.Append();
    ds.FieldByName("N").SetAsInteger(5);
    ds.FieldByName("T").SetAsString(" 甲 ");
    ds.Post();
    TZ7ExcelExport exporter(nullptr);
    exporter.SetFileName(folder.File("two.xls"));
    exporter.ExportDataSet(nullptr, &ds);

    std::string expected = ("09 08 08 00 00 00 10 00 00 00 00 00"       // BOF, worksheet
                            "04 02 09 00 00 00 00 00 00 00 01 00 4E"    // LABEL row 0 col 0 "N"
                            "04 02 09 00 00 00 01 00 00 00 01 00 54"    // LABEL row 0 col 1 "T"
                            "7E 02 0A 00 01 00 00 00 00 00 16 00 00 00" // RK row 1: 5 * 4 + 2 = 22
                            "04 02 0A 00 01 00 01 00 00 00 02 00 BC D7" // LABEL row 1: "甲" trimmed, in GBK
                            "0A 00 00 00");                             // EOF
    std::erase(expected, ' ');
    EXPECT_EQ(Hex(ReadFileBytes(folder.File("two.xls"))), expected);
    EXPECT_EQ(exporter.CurrentRow(), 2);
}

TEST(ExcelExport, LongTextIsCutOnACharacterBoundary)
{
    TempFolder folder;
    TDataSet ds;
    CreateFields(ds, {ExportFieldDef("T", TFieldType::ftString)});
    ds.Append();
    std::string text = "a";
    for (int i = 0; i < 200; ++i)
        text += "汉";
    ds.FieldByName("T").SetAsString(text);
    ds.Post();
    ExportWith<TZ7ExcelExport>(folder.File("long.xls"), ds);
    // 255 bytes would split a character: 1 + 2 * 127 bytes stay.
    QString cell = ReadBack("xls", folder.File("long.xls")).array()[1].toArray()[0].toString();
    EXPECT_EQ(cell.toStdString(), text.substr(0, 1 + 127 * 3));
}

TEST(ExcelExport, MoreRowsThanASheetHoldsWriteNothing)
{
    TempFolder folder;
    TDataSet ds;
    CreateFields(ds, {ExportFieldDef("N", TFieldType::ftInteger)});
    for (int i = 0; i < TZ7ExcelExport::MaxRow + 1; ++i) {
        ds.Append();
        ds.FieldByName("N").SetAsInteger(i);
        ds.Post();
    }
    TZ7ExcelExport exporter(nullptr);
    exporter.SetFileName(folder.File("big.xls"));
    EXPECT_THROW(exporter.ExportDataSet(nullptr, &ds), Exception);
    EXPECT_FALSE(FileExists(folder.File("big.xls")));
}

// The row counter is the object's: a second export continues below the first.
TEST(ExcelExport, ASecondExportWithTheSameObjectContinuesBelow)
{
    TempFolder folder;
    auto ds = MakeSalesDataSet();
    TZ7ExcelExport exporter(nullptr);
    exporter.SetFileName(folder.File("first.xls"));
    exporter.ExportDataSet(nullptr, ds.get());
    exporter.SetFileName(folder.File("second.xls"));
    exporter.ExportDataSet(nullptr, ds.get());
    QJsonArray rows = ReadBack("xls", folder.File("second.xls")).array();
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows[5].toArray()[0], Str("PLU"));
    EXPECT_EQ(rows[9].toArray()[0], Num(42));
}

} // namespace
