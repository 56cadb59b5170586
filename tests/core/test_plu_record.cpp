// The PLU record: bytes worked out by hand from the record layout, the
// barcode field for each commodity nature and layout, and decoding back
// into a commodity dataset with and without merging.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/plu_record.h"
#include "platform/rtl/sys_utils.h"
#include "tests/support/commodity_fixture.h"
#include "tests/support/test_bytes.h"

namespace {

std::string FromHex(std::string_view hex)
{
    std::string out, digits;
    for (char c : hex)
        if (c != ' ')
            digits += c;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        out += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return out;
}

void SetRow(TDataSet& ds, std::initializer_list<std::pair<const char*, const char*>> values)
{
    for (const auto& [column, value] : values)
        ds.FieldByName(column).SetAsString(value);
}

// A commodity without texts: PLU 1234567, weighed, sell-date printing and open price.
std::unique_ptr<TXADODataSet> FirstCommodity()
{
    auto ds = MakeCommodityDataSet({CommodityRow{1234567, 3, 50001, "", "8.99", 0}});
    ds->Edit();
    SetRow(*ds, {{"LFMT", "17"},
                 {"LFMT2", "2"},
                 {"BCDFMT", "0"},
                 {"ADDR", "5"},
                 {"TARE", "25"},
                 {"PACK", "0"},
                 {"SDAY", "1"},
                 {"STIM", "2"},
                 {"VDAY", "7"},
                 {"PDAY", "4"},
                 {"PTIM", "9"},
                 {"CSPRC", "0.019"},
                 {"TRACE", "300"},
                 {"F1F2", "24"},
                 {"PLUNO", "100001"},
                 {"BCDTYP", "1"},
                 {"IS_PRINT_SDAT", "True"},
                 {"IS_OPENPRC", "True"}});
    ds->Post();
    return ds;
}

// Worked out by hand: key 234567 = 0x039447, length 64, mask bits 0, 10, 20,
// price 899, LFMT 17, LFMT2 2, BCDFMT 0, ADDR 5, TARE 25, PACK 0 sent as 1,
// DPTID 3, SDAY 1, STIM 2, VDAY 7, PDAY 4, PTIM 9, cost 0.019 -> 1, TRACE 300,
// no texts, barcode 24 / 100001 mod 100000 = 1 / weight type 0x00, 3 x FFFF.
const char* const FirstRecordHex = "47940300"
                                   "4000"
                                   "010410000000"
                                   "83030000"
                                   "11"
                                   "02"
                                   "00"
                                   "05"
                                   "1900"
                                   "0100"
                                   "0300"
                                   "0100"
                                   "0200"
                                   "0700"
                                   "0400"
                                   "0900"
                                   "01000000"
                                   "2C01"
                                   "0000"
                                   "0000"
                                   "0000"
                                   "18010000000000000000"
                                   "FFFFFFFFFFFF";

// An ordinary barcode commodity (MARK 2) with a name of 98 characters, font 3:
// encoded name FF 03 + 98 bytes = 100 bytes, length word 102, text area
// u32 0, 60 bytes, u32 0, 40 bytes: 172 bytes in all.
std::string SecondRecordBytes()
{
    std::string name(98, 'A');
    return FromHex("2A000000"
                   "AC00"
                   "000000000000"
                   "E8030000"
                   "01"
                   "00"
                   "02"
                   "00"
                   "0000"
                   "0100"
                   "0100"
                   "0000"
                   "0000"
                   "0000"
                   "0000"
                   "0000"
                   "00000000"
                   "0000"
                   "6600"
                   "0000"
                   "0000"
                   "45393000851A00000000"
                   "FFFFFFFFFFFF"
                   "00000000"
                   "FF03") +
           name.substr(0, 58) + FromHex("00000000") + name.substr(58);
}

} // namespace

TEST(PLURecord, RecordWithoutTextsIs64HandCheckedBytes)
{
    auto ds = FirstCommodity();
    TMemoryStream out;
    EXPECT_EQ(BuildPLURecord(*ds, out, 3, 3, 3), 64u);
    EXPECT_EQ(Hex(out.Bytes()), FirstRecordHex);
}

TEST(PLURecord, NameOf100EncodedBytesGives172Bytes)
{
    auto ds = MakeCommodityDataSet({CommodityRow{42, 1, 50001, std::string(98, 'A'), "10", 2}});
    ds->Edit();
    SetRow(*ds, {{"LFMT", "1"}, {"BCDFMT", "5"}, {"BCD", "6901234567892"}, {"PACK", "1"}, {"BCDTYP", "1"}});
    ds->Post();
    TMemoryStream out;
    EXPECT_EQ(BuildPLURecord(*ds, out, 3, 0, 0), 172u);
    EXPECT_EQ(Hex(out.Bytes()), Hex(SecondRecordBytes()));
}

TEST(PLURecord, BarcodeFieldForEachNatureAndLayout)
{
    struct Case {
        const char* Source;
        int Mark, Bcdtyp, Bcdfmt;
        const char *F1F2, *Pluno, *Bcd;
        const char* Field; // 10 bytes, hand computed
    } cases[] = {
        {"MARK 2, 13 digits: 69 / 012345 / 6789, check digit dropped, no type byte", 2, 1, 5, "24", "1",
         "6901234567892", "45393000851A00000000"},
        {"MARK 2 with 2 characters: all zero", 2, 1, 0, "24", "1", "69", "00000000000000000000"},
        {"MARK 2 with 5 characters: 69 / 012 / nothing", 2, 1, 0, "", "", "69012", "450C0000000000000000"},
        {"layout 0 (2 flag, 5 code digits): 24 / 100001 mod 100000 / weight", 0, 1, 0, "24", "100001", "",
         "18010000000000000000"},
        {"layout 1 (1 flag digit): F1F2 27 gives 7; 123456 / quantity", 1, 2, 1, "27", "123456", "",
         "0740E201000000000010"},
        {"layout 2: 123 padded 0000000123 -> 0 / 123, amount", 0, 0, 2, "21", "123", "", "150000007B0000000020"},
        {"layout 2: 120034 padded 0000120034 -> 12 / 34; F1F2 of one character gives 0; type 5 -> 0x20", 0, 5, 2, "2",
         "120034", "", "000C0000220000000020"},
        {"layout 3: texts that are no number give 0", 1, 2, 3, "2x", "abc", "", "00000000000000000010"},
        {"layout 4: 1234567 mod 100000 = 34567", 0, 0, 4, "28", "1234567", "", "1C078700000000000020"},
        {"layout 5: 7654321 mod 1000000 = 654321", 1, 1, 5, "29", "7654321", "", "09F1FB09000000000000"},
        {"layout 6: second flag digit 0", 0, 2, 6, "20", "5", "", "00050000000000000010"},
        {"layout 7 SPEC DEFINE: no code, type byte only", 0, 1, 7, "24", "99", "", "00000000000000000000"},
        {"layout 8 NONE: no code, amount type 0x20", 1, 0, 8, "24", "99", "", "00000000000000000020"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Source);
        std::uint8_t field[10];
        BuildBarcodeField(c.Mark, c.Bcdtyp, c.Bcdfmt, c.F1F2, c.Pluno, c.Bcd, field);
        EXPECT_EQ(Hex(std::string_view(reinterpret_cast<const char*>(field), 10)), c.Field);
    }
}

TEST(PLURecord, DecodingAppendsRowsFromHandCheckedBytes)
{
    auto ds = MakeCommodityDataSet({});
    TMemoryStream in(FromHex(FirstRecordHex) + SecondRecordBytes());
    ParsePLURecords(in, *ds, false);
    ASSERT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->RecNo(), 1);
    struct Expect {
        const char* Column;
        const char* First;
        const char* Second;
    } expects[] = {
        {"PLU", "234567", "42"},
        {"MARK", "0", "1"}, // MARK 2 reads back as 1
        {"SLPRC", "8.99", "10"},
        {"CSPRC", "0.01", "0"},
        {"LFMT", "17", "1"},
        {"LFMT2", "2", "0"},
        {"BCDFMT", "0", "2"},
        {"ADDR", "5", "0"},
        {"TARE", "25", "0"},
        {"PACK", "1", "1"},
        {"DPTID", "3", "1"},
        {"SDAY", "1", "0"},
        {"VDAY", "7", "0"},
        {"PDAY", "4", "0"},
        {"PTIM", "9", "0"},
        {"TRACE", "300", "0"},
        {"F1F2", "24", "69"},
        {"PLUNO", "1", "123456789"},
        {"BCDTYP", "1", "1"},
        {"IS_PRINT_SDAT", "True", "False"},
        {"IS_OPENPRC", "True", "False"},
        {"IS_PRINT_TRACE", "False", "False"},
    };
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.Column);
        ds->First();
        EXPECT_EQ(ds->FieldByName(e.Column).AsString(), e.First);
        ds->Next();
        EXPECT_EQ(ds->FieldByName(e.Column).AsString(), e.Second);
    }
    ds->Last();
    EXPECT_EQ(ds->FieldByName("PLUNAME").AsString(), std::string(98, 'A'));
    EXPECT_TRUE(ds->FieldByName("INGRE").AsString().empty());
}

TEST(PLURecord, MergeUpdatesTheRowOfTheSamePluAndKeepsItsItemNumber)
{
    auto ds = MakeCommodityDataSet(
        {CommodityRow{7, 1, 50001, "old", "1", 0}, CommodityRow{234567, 1, 50001, "keep", "1", 1}});
    ds->Last();
    ds->Edit();
    SetRow(*ds, {{"PLUNO", "777"}, {"INGRE", "salt"}});
    ds->Post();
    // The first record with its barcode bytes 1-6 zeroed: no item number on the scale.
    std::string record = FromHex(FirstRecordHex);
    for (int i = 49; i <= 56; ++i)
        record[static_cast<std::size_t>(i)] = 0;
    TMemoryStream in(record);
    ParsePLURecords(in, *ds, true);
    EXPECT_EQ(ds->RecordCount(), 2);
    ASSERT_TRUE(ds->Locate("PLU", TFieldValue::Integer(234567)));
    EXPECT_EQ(ds->FieldByName("PLUNO").AsString(), "777");
    EXPECT_EQ(ds->FieldByName("SLPRC").AsString(), "8.99");
    EXPECT_EQ(ds->FieldByName("PLUNAME").AsString(), "keep"); // no texts in the record: texts untouched
    EXPECT_EQ(ds->FieldByName("INGRE").AsString(), "salt");
    EXPECT_EQ(ds->FieldByName("MARK").AsInteger(), 0);
}

TEST(PLURecord, RoundTripKeepsPaddedItemNumbersAndTextLines)
{
    struct Case {
        const char* Source;
        const char* Pluno;
        const char* Bcdfmt;
        const char* Ingre;
        const char* IngreBack;
    } cases[] = {
        {"layout 2: 12 / 0034 comes back as 120034, not 1234", "120034", "2", "a;;b", "a\r\n\r\nb"},
        {"layout 2 below 10000", "123", "2", "", ""},
        {"layout 2: second part zero", "50000", "2", "line1\r\nline2", "line1\r\nline2"},
        {"layout 0", "54321", "0", "配料;盐", "配料\r\n盐"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Source);
        auto ds = MakeCommodityDataSet({CommodityRow{5, 1, 50001, "名称", "2.5", 1}});
        ds->Edit();
        SetRow(*ds, {{"PLUNO", c.Pluno}, {"BCDFMT", c.Bcdfmt}, {"INGRE", c.Ingre}, {"DSC", "x"}});
        ds->Post();
        TMemoryStream stream;
        BuildPLURecord(*ds, stream, 0, 0, 0); // font 0: the font byte is a zero byte
        auto back = MakeCommodityDataSet({});
        stream.SetPosition(0);
        ParsePLURecords(stream, *back, false);
        ASSERT_EQ(back->RecordCount(), 1);
        EXPECT_EQ(back->FieldByName("PLUNO").AsString(), c.Pluno);
        EXPECT_EQ(back->FieldByName("INGRE").AsString(), c.IngreBack);
        EXPECT_EQ(back->FieldByName("PLUNAME").AsString(), "名称");
        EXPECT_EQ(back->FieldByName("DSC").AsString(), "x");
    }
}

TEST(PLURecord, DamagedStreamsAreRefusedNamingTheRecord)
{
    std::string good = FromHex(FirstRecordHex);
    struct Case {
        const char* Source;
        std::string Bytes;
        const char* Message;
    } cases[] = {
        {"a length below the head would never advance", good + FromHex("0100000000000000"),
         "PLU 数据第 2 条记录（位置 64）长度 0 不正确，其后的数据无法读取。"},
        {"a length running past the end", good + FromHex("02000000C800") + std::string(58, '\0'),
         "PLU 数据第 2 条记录（位置 64）长度 200 不正确，其后的数据无法读取。"},
        {"a head cut short", good + FromHex("0300"),
         "PLU 数据第 2 条记录（位置 64）长度 2 不正确，其后的数据无法读取。"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.Source);
        auto ds = MakeCommodityDataSet({});
        TMemoryStream in(c.Bytes);
        try {
            ParsePLURecords(in, *ds, false);
            ADD_FAILURE() << "accepted";
        } catch (const EPLURecordError& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        EXPECT_EQ(ds->RecordCount(), 1); // the rows before stay
        EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
    }
}

TEST(PLURecord, KeyZeroIsSkipped)
{
    std::string zero = FromHex(FirstRecordHex);
    zero[0] = zero[1] = zero[2] = 0;
    auto ds = MakeCommodityDataSet({});
    TMemoryStream in(zero + FromHex(FirstRecordHex));
    ParsePLURecords(in, *ds, false);
    EXPECT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName("PLU").AsInteger(), 234567);
}
