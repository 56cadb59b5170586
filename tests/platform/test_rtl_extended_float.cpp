#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/rtl/extended_float.h"

namespace {

TExtendedBytes Ext(std::uint64_t mantissa, std::uint16_t signExponent)
{
    TExtendedBytes b{};
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
    b[8] = static_cast<std::uint8_t>(signExponent);
    b[9] = static_cast<std::uint8_t>(signExponent >> 8);
    return b;
}

} // namespace

TEST(RtlExtendedFloat, ExactConversions)
{
    // mantissa with explicit integer bit, exponent biased by 16383 (by hand).
    struct Case {
        double value;
        std::uint64_t mantissa;
        std::uint16_t signExponent;
    } const cases[] = {
        {0.0, 0, 0},
        {1.0, 0x8000000000000000, 0x3FFF},
        {0.5, 0x8000000000000000, 0x3FFE},
        {-2.0, 0x8000000000000000, 0xC000},
        {50001.0, 0xC351000000000000, 0x400E},                // 50001 = 0xC351, 2^15
        {0.1, 0xCCCCCCCCCCCCD000, 0x3FFB},                    // double 0x3FB999999999999A
        {std::ldexp(1.0, -1074), 0x8000000000000000, 0x3BCD}, // smallest denormal: 16383 - 1074
        {std::numeric_limits<double>::max(), 0xFFFFFFFFFFFFF800, 0x43FE},
        {std::numeric_limits<double>::infinity(), 0x8000000000000000, 0x7FFF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DoubleToExtended(c.value), Ext(c.mantissa, c.signExponent)) << c.value;
        EXPECT_EQ(ExtendedToDouble(Ext(c.mantissa, c.signExponent)), c.value) << c.value;
    }
    EXPECT_TRUE(std::signbit(ExtendedToDouble(DoubleToExtended(-0.0))));
    EXPECT_TRUE(std::isnan(ExtendedToDouble(DoubleToExtended(std::numeric_limits<double>::quiet_NaN()))));
}

TEST(RtlExtendedFloat, ExtraPrecisionRoundsToNearestEven)
{
    const double ulp = std::ldexp(1.0, -52);
    struct Case {
        const char* what;
        std::uint64_t mantissa;
        std::uint16_t signExponent;
        double expected;
    } const cases[] = {
        {"below half an ulp", 0x8000000000000001, 0x3FFF, 1.0},
        {"exactly half, even stays", 0x8000000000000400, 0x3FFF, 1.0},
        {"exactly half, odd rounds up", 0x8000000000000C00, 0x3FFF, 1.0 + 2 * ulp},
        {"above half", 0x8000000000000401, 0x3FFF, 1.0 + ulp},
        {"beyond the double range", 0x8000000000000000, 0x7FFE, std::numeric_limits<double>::infinity()},
        {"far below the double range", 0x8000000000000000, 0x0001, 0.0},
        {"half the smallest denormal rounds to even zero", 0x8000000000000000, 0x3BCC, 0.0},
        {"three quarters of it rounds up", 0xC000000000000000, 0x3BCC, std::ldexp(1.0, -1074)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtendedToDouble(Ext(c.mantissa, c.signExponent)), c.expected) << c.what;
}
