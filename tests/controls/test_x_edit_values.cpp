// The typed edits' texts: what a value is written as, which characters
// each type takes, how texts read, and where an unreadable one goes wrong.
#include <gtest/gtest.h>

#include "controls/x_edit_values.h"

namespace {
TEST(EditValues, ValueTexts)
{
    const TDateTime at = EncodeDate(2026, 12, 26) + EncodeTime(14, 5, 30, 0);
    struct Case {
        TXEditDataType type;
        double value;
        int precision;
        const char* text;
    } cases[] = {
        {etInteger, 7, 2, "7"},        {etInteger, -12, 2, "-12"},
        {etInteger, 2.5, 2, "2"}, // whole numbers by the platform's rounding (halves to even)
        {etFloat, 0, 2, "0.00"},       {etFloat, 2.5, 3, "2.500"},
        {etFloat, 2.5, 1, "2.5"},      {etFloat, 1234567.891, 2, "1234567.89"}, // no thousands separators
        {etDate, at, 2, "2026-12-26"}, {etDateTime, at, 2, "2026-12-26 14:05"},
        {etString, 5, 2, ""},          {etBtnString, 5, 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditValueText(c.type, c.value, c.precision), c.text) << int(c.type) << " " << c.value;
}

TEST(EditValues, KeyFilter)
{
    struct Case {
        TXEditDataType type;
        char32_t key;
        bool accepted;
    } cases[] = {
        {etInteger, U'5', true},   {etInteger, U'-', true},  {etInteger, U'+', true}, {etInteger, U'.', false},
        {etInteger, U'a', false},  {etInteger, U'\b', true}, {etInteger, 0x16, true}, // Ctrl+V
        {etInteger, U'\r', false},                                                    // Enter never reaches TabOnEnter
        {etFloat, U'.', true},     {etFloat, U',', false},   {etFloat, U'e', false},  {etFloat, U'\r', false},
        {etString, U'x', true},    {etString, U'\r', true},  {etDate, U'x', true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditAcceptsChar(c.type, c.key), c.accepted) << int(c.type) << " " << int(c.key);
}

TEST(EditValues, ReadingAndTheFirstWrongCharacter)
{
    EXPECT_EQ(ReadEditInteger("007"), 7);
    EXPECT_EQ(ReadEditInteger(" -42 "), -42);
    EXPECT_EQ(ReadEditInteger("+3"), 3);
    EXPECT_FALSE(ReadEditInteger("12a"));
    EXPECT_FALSE(ReadEditInteger("1-2"));
    EXPECT_FALSE(ReadEditInteger("$FF")) << "decimal only";
    EXPECT_FALSE(ReadEditInteger("99999999999")) << "beyond an Integer";
    EXPECT_DOUBLE_EQ(*ReadEditFloat("2.5"), 2.5);
    EXPECT_FALSE(ReadEditFloat("2.5.1"));
    EXPECT_FALSE(ReadEditFloat("1e5")) << "only what the key filter lets through";
    EXPECT_DOUBLE_EQ(*ReadEditDateTime("2026-12-26 14:05"), EncodeDate(2026, 12, 26) + EncodeTime(14, 5, 0, 0));
    EXPECT_FALSE(ReadEditDateTime("2026-13-01"));

    struct Case {
        TXEditDataType type;
        const char* text;
        int wrong;
    } cases[] = {
        {etInteger, "12a", 2},
        {etInteger, "12", -1},
        {etInteger, "", -1},   // blank reads as no value
        {etFloat, "1.2.3", 0}, // every character may stand, the whole does not read
        {etFloat, "3,5", 1},
        {etDate, "2026-1 -  ", 6}, // the first blank of an incomplete date
        {etDate, "    -  -  ", -1},
        {etDate, "2026-02-30", 0}, // complete but no date
        {etDateTime, "2026-12-26   :  ", 11},
        {etString, "anything", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditTextFirstWrong(c.type, c.text), c.wrong) << int(c.type) << " " << c.text;
}
} // namespace
