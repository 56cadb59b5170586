#pragma once
// The PLU record: the unit of commodity transfer to and from the scales
// and of PLU data files. A 64-byte head, then (when there is text) the
// name, ingredients and special text in the scale's text form, written in
// linked 60-byte blocks.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/dataset.h"
#include "platform/rtl/streams.h"

constexpr std::size_t PLURecordHeadSize = 64;
// The key a commodity is sent under (the scale keeps six digits).
constexpr std::int64_t PLUKeyModulus = 1000000;

// Flag-mask bits of the head.
constexpr std::uint64_t PLUFlagWeighed = 1ull << 0;
constexpr std::uint64_t PLUFlagPrintSellDate = 1ull << 10;
constexpr std::uint64_t PLUFlagPrintSellTime = 1ull << 11;
constexpr std::uint64_t PLUFlagPrintValidDate = 1ull << 12;
constexpr std::uint64_t PLUFlagPrintPackDate = 1ull << 13;
constexpr std::uint64_t PLUFlagPrintPackTime = 1ull << 14;
constexpr std::uint64_t PLUFlagPrintTrace = 1ull << 15;
constexpr std::uint64_t PLUFlagOpenPrice = 1ull << 20;

struct TPLUText {
    std::uint16_t Length = 0; // bytes used of Text
    std::uint8_t Font = 0;
    char Text[128] = {}; // GBK
};

// The fixed in-memory record of the Toledo-file conversion.
struct TPLUFixedRecord {
    std::uint32_t PLU = 0;
    std::uint8_t PLUNOLength = 0;
    char PLUNO[10] = {};
    std::uint8_t MARK = 0;
    char F1F2[2] = {};
    std::uint8_t BCDLength = 0;
    char BCD[13] = {};
    std::uint32_t SLPRC = 0; // whole hundredths
    std::uint32_t CSPRC = 0;
    std::uint8_t LFMT = 0, LFMT2 = 0, BCDFMT = 0, BCDTYP = 0, ADDR = 0;
    std::uint16_t TARE = 0, PACK = 0, DPTID = 0, SDAY = 0, STIM = 0, VDAY = 0, PDAY = 0, PTIM = 0, TRACE = 0;
    TPLUText Name, Ingredients, SpecialText;
    bool PrintSellDate = false, PrintSellTime = false, PrintValidDate = false, PrintPackDate = false,
         PrintPackTime = false, PrintTrace = false, OpenPrice = false;
};

// The 10-byte barcode field from the commodity's columns (texts UTF-8 /
// ASCII digits as the dataset holds them).
void BuildBarcodeField(int MARK, int BCDTYP, int BCDFMT, const std::string& F1F2, const std::string& PLUNO,
                       const std::string& BCD, std::uint8_t (&field)[10]);

// Writes records from the current row of a commodity dataset (the columns of
// BAS_PLU_MAIN), whose columns it looks up once. Fonts are the TFontSize
// codes for name, ingredients and special text.
class TPLURecordBuilder {
public:
    TPLURecordBuilder(const TDataSet& dataSet, std::uint8_t nameFont, std::uint8_t ingreFont, std::uint8_t dscFont);
    // The record at the stream's position; returns its length.
    std::size_t Build(TStream& stream) const;

private:
    const TDataSet& FDataSet;
    std::vector<TField*> FFields;
    std::vector<int> FColumns; // each field's column in the stored row; -1: read through the field
    std::array<std::uint8_t, 3> FFonts;
};

// One record from the current row (a builder for a single use).
std::size_t BuildPLURecord(const TDataSet& row, TStream& stream, std::uint8_t nameFont, std::uint8_t ingreFont,
                           std::uint8_t dscFont);
std::size_t BuildPLURecordFromStruct(const TPLUFixedRecord& record, TStream& stream);

// A record that cannot be read: shorter than its head, or running past the
// end of the stream. The message names the record's number and offset.
class EPLURecordError : public Exception {
public:
    using Exception::Exception;
};

// Holds back a dataset's control updates for a scope (the codec and the
// send loops walk whole datasets).
class TControlsDisabled {
public:
    explicit TControlsDisabled(TDataSet& dataSet) : FDataSet(dataSet) { FDataSet.DisableControls(); }
    ~TControlsDisabled() { FDataSet.EnableControls(); }
    TControlsDisabled(const TControlsDisabled&) = delete;
    TControlsDisabled& operator=(const TControlsDisabled&) = delete;

private:
    TDataSet& FDataSet;
};

// Puts a dataset back on its current row at the end of a scope, so that a
// walk over its rows leaves the user where he was (a row gone meanwhile:
// wherever the walk ended).
class TCurrentRowKept {
public:
    explicit TCurrentRowKept(TDataSet& dataSet) : FDataSet(dataSet), FBookmark(dataSet.GetBookmarkStr()) {}
    ~TCurrentRowKept()
    {
        if (!FBookmark.empty() && FDataSet.Active() && FDataSet.BookmarkValid(FBookmark))
            FDataSet.SetBookmarkStr(FBookmark);
    }
    TCurrentRowKept(const TCurrentRowKept&) = delete;
    TCurrentRowKept& operator=(const TCurrentRowKept&) = delete;

private:
    TDataSet& FDataSet;
    std::string FBookmark;
};

// Reads records from the stream's position to its end into the dataset:
// appends a row per record or, with merge, updates the row of the same PLU.
// A text longer than its column is cut at the column's length (counted in
// GBK bytes, never inside a character). A record holding a value its row
// cannot take is left out, the records after it still read; the result
// names each left-out record by its PLU and the reason. A record whose
// length cannot be walked raises EPLURecordError.
std::vector<std::string> ParsePLURecords(TStream& stream, TDataSet& dataSet, bool merge);
