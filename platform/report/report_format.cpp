#include "platform/report/report_format.h"

#include <array>
#include <string_view>

#include "platform/db/field.h"
#include "platform/db/field_value.h"
#include "platform/report/report_capital_amount.h"
#include "platform/report/report_strings.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/sys_utils.h"

namespace {

constexpr std::array<std::string_view, 4> BuiltInDatePatterns = {"dd.mm.yy", "dd.mm.yyyy", "yyyy-mm-dd",
                                                                 "yyyy-mm-dd hh:nn"};
constexpr std::array<std::string_view, 4> BuiltInTimePatterns = {"hh:nn:ss", "h:nn:ss", "hh:nn", "h:nn"};

bool AsNumber(const TFieldValue& v, double& out)
{
    switch (v.Kind()) {
    case TValueKind::Integer:
    case TValueKind::Money:
    case TValueKind::Float:
    case TValueKind::Boolean: out = v.AsFloat(); return true;
    case TValueKind::Text: return TryStrToFloat(Trim(v.AsString()), out);
    default: return false;
    }
}

// Money keeps its exact digits; everything else goes through double.
std::string NumberByPattern(const TFieldValue& v, double number, std::string_view pattern)
{
    if (v.Kind() == TValueKind::Money)
        return FormatCurrencyPattern(pattern, v.AsCurrency());
    return FormatFloatPattern(pattern, number);
}

std::string DecimalsPattern(int decimals, bool thousands)
{
    std::string p = thousands ? "#,##0" : "0";
    if (decimals > 0)
        p += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return p;
}

std::string FormatNumber(const TFieldValue& v, std::uint32_t w, const std::string& s)
{
    double number = 0;
    if (!AsNumber(v, number))
        return v.AsString();
    std::string text;
    switch (frFormatIndex(w)) {
    case 0: text = NumberByPattern(v, number, "###.##"); break;
    case 1: text = NumberByPattern(v, number, DecimalsPattern(frFormatDecimals(w), false)); break;
    case 2: text = NumberByPattern(v, number, "#,###.##"); break;
    case 3: text = NumberByPattern(v, number, DecimalsPattern(frFormatDecimals(w), true)); break;
    case frNumberCustom: text = NumberByPattern(v, number, s); break;
    case frNumberCapitalAmount: {
        // The call text is built with '.', whatever separator the word names.
        const std::string amount = v.Kind() == TValueKind::Money ? v.AsCurrency().ToString() : FloatToStr(number);
        return frExpandRMB("RMB(" + amount + ":" + s + ")");
    }
    default: return {};
    }
    const char separator = frFormatSeparator(w);
    if (separator != '.' && separator != 0)
        for (char& c : text)
            if (c == '.')
                c = separator;
    return text;
}

std::string FormatDate(const TFieldValue& v, std::string_view pattern)
{
    TDateTime dt = 0;
    if (v.Kind() == TValueKind::Text) {
        if (!TryStrToDateTime(Trim(v.AsString()), dt))
            return v.AsString();
    } else if (v.Kind() == TValueKind::DateTime || v.Kind() == TValueKind::Float || v.Kind() == TValueKind::Integer) {
        dt = v.AsDateTime();
    } else {
        return v.AsString();
    }
    return FormatDateTime(pattern, dt);
}

std::string FormatBoolean(const TFieldValue& v, int index)
{
    double number = 0;
    if (!AsNumber(v, number))
        return v.AsString();
    const bool value = static_cast<long long>(number) != 0;
    switch (index) {
    case 0: return value ? "1" : "0";
    case 1: return value ? frLoadStr("SYes") : frLoadStr("SNo");
    case 2: return value ? "X" : "-";
    case 3: return value ? "是" : "否";
    default: return {};
    }
}

} // namespace

std::string frFormatValue(const TFieldValue& Value, std::uint32_t Format, const std::string& FormatText)
{
    if (Value.IsNull() || Trim(Value.AsString()).empty())
        return {};
    const int index = frFormatIndex(Format);
    switch (frFormatCategory(Format)) {
    case TfrFormatCategory::fcText: return Value.AsString();
    case TfrFormatCategory::fcNumber: return FormatNumber(Value, Format, FormatText);
    case TfrFormatCategory::fcDate:
        if (index == frDateCustom)
            return FormatDate(Value, FormatText);
        return index < int(BuiltInDatePatterns.size()) ? FormatDate(Value, BuiltInDatePatterns[std::size_t(index)]) :
                                                         std::string();
    case TfrFormatCategory::fcTime:
        if (index == frTimeCustom)
            return FormatDate(Value, FormatText);
        return index < int(BuiltInTimePatterns.size()) ? FormatDate(Value, BuiltInTimePatterns[std::size_t(index)]) :
                                                         std::string();
    case TfrFormatCategory::fcBoolean: return FormatBoolean(Value, index);
    }
    return {};
}

std::vector<std::string> frFormatNames(TfrFormatCategory Category)
{
    std::vector<std::string> names;
    const auto keys = [&](int first, int last) {
        for (int k = first; k <= last; ++k)
            names.push_back(frLoadStr("SFormat" + std::to_string(k)));
    };
    const auto patterns = [&](const auto& builtIn) {
        for (std::string_view p : builtIn)
            names.emplace_back(p);
        names.push_back(frLoadStr("SFormat25")); // the custom pattern, index 4
    };
    switch (Category) {
    case TfrFormatCategory::fcNumber: keys(21, 26); break;
    case TfrFormatCategory::fcDate: patterns(BuiltInDatePatterns); break;
    case TfrFormatCategory::fcTime: patterns(BuiltInTimePatterns); break;
    case TfrFormatCategory::fcBoolean: keys(51, 54); break;
    case TfrFormatCategory::fcText: break;
    }
    return names;
}
