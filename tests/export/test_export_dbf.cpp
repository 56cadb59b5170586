// The dBase III file read back by dbfread (GBK), and its header, field
// descriptors and records byte for byte.
#include <gtest/gtest.h>

#include "export/dbf_export.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/sys_utils.h"
#include "tests/export/export_test_support.h"
#include "tests/support/test_bytes.h"

namespace {

QJsonArray Field(const char* name, const char* type, int length, int decimals)
{
    return QJsonArray{Str(name), Str(type), length, decimals};
}

TEST(DBFExport, EveryFieldReadsBackWithItsTypeAndValue)
{
    TempFolder folder;
    auto ds = MakeSalesDataSet();
    ExportWith<TZ7DBFExport>(folder.File("sales"), *ds);
    ASSERT_TRUE(FileExists(folder.File("sales.DBF")));

    QJsonObject table = ReadBack("dbf", folder.File("sales.DBF")).object();
    // No time field in dBase III.
    QJsonArray fields{Field("PLU", "N", 16, 0), Field("PLUNAME", "C", 40, 0), Field("SLPRC", "N", 16, 4),
                      Field("QTY", "N", 16, 4), Field("BIG", "N", 16, 0),     Field("SDATE", "D", 8, 0),
                      Field("BDATE", "D", 8, 0)};
    EXPECT_EQ(table["fields"].toArray(), fields);
    QJsonArray expected{
        QJsonArray{Num(1), Str("苹果, 红富士"), Num(12.5), Num(1.25), Num(5), Str("2010-12-31"), Str("2010-12-31")},
        // Four decimals, rounded; empty dates stay empty.
        QJsonArray{Num(-5), Str("他说 \"好\""), Num(-0.01), Num(-3.1416), Num(-9000000000.0), QJsonValue(),
                   QJsonValue()},
        QJsonArray{Num(536870912), Str("第一行\r\n第二行"), Num(0), Num(0), Num(0), Str("2024-02-29"),
                   Str("1999-01-01")},
        QJsonArray{Num(42), Str(""), Num(99999999.9999), Num(1e10), Num(123456789012.0), QJsonValue(), QJsonValue()},
    };
    EXPECT_EQ(table["rows"].toArray(), expected) << QJsonDocument(table["rows"].toArray()).toJson().toStdString();
}

// A string field of size 20 and an integer field: header length 97, record length 37.
TEST(DBFExport, HeaderDescriptorsAndRecordsByteForByte)
{
    TempFolder folder;
    TDataSet ds;
    CreateFields(ds, {ExportFieldDef("NAME_LONGER_THAN_TEN", TFieldType::ftString, 20),
                      ExportFieldDef("N", TFieldType::ftInteger), ExportFieldDef("F", TFieldType::ftFloat)});
    ds.Append();
    ds.FieldByName("NAME_LONGER_THAN_TEN").SetAsString("ab");
    ds.FieldByName("N").SetAsInteger(-5);
    ds.FieldByName("F").SetAsFloat(3.14159);
    ds.Post();
    ExportWith<TZ7DBFExport>(folder.File("t.dbf"), ds);
    std::string bytes = ReadFileBytes(folder.File("t.dbf"));

    int year, month, day;
    DecodeDate(Date(), year, month, day);
    // 03, the export date (year - 1900, month, day), 1 record, (3 + 1) * 32 + 1 = 129, 1 + 20 + 16 + 16 = 53.
    EXPECT_EQ(Hex(bytes.substr(0, 12)), Hex(Bytes({3, year - 1900, month, day, 1, 0, 0, 0, 129, 0, 53, 0})));
    EXPECT_EQ(bytes.substr(12, 20), std::string(20, '\0'));
    // Descriptors: the first 10 bytes of the name, type, offset, length, decimals.
    EXPECT_EQ(bytes.substr(32, 32),
              std::string("NAME_LONGE\0C", 12) + Bytes({1, 0, 0, 0, 20, 0}) + std::string(14, '\0'));
    EXPECT_EQ(bytes.substr(64, 32),
              std::string("N\0\0\0\0\0\0\0\0\0\0N", 12) + Bytes({21, 0, 0, 0, 16, 0}) + std::string(14, '\0'));
    EXPECT_EQ(bytes.substr(96, 32),
              std::string("F\0\0\0\0\0\0\0\0\0\0N", 12) + Bytes({37, 0, 0, 0, 16, 4}) + std::string(14, '\0'));
    EXPECT_EQ(bytes[128], '\x0D');
    EXPECT_EQ(bytes.substr(129),
              " ab" + std::string(18, ' ') + std::string(14, ' ') + "-5" + std::string(10, ' ') + "3.1416" + "\x1A");
}

TEST(DBFExport, TextIsCutWithoutSplittingACharacter)
{
    TempFolder folder;
    TDataSet ds;
    CreateFields(ds, {ExportFieldDef("T", TFieldType::ftString, 5)});
    ds.Append();
    ds.FieldByName("T").SetAsString("苹果苹"); // 6 bytes in GBK
    ds.Post();
    ExportWith<TZ7DBFExport>(folder.File("cut.dbf"), ds);
    std::string bytes = ReadFileBytes(folder.File("cut.dbf"));
    EXPECT_EQ(bytes.substr(bytes.size() - 7), " " + Utf8ToGbk("苹果") + " \x1A");
    EXPECT_EQ(ReadBack("dbf", folder.File("cut.dbf")).object()["rows"].toArray()[0].toArray()[0], Str("苹果"));
}

TEST(DBFExport, ANumberTooLongForItsFieldNamesRowAndFieldAndKeepsTheOldFile)
{
    TempFolder folder;
    WriteFileAtomic(folder.File("old.dbf"), "old contents");
    TDataSet ds;
    CreateFields(ds, {ExportFieldDef("AMOUNT", TFieldType::ftFloat)});
    for (double v : {1.0, 2.0, 1e12}) { // 1000000000000.0000 is 18 characters
        ds.Append();
        ds.FieldByName("AMOUNT").SetAsFloat(v);
        ds.Post();
    }
    TZ7DBFExport exporter(nullptr);
    exporter.SetFileName(folder.File("old.dbf"));
    exporter.OnConfirmReplace = [](TZ7ExportBasic&, const std::string&) { return true; };
    try {
        exporter.ExportDataSet(nullptr, &ds);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find("第 3 行"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("AMOUNT"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(ReadFileBytes(folder.File("old.dbf")), "old contents");
}

} // namespace
