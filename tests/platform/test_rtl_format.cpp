#include <gtest/gtest.h>

#include "platform/rtl/exception.h"
#include "platform/rtl/format.h"

namespace {

struct FormatCase {
    const char* why;
    std::string actual;
    const char* expected;
};

TEST(RtlFormat, DelphiFormatRules)
{
    const FormatCase cases[] = {
        {"upper-case hex padded to two digits", Format("Write %.2xH Record Error: %.2x", 0x25, 0xE3),
         "Write 25H Record Error: E3"},
        {"hex wider than the precision is not cut", Format("%.2x", 0x1E0), "1E0"},
        {"negative hex is the 32-bit pattern", Format("%x", -1), "FFFFFFFF"},
        {"precision of %d pads with zeros", Format("%.4d", 7), "0007"},
        {"negative %d keeps its sign before the zeros", Format("%.3d", -7), "-007"},
        {"width right-justifies", Format("[%5d]", 42), "[   42]"},
        {"minus left-justifies", Format("[%-5s]", "ab"), "[ab   ]"},
        {"precision of %s cuts", Format("%.3s", "abcdef"), "abc"},
        {"%f defaults to two decimals", Format("%f", 1.5), "1.50"},
        {"%.0f rounds", Format("%.0f", 2.6), "3"},
        {"currency through %f is exact", Format("%.2f", Currency::FromString("4.35")), "4.35"},
        {"%n groups thousands", Format("%n", 1234567.891), "1,234,567.89"},
        {"star takes the width from the arguments", Format("%*d", 4, 5), "   5"},
        {"index selects the argument", Format("%1:s %0:s", "a", "b"), "b a"},
        {"percent sign doubled", Format("100%%"), "100%"},
        {"%d of unsigned", Format("%d", 4000000000u), "4000000000"},
        {"%e writes a three-digit exponent", Format("%.3e", 1500.0), "1.50E+003"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.why;
}

TEST(RtlFormat, MismatchAndMissingArgumentsRaise)
{
    EXPECT_THROW(Format("%d", "text"), EConvertError);
    EXPECT_THROW(Format("%s", 5), EConvertError);
    EXPECT_THROW(Format("%d %d", 1), EConvertError);
    EXPECT_THROW(Format("%"), EConvertError);
}

} // namespace
