// Display formats and text expressions.
#include <gtest/gtest.h>

#include "platform/db/field_value.h"
#include "platform/report/report_capital_amount.h"
#include "platform/report/report_error.h"
#include "platform/report/report_expression.h"
#include "platform/report/report_format.h"
#include "platform/rtl/date_time.h"

namespace {

constexpr std::uint32_t Number(int index, int decimals = 2, char separator = '.')
{
    return frFormatWord(TfrFormatCategory::fcNumber, index, decimals, separator);
}

} // namespace

TEST(ReportFormat, ValuesByFormat)
{
    const TFieldValue date = TFieldValue::DateTime(EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0));
    const std::uint32_t customDate = frFormatWord(TfrFormatCategory::fcDate, frDateCustom);
    const std::uint32_t boolean3 = frFormatWord(TfrFormatCategory::fcBoolean, 3);
    struct Case {
        TFieldValue Value;
        std::uint32_t Format;
        std::string FormatText;
        std::string Expected;
        const char* Why;
    };
    const Case cases[] = {
        {TFieldValue::Float(1.5), Number(frNumberCustom), "0.###", "1.5", "the quantity columns"},
        {TFieldValue::Float(2), Number(frNumberCustom), "0.###", "2", "no decimals left"},
        {TFieldValue::Float(0.1235), Number(frNumberCustom), "0.###", "0.124", "rounded to three"},
        {TFieldValue::Money(Currency::FromString("4.35")), Number(frNumberCustom), "0.00", "4.35", "money stays exact"},
        {TFieldValue::Integer(7), Number(frNumberCustom), "0.00", "7.00", "an integer in a price format"},
        {TFieldValue::Text(" 12.5 "), Number(frNumberCustom), "0.00", "12.50", "a numeric text"},
        {TFieldValue::Text("n/a"), Number(frNumberCustom), "0.00", "n/a", "a text that is no number as it stands"},
        {TFieldValue::Float(1234.5), Number(1, 2), "", "1234.50", "fixed decimals"},
        {TFieldValue::Float(1234.5), Number(3, 2), "", "1,234.50", "thousands and decimals"},
        {TFieldValue::Float(1234.5), Number(1, 2, ','), "", "1234,50", "the format's decimal separator"},
        {TFieldValue::Float(1234.5), Number(9), "", "", "an index the category lacks"},
        {TFieldValue::Null(), Number(frNumberCustom), "0.00", "", "null"},
        {TFieldValue::Text("   "), Number(frNumberCustom), "0.00", "", "blanks"},
        {date, customDate, "YYYY\"-\"MM\"-\"DD", "2024-03-05", "the print date"},
        {date, customDate, "YYYY-MM-DD HH:MM", "2024-03-05 14:07", "the sales time"},
        {TFieldValue::Text("2024-03-05 14:07"), customDate, "YYYY\"年\"M\"月\"D\"日\"", "2024年3月5日", "a date text"},
        {date, frFormatWord(TfrFormatCategory::fcTime, frTimeCustom), "hh:nn:ss", "14:07:09", "custom time"},
        {TFieldValue::Integer(0), boolean3, "", "否", "0 is false"},
        {TFieldValue::Integer(5), boolean3, "", "是", "any other integer is true"},
        {TFieldValue::Boolean(true), frFormatWord(TfrFormatCategory::fcBoolean, 0), "", "1", "0/1"},
        {TFieldValue::Integer(0), frFormatWord(TfrFormatCategory::fcBoolean, 1), "", "No", "built-in Yes/No"},
        {TFieldValue::Integer(1), frFormatWord(TfrFormatCategory::fcBoolean, 2), "", "X", "X/-"},
        {TFieldValue::Float(2.5), 0, "", "2.5", "text: the value's own text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(frFormatValue(c.Value, c.Format, c.FormatText), c.Expected);
    }
}

TEST(ReportFormat, CapitalAmounts)
{
    struct Case {
        const char* Call;
        const char* Expected;
        const char* Why;
    };
    const Case cases[] = {
        {"RMB(1234.5:10:2)", "壹仟贰佰叁拾肆圆伍角整", "with units, trailing zeros shortened"},
        {"RMB(1000:8:2)", "壹仟圆整", "zero run before the yuan"},
        {"RMB(10005:8:2)", "壹万零仟零佰零拾伍圆整", "only the listed zero runs"},
        {"RMB(0.5:4:2)", "伍角整", "below one yuan"},
        {"RMB(1,234.50:10:2)", "壹仟贰佰叁拾肆圆伍角整", "thousands separators ignored"},
        {"RMB(-5:6:2)", "负伍圆整", "a negative amount keeps its sign"},
        {"RMB(-1234.5:10:1)", "负零仟零佰零拾零万壹仟贰佰叁拾肆圆伍角零分", "the sign in front of every mode"},
        {"RMB(1234.5:10:1)", "零仟零佰零拾零万壹仟贰佰叁拾肆圆伍角零分", "every position with its unit"},
        {"RMB(1234.5:10:0)", "零  零  零  零  壹  贰  叁  肆  伍  零  ", "digit boxes"},
        {"RMB(1234.5:10:3)", "壹仟贰佰叁拾肆圆伍角整", "mode 3 as mode 2"},
        {"RMB(0.004:4:2)", "整", "rounds to nothing"},
        {"RMB(1234.5:3:2)", "壹仟贰佰叁拾肆圆伍角整", "a number longer than the field keeps its length"},
        {"RMB(abc:4:2)", "整", "not a number counts as 0"},
        {"RMB(1234.5:10)", "RMB(1234.5:10)", "two pieces: unchanged"},
        {"RMB(1234.5:0:2)", "", "digits out of range: the call goes"},
        {"RMB(1234.5:15:2)", "", "fifteen digits are too many"},
        {"RMB()", "RMB()", "nothing between the brackets"},
        {"x) RMB(5:4:2)", "x) RMB(5:4:2)", "the first bracket stands before the call"},
        {"合计:rmb(12:6:2)元", "合计:壹拾贰圆整元", "in a text, any case"},
        {"no call", "no call", "no call"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(frExpandRMB(c.Call), c.Expected);
    }
}

TEST(ReportFormat, CapitalAmountFormatOfACell)
{
    const std::uint32_t capital = Number(frNumberCapitalAmount);
    EXPECT_EQ(frFormatValue(TFieldValue::Float(1234.5), capital, "10:2"), "壹仟贰佰叁拾肆圆伍角整");
    EXPECT_EQ(frFormatValue(TFieldValue::Money(Currency::FromString("1234.5")), capital, "10:2"),
              "壹仟贰佰叁拾肆圆伍角整");
    EXPECT_EQ(frFormatValue(TFieldValue::Float(1234.5), Number(frNumberCapitalAmount, 2, ','), "10:2"),
              "壹仟贰佰叁拾肆圆伍角整")
        << "the format's separator does not reach the amount";
    EXPECT_EQ(frFormatValue(TFieldValue::Float(1234.5), capital, ""), "RMB(1234.5:)")
        << "no format text: the call shows";
}

TEST(ReportExpression, BracketsReplacedByTheirFormattedValues)
{
    const auto value = [](std::string_view e) {
        if (e == "A")
            return TFieldValue::Float(1.5);
        if (e == "ds.\"F[1]\"")
            return TFieldValue::Text("x");
        return TFieldValue::Text("<" + std::string(e) + ">");
    };
    struct Case {
        const char* Text;
        const char* Expected;
        const char* Why;
    };
    const Case cases[] = {
        {"[A]/[A]", "1.50/1.50", "each bracket, in the format"},
        {"[ A ]", "1.50", "blanks around the expression"},
        {"no brackets", "no brackets", "plain text"},
        {"open [A", "open [A", "an unclosed bracket stays"},
        {"[ds.\"F[1]\"]", "x", "brackets inside quotes do not close"},
        {"[[A]]", "<[A]>", "nested brackets are one expression"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(frExpandText(c.Text, value, Number(frNumberCustom), "0.00"), c.Expected);
    }
}

TEST(ReportExpression, FieldReferences)
{
    struct Case {
        const char* Expression;
        bool Ok;
        const char* DataSet;
        const char* Field;
    };
    const Case cases[] = {
        {"ads_PLU.\"QTY\"", true, "ads_PLU", "QTY"},
        {"ads_PLU.QTY", true, "ads_PLU", "QTY"},
        {"PAGE#", false, "", ""},
        {".QTY", false, "", ""},
        {"ads_PLU.", false, "", ""},
        {"1x.QTY", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expression);
        std::string set, field;
        EXPECT_EQ(frSplitFieldReference(c.Expression, set, field), c.Ok);
        if (c.Ok) {
            EXPECT_EQ(set, c.DataSet);
            EXPECT_EQ(field, c.Field);
        }
    }
}
