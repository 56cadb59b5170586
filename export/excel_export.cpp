#include "export/excel_export.h"

#include <bit>
#include <cstring>

#include "core/language.h"
#include "core/stream_primitives.h"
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
        throw Exception(Format(OwnText("Excel 工作表最多只能容纳 %d 行数据, 要导出的数据有 %d 行.",
                                       "The Excel sheet holds at most %d rows of data; the export has %d rows."),
                               MaxRow - FRow, rowCount));
    if (static_cast<int>(FieldList.size()) > MaxColumns)
        throw Exception(Format(OwnText("Excel 工作表最多只能容纳 %d 列数据, 要导出的数据有 %d 列.",
                                       "The Excel sheet holds at most %d columns of data; the export has %d columns."),
                               MaxColumns, static_cast<int>(FieldList.size())));
}

void TZ7ExcelExport::WriteCellHead(TStream& out, std::uint16_t type, std::uint16_t length) const
{
    WriteU16(type, out);
    WriteU16(length, out);
    WriteU16(static_cast<std::uint16_t>(FRow), out);
    WriteU16(static_cast<std::uint16_t>(FCol), out);
    WriteU16(0, out); // cell format index
}

void TZ7ExcelExport::WriteLabel(TStream& out, std::string_view utf8Text) const
{
    std::string bytes = GbkTruncate(Utf8ToGbk(utf8Text), MaxLabelBytes);
    WriteCellHead(out, RecLABEL, static_cast<std::uint16_t>(8 + bytes.size()));
    WriteU16(static_cast<std::uint16_t>(bytes.size()), out);
    out.WriteBytes(bytes);
}

void TZ7ExcelExport::WriteRK(TStream& out, std::int32_t value) const
{
    WriteCellHead(out, RecRK, 10);
    // Bit 1: an integer in the upper 30 bits; bit 0 clear: not divided by 100.
    WriteU32(static_cast<std::uint32_t>(value) * 4u + 2u, out);
}

void TZ7ExcelExport::WriteNumber(TStream& out, double value) const
{
    WriteCellHead(out, RecNUMBER, 14);
    const auto bits = std::bit_cast<std::uint64_t>(value);
    WriteU32(static_cast<std::uint32_t>(bits), out);
    WriteU32(static_cast<std::uint32_t>(bits >> 32), out);
}

void TZ7ExcelExport::WriteHeader(const TExportFieldList& FieldList, TStream& Stream)
{
    WriteU16(RecBOF, Stream);
    WriteU16(8, Stream);
    WriteU16(0, Stream); // version
    WriteU16(BOFWorksheet, Stream);
    WriteU16(0, Stream);
    WriteU16(0, Stream);
    for (FCol = 0; FCol < static_cast<std::int32_t>(FieldList.size()); ++FCol)
        WriteLabel(Stream, FieldList[static_cast<std::size_t>(FCol)].Field->DisplayLabel());
    ++FRow;
}

void TZ7ExcelExport::WriteRecord(const TExportFieldList& FieldList, TStream& Stream, int /*rowNo*/)
{
    for (FCol = 0; FCol < static_cast<std::int32_t>(FieldList.size()); ++FCol) {
        const TField& field = *FieldList[static_cast<std::size_t>(FCol)].Field;
        TFieldType type = field.DataType();
        if (IsLabelType(type)) {
            WriteLabel(Stream, TrimmedFieldText(field));
        } else if (IsIntegerType(type)) {
            std::int64_t v = field.AsLargeInt();
            if (v >= MinRK && v <= MaxRK)
                WriteRK(Stream, static_cast<std::int32_t>(v));
            else
                WriteNumber(Stream, static_cast<double>(v));
        } else {
            WriteNumber(Stream, field.AsFloat());
        }
    }
    ++FRow;
}

void TZ7ExcelExport::WriteFooter(const TExportFieldList& /*FieldList*/, TStream& Stream)
{
    WriteU16(RecEOF, Stream);
    WriteU16(0, Stream);
}
