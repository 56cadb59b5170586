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

// Dates in fixed patterns; an empty date is an empty value.
std::string ValueText(const TField& field)
{
    const char* pattern = nullptr;
    switch (field.DataType()) {
    case TFieldType::ftDate: pattern = "yyyy-mm-dd"; break;
    case TFieldType::ftTime: pattern = "hh:nn:ss"; break;
    case TFieldType::ftDateTime: pattern = "yyyy-mm-dd hh:nn:ss"; break;
    default: return TrimmedFieldText(field);
    }
    return field.IsNull() ? std::string() : FormatDateTime(pattern, field.AsDateTime());
}

} // namespace

void TZ7TextExport::PrepareFields(TExportFieldList& FieldList, const TStrings& Fields)
{
    PrepareFieldsOfTypes(FieldList, Fields, TextExportFieldTypes());
}

void TZ7TextExport::AppendValue(std::string& line, const std::string& value) const
{
    // The separator, quotes and line ends are ASCII, and no GBK trail byte
    // is below 0x40, so the test on the UTF-8 text holds for the GBK bytes.
    bool quote = value.find_first_of("\"\r\n") != std::string::npos ||
                 (!FSeparator.empty() && value.find(FSeparator) != std::string::npos);
    if (!quote) {
        line += value;
        return;
    }
    line += '"';
    line += StringReplaceAll(value, "\"", "\"\"");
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
    Stream.WriteBytes(Utf8ToGbk(line) + LineEnd);
}

void TZ7TextExport::WriteRecord(const TExportFieldList& FieldList, TStream& Stream, int /*rowNo*/)
{
    std::string line;
    for (std::size_t i = 0; i < FieldList.size(); ++i) {
        if (i > 0)
            line += FSeparator;
        AppendValue(line, ValueText(*FieldList[i].Field));
    }
    Stream.WriteBytes(Utf8ToGbk(line) + LineEnd);
}
