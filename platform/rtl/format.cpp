#include "platform/rtl/format.h"

#include <cmath>
#include <cstdio>

#include "platform/rtl/exception.h"
#include "platform/rtl/sys_utils.h"

namespace {

[[noreturn]] void Invalid(std::string_view format)
{
    throw EConvertError("Format '" + std::string(format) + "' invalid or incompatible with argument");
}

std::string Pad(std::string s, int width, bool left)
{
    if (width > 0 && static_cast<int>(s.size()) < width) {
        std::string fill(static_cast<std::size_t>(width) - s.size(), ' ');
        s = left ? s + fill : fill + s;
    }
    return s;
}

std::string ZeroExtend(std::string digits, int precision)
{
    if (precision > 0 && static_cast<int>(digits.size()) < precision)
        digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
    return digits;
}

std::string GroupThousands(const std::string& fixed)
{
    std::size_t start = fixed[0] == '-' ? 1 : 0;
    std::size_t dot = fixed.find('.');
    std::size_t intEnd = dot == std::string::npos ? fixed.size() : dot;
    std::string out = fixed.substr(0, start);
    for (std::size_t i = start; i < intEnd; ++i) {
        out += fixed[i];
        std::size_t remaining = intEnd - i - 1;
        if (remaining > 0 && remaining % 3 == 0)
            out += ',';
    }
    return out + fixed.substr(intEnd);
}

std::string FixedText(const FormatArg::Value& v, int precision, std::string_view format)
{
    if (const auto* c = std::get_if<Currency>(&v)) {
        if (precision <= 4)
            return c->ToFixed(precision);
        return c->ToFixed(4) + std::string(static_cast<std::size_t>(precision - 4), '0');
    }
    double d;
    if (const auto* f = std::get_if<double>(&v))
        d = *f;
    else if (const auto* i = std::get_if<std::int64_t>(&v))
        d = static_cast<double>(*i);
    else if (const auto* u = std::get_if<std::uint64_t>(&v))
        d = static_cast<double>(*u);
    else
        Invalid(format);
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", precision, d);
    std::string s = buf;
    if (s == "-0" || s.rfind("-0.", 0) == 0) {
        if (s.find_first_not_of("-0.") == std::string::npos)
            s.erase(0, 1);
    }
    return s;
}

double FloatOf(const FormatArg::Value& v, std::string_view format)
{
    if (const auto* f = std::get_if<double>(&v))
        return *f;
    if (const auto* c = std::get_if<Currency>(&v))
        return c->ToDouble();
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return static_cast<double>(*i);
    if (const auto* u = std::get_if<std::uint64_t>(&v))
        return static_cast<double>(*u);
    Invalid(format);
}

std::string ScientificText(double d, int precision)
{
    // Delphi writes precision significant digits and a signed exponent of
    // at least three digits: 1.5E+003.
    if (precision <= 0 || precision > 18)
        precision = 15;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*E", precision - 1, d);
    std::string s = buf;
    std::size_t e = s.find('E');
    std::string mantissa = s.substr(0, e);
    char sign = s[e + 1];
    std::string exp = s.substr(e + 2);
    exp = ZeroExtend(exp, 3);
    return mantissa + "E" + sign + exp;
}

std::string GeneralText(double d, int precision)
{
    if (precision <= 0 || precision > 18)
        precision = 15;
    return GeneralFloatText(d, precision, true, 2);
}

} // namespace

std::string FormatV(std::string_view format, const std::vector<FormatArg>& args)
{
    std::string out;
    std::size_t argIndex = 0;
    auto nextArg = [&]() -> const FormatArg::Value& {
        if (argIndex >= args.size())
            Invalid(format);
        return args[argIndex++].value();
    };
    auto starValue = [&]() -> int {
        const auto& v = nextArg();
        if (const auto* i = std::get_if<std::int64_t>(&v))
            return static_cast<int>(*i);
        if (const auto* u = std::get_if<std::uint64_t>(&v))
            return static_cast<int>(*u);
        Invalid(format);
    };

    std::size_t i = 0;
    while (i < format.size()) {
        char ch = format[i];
        if (ch != '%') {
            out += ch;
            ++i;
            continue;
        }
        ++i;
        if (i < format.size() && format[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // [index ":"] ["-"] [width] ["." prec] type
        std::size_t specStart = i;
        int number = -1;
        auto readNumber = [&]() -> int {
            if (i < format.size() && format[i] == '*') {
                ++i;
                return starValue();
            }
            int n = -1;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
                n = (n < 0 ? 0 : n * 10) + (format[i] - '0');
                ++i;
            }
            return n;
        };
        number = readNumber();
        if (i < format.size() && format[i] == ':') {
            if (number < 0)
                number = 0;
            argIndex = static_cast<std::size_t>(number);
            ++i;
            number = -1;
        }
        bool left = false;
        if (number < 0 && i < format.size() && format[i] == '-') {
            left = true;
            ++i;
        }
        int width = number >= 0 ? number : readNumber();
        int precision = -1;
        if (i < format.size() && format[i] == '.') {
            ++i;
            precision = readNumber();
            if (precision < 0)
                precision = 0;
        }
        if (i >= format.size())
            Invalid(format);
        (void)specStart;
        char type = static_cast<char>(format[i] | 0x20);
        ++i;
        const FormatArg::Value& v = nextArg();
        std::string text;
        switch (type) {
        case 'd': {
            std::string digits;
            bool negative = false;
            if (const auto* n = std::get_if<std::int64_t>(&v)) {
                negative = *n < 0;
                std::uint64_t mag =
                    negative ? static_cast<std::uint64_t>(-(*n + 1)) + 1 : static_cast<std::uint64_t>(*n);
                digits = std::to_string(mag);
            } else if (const auto* u = std::get_if<std::uint64_t>(&v)) {
                digits = std::to_string(*u);
            } else {
                Invalid(format);
            }
            text = (negative ? "-" : "") + ZeroExtend(digits, precision);
            break;
        }
        case 'u': {
            std::uint64_t u;
            if (const auto* n = std::get_if<std::int64_t>(&v))
                u = static_cast<std::uint32_t>(*n);
            else if (const auto* p = std::get_if<std::uint64_t>(&v))
                u = *p;
            else
                Invalid(format);
            text = ZeroExtend(std::to_string(u), precision);
            break;
        }
        case 'x': {
            std::uint64_t u;
            if (const auto* n = std::get_if<std::int64_t>(&v))
                u = *n < 0 && *n >= INT32_MIN ? static_cast<std::uint32_t>(*n) : static_cast<std::uint64_t>(*n);
            else if (const auto* p = std::get_if<std::uint64_t>(&v))
                u = *p;
            else
                Invalid(format);
            char buf[32];
            std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(u));
            text = ZeroExtend(buf, precision);
            break;
        }
        case 'p': {
            const auto* p = std::get_if<const void*>(&v);
            if (!p)
                Invalid(format);
            char buf[32];
            std::snprintf(buf, sizeof buf, "%016llX",
                          static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(*p)));
            text = buf;
            break;
        }
        case 's': {
            const auto* s = std::get_if<std::string>(&v);
            if (!s)
                Invalid(format);
            text = precision >= 0 && static_cast<std::size_t>(precision) < s->size() ?
                       s->substr(0, static_cast<std::size_t>(precision)) :
                       *s;
            break;
        }
        case 'f': text = FixedText(v, precision < 0 ? 2 : precision, format); break;
        case 'n':
        case 'm': text = GroupThousands(FixedText(v, precision < 0 ? 2 : precision, format)); break;
        case 'e': text = ScientificText(FloatOf(v, format), precision); break;
        case 'g': text = GeneralText(FloatOf(v, format), precision); break;
        default: Invalid(format);
        }
        out += Pad(std::move(text), width, left);
    }
    return out;
}
