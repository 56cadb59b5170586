#include "export/dbf_export.h"

#include "core/language.h"
#include "core/stream_primitives.h"
#include "platform/rtl/format.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/published.h"
#include "platform/rtl/sys_utils.h"

const TClassInfo& TZ7DBFExport::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TZ7DBFExport>{});
    return info;
}

namespace {

constexpr std::size_t HeaderSize = 32;
constexpr std::size_t DescriptorSize = 32;
constexpr std::size_t NameBytes = 10;
// Name (11), type, offset (4), length and decimals; zero bytes after them.
constexpr std::size_t DescriptorUsed = 18;
constexpr std::uint8_t HeaderEnd = 0x0D;
constexpr char FileEnd = 0x1A;
constexpr std::uint8_t dBaseIII = 3;

} // namespace

void TZ7DBFExport::PrepareFields(TExportFieldList& FieldList, const TStrings& Fields)
{
    PrepareFieldsOfTypes(FieldList, Fields, DBFExportFieldTypes());
}

TZ7DBFExport::TDescriptor TZ7DBFExport::DescriptorOf(const TField& field, int offset)
{
    TDescriptor d;
    d.Offset = offset;
    TFieldType type = field.DataType();
    if (IsDateTimeType(type)) {
        d.Type = 'D';
        d.Length = DateLength;
    } else if (IsNumericType(type)) {
        d.Type = 'N';
        d.Length = NumberLength;
        d.Decimals = IsIntegerType(type) ? 0 : NumberDecimals;
    } else {
        // An unlimited or over-long text gets the longest field there is.
        d.Type = 'C';
        d.Length = field.Size() > 0 && field.Size() <= MaxTextLength ? field.Size() : MaxTextLength;
    }
    return d;
}

void TZ7DBFExport::WriteHeader(const TExportFieldList& FieldList, TStream& Stream)
{
    // Each file counts its own records.
    FRecordCount = 0;
    FDescriptors.clear();
    WriteFill(HeaderSize, Stream, 0);
    int offset = 1;
    for (const TExportField& entry : FieldList) {
        TDescriptor d = DescriptorOf(*entry.Field, offset);
        std::string name = GbkTruncate(Utf8ToGbk(entry.Field->FieldName()), NameBytes);
        Stream.WriteBytes(name);
        WriteFill(NameBytes + 1 - name.size(), Stream, 0);
        WriteU8(static_cast<std::uint8_t>(d.Type), Stream);
        WriteU32(static_cast<std::uint32_t>(d.Offset), Stream);
        WriteU8(static_cast<std::uint8_t>(d.Length), Stream);
        WriteU8(static_cast<std::uint8_t>(d.Decimals), Stream);
        WriteFill(DescriptorSize - DescriptorUsed, Stream, 0);
        FDescriptors.push_back(d);
        offset += d.Length;
    }
    FRecordLength = offset;
    WriteU8(HeaderEnd, Stream);
}

std::string TZ7DBFExport::FieldText(const TField& field, const TDescriptor& d, int rowNo) const
{
    const std::size_t length = static_cast<std::size_t>(d.Length);
    if (d.Type == 'D') {
        // An empty date stays empty (blanks), not the zero date.
        return field.IsNull() ? std::string(length, ' ') : FormatDateTime("yyyymmdd", field.AsDateTime());
    }
    if (d.Type == 'N') {
        std::string text;
        if (IsIntegerType(field.DataType()))
            text = IntToStr(field.AsLargeInt());
        else if (IsMoneyType(field.DataType()))
            text = field.AsCurrency().ToFixed(d.Decimals);
        else
            text = FormatFloatPattern("0." + std::string(static_cast<std::size_t>(d.Decimals), '0'), field.AsFloat());
        if (text.size() > length)
            throw Exception(
                Format(OwnText("第 %d 行的字段 %s 的数值 %s 超出了 dBase 字段的 %d 位长度.",
                               "Row %d: the value of field %s, %s, is longer than the %d places of the dBase field."),
                       rowNo, field.FieldName(), text, d.Length));
        return std::string(length - text.size(), ' ') + text;
    }
    std::string text = GbkTruncate(Utf8ToGbk(TrimmedFieldText(field)), length);
    return text + std::string(length - text.size(), ' ');
}

void TZ7DBFExport::WriteRecord(const TExportFieldList& FieldList, TStream& Stream, int rowNo)
{
    std::string record;
    record.reserve(static_cast<std::size_t>(FRecordLength));
    record += ' '; // not deleted
    for (std::size_t i = 0; i < FieldList.size(); ++i)
        record += FieldText(*FieldList[i].Field, FDescriptors[i], rowNo);
    Stream.WriteBytes(record);
    ++FRecordCount;
}

void TZ7DBFExport::WriteFooter(const TExportFieldList& FieldList, TStream& Stream)
{
    Stream.WriteBytes(std::string(1, FileEnd));
    int year, month, day;
    DecodeDate(Date(), year, month, day);
    Stream.SetPosition(0);
    WriteU8(dBaseIII, Stream);
    WriteU8(static_cast<std::uint8_t>(year - 1900), Stream);
    WriteU8(static_cast<std::uint8_t>(month), Stream);
    WriteU8(static_cast<std::uint8_t>(day), Stream);
    WriteU32(FRecordCount, Stream);
    WriteU16(static_cast<std::uint16_t>((FieldList.size() + 1) * DescriptorSize + 1), Stream);
    WriteU16(static_cast<std::uint16_t>(FRecordLength), Stream);
}
