#include "controls/x_edit_values.h"

#include <QString>

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/rtl/sys_utils.h"

namespace {
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
} // namespace

std::string EditValueText(TXEditDataType Type, double Value, int Precision)
{
    switch (Type) {
    case etInteger: return IntToStr(static_cast<std::int64_t>(std::nearbyint(Value)));
    case etFloat: {
        char buf[512];
        std::snprintf(buf, sizeof buf, "%.*f", std::clamp(Precision, 0, 18), Value);
        return buf;
    }
    case etDate: return FormatDateTime("yyyy-mm-dd", Value);
    case etDateTime: return FormatDateTime("yyyy-mm-dd hh:nn", Value);
    default: return {};
    }
}

bool EditAcceptsChar(TXEditDataType Type, char32_t Key)
{
    if (Type != etInteger && Type != etFloat)
        return true;
    if (Key < U' ')
        return Key != U'\r'; // control characters, but not Enter
    if (Key == U'+' || Key == U'-' || IsDigit(Key))
        return true;
    return Type == etFloat && Key == static_cast<char32_t>(DecimalSeparator);
}

std::optional<std::int64_t> ReadEditInteger(const std::string& Text)
{
    const std::string t = Trim(Text);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    if (i == t.size())
        return std::nullopt;
    for (std::size_t k = i; k < t.size(); ++k)
        if (!IsDigit(static_cast<unsigned char>(t[k])))
            return std::nullopt;
    std::int64_t v = 0;
    if (!TryStrToInt64(t[0] == '+' ? t.substr(1) : t, v))
        return std::nullopt;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return std::nullopt;
    return v;
}

std::optional<double> ReadEditFloat(const std::string& Text)
{
    const std::string t = Trim(Text);
    for (char c : t)
        if (!(IsDigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == DecimalSeparator))
            return std::nullopt;
    double v = 0;
    if (!TryStrToFloat(t, v) || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<TDateTime> ReadEditDateTime(const std::string& Text)
{
    TDateTime v = 0;
    if (!TryStrToDateTime(Text, v))
        return std::nullopt;
    return v;
}

bool EditTextIsBlank(const std::string& Text)
{
    for (char c : Text)
        if (c != ' ' && c != '-' && c != ':' && c != '_')
            return false;
    return true;
}

int EditTextFirstWrong(TXEditDataType Type, const std::string& Text)
{
    if (EditTextIsBlank(Text))
        return -1;
    bool reads = true;
    switch (Type) {
    case etInteger: reads = ReadEditInteger(Text).has_value(); break;
    case etFloat: reads = ReadEditFloat(Text).has_value(); break;
    case etDate:
    case etDateTime: reads = ReadEditDateTime(Text).has_value(); break;
    default: break;
    }
    if (reads)
        return -1;
    // The first character that is no digit where a number is read, or the
    // first blank of a date; else the start.
    const std::u32string chars = QString::fromStdString(Text).toStdU32String();
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (Type == etDate || Type == etDateTime) {
            if (c == U' ' && i != 10)
                return static_cast<int>(i);
        } else if (!EditAcceptsChar(Type, c) || c < U' ') {
            return static_cast<int>(i);
        }
    }
    return 0;
}
