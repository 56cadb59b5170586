#include "platform/rtl/sys_utils.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/rtl/exception.h"

namespace {
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
} // namespace

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

std::string IntToHex(std::uint64_t value, int digits)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*llX", digits, static_cast<unsigned long long>(value));
    return buf;
}

bool TryStrToInt64(std::string_view text, std::int64_t& out)
{
    std::string t = Trim(text);
    if (t.empty())
        return false;
    bool negative = false;
    std::size_t i = 0;
    if (t[0] == '-' || t[0] == '+') {
        negative = t[0] == '-';
        ++i;
    }
    int base = 10;
    if (i < t.size() && t[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= t.size())
        return false;
    unsigned __int128 v = 0;
    for (; i < t.size(); ++i) {
        char c = t[i];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && Lower(c) >= 'a' && Lower(c) <= 'f')
            d = Lower(c) - 'a' + 10;
        else
            return false;
        v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
        if (v > static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max()) + 1)
            return false;
    }
    if (!negative && v > static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max()))
        return false;
    out = negative ? static_cast<std::int64_t>(-static_cast<__int128>(v)) : static_cast<std::int64_t>(v);
    return true;
}

bool TryStrToInt(std::string_view text, int& out)
{
    std::int64_t v;
    if (!TryStrToInt64(text, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(v);
    return true;
}

std::int64_t StrToInt64(std::string_view text)
{
    std::int64_t v;
    if (!TryStrToInt64(text, v))
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return v;
}

int StrToInt(std::string_view text)
{
    int v;
    if (!TryStrToInt(text, v))
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return v;
}

int StrToIntDef(std::string_view text, int def)
{
    int v;
    return TryStrToInt(text, v) ? v : def;
}

bool TryStrToFloat(std::string_view text, double& out)
{
    std::string t = Trim(text);
    if (t.empty())
        return false;
    for (char c : t)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || errno == ERANGE)
        return false;
    out = v;
    return true;
}

double StrToFloat(std::string_view text)
{
    double v;
    if (!TryStrToFloat(text, v))
        throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    return v;
}

double StrToFloatDef(std::string_view text, double def)
{
    double v;
    return TryStrToFloat(text, v) ? v : def;
}

std::string FloatToStr(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    return GeneralFloatText(value, 15, false, 1);
}

std::string GeneralFloatText(double value, int precision, bool plusSign, std::size_t minExponentDigits)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", precision, value);
    std::string s = buf;
    const std::size_t e = s.find('E');
    if (e == std::string::npos)
        return s;
    const char sign = s[e + 1];
    std::string exp = s.substr(e + 2);
    while (exp.size() > 1 && exp[0] == '0')
        exp.erase(0, 1);
    if (exp.size() < minExponentDigits)
        exp.insert(0, minExponentDigits - exp.size(), '0');
    return s.substr(0, e) + "E" + (sign == '-' || plusSign ? std::string(1, sign) : std::string()) + exp;
}

std::string Trim(std::string_view text)
{
    std::size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b]))
        ++b;
    while (e > b && IsBlank(text[e - 1]))
        --e;
    return std::string(text.substr(b, e - b));
}

std::string TrimLeft(std::string_view text)
{
    std::size_t b = 0;
    while (b < text.size() && IsBlank(text[b]))
        ++b;
    return std::string(text.substr(b));
}

std::string TrimRight(std::string_view text)
{
    std::size_t e = text.size();
    while (e > 0 && IsBlank(text[e - 1]))
        --e;
    return std::string(text.substr(0, e));
}

std::string UpperCase(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        c = Upper(c);
    return s;
}

std::string LowerCase(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        c = Lower(c);
    return s;
}

int CompareText(std::string_view a, std::string_view b)
{
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(Lower(a[i]));
        unsigned char y = static_cast<unsigned char>(Lower(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool SameText(std::string_view a, std::string_view b) { return CompareText(a, b) == 0; }

bool StartsText(std::string_view prefix, std::string_view text)
{
    return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

std::string StringReplaceAll(std::string_view text, std::string_view from, std::string_view to, bool ignoreCase)
{
    if (from.empty())
        return std::string(text);
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        bool match = i + from.size() <= text.size() &&
                     (ignoreCase ? SameText(text.substr(i, from.size()), from) : text.substr(i, from.size()) == from);
        if (match) {
            out += to;
            i += from.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::vector<std::string> SplitString(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            parts.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}
