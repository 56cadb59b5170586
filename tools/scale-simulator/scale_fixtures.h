#pragma once
// Builders of raw scale records for tests and demonstrations. They frame
// field bytes the caller gives (the record codecs live in core); all integers
// little-endian.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// u32 key, u16 total length (6 + body), body.
std::string MakeRecord(std::uint32_t key, std::string_view body);
// Version record: key 1 of file FD, the 24-bit version number at bytes 6-8,
// zero-filled to totalLength (10 unless given; below 9 the number is cut).
std::string MakeVersionRecord(std::uint32_t version, std::uint16_t totalLength = 10);
// Text or shop-name record: record number, then the encoded scale text.
std::string MakeTextRecord(std::uint32_t number, std::string_view encodedText);
// Preset-key page (2, 3 or 4): 518 bytes, page, 518, u32 0, the key values,
// 0xFF up to the end.
std::string MakePresetKeyRecord(std::uint32_t page, const std::vector<std::uint32_t>& keys);
// Font piece: piece number, n + 6, the n font bytes.
std::string MakeFontPieceRecord(std::uint32_t piece, std::string_view bytes);

// The raw fields of a sales record (file 51), placed at their offsets.
struct SalesRecordFields {
    std::uint16_t duid = 0; // key low half
    std::uint16_t huid = 0; // key high half
    std::uint16_t dptid = 0;
    std::uint32_t flags = 0; // bit 8: weighed
    std::uint32_t plu = 0;   // 3 bytes
    std::uint8_t day = 1, month = 1;
    std::uint16_t year = 2024;
    std::uint32_t hhmmss = 0; // 3 bytes
    std::uint8_t cid = 0;
    std::uint32_t price = 0;  // 3 bytes, hundredths
    std::uint32_t amount = 0; // 3 bytes, hundredths
    std::uint32_t grams = 0;  // 3 bytes
    std::uint16_t pieces = 0;
    std::uint32_t pid = 0;               // 3 bytes
    std::array<std::uint8_t, 8> pluNo{}; // packed decimal, low byte first
    std::string name;                    // GBK bytes, at most 48, filled with 0xFF
    std::uint16_t totalLength = 116;
};
std::string MakeSalesRecord(const SalesRecordFields& fields);
