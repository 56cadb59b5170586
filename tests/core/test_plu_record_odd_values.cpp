// Records fetched from a scale holding values the commodity columns cannot
// take: each is dealt with on its own, and the records after it are read.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/plu_record.h"
#include "core/stream_primitives.h"
#include "platform/rtl/gbk_codec.h"
#include "tests/support/commodity_fixture.h"

namespace {

struct Patch {
    std::size_t Offset, Width;
    std::uint64_t Value;
};

// A 64-byte record of the key with PACK 1 and the given head fields set
// (offsets and widths of the record layout), followed by a text area.
std::string Record(std::uint32_t key, std::initializer_list<Patch> patches, const std::string& area = "")
{
    std::string r(64, '\0');
    auto put = [&r](std::size_t at, std::size_t width, std::uint64_t v) {
        for (std::size_t i = 0; i < width; ++i)
            r[at + i] = static_cast<char>(v >> (8 * i));
    };
    put(0, 4, key);
    put(4, 2, 64 + area.size());
    put(22, 2, 1);
    put(58, 6, 0xFFFFFFFFFFFFull);
    for (const Patch& p : patches)
        put(p.Offset, p.Width, p.Value);
    return r + area;
}

// A record whose only text is the name (GBK), font 3, in linked blocks.
std::string RecordWithName(std::uint32_t key, const std::string& gbkName)
{
    std::string encoded;
    EncodeScaleText(gbkName, encoded, 3);
    TMemoryStream area;
    WriteU32(0, area);
    WriteTextBlocks(encoded, area, true);
    return Record(key, {{42, 2, encoded.size() + 2}}, area.Bytes());
}

std::vector<std::string> Parse(const std::string& bytes, TDataSet& ds)
{
    TMemoryStream in(bytes);
    return ParsePLURecords(in, ds, false);
}

std::string Column(TDataSet& ds, std::int64_t plu, const char* column)
{
    EXPECT_TRUE(ds.Locate("PLU", TFieldValue::Integer(plu))) << plu;
    return ds.FieldByName(column).AsString();
}

} // namespace

TEST(PLURecordOddValues, ARecordItsRowCannotHoldIsLeftOutAndTheNextIsRead)
{
    struct Case {
        const char* Why;
        Patch Odd;
        const char* Column;
    } const cases[] = {
        {"PACK is a byte column; the word on the wire holds 500", {22, 2, 500}, "PACK"},
        {"DPTID is a small integer column; the word holds 40000", {24, 2, 40000}, "DPTID"},
        {"PDAY is a byte column; the word holds 256", {32, 2, 256}, "PDAY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        auto ds = MakeCommodityDataSet({});
        const std::vector<std::string> leftOut =
            Parse(Record(11, {}) + Record(12, {c.Odd}) + Record(13, {{24, 2, 3}}), *ds);
        EXPECT_EQ(ds->RecordCount(), 2);
        EXPECT_EQ(Column(*ds, 13, "DPTID"), "3") << "the record after the odd one is read";
        EXPECT_FALSE(ds->Locate("PLU", TFieldValue::Integer(12)));
        ASSERT_EQ(leftOut.size(), 1u);
        EXPECT_EQ(leftOut[0].rfind("PLU 12: ", 0), 0u) << leftOut[0];
        EXPECT_NE(leftOut[0].find(c.Column), std::string::npos) << leftOut[0];
    }
}

TEST(PLURecordOddValues, MergingAnOddRecordKeepsTheLocalRow)
{
    auto ds = MakeCommodityDataSet({CommodityRow{12, 2, 50001, "local", "3.50"}});
    TMemoryStream in(Record(12, {{22, 2, 500}, {12, 4, 100}}));
    const std::vector<std::string> leftOut = ParsePLURecords(in, *ds, true);
    EXPECT_EQ(leftOut.size(), 1u);
    EXPECT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(Column(*ds, 12, "SLPRC"), "3.5");
    EXPECT_EQ(Column(*ds, 12, "PACK"), "1");
}

TEST(PLURecordOddValues, LongTextsAreCutAtTheColumnOnACharacterBoundary)
{
    const std::string ascii(300, 'N');
    std::string chinese; // 300 characters, 600 GBK bytes
    for (int i = 0; i < 300; ++i)
        chinese += Utf8ToGbk("中");
    auto ds = MakeCommodityDataSet({});
    const std::vector<std::string> leftOut =
        Parse(RecordWithName(21, ascii) + RecordWithName(22, "x" + chinese) + RecordWithName(23, "short"), *ds);
    EXPECT_TRUE(leftOut.empty());
    EXPECT_EQ(Column(*ds, 21, "PLUNAME"), std::string(255, 'N'));
    // "x" and 127 characters are 255 bytes; the 128th would need bytes 256 and 257.
    std::string expected = "x";
    for (int i = 0; i < 127; ++i)
        expected += "中";
    EXPECT_EQ(Column(*ds, 22, "PLUNAME"), expected);
    EXPECT_EQ(Column(*ds, 23, "PLUNAME"), "short");
}

TEST(PLURecordOddValues, PricesAreUnsignedHundredths)
{
    struct Case {
        std::uint32_t Hundredths;
        const char* Price;
    } const cases[] = {
        {0x7FFFFFFFu, "21474836.47"},
        {0x80000000u, "21474836.48"}, // 2^31: no longer a negative price
        {0xFFFFFFFFu, "42949672.95"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Price);
        auto ds = MakeCommodityDataSet({});
        EXPECT_TRUE(Parse(Record(31, {{12, 4, c.Hundredths}, {36, 4, c.Hundredths}}), *ds).empty());
        EXPECT_EQ(Column(*ds, 31, "SLPRC"), c.Price);
        EXPECT_EQ(Column(*ds, 31, "CSPRC"), c.Price);
        // Sent back, the price is the same four bytes.
        TMemoryStream out;
        BuildPLURecord(*ds, out, 3, 3, 3);
        const std::string bytes = out.Bytes();
        EXPECT_EQ(bytes.substr(12, 4), std::string(reinterpret_cast<const char*>(&c.Hundredths), 4));
    }
}

TEST(PLURecordOddValues, LineBreaksSettleAfterOneRoundTrip)
{
    // ";" and a lone CR or LF are line breaks on the scale: they come back
    // as CR LF once, and further round trips change nothing.
    struct Case {
        const char* Name;
        const char* Back;
    } const cases[] = {
        {"A;B", "A\r\nB"}, {"A\rB", "A\r\nB"}, {"A\nB", "A\r\nB"}, {"A\r\rB", "A\r\n\r\nB"}, {"A\r", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string name = c.Name;
        for (int round = 1; round <= 3; ++round) {
            auto ds = MakeCommodityDataSet({CommodityRow{5, 1, 50001, name, "1"}});
            TMemoryStream stream;
            BuildPLURecord(*ds, stream, 3, 3, 3);
            auto back = MakeCommodityDataSet({});
            EXPECT_TRUE(Parse(stream.Bytes(), *back).empty());
            name = Column(*back, 5, "PLUNAME");
            EXPECT_EQ(name, c.Back) << "round " << round;
        }
    }
}
