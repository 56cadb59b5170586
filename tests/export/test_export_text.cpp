// Text and CSV exports read back by Python's csv module (GBK): every hard
// value lands in its own column, exactly.
#include <gtest/gtest.h>

#include "export/text_export.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/gbk_codec.h"
#include "tests/export/export_test_support.h"

namespace {

QJsonArray Row(std::initializer_list<const char*> cells)
{
    QJsonArray row;
    for (const char* c : cells)
        row.append(Str(c));
    return row;
}

struct TextKind {
    const char* Name;
    const char* Reader;
    const char* Ext;
    std::unique_ptr<TZ7TextExport> (*Make)();
};

const TextKind TextKinds[] = {
    {"text", "text", ".TXT", [] { return std::make_unique<TZ7TextExport>(nullptr); }},
    {"csv", "csv", ".CSV", [] { return std::unique_ptr<TZ7TextExport>(std::make_unique<TZ7CVSExport>(nullptr)); }},
};

class TextExportTest : public ::testing::TestWithParam<TextKind> {};

TEST_P(TextExportTest, EveryValueReadsBackInItsColumn)
{
    TempFolder folder;
    auto ds = MakeSalesDataSet();
    auto exporter = GetParam().Make();
    exporter->SetFileName(folder.File("sales"));
    exporter->SetFirstLine("销售数据 2010");
    exporter->ExportDataSet(nullptr, ds.get());

    const std::string file = exporter->TargetFileName();
    EXPECT_EQ(ExtractFileExt(file), GetParam().Ext);
    std::string bytes = ReadFileBytes(file);
    // GBK without a byte-order mark, CR LF line ends, the first line as it stands.
    EXPECT_EQ(bytes.substr(0, Utf8ToGbk("销售数据 2010\r\n").size()), Utf8ToGbk("销售数据 2010\r\n"));

    QJsonArray rows = ReadBack(GetParam().Reader, file).array();
    QJsonArray expected{
        Row({"销售数据", "2010"}),
        Row({"PLU", "商品名称, \"品名\"", "单价", "QTY", "BIG", "SDATE", "BDATE", "STIME"}),
        Row({"1", "苹果, 红富士", "12.5", "1.25", "5", "2010-12-31 08:30:05", "2010-12-31", "08:30:05"}),
        Row({"-5", "他说 \"好\"", "-0.01", "-3.14159", "-9000000000", "", "", ""}),
        Row({"536870912", "第一行\r\n第二行", "", "", "", "2024-02-29 23:59:59", "1999-01-01", "00:00:00"}),
        Row({"42", "", "99999999.9999", "10000000000", "123456789012", "", "", ""}),
    };
    if (std::string(GetParam().Reader) == "csv")
        expected[0] = Row({"销售数据 2010"});
    EXPECT_EQ(rows, expected) << QJsonDocument(rows).toJson().toStdString();
}

TEST_P(TextExportTest, WithoutHeadingOnlyDataLinesAreWritten)
{
    TempFolder folder;
    auto ds = MakeSalesDataSet();
    auto exporter = GetParam().Make();
    exporter->SetFileName(folder.File("plain.txt"));
    exporter->SetHeadNeed(false);
    exporter->SetFirstLine("   "); // only blanks: no first line
    exporter->ExportDataSet(nullptr, ds.get());
    QJsonArray rows = ReadBack(GetParam().Reader, folder.File("plain.txt")).array();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].toArray()[0], Str("1"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TextExportTest, ::testing::ValuesIn(TextKinds),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
