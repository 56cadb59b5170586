#include "core/toledo_plu_file.h"

#include <limits>

#include "core/plu_record.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/format.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/sys_utils.h"

namespace {

// Field numbers of the format, counted from 1.
enum ToledoField : int {
    tfPLU = 1,
    tfItemNo = 2,
    tfGroup = 3,
    tfPrice = 4,
    tfShelfLife = 8,
    tfFixedWeight = 10,
    tfPricing = 11,
    tfPriceChange = 12,
    tfName = 14
};

const std::string& Field(const std::vector<std::string>& fields, int number)
{
    return fields[static_cast<std::size_t>(number - 1)];
}

bool LooksLikeInteger(const std::string& text)
{
    std::size_t i = text.size() > 0 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i >= text.size())
        return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// A numeric field: a non-number gives fallback; a number outside 0..max is
// refused, as it would wrap in the record or overflow its column.
std::int64_t NumberField(const std::vector<std::string>& fields, int number, const char* what, std::int64_t max,
                         std::int64_t fallback)
{
    const std::string& text = Field(fields, number);
    std::int64_t value = 0;
    if (!TryStrToInt64(text, value)) {
        if (!LooksLikeInteger(text))
            return fallback;
        value = text[0] == '-' ? -1 : max + 1; // beyond even int64
    }
    if (value < 0 || value > max)
        throw EToledoFieldError(Format("field %d (%s) is %s, outside 0 to %d", number, what, text, max));
    return value;
}

bool HasDepartment(const TStrings& departments, std::string_view text)
{
    for (const std::string& d : departments)
        if (d == text)
            return true;
    return false;
}

} // namespace

std::vector<std::string> SplitToledoFields(std::string_view line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            // What follows the last comma is a field only when it is there.
            if (start < line.size() || fields.empty())
                fields.push_back(Trim(line.substr(start)));
            break;
        }
        fields.push_back(Trim(line.substr(start, comma - start)));
        start = comma + 1;
    }
    return fields;
}

std::uint32_t ParseToledoPrice(std::string_view text)
{
    const std::string t = Trim(text);
    auto fail = [&]() -> std::uint32_t { throw EConvertError("'" + t + "' is not a valid floating point value"); };
    std::uint64_t whole = 0;
    std::uint64_t cents = 0;
    int decimals = 0;
    bool point = false;
    bool digits = false;
    for (char c : t) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (!point) {
                whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
                if (whole > std::numeric_limits<std::uint32_t>::max())
                    return fail();
            } else if (decimals < 2) {
                cents = cents * 10 + static_cast<std::uint64_t>(c - '0');
                ++decimals;
            }
        } else {
            return fail();
        }
    }
    if (!digits)
        return fail();
    for (; decimals < 2; ++decimals)
        cents *= 10;
    const std::uint64_t hundredths = whole * 100 + cents;
    if (hundredths > std::numeric_limits<std::uint32_t>::max())
        return fail();
    return static_cast<std::uint32_t>(hundredths);
}

TToledoLineKind ParseToledoLine(std::string_view line, const TStrings& departments, TToledoLine& out)
{
    if (Trim(line).empty())
        return TToledoLineKind::Blank;
    const std::vector<std::string> fields = SplitToledoFields(line);
    if (static_cast<int>(fields.size()) < ToledoFieldCount)
        return TToledoLineKind::TooShort;
    const std::string& group = Field(fields, tfGroup);
    if (!HasDepartment(departments, group))
        return TToledoLineKind::OtherDepartment;

    out = TToledoLine();
    out.PLU = static_cast<std::uint32_t>(NumberField(fields, tfPLU, "PLU number", ToledoMaxPLU, 0));
    const std::string& itemNo = Field(fields, tfItemNo);
    out.PLUNO = itemNo.size() > ToledoItemNoChars ? itemNo.substr(itemNo.size() - ToledoItemNoChars) : itemNo;
    out.Department = group;
    out.DPTID = static_cast<std::uint16_t>(NumberField(fields, tfGroup, "group", ToledoMaxGroup, 1));
    out.SLPRC = ParseToledoPrice(Field(fields, tfPrice));
    if (out.SLPRC > ToledoMaxPrice)
        throw EToledoFieldError(Format("field %d (unit price) is %s, outside 0 to 9999.99", static_cast<int>(tfPrice),
                                       Field(fields, tfPrice)));
    out.VDAY = static_cast<std::uint16_t>(NumberField(fields, tfShelfLife, "shelf life", ToledoMaxShelfLife, 0));
    out.PACK = static_cast<std::uint16_t>(NumberField(fields, tfFixedWeight, "fixed weight", ToledoMaxFixedWeight, 0));
    out.MARK = static_cast<std::uint8_t>(NumberField(fields, tfPricing, "pricing", 1, 0));
    out.OpenPrice = Field(fields, tfPriceChange) == "1";
    out.NameGbk = GbkTruncate(Field(fields, tfName), ToledoNameMaxBytes);
    if (out.MARK > 0 && out.PACK == 0)
        out.PACK = 1;
    return TToledoLineKind::Used;
}

void ToledoLineToFixedRecord(const TToledoLine& line, const TToledoDefaults& defaults, TPLUFixedRecord& record)
{
    record = TPLUFixedRecord();
    record.PLU = line.PLU;
    record.PLUNOLength = static_cast<std::uint8_t>(line.PLUNO.copy(record.PLUNO, sizeof record.PLUNO));
    record.MARK = line.MARK;
    record.F1F2[0] = defaults.F1;
    record.F1F2[1] = defaults.F2;
    record.SLPRC = line.SLPRC;
    record.LFMT = defaults.LabelFmt;
    record.BCDFMT = defaults.BCDFormat;
    record.BCDTYP = line.MARK == 0 ? defaults.BCDTYP : defaults.BCDTYP2;
    record.PACK = line.PACK;
    record.DPTID = line.DPTID;
    record.VDAY = line.VDAY;
    record.Name.Font = defaults.PluNameFont;
    record.Name.Length = static_cast<std::uint16_t>(line.NameGbk.copy(record.Name.Text, sizeof record.Name.Text));
    record.PrintPackDate = defaults.IsPrintPDate;
    record.PrintPackTime = defaults.IsPrintPTime;
    record.PrintValidDate = defaults.IsPrintVDate;
    record.OpenPrice = line.OpenPrice;
}

int ConvertToledoFile(std::string_view fileBytes, const TStrings& departments, const TToledoDefaults& defaults,
                      TStream& stream)
{
    TStringList lines;
    lines.SetText(fileBytes);
    int count = 0;
    int lineNumber = 0;
    for (const std::string& text : lines) {
        ++lineNumber;
        TToledoLine line;
        try {
            if (ParseToledoLine(text, departments, line) != TToledoLineKind::Used)
                continue;
        } catch (const EToledoFieldError& e) {
            throw EToledoFieldError(Format("Line %d of the Toledo file: %s", lineNumber, e.Message()));
        }
        TPLUFixedRecord record;
        ToledoLineToFixedRecord(line, defaults, record);
        BuildPLURecordFromStruct(record, stream);
        ++count;
    }
    return count;
}
