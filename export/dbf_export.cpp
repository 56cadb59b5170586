#include "export/dbf_export.h"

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
constexpr char HeaderEnd = 0x0D;
constexpr char FileEnd = 0x1A;
constexpr char dBaseIII = 3;

void Put16(std::string& out, std::size_t at, std::uint32_t v)
{
    out[at] = static_cast<char>(v & 0xFF);
    out[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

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
    std::string out(HeaderSize, '\0');
    int offset = 1;
    for (const TExportField& entry : FieldList) {
        TDescriptor d = DescriptorOf(*entry.Field, offset);
        std::string descriptor(DescriptorSize, '\0');
        std::string name = GbkTruncate(Utf8ToGbk(entry.Field->FieldName()), NameBytes);
        descriptor.replace(0, name.size(), name);
        descriptor[11] = d.Type;
        Put32(descriptor, 12, static_cast<std::uint32_t>(d.Offset));
        descriptor[16] = static_cast<char>(d.Length);
        descriptor[17] = static_cast<char>(d.Decimals);
        out += descriptor;
        FDescriptors.push_back(d);
        offset += d.Length;
    }
    FRecordLength = offset;
    out += HeaderEnd;
    Stream.WriteBytes(out);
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
            throw Exception(Format("第 %d 行的字段 %s 的数值 %s 超出了 dBase 字段的 %d 位长度.", rowNo,
                                   field.FieldName(), text, d.Length));
        return std::string(length - text.size(), ' ') + text;
    }
    std::string text = GbkTruncate(Utf8ToGbk(TrimmedFieldText(field)), length);
    return text + std::string(length - text.size(), ' ');
}

void TZ7DBFExport::WriteRecord(const TExportFieldList& FieldList, TStream& Stream, int rowNo)
{
    std::string record;
    record.reserve(static_cast<std::size_t>(FRecordLength));
    record += ' ';  // not deleted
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
    std::string header(HeaderSize, '\0');
    header[0] = dBaseIII;
    header[1] = static_cast<char>(year - 1900);
    header[2] = static_cast<char>(month);
    header[3] = static_cast<char>(day);
    Put32(header, 4, FRecordCount);
    Put16(header, 8, static_cast<std::uint32_t>((FieldList.size() + 1) * DescriptorSize + 1));
    Put16(header, 10, static_cast<std::uint32_t>(FRecordLength));
    Stream.SetPosition(0);
    Stream.WriteBytes(header);
}
