#pragma once
// Records of the scale's text files (shop names 0x3D, label texts 0x38) and
// of its preset-key file (0x41): building them from the configuration and
// applying records fetched from a scale back to it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/config_presets.h"
#include "core/config_texts.h"
#include "platform/rtl/streams.h"

// One text slot as a worker keeps it: a copy taken when the worker is made.
struct TTextRecordItem {
    int Index = 0;             // 0..31; the record number is Index + 1
    std::uint8_t CharSize = 3; // the scale font of every line
    std::vector<std::string> Lines;
};
TTextRecordItem TextRecordItemOf(const TTextItem& Item);
// The 32 slots of a set, in order.
std::vector<TTextRecordItem> TextRecordItemsOf(const TTextConfigBasic& Config);

// Writes the item's record into Stream from its start and cuts the stream
// there: u32 number, u16 total length, the lines in the scale's text form.
// False, with nothing written, when the lines are blank.
bool BuildTextRecord(const TTextRecordItem& Item, TStream& Stream);
bool BuildTextRecord(const TTextItem& Item, TStream& Stream);

// Applies the text records from the stream's position to its end; records
// numbered outside the set are skipped.
void ReadTextRecords(TTextConfigBasic& Config, TStream& Stream);

// A preset-key page record is always this long and holds at most this many keys.
constexpr std::size_t PresetKeyRecordSize = 518;
constexpr std::size_t PresetKeyMaxKeys = (PresetKeyRecordSize - 10) / 4;
// Pages 2, 3 and 4 are Layer1, Layer2 and Layer3.
constexpr std::uint32_t PresetKeyFirstPage = 2;

// The key values of a page as they go to the scale (the commodity number
// modulo 1000000).
std::vector<std::uint32_t> PresetKeyValues(const TKeyItems& Keys);
// The 518-byte record of one page; raises when the page has more keys than
// a record holds.
std::string BuildPresetKeyRecord(std::uint32_t Page, const std::vector<std::uint32_t>& Keys);

// Applies the page records in the stream to the three pages of one scale's
// keys; the pages keep their number of keys (the caller sets it first).
void ReadPresetKeyRecords(TStream& Stream, TScalePresetItem& Preset);
