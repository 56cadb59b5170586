#include "platform/rtl/currency.h"

#include <cmath>

#include "platform/rtl/exception.h"
#include "platform/rtl/format.h"

Currency Currency::FromDouble(double value)
{
    // The cast of a value outside int64 (or of NaN) is undefined: refuse it.
    const double scaled = std::nearbyint(value * Scale);
    if (!(scaled >= -0x1p63 && scaled < 0x1p63))
        throw EConvertError(Format("%g is not a valid currency value", value));
    return Currency(static_cast<std::int64_t>(scaled));
}

bool Currency::TryFromString(std::string_view text, Currency& out)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::size_t end = text.size();
    while (end > i && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    bool negative = false;
    if (i < end && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    __int128 whole = 0;
    int digits = 0;
    for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        whole = whole * 10 + (text[i] - '0');
        if (whole > INT64_MAX / Scale)
            return false;
    }
    __int128 frac = 0;
    int fracDigits = 0;
    bool roundUp = false;
    if (i < end && text[i] == '.') {
        ++i;
        for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i) {
            if (fracDigits < 4) {
                frac = frac * 10 + (text[i] - '0');
                ++fracDigits;
            } else if (fracDigits == 4) {
                roundUp = text[i] >= '5';
                ++fracDigits;
            }
            ++digits;
        }
    }
    if (i != end || digits == 0)
        return false;
    for (int d = std::min(fracDigits, 4); d < 4; ++d)
        frac *= 10;
    __int128 raw = whole * Scale + frac + (roundUp ? 1 : 0);
    if (raw > INT64_MAX)
        return false;
    out = Currency(static_cast<std::int64_t>(negative ? -raw : raw));
    return true;
}

Currency Currency::FromString(std::string_view text)
{
    Currency c;
    if (!TryFromString(text, c))
        throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    return c;
}

std::string Currency::ToFixed(int decimals) const
{
    if (decimals < 0)
        decimals = 0;
    if (decimals > 4)
        decimals = 4;
    std::int64_t unit = 1;
    for (int d = decimals; d < 4; ++d)
        unit *= 10;
    std::uint64_t mag = FRaw < 0 ? static_cast<std::uint64_t>(-(FRaw + 1)) + 1 : static_cast<std::uint64_t>(FRaw);
    std::uint64_t rounded = (mag + static_cast<std::uint64_t>(unit / 2)) / static_cast<std::uint64_t>(unit);
    std::uint64_t div = 1;
    for (int d = 0; d < decimals; ++d)
        div *= 10;
    std::string s = std::to_string(rounded / div);
    if (decimals > 0) {
        std::string f = std::to_string(rounded % div);
        s += '.' + std::string(static_cast<std::size_t>(decimals) - f.size(), '0') + f;
    }
    if (FRaw < 0 && rounded != 0)
        s.insert(s.begin(), '-');
    return s;
}

std::string Currency::ToString() const
{
    std::string s = ToFixed(4);
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

Currency Currency::operator*(Currency o) const
{
    __int128 p = static_cast<__int128>(FRaw) * o.FRaw;
    __int128 half = Scale / 2;
    __int128 q = p >= 0 ? (p + half) / Scale : (p - half) / Scale;
    return Currency(static_cast<std::int64_t>(q));
}
