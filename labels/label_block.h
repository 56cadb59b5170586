#pragma once
// The label format as data: 49 element records in a fixed order, and its
// byte block (518 bytes for the scale; with the element texts for files).
#include <array>
#include <cstdint>
#include <string>

#include "platform/rtl/streams.h"

enum class TLabelElementClass {
    Element1,  // numbers, dates and times with a font (record kind 1)
    Element2X, // text fields (kind 2)
    Element2,  // the free texts Text1 to Text16 (kind 2)
    ShopName,  // the shop name (kind 2)
    Element3,  // the barcode field (kind 3)
    Element4,  // the label parameters
    Element5,  // placeholders, eight bytes 0xFF
};

constexpr int LabelElementCount = 49;
constexpr int LabelFillerSize = 120;
constexpr int LabelBlockSize = 518; // without texts
constexpr std::uint8_t MinLabelNo = 17;
constexpr std::uint8_t MaxLabelNo = 115;
constexpr std::uint8_t MaxLabelXMM = 56;

struct TLabelElementInfo {
    const char* Name;
    TLabelElementClass Class;
    const char* Sample; // nullptr: the element shows its display name
};

// In block order.
extern const std::array<TLabelElementInfo, LabelElementCount> LabelElementTable;

constexpr bool IsTextClass(TLabelElementClass c)
{
    return c == TLabelElementClass::Element2X || c == TLabelElementClass::Element2 || c == TLabelElementClass::ShopName;
}

// The fields of one element as its record carries them.
struct TLabelElementFields {
    std::uint8_t Reserved0 = 0;
    std::uint8_t XWidth = 0;
    std::uint8_t YHeight = 0;
    std::uint8_t FontData = 3;
    std::uint8_t YCoord = 0;
    std::uint8_t PrintStatus = 0;
    std::uint8_t Reserved1 = 255;
    std::uint8_t XCoord = 0;
    std::uint8_t Reserved2 = 255;
    // The label parameters only.
    std::uint8_t LabelFmt = 17;
    std::uint8_t Reserved3 = 255;
    std::uint8_t Reserved4 = 255;
    // Text elements only: the text (UTF-8), carried by blocks with texts.
    std::string Text;

    bool operator==(const TLabelElementFields&) const = default;
};

// Text elements keep fonts 0 to 7; anything else becomes 3.
constexpr std::uint8_t TextFontData(std::uint8_t value) { return value >= 8 ? 3 : value; }

void WriteLabelRecord(TStream& stream, TLabelElementClass cls, const TLabelElementFields& f, bool withText);
// Reads one record as the scale stores it: the kind byte is not checked,
// zero or 255 sizes of numbers and barcodes become their defaults.
void ReadLabelRecord(TStream& stream, TLabelElementClass cls, TLabelElementFields& f, bool withText);

// A block failing its own lengths; nothing has been changed when it is raised.
class ELabelBlockError : public EReadError {
public:
    using EReadError::EReadError;
};

struct TLabelBlock {
    std::uint32_t LabelNo = 17;
    std::array<TLabelElementFields, LabelElementCount> Elements;

    TLabelBlock(); // a new label: 56 x 42 mm, format 17, nothing printed

    // The block at the stream's position. Raises ELabelBlockError before
    // writing anything when texts make it longer than its 16-bit length.
    void SaveToStream(TStream& stream, bool withText) const;
    // Reads into *this only when the whole block reads within its length and
    // the stream; the stream then stands at the block's start + length.
    void LoadFromStream(TStream& stream, bool withText);
    std::string Bytes(bool withText) const;

    bool operator==(const TLabelBlock&) const = default;
};

// Label files: the block with texts, replaced whole on save.
void SaveLabelFile(const std::string& fileName, const TLabelBlock& block, bool withText);
TLabelBlock LoadLabelFile(const std::string& fileName, bool withText);
