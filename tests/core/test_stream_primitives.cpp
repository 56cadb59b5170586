#include <gtest/gtest.h>

#include "core/byte_view.h"
#include "core/stream_primitives.h"
#include "platform/rtl/gbk_codec.h"
#include "tests/support/test_bytes.h"

namespace {

TEST(StreamPrimitives, IntegersAndPricesAreLittleEndianHundredths)
{
    struct Case {
        const char* price;
        std::string bytes;
    } const cases[] = {
        {"8.99", Bytes({0x83, 0x03, 0, 0})},         // 899
        {"0.019", Bytes({1, 0, 0, 0})},              // cut toward zero
        {"-0.015", Bytes({0xFF, 0xFF, 0xFF, 0xFF})}, // -1
        {"0.29", Bytes({29, 0, 0, 0})},              // exact where a double is not
        {"4.35", Bytes({0xB3, 0x01, 0, 0})},         // 435
        {"1.15", Bytes({115, 0, 0, 0})},
    };
    for (const auto& c : cases) {
        TMemoryStream s;
        WritePrice(s, Currency::FromString(c.price));
        EXPECT_EQ(s.Bytes(), c.bytes) << c.price;
    }
    TMemoryStream s(Bytes({0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(ReadPrice(s).ToString(), "-0.01");

    TMemoryStream ints;
    WriteU32(0x04030201, ints);
    WriteU16(0x0605, ints);
    WriteU8(7, ints);
    EXPECT_EQ(ints.Bytes(), Bytes({1, 2, 3, 4, 5, 6, 7}));
    ints.SetPosition(0);
    EXPECT_EQ(ReadU32(ints), 0x04030201u);
    EXPECT_EQ(ReadU16(ints), 0x0605u);
    EXPECT_EQ(ReadU8(ints), 7u);
    EXPECT_THROW(ReadU8(ints), EReadError);
}

TEST(StreamPrimitives, TextBlocks)
{
    const std::string text130(130, 'x');
    TMemoryStream linked;
    WriteTextBlocks(text130, linked, true);
    EXPECT_EQ(linked.Size(), 138);
    EXPECT_EQ(linked.Bytes().substr(60, 4), std::string(4, '\0'));
    EXPECT_EQ(linked.Bytes().substr(124, 4), std::string(4, '\0'));
    TMemoryStream plain;
    WriteTextBlocks(text130, plain, false);
    EXPECT_EQ(plain.Bytes(), text130);
    TMemoryStream exact;
    WriteTextBlocks(std::string(60, 'y'), exact, true);
    EXPECT_EQ(exact.Size(), 60);
    TMemoryStream empty;
    WriteTextBlocks("", empty, true);
    EXPECT_EQ(empty.Size(), 0);
}

TEST(StreamPrimitives, ScaleTextEncoding)
{
    const std::string apple = Utf8ToGbk("苹果");
    struct Case {
        const char* why;
        std::string text;
        std::uint8_t font;
        std::string expected;
    } const cases[] = {
        {"empty text: no marker", "", 3, ""},
        {"one character", "a", 4, Bytes({0xFF, 4, 'a'})},
        {"semicolon breaks lines", "ab;" + apple, 3, Bytes({0xFF, 3, 'a', 'b', 3}) + apple},
        {"full-width semicolon breaks lines", "a" + Utf8ToGbk("；") + "b", 2, Bytes({0xFF, 2, 'a', 2, 'b'})},
        {"trailing semicolon opens no line", "ab;", 3, Bytes({0xFF, 3, 'a', 'b'})},
        {"a lone semicolon is one empty line", ";", 1, Bytes({0xFF, 1})},
        {"empty lines between breaks stay", "a\r\n\r\nb", 0, Bytes({0xFF, 0, 'a', 0, 0, 'b'})},
        {"CR, LF and CR LF all break", "a\rb\nc", 5, Bytes({0xFF, 5, 'a', 5, 'b', 5, 'c'})},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(EncodeScaleText(c.text, out, c.font), c.expected.size()) << c.why;
        EXPECT_EQ(out, c.expected) << c.why;
    }
}

TEST(StreamPrimitives, ReadTextBlocksUndoesTheEncoding)
{
    TMemoryStream one(Bytes({0xFF, 4, 'a'}));
    std::uint8_t font = 9;
    std::string text;
    ReadTextBlocks(3, one, font, text, true);
    EXPECT_EQ(font, 4);
    EXPECT_EQ(text, "a");

    std::string encoded;
    EncodeScaleText(std::string(70, 'z') + ";tail", encoded, 2);
    TMemoryStream linked;
    WriteTextBlocks(encoded, linked, true);
    linked.SetPosition(0);
    ReadTextBlocks(encoded.size(), linked, font, text, true);
    EXPECT_EQ(font, 2);
    EXPECT_EQ(text, std::string(70, 'z') + "\r\ntail");
    EXPECT_EQ(linked.Position(), linked.Size());

    TMemoryStream shortText(Bytes({'q'}));
    font = 7;
    ReadTextBlocks(1, shortText, font, text, false);
    EXPECT_EQ(text, "q");
    EXPECT_EQ(font, 7); // too short to carry a font
}

TEST(StreamPrimitives, ShortTextMasksAndHex)
{
    TMemoryStream s;
    WriteShortText("abc", s);
    WriteFill(2, s, 0xFF);
    EXPECT_EQ(s.Bytes(), Bytes({3, 0, 'a', 'b', 'c', 0xFF, 0xFF}));
    s.SetPosition(0);
    std::string text;
    ReadShortText(s, text);
    EXPECT_EQ(text, "abc");

    std::uint64_t mask = 0;
    SetMaskBits(mask, true, 0x5);
    SetMaskBits(mask, false, 0x100);
    EXPECT_EQ(mask, 0x5u);
    EXPECT_TRUE(TestMaskBits(mask, 0x4));
    EXPECT_FALSE(TestMaskBits(mask, 0x6));

    const std::uint8_t bytes[] = {0x12, 0x0A};
    BytesToHex(bytes, 2, text);
    EXPECT_EQ(text, "120A");
}

TEST(StreamPrimitives, LinkedBlockAreasCarryTheirTextBytes)
{
    struct Case {
        std::size_t area, text;
        const char* why;
    } const cases[] = {
        {0, 0, "no area"},
        {60, 60, "one full block, no link after it"},
        {62, 60, "a link cut off after the first block carries nothing"},
        {64, 60, "a whole link with no block after it"},
        {65, 61, "one byte of a second block"},
        {128, 120, "two blocks and the link between them"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinkedBlockTextLength(c.area), c.text) << c.why;
}

TEST(StreamPrimitives, ByteViewReadsLittleEndianWithinItsBytes)
{
    const std::string bytes = Bytes({0x47, 0x94, 0x03, 0x00, 0x40, 0x00});
    const TByteView view(bytes);
    EXPECT_EQ(view.U32(0), 234567u);
    EXPECT_EQ(view.U24(0), 234567u);
    EXPECT_EQ(view.U16(4), 64u);
    EXPECT_EQ(view.LE(0, 6), 0x004000039447ull);
    EXPECT_THROW(view.U16(5), EReadError) << "one byte short at the end";
    EXPECT_THROW(view.U8(7), EReadError) << "past the end";
    std::uint8_t out[3] = {};
    PutLE(out, 3, 0x12345678u);
    EXPECT_EQ(GetLE(out, 3), 0x345678u) << "only the low bytes are kept";
}

} // namespace
