#include "platform/rtl/extended_float.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {

constexpr int ExtBias = 16383;
constexpr int DblBias = 1023;

} // namespace

TExtendedBytes DoubleToExtended(double value)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int exp = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t frac = bits & ((std::uint64_t(1) << 52) - 1);

    std::uint16_t e = 0;
    std::uint64_t mantissa = 0;
    if (exp == 0x7FF) { // infinity or NaN
        e = 0x7FFF;
        mantissa = (std::uint64_t(1) << 63) | (frac << 11);
    } else if (exp == 0) {
        if (frac != 0) {                             // denormal double: normalize, the extended range holds it
            int shift = std::countl_zero(frac) - 11; // bring the top bit to bit 52
            frac <<= shift;
            e = static_cast<std::uint16_t>(1 - DblBias - shift + ExtBias);
            mantissa = frac << 11;
        }
    } else {
        e = static_cast<std::uint16_t>(exp - DblBias + ExtBias);
        mantissa = (std::uint64_t(1) << 63) | (frac << 11);
    }
    if (negative)
        e |= 0x8000;

    TExtendedBytes out{};
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
    out[8] = static_cast<std::uint8_t>(e);
    out[9] = static_cast<std::uint8_t>(e >> 8);
    return out;
}

double ExtendedToDouble(const TExtendedBytes& bytes)
{
    std::uint64_t mantissa = 0;
    for (int i = 0; i < 8; ++i)
        mantissa |= std::uint64_t(bytes[i]) << (8 * i);
    const std::uint16_t se = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8));
    const bool negative = (se & 0x8000) != 0;
    const int e = se & 0x7FFF;
    const double sign = negative ? -1.0 : 1.0;

    if (e == 0x7FFF) {
        if ((mantissa << 1) == 0)
            return sign * std::numeric_limits<double>::infinity();
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (mantissa == 0)
        return sign * 0.0;
    // value = mantissa * 2^exponent; keep the bits a double holds (53, fewer
    // in the denormal range below 2^-1022) and round the rest to nearest even.
    const int exponent = (e == 0 ? 1 : e) - ExtBias - 63;
    const int lead = 63 - std::countl_zero(mantissa);
    if (exponent + lead > 1023)
        return sign * std::numeric_limits<double>::infinity();
    const int drop = std::max(lead - 52, -1074 - exponent);
    if (drop <= 0)
        return sign * std::ldexp(static_cast<double>(mantissa), exponent);
    if (drop > 64)
        return sign * 0.0;
    std::uint64_t kept = drop == 64 ? 0 : mantissa >> drop;
    const std::uint64_t rest = drop == 64 ? mantissa : mantissa & ((std::uint64_t(1) << drop) - 1);
    const std::uint64_t half = std::uint64_t(1) << (drop - 1);
    if (rest > half || (rest == half && (kept & 1)))
        ++kept;
    // kept has at most 54 bits (a carry into 2^53 is still exact).
    return sign * std::ldexp(static_cast<double>(kept), exponent + drop);
}
