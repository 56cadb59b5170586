#include <gtest/gtest.h>

#include <limits>

#include "platform/rtl/currency.h"
#include "platform/rtl/exception.h"

namespace {

TEST(RtlCurrency, ParsesDecimalTextExactly)
{
    struct Case {
        const char* text;
        std::int64_t raw;
    } const cases[] = {
        {"0.29", 2900},   {"4.35", 43500}, {"1.15", 11500},
        {"-0.015", -150}, {"8", 80000},    {"12.34565", 123457}, // a fifth decimal rounds half away from zero
        {" 3.5 ", 35000}, {"+2", 20000},   {".5", 5000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::FromString(c.text).Raw(), c.raw) << c.text;
    Currency out;
    for (const char* bad : {"", "-", "1.2.3", "abc", "1e5", "99999999999999999"})
        EXPECT_FALSE(Currency::TryFromString(bad, out)) << bad;
    EXPECT_THROW(Currency::FromString("x"), EConvertError);
}

TEST(RtlCurrency, HundredthsAreCutTowardZero)
{
    // Prices reach the scale as whole hundredths: further decimals are cut.
    EXPECT_EQ(Currency::FromString("8.99").TruncHundredths(), 899);
    EXPECT_EQ(Currency::FromString("0.019").TruncHundredths(), 1);
    EXPECT_EQ(Currency::FromString("-0.015").TruncHundredths(), -1);
    // Values that are inexact as doubles stay exact as money.
    EXPECT_EQ(Currency::FromString("0.29").TruncHundredths(), 29);
    EXPECT_EQ(Currency::FromString("4.35").TruncHundredths(), 435);
    EXPECT_EQ(Currency::FromString("1.15").TruncHundredths(), 115);
    EXPECT_EQ(Currency::FromDouble(4.35).TruncHundredths(), 435);
    EXPECT_EQ(Currency::FromDouble(0.29).TruncHundredths(), 29);
}

TEST(RtlCurrency, TextAndArithmetic)
{
    EXPECT_EQ(Currency::FromString("4.35").ToString(), "4.35");
    EXPECT_EQ(Currency::FromString("-0.01").ToString(), "-0.01");
    EXPECT_EQ(Currency::FromInt(8).ToString(), "8");
    EXPECT_EQ(Currency::FromString("1.005").ToFixed(2), "1.01");
    EXPECT_EQ(Currency::FromString("-1.005").ToFixed(2), "-1.01");
    EXPECT_EQ(Currency::FromString("-0.004").ToFixed(2), "0.00");
    EXPECT_EQ((Currency::FromString("0.1") + Currency::FromString("0.2")).Raw(), 3000);
    EXPECT_EQ((Currency::FromString("2.5") * Currency::FromString("1.5")).ToString(), "3.75");
    EXPECT_LT(Currency::FromString("1.99"), Currency::FromInt(2));
}

} // namespace

namespace {

TEST(RtlCurrency, FloatsBeyondTheRangeOfMoneyAreConversionErrors)
{
    for (double bad : {1e20, -1e20, 1e300, 922337203685477.6, std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(Currency::FromDouble(bad), EConvertError) << bad;
    // The largest values that fit still convert.
    EXPECT_GT(Currency::FromDouble(922337203685477.0).Raw(), 9223372036854000000);
    EXPECT_LT(Currency::FromDouble(-922337203685477.0).Raw(), -9223372036854000000);
}

} // namespace
