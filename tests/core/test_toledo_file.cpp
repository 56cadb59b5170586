#include <gtest/gtest.h>

#include "core/plu_record.h"
#include "core/toledo_plu_file.h"
#include "platform/rtl/gbk_codec.h"

namespace {

const TStringList Departments{"1", "3"};

// A line of the format: 14 fields, the ones the conversion ignores set to 9.
std::string Line(const std::string& plu, const std::string& itemNo, const std::string& group, const std::string& price,
                 const std::string& shelf, const std::string& weight, const std::string& pricing,
                 const std::string& change, const std::string& name)
{
    return plu + "," + itemNo + "," + group + "," + price + ",9,9,9," + shelf + ",9," + weight + "," + pricing + "," +
           change + ",9," + name;
}

TEST(ToledoFile, FieldSplitting)
{
    struct Case {
        const char* line;
        std::vector<std::string> fields;
    } const cases[] = {
        {"a,b,c", {"a", "b", "c"}}, {"a,b,", {"a", "b"}}, // a comma at the end adds no field
        {"a,,b", {"a", "", "b"}},                         // empty fields between commas count
        {" a \t, b\r", {"a", "b"}},                       // blanks and control characters trimmed
        {"a,b,,", {"a", "b", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitToledoFields(c.line), c.fields) << c.line;
}

TEST(ToledoFile, PricesAreExactHundredths)
{
    struct Case {
        const char* text;
        std::uint32_t hundredths;
    } const cases[] = {
        {"21.40", 2140}, // the format's example; 21.40 * 100 as a double is 2139.99...
        {"8.999", 899},  // further decimals cut off
        {"0.29", 29},    {"12", 1200}, {"4.5", 450}, {".5", 50}, {"9999.99", 999999}, {"1.10999999", 110},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseToledoPrice(c.text), c.hundredths) << c.text;
    for (const char* bad : {"", "abc", "1.2.3", "-1.00", "12a", "99999999999"})
        EXPECT_THROW(ParseToledoPrice(bad), EConvertError) << bad;
    try {
        ParseToledoPrice("abc");
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'abc' is not a valid floating point value");
    }
}

TEST(ToledoFile, LineSelection)
{
    struct Case {
        std::string line;
        TToledoLineKind kind;
        const char* why;
    } const cases[] = {
        {Line("1", "2", "1", "1", "0", "0", "0", "0", "N"), TToledoLineKind::Used, "14 fields"},
        {Line("1", "2", "1", "1", "0", "0", "0", "0", "N") + ",", TToledoLineKind::Used, "14 fields, trailing comma"},
        {"1,2,1,1,9,9,9,0,9,0,0,0,9", TToledoLineKind::TooShort, "13 fields"},
        {"1,2,1,1,9,9,9,0,9,0,0,0,9,", TToledoLineKind::TooShort, "13 fields and a trailing comma"},
        {Line("1", "2", "01", "1", "0", "0", "0", "0", "N"), TToledoLineKind::OtherDepartment, "01 is not the text 1"},
        {Line("1", "2", "2", "1", "0", "0", "0", "0", "N"), TToledoLineKind::OtherDepartment, "department 2"},
        {Line("1", "2", " 3 ", "1", "0", "0", "0", "0", "N"), TToledoLineKind::Used, "department trimmed"},
        {"   \t", TToledoLineKind::Blank, "blank"},
    };
    for (const auto& c : cases) {
        TToledoLine out;
        EXPECT_EQ(ParseToledoLine(c.line, Departments, out), c.kind) << c.why;
    }
    // A bad price fails even on an otherwise good line.
    TToledoLine out;
    EXPECT_THROW(ParseToledoLine(Line("1", "2", "1", "x", "0", "0", "0", "0", "N"), Departments, out), EConvertError);
}

TEST(ToledoFile, FieldValues)
{
    const std::string name140 = std::string(127, 'A') + Utf8ToGbk("猪") + std::string(11, 'B');
    struct Case {
        std::string line;
        std::uint32_t plu;
        std::string pluno;
        std::uint16_t dptid;
        std::uint32_t slprc;
        std::uint16_t vday;
        std::uint16_t pack;
        std::uint8_t mark;
        bool openPrice;
        std::string name;
        const char* why;
    } const cases[] = {
        {Line("1001", "6901234567892", "1", "21.40", "7", "0", "1", "1", "Pork"), 1001, "1234567892", 1, 2140, 7, 1, 1,
         true, "Pork", "13-digit item number -> last 10; pricing 1 with weight 0 -> PACK 1; field 12 is 1"},
        {Line("17", "123", "3", "8.5", "x", "0", "0", "0", "Beef"), 17, "123", 3, 850, 0, 0, 0, false, "Beef",
         "pricing 0 with weight 0 keeps PACK 0; non-number shelf life 0"},
        {Line("x", "", "1", "1", "0", "250", "1", "", "N"), 0, "", 1, 100, 0, 250, 1, false, "N",
         "non-number PLU 0; empty field 12 leaves open price off"},
        {Line("5", "1", "1", "1", "0", "0", "y", "0", name140), 5, "1", 1, 100, 0, 0, 0, false, std::string(127, 'A'),
         "140-byte name cut to 128 bytes, not inside the double-byte character"},
    };
    for (const auto& c : cases) {
        TToledoLine out;
        ASSERT_EQ(ParseToledoLine(c.line, Departments, out), TToledoLineKind::Used) << c.why;
        EXPECT_EQ(out.PLU, c.plu) << c.why;
        EXPECT_EQ(out.PLUNO, c.pluno) << c.why;
        EXPECT_EQ(out.DPTID, c.dptid) << c.why;
        EXPECT_EQ(out.SLPRC, c.slprc) << c.why;
        EXPECT_EQ(out.VDAY, c.vday) << c.why;
        EXPECT_EQ(out.PACK, c.pack) << c.why;
        EXPECT_EQ(out.MARK, c.mark) << c.why;
        EXPECT_EQ(out.OpenPrice, c.openPrice) << c.why;
        EXPECT_EQ(out.NameGbk, c.name) << c.why;
    }
    // A non-number department text that is one of the scale's gives department 1.
    TToledoLine out;
    ASSERT_EQ(ParseToledoLine(Line("1", "1", "A", "1", "0", "0", "0", "0", "N"), TStringList{"A"}, out),
              TToledoLineKind::Used);
    EXPECT_EQ(out.DPTID, 1);
}

TEST(ToledoFile, DefaultsFromTheConfiguration)
{
    TToledoDefaults d;
    d.F1 = '2';
    d.F2 = '7';
    d.LabelFmt = 9;
    d.BCDFormat = 1;
    d.BCDTYP = 1;
    d.BCDTYP2 = 2;
    d.PluNameFont = 5;
    d.IsPrintPDate = true;
    d.IsPrintPTime = false;
    d.IsPrintVDate = true;
    struct Case {
        std::uint8_t mark;
        std::uint8_t bcdtyp;
    } const cases[] = {{0, 1}, {1, 2}}; // BCDTYP for weighed lines, BCDTYP2 for the others
    for (const auto& c : cases) {
        TToledoLine line;
        line.PLU = 42;
        line.MARK = c.mark;
        line.PLUNO = "100001";
        line.NameGbk = "Ham";
        TPLUFixedRecord r;
        ToledoLineToFixedRecord(line, d, r);
        EXPECT_EQ(r.BCDTYP, c.bcdtyp);
        EXPECT_EQ(std::string(r.F1F2, 2), "27");
        EXPECT_EQ(r.LFMT, 9);
        EXPECT_EQ(r.BCDFMT, 1);
        EXPECT_EQ(r.Name.Font, 5);
        EXPECT_EQ(std::string(r.Name.Text, r.Name.Length), "Ham");
        EXPECT_EQ(std::string(r.PLUNO, r.PLUNOLength), "100001");
        EXPECT_EQ(r.BCDLength, 0);
        EXPECT_TRUE(r.PrintPackDate);
        EXPECT_FALSE(r.PrintPackTime);
        EXPECT_TRUE(r.PrintValidDate);
        EXPECT_FALSE(r.PrintSellDate || r.PrintSellTime || r.PrintTrace || r.OpenPrice);
        EXPECT_EQ(r.Ingredients.Length + r.SpecialText.Length, 0);
        EXPECT_EQ(r.CSPRC + r.TARE + r.SDAY + r.STIM + r.PDAY + r.PTIM + r.TRACE + r.LFMT2 + r.ADDR, 0u);
    }
}

TEST(ToledoFile, ConvertedRecordHead)
{
    // Two usable lines among a blank, a short and another department's line.
    const std::string file = Line("1234", "100001", "1", "21.40", "5", "0", "0", "1", "P") + "\r\n\r\n" + "1,2,3\n" +
                             Line("9", "1", "2", "1", "0", "0", "0", "0", "X") + "\r" +
                             Line("77", "2", "3", "0.10", "0", "0", "1", "0", "Q");
    TMemoryStream out;
    ASSERT_EQ(ConvertToledoFile(file, Departments, TToledoDefaults(), out), 2);
    const std::string b = out.Bytes();
    auto u16 = [&](std::size_t at) {
        return static_cast<unsigned>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
    };
    const std::size_t second = u16(4);
    ASSERT_GT(second, 64u); // head and a text area for the name
    ASSERT_EQ(second + u16(second + 4), b.size());
    // Hand computation for the first line with the default configuration:
    // key 1234 = 0x04D2; mask bit 0 (weighed) + 12, 13, 14 (valid, pack date,
    // pack time) + 20 (open price) = 0x107001; 2140 = 0x085C; LFMT 17; PACK 0
    // sent as 1; barcode field: flag 24, then 100001 mod 100000 = 1, type 0x20.
    EXPECT_EQ(b.substr(0, 4), std::string("\xD2\x04\x00\x00", 4));
    EXPECT_EQ(b.substr(6, 6), std::string("\x01\x70\x10\x00\x00\x00", 6));
    EXPECT_EQ(b.substr(12, 4), std::string("\x5C\x08\x00\x00", 4));
    EXPECT_EQ(static_cast<int>(b[16]), 17);
    EXPECT_EQ(u16(22), 1u); // PACK
    EXPECT_EQ(u16(24), 1u); // DPTID
    EXPECT_EQ(u16(30), 5u); // VDAY
    EXPECT_EQ(b.substr(48, 10), std::string("\x18\x01\x00\x00\x00\x00\x00\x00\x00\x20", 10));
    // Second record: key 77, counted (no bit 0), 10 hundredths, PACK 1, department 3.
    EXPECT_EQ(u16(second), 77u);
    EXPECT_EQ(b.substr(second + 6, 6), std::string("\x00\x70\x00\x00\x00\x00", 6));
    EXPECT_EQ(u16(second + 12), 10u);
    EXPECT_EQ(u16(second + 22), 1u);
    EXPECT_EQ(u16(second + 24), 3u);
}

} // namespace
