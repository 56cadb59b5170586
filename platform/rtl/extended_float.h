#pragma once
// The platform's 10-byte extended float (x87 80-bit: 64-bit mantissa with an
// explicit integer bit, 15-bit exponent biased by 16383, sign), little-endian,
// converted to and from double without relying on the host's long double.
#include <array>
#include <cstdint>

using TExtendedBytes = std::array<std::uint8_t, 10>;

// Exact: every double is an extended.
TExtendedBytes DoubleToExtended(double value);
// Rounded to nearest even; too large gives infinity, too small zero or a
// denormal, as the x87 unit would store it.
double ExtendedToDouble(const TExtendedBytes& bytes);
