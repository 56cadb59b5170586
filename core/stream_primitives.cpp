#include "core/stream_primitives.h"

#include <algorithm>
#include <cstdio>

#include "core/byte_view.h"

namespace {
template <typename T>
void WriteLE(T value, TStream& stream)
{
    std::uint8_t bytes[sizeof(T)];
    PutLE(bytes, sizeof(T), value);
    stream.WriteBuffer(bytes, sizeof(T));
}

template <typename T>
T ReadLE(TStream& stream)
{
    std::uint8_t bytes[sizeof(T)];
    stream.ReadBuffer(bytes, sizeof(T));
    return static_cast<T>(GetLE(bytes, sizeof(T)));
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

Currency ReadPrice(TStream& stream) { return Currency::FromHundredths(static_cast<std::int32_t>(ReadU32(stream))); }

void ReadShortText(TStream& stream, std::string& text)
{
    std::uint16_t n = ReadU16(stream);
    text = stream.ReadBytes(n);
}

std::string ReadBlockBytes(std::size_t length, TStream& stream, bool links)
{
    std::string raw;
    raw.reserve(length);
    std::size_t remaining = length;
    while (remaining > 0) {
        std::size_t chunk = remaining < TextBlockSize ? remaining : TextBlockSize;
        raw += stream.ReadBytes(static_cast<std::int64_t>(chunk));
        remaining -= chunk;
        if (links && remaining > 0)
            ReadU32(stream);
    }
    return raw;
}

std::size_t LinkedBlockTextLength(std::size_t areaLength)
{
    std::size_t text = 0;
    while (areaLength > 0) {
        const std::size_t chunk = areaLength < TextBlockSize ? areaLength : TextBlockSize;
        text += chunk;
        areaLength -= chunk;
        areaLength -= areaLength < 4 ? areaLength : 4;
    }
    return text;
}

std::string DecodeScaleText(std::string_view encoded)
{
    if (encoded.empty())
        return std::string();
    const char font = encoded[0];
    std::string out;
    out.reserve(encoded.size());
    for (char c : encoded.substr(1)) {
        if (c == font)
            out += "\r\n";
        else
            out += c;
    }
    return out;
}

void ReadTextBlocks(std::size_t length, TStream& stream, std::uint8_t& font, std::string& text, bool links)
{
    const std::string raw = ReadBlockBytes(length, stream, links);
    if (raw.size() < 2) {
        text = raw;
        return;
    }
    font = static_cast<std::uint8_t>(raw[1]);
    text = DecodeScaleText(std::string_view(raw).substr(1));
}

std::size_t EncodeScaleText(std::string_view text, std::string& output, std::uint8_t font)
{
    output.clear();
    if (text.empty())
        return 0;
    // Most names are one line of ASCII: the marker, the font and the text.
    if (std::all_of(text.begin(), text.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x80 && c != ';' && c != '\r' && c != '\n';
        })) {
        output.reserve(text.size() + 2);
        output += '\xFF';
        output += static_cast<char>(font);
        output.append(text);
        return output.size();
    }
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
