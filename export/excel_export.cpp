#include "export/excel_export.h"

#include <bit>
#include <cstring>

#include "platform/rtl/format.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/published.h"

const TClassInfo& TZ7ExcelExport::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TZ7ExcelExport>{});
    return info;
}

namespace {

constexpr std::uint16_t RecBOF = 0x0809;
constexpr std::uint16_t RecLABEL = 0x0204;
constexpr std::uint16_t RecRK = 0x027E;
constexpr std::uint16_t RecNUMBER = 0x0203;
constexpr std::uint16_t RecEOF = 0x000A;
constexpr std::uint16_t BOFWorksheet = 0x0010;

void Put16(std::string& out, std::uint16_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void Put32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void Put64(std::string& out, std::uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

bool IsLabelType(TFieldType type)
{
    switch (type) {
    case TFieldType::ftString:
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime:
    case TFieldType::ftFixedChar:
    case TFieldType::ftWideString: return true;
    default: return false;
    }
}

} // namespace

void TZ7ExcelExport::PrepareFields(TExportFieldList& FieldList, const TStrings& Fields)
{
    PrepareFieldsOfTypes(FieldList, Fields, TextExportFieldTypes());
}

void TZ7ExcelExport::CheckCapacity(const TExportFieldList& FieldList, int rowCount)
{
    // The header row, then one row per record, below what an earlier export left.
    if (static_cast<std::int64_t>(FRow) + rowCount > MaxRow)
        throw Exception(Format("Excel 工作表最多只能容纳 %d 行数据, 要导出的数据有 %d 行.", MaxRow - FRow, rowCount));
    if (static_cast<int>(FieldList.size()) > MaxColumns)
        throw Exception(Format("Excel 工作表最多只能容纳 %d 列数据, 要导出的数据有 %d 列.", MaxColumns,
                               static_cast<int>(FieldList.size())));
}

void TZ7ExcelExport::AppendCellHead(std::string& out, std::uint16_t type, std::uint16_t length) const
{
    Put16(out, type);
    Put16(out, length);
    Put16(out, static_cast<std::uint16_t>(FRow));
    Put16(out, static_cast<std::uint16_t>(FCol));
    Put16(out, 0);  // cell format index
}

void TZ7ExcelExport::AppendLabel(std::string& out, std::string_view utf8Text) const
{
    std::string bytes = GbkTruncate(Utf8ToGbk(utf8Text), MaxLabelBytes);
    AppendCellHead(out, RecLABEL, static_cast<std::uint16_t>(8 + bytes.size()));
    Put16(out, static_cast<std::uint16_t>(bytes.size()));
    out += bytes;
}

void TZ7ExcelExport::AppendRK(std::string& out, std::int32_t value) const
{
    AppendCellHead(out, RecRK, 10);
    // Bit 1: an integer in the upper 30 bits; bit 0 clear: not divided by 100.
    Put32(out, static_cast<std::uint32_t>(value) * 4u + 2u);
}

void TZ7ExcelExport::AppendNumber(std::string& out, double value) const
{
    AppendCellHead(out, RecNUMBER, 14);
    Put64(out, std::bit_cast<std::uint64_t>(value));
}

void TZ7ExcelExport::WriteHeader(const TExportFieldList& FieldList, TStream& Stream)
{
    std::string out;
    Put16(out, RecBOF);
    Put16(out, 8);
    Put16(out, 0);  // version
    Put16(out, BOFWorksheet);
    Put16(out, 0);
    Put16(out, 0);
    for (FCol = 0; FCol < static_cast<std::int32_t>(FieldList.size()); ++FCol)
        AppendLabel(out, FieldList[static_cast<std::size_t>(FCol)].Field->DisplayLabel());
    ++FRow;
    Stream.WriteBytes(out);
}

void TZ7ExcelExport::WriteRecord(const TExportFieldList& FieldList, TStream& Stream, int /*rowNo*/)
{
    std::string out;
    for (FCol = 0; FCol < static_cast<std::int32_t>(FieldList.size()); ++FCol) {
        const TField& field = *FieldList[static_cast<std::size_t>(FCol)].Field;
        TFieldType type = field.DataType();
        if (IsLabelType(type)) {
            AppendLabel(out, TrimmedFieldText(field));
        } else if (IsIntegerType(type)) {
            std::int64_t v = field.AsLargeInt();
            if (v >= MinRK && v <= MaxRK)
                AppendRK(out, static_cast<std::int32_t>(v));
            else
                AppendNumber(out, static_cast<double>(v));
        } else {
            AppendNumber(out, field.AsFloat());
        }
    }
    ++FRow;
    Stream.WriteBytes(out);
}

void TZ7ExcelExport::WriteFooter(const TExportFieldList& /*FieldList*/, TStream& Stream)
{
    std::string out;
    Put16(out, RecEOF);
    Put16(out, 0);
    Stream.WriteBytes(out);
}
