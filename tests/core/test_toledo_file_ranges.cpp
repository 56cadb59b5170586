// Numbers of a Toledo line beyond their field or column: refused, naming the
// line and the field, instead of wrapping into another value.
#include <gtest/gtest.h>

#include <string>

#include "core/toledo_plu_file.h"

namespace {

// A used line of department 1: PLU, group, price, shelf life, fixed weight, pricing.
std::string Line(const std::string& plu, const std::string& group, const std::string& price, const std::string& life,
                 const std::string& weight, const std::string& pricing)
{
    return plu + ",100001," + group + "," + price + ",0,0,0," + life + ",0," + weight + "," + pricing + ",0,0,Ham";
}

TEST(ToledoFileRanges, NumbersBeyondTheirFieldRefuseTheLine)
{
    struct Case {
        std::string line;
        const char* message;
    } const cases[] = {
        {Line("-5", "1", "1", "0", "0", "0"), "field 1 (PLU number) is -5, outside 0 to 999999"},
        {Line("1000000", "1", "1", "0", "0", "0"), "field 1 (PLU number) is 1000000, outside 0 to 999999"},
        {Line("99999999999999999999", "1", "1", "0", "0", "0"),
         "field 1 (PLU number) is 99999999999999999999, outside 0 to 999999"},
        {Line("1", "21", "1", "0", "0", "0"), "field 3 (group) is 21, outside 0 to 20"},
        {Line("1", "1", "10000", "0", "0", "0"), "field 4 (unit price) is 10000, outside 0 to 9999.99"},
        {Line("1", "1", "1", "70000", "0", "0"), "field 8 (shelf life) is 70000, outside 0 to 499"},
        {Line("1", "1", "1", "500", "0", "0"), "field 8 (shelf life) is 500, outside 0 to 499"},
        {Line("1", "1", "1", "0", "65537", "0"), "field 10 (fixed weight) is 65537, outside 0 to 255"},
        {Line("1", "1", "1", "0", "256", "0"), "field 10 (fixed weight) is 256, outside 0 to 255"},
        {Line("1", "1", "1", "0", "0", "2"), "field 11 (pricing) is 2, outside 0 to 1"},
    };
    const TStringList departments{"1", "21"};
    for (const auto& c : cases) {
        const std::string file = Line("7", "1", "1", "0", "0", "0") + "\r\n\r\n" + c.line + "\r\n";
        TMemoryStream records;
        try {
            ConvertToledoFile(file, departments, TToledoDefaults{}, records);
            ADD_FAILURE() << "converted: " << c.line;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("Line 3 of the Toledo file: ") + c.message);
        }
    }
}

TEST(ToledoFileRanges, TheLimitsThemselvesAndNonNumbersAreKept)
{
    TToledoLine out;
    ASSERT_EQ(ParseToledoLine(Line("999999", "20", "9999.99", "499", "255", "1"), TStringList{"20"}, out),
              TToledoLineKind::Used);
    EXPECT_EQ(out.PLU, 999999u);
    EXPECT_EQ(out.DPTID, 20);
    EXPECT_EQ(out.SLPRC, 999999u);
    EXPECT_EQ(out.VDAY, 499);
    EXPECT_EQ(out.PACK, 255);
    EXPECT_EQ(out.MARK, 1);
    // A non-number still gives the field's fallback; another department's
    // line is skipped before its numbers are looked at.
    ASSERT_EQ(ParseToledoLine(Line("x", "1", "1", "y", "z", "w"), TStringList{"1"}, out), TToledoLineKind::Used);
    EXPECT_EQ(out.PLU, 0u);
    EXPECT_EQ(out.PACK, 0);
    EXPECT_EQ(ParseToledoLine(Line("-5", "2", "1", "0", "0", "0"), TStringList{"1"}, out),
              TToledoLineKind::OtherDepartment);
}

} // namespace
