// The label block: bytes against a hand-made fixture, the reading rules,
// blocks with texts, and damaged blocks and files.
#include <gtest/gtest.h>

#include <cstdlib>

#include "labels/label_block.h"
#include "platform/rtl/file_utils.h"
#include "tests/labels/hex_fixture.h"

namespace {

std::string Hex(const std::string& bytes)
{
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (unsigned char b : bytes) {
        s += digits[b >> 4];
        s += digits[b & 15];
        s += ' ';
    }
    return s;
}

int IndexOf(const char* name)
{
    for (int i = 0; i < LabelElementCount; ++i)
        if (std::string(LabelElementTable[i].Name) == name)
            return i;
    return -1;
}

// What reading does to stored sizes of 0 or 255: numbers 23 x 5 mm, the
// barcode 23 mm wide.
TLabelBlock AsRead(TLabelBlock block)
{
    for (int i = 0; i < LabelElementCount; ++i) {
        auto& f = block.Elements[i];
        const auto cls = LabelElementTable[i].Class;
        const auto unset = [](std::uint8_t v) { return v == 0 || v == 255; };
        if (cls == TLabelElementClass::Element1 || cls == TLabelElementClass::Element3) {
            if (unset(f.XWidth))
                f.XWidth = 23;
            if (cls == TLabelElementClass::Element1 && unset(f.YHeight))
                f.YHeight = 5;
        }
    }
    return block;
}

class TempDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/labels-test-XXXXXX";
        FDir = mkdtemp(pattern);
    }
    void TearDown() override { std::system(("rm -rf '" + FDir + "'").c_str()); }
    std::string Path(const char* name) const { return FDir + "/" + name; }
    std::string FDir;
};

TEST(LabelBlock, NewLabelMatchesFixture)
{
    const std::string expected = ReadHexFixture("new_label.hex");
    ASSERT_EQ(expected.size(), 518u);
    EXPECT_EQ(Hex(TLabelBlock().Bytes(false)), Hex(expected));
}

TEST(LabelBlock, RecordsOfChangedElements)
{
    TLabelBlock block;
    auto& plu = block.Elements[IndexOf("PluNo")];
    plu.XCoord = 5, plu.YCoord = 30, plu.XWidth = 20, plu.YHeight = 4, plu.FontData = 4, plu.PrintStatus = 7;
    auto& name = block.Elements[IndexOf("PluName")];
    name.XCoord = 1, name.YCoord = 2, name.XWidth = 3, name.YHeight = 4, name.Reserved0 = 9, name.PrintStatus = 3;
    name.FontData = 6; // travels only with texts
    auto& bar = block.Elements[IndexOf("BarCode")];
    bar.XCoord = 10, bar.YCoord = 11, bar.XWidth = 30, bar.YHeight = 12, bar.Reserved1 = 0x42, bar.PrintStatus = 4;
    block.Elements[0].LabelFmt = 30;
    const std::string bytes = block.Bytes(false);
    struct Row {
        int offset;
        std::string record;
        const char* source;
    } rows[] = {
        {6, std::string("\x1E\x38\x2A\x00\xFF\xFF\xFF\xFF", 8),
         "parameters: LabelFmt, XWidth, YHeight, R0, R2, R1, R4, R3"},
        {6 + 8 * 1, std::string("\x01\x05\x1E\x14\x04\x00\x04\x07", 8), "kind 1: 01 X Y W H R0 Font Print"},
        {6 + 8 * 8, std::string("\x02\x01\x02\x03\x04\x09\xFF\x03", 8), "kind 2: 02 X Y W H R0 R2 Print"},
        {6 + 8 * 11, std::string("\x03\x0A\x0B\x1E\x0C\x00\x42\x04", 8), "kind 3: 03 X Y W H R0 R1 Print"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        EXPECT_EQ(Hex(bytes.substr(static_cast<std::size_t>(r.offset), 8)), Hex(r.record));
    }
}

TEST(LabelBlock, LoadingANewBlockFillsDefaultSizes)
{
    TMemoryStream stream(ReadHexFixture("new_label.hex"));
    TLabelBlock block;
    block.Elements[IndexOf("Dsc")].XWidth = 40;
    block.LoadFromStream(stream, false);
    EXPECT_EQ(stream.Position(), 518);
    struct Row {
        const char* name;
        int width;
        int height;
        const char* source;
    } rows[] = {
        {"PluNo", 23, 5, "kind 1: 0 becomes 23 x 5"},
        {"Tare", 23, 5, "kind 1"},
        {"BarCode", 23, 0, "kind 3: only the width gets its default"},
        {"PluName", 0, 0, "kind 2 keeps 0 x 0"},
        {"Dsc", 0, 0, "kind 2 overwritten from the block"},
        {"LabelParam", 56, 42, "parameters as they are"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        const auto& f = block.Elements[IndexOf(r.name)];
        EXPECT_EQ(f.XWidth, r.width);
        EXPECT_EQ(f.YHeight, r.height);
    }
}

TEST(LabelBlock, ReadingRulesOfTheRecords)
{
    std::string bytes = ReadHexFixture("new_label.hex");
    bytes[0] = 3;                                   // LabelNo 3
    bytes[6] = 20;                                  // LabelFmt 20 in its own record
    bytes[6 + 8 * 1] = 2;                           // PluNo record with kind byte 2
    bytes[6 + 8 * 1 + 3] = static_cast<char>(255);  // width 255 -> 23
    bytes[6 + 8 * 1 + 4] = 7;                       // height 7 stays
    bytes[6 + 8 * 1 + 6] = 9;                       // font 9 stored as read
    bytes[6 + 8 * 11 + 3] = static_cast<char>(255); // barcode width 255 -> 23
    bytes[6 + 8 * 11 + 4] = static_cast<char>(255); // barcode height 255 stays
    TMemoryStream stream(bytes);
    TLabelBlock block;
    block.LoadFromStream(stream, false);
    EXPECT_EQ(block.LabelNo, 3u);
    EXPECT_EQ(block.Elements[0].LabelFmt, 20);
    const auto& plu = block.Elements[1];
    EXPECT_EQ(plu.XWidth, 23);
    EXPECT_EQ(plu.YHeight, 7);
    EXPECT_EQ(plu.FontData, 9);
    EXPECT_EQ(block.Elements[11].XWidth, 23);
    EXPECT_EQ(block.Elements[11].YHeight, 255);
}

TEST(LabelBlock, TextsTravelWithKindTwoRecords)
{
    TLabelBlock block;
    block.Elements[IndexOf("Text1")].Text = "abc";
    block.Elements[IndexOf("Text1")].FontData = 4;
    block.Elements[IndexOf("ShopName")].Text = "店名";
    block.Elements[IndexOf("ShopName")].FontData = 5;
    const std::string bytes = block.Bytes(true);
    // 22 kind-2 records each gain font + u16 length + text; GBK "店名" is 4 bytes.
    const std::size_t expectedSize = 518 + 22 * 3 + 3 + 4;
    ASSERT_EQ(bytes.size(), expectedSize);
    EXPECT_EQ(static_cast<unsigned char>(bytes[4]) | static_cast<unsigned char>(bytes[5]) << 8, expectedSize);
    // PluName (index 8) is the first kind-2 record: 8 bytes, font 3, length 0.
    EXPECT_EQ(Hex(bytes.substr(6 + 8 * 8, 11)), Hex(std::string("\x02\0\0\0\0\0\xFF\0\x03\0\0", 11)));
    // ShopName (index 12) follows three 8-byte records after PluName's 11.
    const std::size_t shop = 6 + 8 * 8 + 11 + 3 * 8;
    EXPECT_EQ(Hex(bytes.substr(shop, 15)), Hex(std::string("\x02\0\0\0\0\0\xFF\0\x05\x04\0\xB5\xEA\xC3\xFB", 15)));

    TMemoryStream stream(bytes + "tail");
    TLabelBlock loaded;
    loaded.LoadFromStream(stream, true);
    EXPECT_EQ(loaded, AsRead(block));
    EXPECT_EQ(loaded.Elements[IndexOf("ShopName")].Text, "店名");
    EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(expectedSize));

    // Read without texts the records come out wrong, but the block ends where its length says.
    stream.SetPosition(0);
    TLabelBlock wrong;
    wrong.LoadFromStream(stream, false);
    EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(expectedSize));
    EXPECT_NE(wrong.Elements[IndexOf("ShopName")], block.Elements[IndexOf("ShopName")]);
}

TEST(LabelBlock, TextFontsAboveSevenBecomeThree)
{
    TLabelBlock block;
    block.Elements[IndexOf("Text2")].FontData = 9;
    TMemoryStream stream(block.Bytes(true));
    TLabelBlock loaded;
    loaded.LoadFromStream(stream, true);
    EXPECT_EQ(loaded.Elements[IndexOf("Text2")].FontData, 3);
}

TEST(LabelBlock, DamagedBlocksChangeNothing)
{
    TLabelBlock original;
    original.Elements[IndexOf("Text1")].Text = "hello";
    const std::string good = original.Bytes(true);
    struct Row {
        std::string bytes;
        const char* source;
    } rows[] = {
        {"", "empty"},
        {good.substr(0, 5), "header cut"},
        {good.substr(0, good.size() - 1), "length field beyond the end"},
        {good.substr(0, 4) + std::string("\x05\x00", 2) + good.substr(6), "length shorter than the header"},
        {good.substr(0, 4) + std::string("\x40\x00", 2) + good.substr(6), "records reach past the length"},
    };
    // A text length that runs past the block: Text1's length field.
    std::string longText = good;
    const std::size_t text1 = good.find("hello") - 2;
    longText[text1] = static_cast<char>(0xF0);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        TLabelBlock target;
        target.LabelNo = 99;
        const TLabelBlock before = target;
        TMemoryStream stream(r.bytes);
        EXPECT_THROW(target.LoadFromStream(stream, true), ELabelBlockError);
        EXPECT_EQ(target, before);
    }
    TLabelBlock target;
    TMemoryStream stream(longText);
    EXPECT_THROW(target.LoadFromStream(stream, true), ELabelBlockError);
    EXPECT_EQ(target, TLabelBlock());
}

TEST(LabelBlock, TooLongTextsAreRefusedBeforeWriting)
{
    TLabelBlock block;
    for (int i = 0; i < 16; ++i)
        block.Elements[IndexOf("Text1") + i].Text = std::string(5000, 'x');
    TMemoryStream stream;
    EXPECT_THROW(block.SaveToStream(stream, true), ELabelBlockError);
    EXPECT_EQ(stream.Size(), 0);
    EXPECT_EQ(block.Bytes(false).size(), 518u) << "without texts the block keeps its size";
}

using LabelFile = TempDir;

TEST_F(LabelFile, RoundTripWithTexts)
{
    TLabelBlock block;
    block.LabelNo = 42;
    block.Elements[0].LabelFmt = 42;
    block.Elements[IndexOf("PluName")].Text = "苹果;红富士";
    block.Elements[IndexOf("PluName")].PrintStatus = 7;
    block.Elements[IndexOf("Text16")].Text = "last";
    block.Elements[IndexOf("Weight")].XCoord = 12;
    SaveLabelFile(Path("a.lbl"), block, true);
    const TLabelBlock loaded = LoadLabelFile(Path("a.lbl"), true);
    EXPECT_EQ(loaded, AsRead(block));
    EXPECT_EQ(loaded.Elements[IndexOf("PluName")].Text, "苹果;红富士");
    SaveLabelFile(Path("b.lbl"), loaded, true);
    EXPECT_EQ(LoadLabelFile(Path("b.lbl"), true), loaded);
    EXPECT_EQ(ReadFileBytes(Path("b.lbl")), loaded.Bytes(true));
}

TEST_F(LabelFile, DamagedOrMissingFileFails)
{
    TLabelBlock block;
    block.Elements[IndexOf("Text3")].Text = "text";
    const std::string bytes = block.Bytes(true);
    WriteFileAtomic(Path("cut.lbl"), bytes.substr(0, bytes.size() / 2));
    EXPECT_THROW(LoadLabelFile(Path("cut.lbl"), true), ELabelBlockError);
    EXPECT_THROW(LoadLabelFile(Path("missing.lbl"), true), EFOpenError);
}

} // namespace
