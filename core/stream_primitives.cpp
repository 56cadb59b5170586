#include "core/stream_primitives.h"

#include <cstdio>

namespace {
template <typename T>
void WriteLE(T value, TStream& stream)
{
    std::uint8_t bytes[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i));
    stream.WriteBuffer(bytes, sizeof(T));
}

template <typename T>
T ReadLE(TStream& stream)
{
    std::uint8_t bytes[sizeof(T)];
    stream.ReadBuffer(bytes, sizeof(T));
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        v |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    return static_cast<T>(v);
}

constexpr std::string_view FullWidthSemicolon = "\xA3\xBB";
} // namespace

void WriteU32(std::uint32_t value, TStream& stream) { WriteLE(value, stream); }
void WriteU16(std::uint16_t value, TStream& stream) { WriteLE(value, stream); }
void WriteU8(std::uint8_t value, TStream& stream) { WriteLE(value, stream); }

void WritePrice(TStream& stream, Currency value)
{
    WriteU32(static_cast<std::uint32_t>(value.TruncHundredths()), stream);
}

void WriteShortText(std::string_view text, TStream& stream)
{
    WriteU16(static_cast<std::uint16_t>(text.size()), stream);
    stream.WriteBytes(text);
}

void WriteTextBlocks(std::string_view text, TStream& stream, bool links)
{
    for (std::size_t pos = 0; pos < text.size(); pos += TextBlockSize) {
        stream.WriteBytes(text.substr(pos, TextBlockSize));
        if (links && pos + TextBlockSize < text.size())
            WriteU32(0, stream);
    }
}

void WriteFill(std::size_t count, TStream& stream, std::uint8_t fill)
{
    std::string bytes(count, static_cast<char>(fill));
    stream.WriteBytes(bytes);
}

std::uint32_t ReadU32(TStream& stream) { return ReadLE<std::uint32_t>(stream); }
std::uint16_t ReadU16(TStream& stream) { return ReadLE<std::uint16_t>(stream); }
std::uint8_t ReadU8(TStream& stream) { return ReadLE<std::uint8_t>(stream); }

Currency ReadPrice(TStream& stream)
{
    return Currency::FromHundredths(static_cast<std::int32_t>(ReadU32(stream)));
}

void ReadShortText(TStream& stream, std::string& text)
{
    std::uint16_t n = ReadU16(stream);
    text = stream.ReadBytes(n);
}

void ReadTextBlocks(std::size_t length, TStream& stream, std::uint8_t& font, std::string& text, bool links)
{
    std::string raw;
    std::size_t remaining = length;
    while (remaining > 0) {
        std::size_t chunk = remaining < TextBlockSize ? remaining : TextBlockSize;
        raw += stream.ReadBytes(static_cast<std::int64_t>(chunk));
        remaining -= chunk;
        if (links && remaining > 0)
            ReadU32(stream);
    }
    if (raw.size() < 2) {
        text = raw;
        return;
    }
    font = static_cast<std::uint8_t>(raw[1]);
    text.clear();
    for (std::size_t i = 2; i < raw.size(); ++i) {
        if (static_cast<std::uint8_t>(raw[i]) == font)
            text += "\r\n";
        else
            text += raw[i];
    }
}

std::size_t EncodeScaleText(std::string_view text, std::string& output, std::uint8_t font)
{
    output.clear();
    if (text.empty())
        return 0;
    std::string normal;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        if (text.substr(i, 2) == FullWidthSemicolon) {
            normal += "\r\n";
            i += 2;
        } else if (b == ';') {
            normal += "\r\n";
            ++i;
        } else if (b >= 0x81 && b <= 0xFE && i + 1 < text.size()) {
            normal += text.substr(i, 2); // a trail byte may be ';'-like: keep pairs whole
            i += 2;
        } else {
            normal += static_cast<char>(b);
            ++i;
        }
    }
    output += '\xFF';
    std::size_t i = 0;
    while (i < normal.size()) {
        std::size_t e = normal.find_first_of("\r\n", i);
        std::size_t lineEnd = e == std::string::npos ? normal.size() : e;
        output += static_cast<char>(font);
        output.append(normal, i, lineEnd - i);
        if (e == std::string::npos)
            break;
        i = e + 1;
        if (normal[e] == '\r' && i < normal.size() && normal[i] == '\n')
            ++i;
        if (i >= normal.size())
            break; // a break at the very end opens no further line
    }
    return output.size();
}

void BytesToHex(const std::uint8_t* bytes, std::size_t count, std::string& text)
{
    text.clear();
    char buf[3];
    for (std::size_t i = 0; i < count; ++i) {
        std::snprintf(buf, sizeof buf, "%02X", bytes[i]);
        text += buf;
    }
}
