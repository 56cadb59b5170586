// Reading the text area of PLU records built byte by byte: the markers part
// the texts, the length words only say which texts are there, and the link
// words go by position.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/plu_record.h"
#include "tests/support/commodity_fixture.h"

namespace {

std::string U16(std::uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

// A record of PLU 9 with everything zero but the given text length words,
// followed by the text area exactly as given (its first link word included).
std::string Record(std::uint16_t nameLen, std::uint16_t ingreLen, std::uint16_t dscLen, const std::string& area)
{
    std::string r = std::string("\x09\0\0\0", 4) + U16(static_cast<std::uint16_t>(64 + area.size()));
    r += std::string(36, '\0'); // mask, prices, formats, words up to TRACE
    r += U16(nameLen) + U16(ingreLen) + U16(dscLen);
    r += std::string(10, '\0'); // barcode field
    r += std::string(6, '\xFF');
    return r + area;
}

const std::string Link(4, '\0');

struct TextCase {
    const char* Source;
    std::string Bytes;
    const char* Name;
    const char* Ingre;
    const char* Dsc;
};

} // namespace

TEST(PLURecordTexts, MarkersPartTheTexts)
{
    const std::string n60(60, 'N');
    const TextCase cases[] = {
        {"length words below the text sizes (3 for FF 03 A B, 9 for FF 04 C): texts still whole",
         Record(3, 0, 9,
                Link + "\xFF\x03"
                       "AB"
                       "\xFF\x04"
                       "C"),
         "AB", "", "C"},
        {"length words above the text sizes: the next text is not swallowed",
         Record(40, 40, 0,
                Link + "\xFF\x03"
                       "AB"
                       "\xFF\x03"
                       "IJ"),
         "AB", "IJ", ""},
        {"no name: ingredients and special text take the first and second marker",
         Record(0, 4, 3,
                Link + "\xFF\x03"
                       "IJ"
                       "\xFF\x03"
                       "D"),
         "", "IJ", "D"},
        {"font 0 with four empty lines: the run of zero bytes is text, not a link (FF 00 a 00 00 00 00 b)",
         Record(10, 0, 0,
                Link + std::string("\xFF\x00"
                                   "a\x00\x00\x00\x00"
                                   "b",
                                   8)),
         "a\r\n\r\n\r\n\r\nb", "", ""},
        {"name of FF 03 + 60 bytes runs into the second block; ingredients FF 03 I J follow in it",
         Record(64, 6, 0,
                Link + "\xFF\x03" + n60.substr(0, 58) + Link +
                    "NN"
                    "\xFF\x03"
                    "IJ"),
         n60.c_str(), "IJ", ""},
        {"a length word of 2 or less means no text: the marker present goes to the next text",
         Record(2, 4, 0,
                Link + "\xFF\x03"
                       "IJ"),
         "", "IJ", ""},
        {"more length words than texts: the missing ones are left alone",
         Record(4, 4, 4,
                Link + "\xFF\x03"
                       "AB"),
         "AB", "", ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.Source);
        auto ds = MakeCommodityDataSet({});
        TMemoryStream in(c.Bytes);
        ParsePLURecords(in, *ds, false);
        ASSERT_EQ(ds->RecordCount(), 1);
        EXPECT_EQ(ds->FieldByName("PLUNAME").AsString(), c.Name);
        EXPECT_EQ(ds->FieldByName("INGRE").AsString(), c.Ingre);
        EXPECT_EQ(ds->FieldByName("DSC").AsString(), c.Dsc);
        EXPECT_EQ(in.Position(), in.Size());
    }
}

TEST(PLURecordTexts, MergeReplacesOnlyTheTextsTheRecordHolds)
{
    auto ds = MakeCommodityDataSet({CommodityRow{9, 1, 50001, "old name", "1", 0}});
    ds->Edit();
    ds->FieldByName("INGRE").SetAsString("old ingredients");
    ds->FieldByName("DSC").SetAsString("old text");
    ds->Post();
    // Only a special text FF 04 "new" (5 bytes, length word 7).
    TMemoryStream in(Record(0, 0, 7,
                            Link + "\xFF\x04"
                                   "new"));
    ParsePLURecords(in, *ds, true);
    ASSERT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName("PLUNAME").AsString(), "old name");
    EXPECT_EQ(ds->FieldByName("INGRE").AsString(), "old ingredients");
    EXPECT_EQ(ds->FieldByName("DSC").AsString(), "new");
}
