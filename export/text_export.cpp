#include "export/text_export.h"

#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/published.h"
#include "platform/rtl/sys_utils.h"

const TClassInfo& TZ7TextExport::StaticClassInfo()
{
    using C = TZ7TextExport;
    static const TClassInfo info(TPublished<C>()
                                     .Boolean("HeadNeed", &C::HeadNeed, &C::SetHeadNeed, true)
                                     .String("FirstLine", &C::FirstLine, &C::SetFirstLine));
    return info;
}

const TClassInfo& TZ7CVSExport::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TZ7CVSExport>{});
    return info;
}

namespace {

constexpr const char* LineEnd = "\r\n";

void AppendDigits(std::string& out, int value, int digits)
{
    char buf[8];
    for (int i = digits - 1; i >= 0; --i, value /= 10)
        buf[i] = static_cast<char>('0' + value % 10);
    out.append(buf, static_cast<std::size_t>(digits));
}

// "yyyy-mm-dd", "hh:nn:ss" or both (the fixed patterns, written without a
// pattern parser: a dated row has one to three of them).
std::string FixedDateTimeText(TDateTime value, bool date, bool time)
{
    std::string out;
    if (date) {
        int y, m, d;
        DecodeDate(value, y, m, d);
        AppendDigits(out, y, 4);
        out += '-';
        AppendDigits(out, m, 2);
        out += '-';
        AppendDigits(out, d, 2);
    }
    if (time) {
        int h, n, sec, ms;
        DecodeTime(value, h, n, sec, ms);
        if (date)
            out += ' ';
        AppendDigits(out, h, 2);
        out += ':';
        AppendDigits(out, n, 2);
        out += ':';
        AppendDigits(out, sec, 2);
    }
    return out;
}

// Dates in fixed patterns; an empty date is an empty value.
std::string ValueText(const TField& field)
{
    const TFieldType type = field.DataType();
    if (!IsDateTimeType(type))
        return TrimmedFieldText(field);
    if (field.IsNull())
        return std::string();
    return FixedDateTimeText(field.AsDateTime(), type != TFieldType::ftTime, type != TFieldType::ftDate);
}

} // namespace

void TZ7TextExport::PrepareFields(TExportFieldList& FieldList, const TStrings& Fields)
{
    PrepareFieldsOfTypes(FieldList, Fields, TextExportFieldTypes());
}

void TZ7TextExport::AppendValue(std::string& line, const std::string& value) const
{
    // The separator, quotes and line ends are ASCII, and no GBK trail byte
    // is below 0x40, so the test holds for the UTF-8 and the GBK bytes.
    const char separator = FSeparator.size() == 1 ? FSeparator[0] : '\0';
    bool quote = false, ascii = true;
    for (char c : value) {
        quote = quote || c == '"' || c == '\r' || c == '\n' || c == separator;
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    }
    if (!quote && FSeparator.size() > 1)
        quote = value.find(FSeparator) != std::string::npos;
    const std::string gbk = ascii ? std::string() : Utf8ToGbk(value);
    const std::string& bytes = ascii ? value : gbk;
    if (!quote) {
        line += bytes;
        return;
    }
    line += '"';
    for (char c : bytes) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

void TZ7TextExport::WriteHeader(const TExportFieldList& FieldList, TStream& Stream)
{
    if (!Trim(FFirstLine).empty())
        Stream.WriteBytes(Utf8ToGbk(FFirstLine) + LineEnd);
    if (!FHeadNeed)
        return;
    std::string line;
    for (std::size_t i = 0; i < FieldList.size(); ++i) {
        if (i > 0)
            line += FSeparator;
        AppendValue(line, FieldList[i].Field->DisplayLabel());
    }
    Stream.WriteBytes(line + LineEnd);
}

void TZ7TextExport::WriteRecord(const TExportFieldList& FieldList, TStream& Stream, int /*rowNo*/)
{
    FLine.clear();
    for (std::size_t i = 0; i < FieldList.size(); ++i) {
        if (i > 0)
            FLine += FSeparator;
        AppendValue(FLine, ValueText(*FieldList[i].Field));
    }
    FLine += LineEnd;
    Stream.WriteBytes(FLine);
}
