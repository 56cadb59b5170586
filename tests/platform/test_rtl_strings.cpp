#include <gtest/gtest.h>

#include "platform/rtl/date_time.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/sys_utils.h"

namespace {

TEST(RtlStrings, NameValueLinesAndText)
{
    TStringList list;
    list.SetText("12=127.0.0.12\r\n13=127.0.0.13\nplain");
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Names(0), "12");
    EXPECT_EQ(list.ValueFromIndex(1), "127.0.0.13");
    EXPECT_EQ(list.Values("13"), "127.0.0.13");
    EXPECT_EQ(list.IndexOfName("plain"), -1);
    list.SetValue("12", "");
    EXPECT_EQ(list.Text(), "13=127.0.0.13\r\nplain\r\n");
}

TEST(RtlStrings, CommaTextQuotesWhatNeedsIt)
{
    TStringList list{"a", "b c", "d\"e", ""};
    EXPECT_EQ(list.CommaText(), "a,\"b c\",\"d\"\"e\",");
    TStringList back;
    back.SetCommaText(list.CommaText());
    EXPECT_EQ(back.Items(), list.Items());
}

TEST(RtlStrings, SortedListsDropDuplicates)
{
    TStringList list;
    list.SetSorted(true);
    for (const char* s : {"b", "A", "a", "c"})
        list.Add(s);
    EXPECT_EQ(list.CommaText(), "A,b,c");
}

TEST(RtlStrings, NumberConversions)
{
    EXPECT_EQ(StrToInt(" 42 "), 42);
    EXPECT_EQ(StrToInt("$1F"), 31);
    EXPECT_EQ(StrToIntDef("4x", -1), -1);
    EXPECT_EQ(StrToIntDef("99999999999", -1), -1);
    EXPECT_THROW(StrToInt(""), EConvertError);
    EXPECT_DOUBLE_EQ(StrToFloat("1.5"), 1.5);
    EXPECT_EQ(FloatToStr(0.1), "0.1");
    EXPECT_EQ(FloatToStr(100831), "100831");
    EXPECT_EQ(IntToHex(0xAB, 4), "00AB");
    EXPECT_EQ(Trim("\t x \r\n"), "x");
    EXPECT_TRUE(SameText("Provider", "PROVIDER"));
}

TEST(RtlDateTime, EncodesAndFormats)
{
    EXPECT_DOUBLE_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_DOUBLE_EQ(EncodeDate(2000, 1, 1), 36526.0);
    TDateTime dt = EncodeDate(2026, 12, 26) + EncodeTime(6, 5, 4, 3);
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", dt), "2026-12-26 06:05:04");
    EXPECT_EQ(FormatDateTime("yyyy/m/d h:mm zzz", dt), "2026-12-26 6:05 003");
    EXPECT_EQ(FormatDateTime("yymmdd", dt), "261226");
    int y, m, d;
    DecodeDate(EncodeDate(2024, 2, 29), y, m, d);
    EXPECT_EQ((std::vector<int>{y, m, d}), (std::vector<int>{2024, 2, 29}));
    TDateTime parsed;
    ASSERT_TRUE(TryStrToDateTime("2026-12-26 06:05:04", parsed));
    EXPECT_NEAR(parsed, EncodeDate(2026, 12, 26) + EncodeTime(6, 5, 4, 0), 1e-9);
    EXPECT_FALSE(TryStrToDateTime("2026-02-30", parsed));
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
}

} // namespace
