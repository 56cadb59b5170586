#include <gtest/gtest.h>

#include "core/tran_record.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/gbk_codec.h"
#include "tests/support/test_bytes.h"

namespace {

// The weighed sale of the record table, byte by byte: DUID 2, HUID 7, length
// 116, department 3, flags bit 8, PLU 1001, 1 December 2010, 09:30:05
// (93005 = 0x016B4D), cashier 5, price 12.80, amount 16.00, 1250 g, scale 12,
// item number bytes 21 43, name "猪肉" filled with 0xFF.
std::string WeighedSale()
{
    std::string r = Bytes({0x02, 0x00, 0x07, 0x00, 0x74, 0x00, 0x03, 0x00, 0x00, 0x01, 0x00, 0x00, 0xE9,
                           0x03, 0x00, 0x00, 0x01, 0x0C, 0xDA, 0x07, 0x4D, 0x6B, 0x01, 0x05, 0x00, 0x05,
                           0x00, 0x00, 0x40, 0x06, 0x00, 0x00, 0xE2, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00,
                           0x00, 0x0C, 0x00, 0x00, 0x00, 0x21, 0x43, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    r += std::string(68 - r.size(), '\0');
    const std::string name = Utf8ToGbk("猪肉");
    r += name + std::string(48 - name.size(), '\xFF');
    return r;
}

std::string WithByte(std::string r, std::size_t at, int value)
{
    r.replace(at, 1, 1, static_cast<char>(value));
    return r;
}

TEST(SalesRecord, WeighedSaleFromTheTable)
{
    const std::string bytes = WeighedSale();
    ASSERT_EQ(bytes.size(), 116u);
    TMemoryStream s(bytes + "tail");
    TTranRecord r;
    ReadTranRecord(s, r);
    EXPECT_EQ(s.Position(), 116);
    EXPECT_EQ(r.DUID, 2u);
    EXPECT_EQ(r.HUID, 7u);
    EXPECT_EQ(r.Key(), 7u * 65536 + 2);
    EXPECT_EQ(r.DPTID, 3);
    EXPECT_EQ(r.PLU, 1001u);
    EXPECT_EQ(r.CID, 5u);
    EXPECT_EQ(r.PID, 12u);
    EXPECT_EQ(r.Qty, 1250u); // 1.25 kg in thousandths
    EXPECT_EQ(r.PRC, 1280u);
    EXPECT_EQ(r.AMT, 1600u);
    EXPECT_EQ(r.PLUNO, "4321");
    EXPECT_EQ(r.PLUNAME, "猪肉");
    EXPECT_EQ(r.SIGN, 1);
    EXPECT_EQ(r.PMID, 1);
    EXPECT_EQ(r.Year, 2010);
    EXPECT_EQ(r.Month, 12);
    EXPECT_EQ(r.Day, 1);
    EXPECT_EQ(r.Hour, 9);
    EXPECT_EQ(r.Minute, 30); // seconds dropped
    double dt = 0;
    ASSERT_TRUE(TranRecordDateTime(r, dt));
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", dt), "2010-12-01 09:30:00");
}

TEST(SalesRecord, QuantityOfCountedSale)
{
    // Flag bit 8 clear, 3 pieces at offset 38: 3000 thousandths.
    std::string r = WithByte(WeighedSale(), 9, 0x00);
    r = WithByte(r, 38, 3);
    TMemoryStream s(r);
    TTranRecord t;
    ReadTranRecord(s, t);
    EXPECT_EQ(t.Qty, 3000u);
    // Other flag bits are not read.
    r = WithByte(WithByte(WeighedSale(), 8, 0xFF), 10, 0xFF);
    TMemoryStream w(r);
    ReadTranRecord(w, t);
    EXPECT_EQ(t.Qty, 1250u);
}

TEST(SalesRecord, ItemNumbers)
{
    struct Case {
        std::string bytes; // offset 44, least significant first
        const char* pluno;
        const char* why;
    } const cases[] = {
        {Bytes({0x21, 0x43, 0, 0, 0, 0, 0, 0}), "4321", "example of the record table"},
        {Bytes({0, 0, 0, 0, 0, 0, 0, 0}), "0", "all zero"},
        {Bytes({0x00, 0x00, 0x00, 0x00, 0x40, 0, 0, 0}), "4000000000", "10 digits above 2147483647, exact"},
        {Bytes({0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99}), "9999999999999999", "16 digits"},
        {Bytes({0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10}), "1000000000000001", "both ends"},
    };
    for (const auto& c : cases) {
        std::string r = WeighedSale();
        r.replace(44, 8, c.bytes);
        TMemoryStream s(r);
        TTranRecord t;
        ReadTranRecord(s, t);
        EXPECT_EQ(t.PLUNO, c.pluno) << c.why;
    }
}

TEST(SalesRecord, TimesAndDates)
{
    struct Case {
        int hhmmss;
        int day, month, year;
        const char* dat; // "" = no valid moment
    } const cases[] = {
        {93005, 1, 12, 2010, "2010-12-01 09:30"}, // the table's example
        {235959, 31, 12, 2024, "2024-12-31 23:59"},
        {0, 29, 2, 2024, "2024-02-29 00:00"},
        {240000, 1, 1, 2024, ""},               // hour 24
        {1260, 1, 1, 2024, "2024-01-01 00:12"}, // 001260: the seconds digits are dropped
        {6000, 1, 1, 2024, ""},                 // 00:60
        {100, 30, 2, 2023, ""},                 // 30 February
        {100, 1, 13, 2023, ""},                 // month 13
        {100, 0, 1, 2023, ""},                  // day 0
        {10000000, 1, 1, 2023, ""},             // more than six digits
    };
    for (const auto& c : cases) {
        std::string r = WeighedSale();
        r[16] = static_cast<char>(c.day);
        r[17] = static_cast<char>(c.month);
        r[18] = static_cast<char>(c.year & 0xFF);
        r[19] = static_cast<char>(c.year >> 8);
        r[20] = static_cast<char>(c.hhmmss & 0xFF);
        r[21] = static_cast<char>(c.hhmmss >> 8 & 0xFF);
        r[22] = static_cast<char>(c.hhmmss >> 16 & 0xFF);
        TMemoryStream s(r);
        TTranRecord t;
        ReadTranRecord(s, t);
        double dt = 0;
        const bool valid = TranRecordDateTime(t, dt);
        EXPECT_EQ(valid, *c.dat != 0) << c.hhmmss << " " << c.day << "." << c.month << "." << c.year;
        if (valid) {
            EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", dt), c.dat);
        }
    }
}

TEST(SalesRecord, NameFillAndBlanks)
{
    std::string r = WeighedSale();
    const std::string name = " " + Utf8ToGbk("鸡蛋") + " ";
    r.replace(68, 48, name + std::string(48 - name.size(), '\xFF'));
    TMemoryStream s(r);
    TTranRecord t;
    ReadTranRecord(s, t);
    EXPECT_EQ(t.PLUNAME, "鸡蛋");
}

TEST(SalesRecord, BadRecordsNameTheirKeyAndLetTheNextBeRead)
{
    // A short record (60 bytes), a record with a bad item number, then a good one.
    std::string shortRecord = Bytes({0x01, 0x00, 0x07, 0x00, 60, 0x00});
    shortRecord += std::string(54, '\0');
    std::string badItem = WithByte(WithByte(WeighedSale(), 0, 3), 44, 0x1A);
    const std::string good = WithByte(WeighedSale(), 0, 4);
    TMemoryStream s(shortRecord + badItem + good);
    TTranRecord t;
    try {
        ReadTranRecord(s, t);
        FAIL() << "short record read";
    } catch (const ETranRecordError& e) {
        EXPECT_EQ(e.Key, 7u * 65536 + 1);
        EXPECT_NE(e.Message().find("458753"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(s.Position(), 60);
    try {
        ReadTranRecord(s, t);
        FAIL() << "bad item number read";
    } catch (const ETranRecordError& e) {
        EXPECT_EQ(e.Key, 7u * 65536 + 3);
    }
    EXPECT_EQ(s.Position(), 176);
    ReadTranRecord(s, t);
    EXPECT_EQ(t.DUID, 4u);
    EXPECT_EQ(s.Position(), 292);

    // A length running past the end of the data, and a head cut off.
    struct Case {
        std::string bytes;
        std::uint32_t key;
    } const cut[] = {
        {WeighedSale().substr(0, 100), 7u * 65536 + 2},
        {Bytes({0x02, 0x00, 0x07}), 0},
        {Bytes({0x02, 0x00, 0x07, 0x00, 0x03, 0x00}), 7u * 65536 + 2}, // length below the head
    };
    for (const auto& c : cut) {
        TMemoryStream m(c.bytes);
        try {
            ReadTranRecord(m, t);
            ADD_FAILURE() << "cut record read";
        } catch (const ETranRecordError& e) {
            EXPECT_EQ(e.Key, c.key);
        }
        EXPECT_EQ(m.Position(), m.Size());
    }
}

} // namespace
