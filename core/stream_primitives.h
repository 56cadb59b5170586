#pragma once
// The scale's field encodings over a byte stream: little-endian integers,
// prices in whole hundredths, short and block texts, flag masks and the
// scale's own form of a multi-line text. Texts here are GBK byte strings.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rtl/currency.h"
#include "platform/rtl/streams.h"

constexpr std::size_t TextBlockSize = 60;

void WriteU32(std::uint32_t value, TStream& stream);
void WriteU16(std::uint16_t value, TStream& stream);
void WriteU8(std::uint8_t value, TStream& stream);
// The value's whole hundredths (further decimals cut toward zero), low 32 bits.
void WritePrice(TStream& stream, Currency value);
void WriteShortText(std::string_view text, TStream& stream);
// Chunks of at most 60 bytes; with links a u32 0 stands between chunks.
void WriteTextBlocks(std::string_view text, TStream& stream, bool links);
void WriteFill(std::size_t count, TStream& stream, std::uint8_t fill);

std::uint32_t ReadU32(TStream& stream);
std::uint16_t ReadU16(TStream& stream);
std::uint8_t ReadU8(TStream& stream);
inline void ReadU32To(std::uint32_t& value, TStream& stream) { value = ReadU32(stream); }
inline void ReadU16To(std::uint16_t& value, TStream& stream) { value = ReadU16(stream); }
inline void ReadU8To(std::uint8_t& value, TStream& stream) { value = ReadU8(stream); }
Currency ReadPrice(TStream& stream);
void ReadShortText(TStream& stream, std::string& text);
// The length text bytes of 60-byte blocks; with links the u32 between two
// blocks is read past.
std::string ReadBlockBytes(std::size_t length, TStream& stream, bool links);
// The text bytes that linked blocks of areaLength bytes in all carry (a
// link cut off at the end carries none).
std::size_t LinkedBlockTextLength(std::size_t areaLength);
// One encoded text without its 0xFF marker: its font byte, then its lines
// with the font byte between them; each later font byte becomes CR LF.
std::string DecodeScaleText(std::string_view encoded);
// Reads length bytes of block text; when at least two bytes came, drops the
// marker, takes the font byte and turns every later font byte into CR LF.
void ReadTextBlocks(std::size_t length, TStream& stream, std::uint8_t& font, std::string& text, bool links);

inline void SetMaskBits(std::uint64_t& mask, bool condition, std::uint64_t bits)
{
    if (condition)
        mask |= bits;
}
inline bool TestMaskBits(std::uint64_t mask, std::uint64_t bits) { return (mask & bits) == bits; }

// 0xFF, then each line as its font byte and its bytes; ';' and the full-width
// semicolon (GBK A3BB) break lines. Returns the output's length.
std::size_t EncodeScaleText(std::string_view text, std::string& output, std::uint8_t font);
// Two upper-case hexadecimal digits per byte.
void BytesToHex(const std::uint8_t* bytes, std::size_t count, std::string& text);
