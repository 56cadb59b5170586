#pragma once
// Little-endian unsigned fields at offsets of a byte buffer: how every record
// of the scale (PLU, sales, texts, preset keys, label blocks, replies) and
// every container head stores its integers.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/rtl/streams.h"

// The width bytes (1 to 8) at bytes, lowest first.
constexpr std::uint64_t GetLE(const std::uint8_t* bytes, std::size_t width)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    return value;
}

// The low width bytes of value, lowest first.
constexpr void PutLE(std::uint8_t* bytes, std::size_t width, std::uint64_t value)
{
    for (std::size_t i = 0; i < width; ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A record's bytes read by offset; a field reaching past the end raises
// EReadError instead of reading what lies beyond.
class TByteView {
public:
    TByteView(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}
    explicit TByteView(std::string_view bytes)
        : FData(reinterpret_cast<const std::uint8_t*>(bytes.data())), FSize(bytes.size())
    {
    }

    std::size_t Size() const { return FSize; }
    const std::uint8_t* Data() const { return FData; }

    std::uint64_t LE(std::size_t at, std::size_t width) const
    {
        if (at > FSize || width > FSize - at)
            throw EReadError("Stream read error");
        return GetLE(FData + at, width);
    }
    std::uint8_t U8(std::size_t at) const { return static_cast<std::uint8_t>(LE(at, 1)); }
    std::uint16_t U16(std::size_t at) const { return static_cast<std::uint16_t>(LE(at, 2)); }
    std::uint32_t U24(std::size_t at) const { return static_cast<std::uint32_t>(LE(at, 3)); }
    std::uint32_t U32(std::size_t at) const { return static_cast<std::uint32_t>(LE(at, 4)); }

private:
    const std::uint8_t* FData;
    std::size_t FSize;
};
