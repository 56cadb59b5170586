#include "platform/rtl/gbk_codec.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iconv.h>
#include <vector>

#include "platform/rtl/exception.h"

namespace {

// iconv descriptors carry conversion state: one pair per thread.
class Converter {
public:
    Converter(const char* to, const char* from) : FHandle(iconv_open(to, from))
    {
        if (FHandle == reinterpret_cast<iconv_t>(-1))
            throw Exception(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(FHandle); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as possible; on an invalid sequence calls onInvalid,
    // which appends a replacement and returns how many input bytes to skip.
    template <typename OnInvalid>
    std::string Convert(std::string_view in, OnInvalid onInvalid)
    {
        iconv(FHandle, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        out.reserve(in.size() * 2);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char buf[1024];
        while (srcLeft > 0) {
            char* dst = buf;
            std::size_t dstLeft = sizeof buf;
            std::size_t r = iconv(FHandle, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf, static_cast<std::size_t>(dst - buf));
            if (r == static_cast<std::size_t>(-1)) {
                if (errno == E2BIG)
                    continue;
                std::size_t skip = onInvalid(out, std::string_view(src, srcLeft));
                src += skip;
                srcLeft -= skip;
                iconv(FHandle, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }

private:
    iconv_t FHandle;
};

std::size_t Utf8SequenceLength(std::string_view s)
{
    unsigned char b = static_cast<unsigned char>(s[0]);
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    return n > s.size() ? s.size() : n;
}

// Both encodings hold the ASCII range as it stands: most texts of a
// transfer need no conversion at all.
bool IsAscii(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

std::string Utf8ToGbk(std::string_view utf8)
{
    if (IsAscii(utf8))
        return std::string(utf8);
    thread_local Converter conv("CP936", "UTF-8");
    return conv.Convert(utf8, [](std::string& out, std::string_view rest) {
        out += '?';
        return Utf8SequenceLength(rest);
    });
}

std::string GbkToUtf8(std::string_view gbk)
{
    if (IsAscii(gbk))
        return std::string(gbk);
    thread_local Converter conv("UTF-8", "CP936");
    return conv.Convert(gbk, [](std::string& out, std::string_view rest) {
        out += "\xEF\xBF\xBD";
        return IsGbkLeadByte(static_cast<unsigned char>(rest[0])) && rest.size() >= 2 ? std::size_t{2} : std::size_t{1};
    });
}

std::size_t GbkCutLength(std::string_view gbk, std::size_t maxBytes)
{
    std::size_t i = 0;
    while (i < gbk.size()) {
        std::size_t n = IsGbkLeadByte(static_cast<unsigned char>(gbk[i])) && i + 1 < gbk.size() ? 2 : 1;
        if (i + n > maxBytes)
            break;
        i += n;
    }
    return i;
}

std::string GbkTruncate(std::string_view gbk, std::size_t maxBytes)
{
    return std::string(gbk.substr(0, GbkCutLength(gbk, maxBytes)));
}

std::size_t GbkLength(std::string_view utf8) { return Utf8ToGbk(utf8).size(); }

namespace {

// The GBK code of every character of the basic plane, as Utf8ToGbk encodes
// it: one byte below 0x100, else lead byte and trail byte; '?' for the
// characters GBK cannot hold. Made once, on the first comparison.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Fills the codes of the characters first..last - 1 from one conversion of
// them all; false when the output does not hold one GBK character for each.
bool FillCodes(std::vector<std::uint16_t>& table, char32_t first, char32_t last)
{
    std::string utf8;
    for (char32_t cp = first; cp < last; ++cp)
        AppendUtf8(utf8, cp);
    const std::string gbk = Utf8ToGbk(utf8);
    std::size_t at = 0;
    for (char32_t cp = first; cp < last; ++cp) {
        if (at >= gbk.size())
            return false;
        const auto lead = static_cast<unsigned char>(gbk[at]);
        if (IsGbkLeadByte(lead) && at + 1 < gbk.size()) {
            table[cp] = static_cast<std::uint16_t>(lead << 8 | static_cast<unsigned char>(gbk[at + 1]));
            at += 2;
        } else {
            table[cp] = lead;
            at += 1;
        }
    }
    return at == gbk.size();
}

// The GBK code of every character of the basic plane, as Utf8ToGbk encodes
// it: one byte below 0x100, else lead byte and trail byte; '?' for the
// characters GBK cannot hold. Made once, on the first comparison, a block of
// characters at a time (one at a time where a block does not line up).
const std::vector<std::uint16_t>& GbkCodes()
{
    static const std::vector<std::uint16_t> codes = [] {
        std::vector<std::uint16_t> table(0x10000, '?');
        table[0] = 0;
        for (char32_t block = 0; block < 0x10000; block += 0x100) {
            if (block >= 0xD800 && block < 0xE000)
                continue; // surrogates are no characters
            const char32_t first = block == 0 ? 1 : block;
            if (FillCodes(table, first, block + 0x100))
                continue;
            for (char32_t cp = first; cp < block + 0x100; ++cp)
                if (!FillCodes(table, cp, cp + 1))
                    table[cp] = '?';
        }
        return table;
    }();
    return codes;
}

// The GBK bytes of a UTF-8 text, one at a time, with single-byte ASCII
// letters upper-cased; a sequence that is no character gives '?' and is
// skipped as Utf8ToGbk skips it.
class GbkByteWalk {
public:
    GbkByteWalk(std::string_view utf8, std::size_t from, const std::vector<std::uint16_t>& codes)
        : FText(utf8), FPos(from), FCodes(codes)
    {
    }

    bool Next(unsigned char& out)
    {
        if (FAt == FCount) {
            if (FPos >= FText.size())
                return false;
            std::uint16_t code = NextCode();
            if (code >= 0x100) {
                FBytes[0] = static_cast<unsigned char>(code >> 8);
                FBytes[1] = static_cast<unsigned char>(code & 0xFF);
                FCount = 2;
            } else {
                FBytes[0] = static_cast<unsigned char>(code >= 'a' && code <= 'z' ? code - 32 : code);
                FCount = 1;
            }
            FAt = 0;
        }
        out = FBytes[FAt++];
        return true;
    }

private:
    std::uint16_t NextCode()
    {
        const std::size_t length = Utf8SequenceLength(FText.substr(FPos));
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(FText[FPos + i]); };
        const unsigned char lead = byte(0);
        char32_t cp = 0;
        bool valid = true;
        if (length == 1) {
            cp = lead;
            valid = lead < 0x80;
        } else {
            static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
            const std::size_t expected = (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
            cp = lead & (0x7F >> expected);
            valid = length == expected;
            for (std::size_t i = 1; i < length && valid; ++i) {
                valid = (byte(i) & 0xC0) == 0x80;
                cp = (cp << 6) | (byte(i) & 0x3F);
            }
            valid = valid && cp >= Smallest[expected] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        FPos += length;
        if (!valid || cp >= 0x10000)
            return '?';
        return FCodes[cp];
    }

    std::string_view FText;
    std::size_t FPos;
    const std::vector<std::uint16_t>& FCodes;
    unsigned char FBytes[2] = {0, 0};
    int FCount = 0;
    int FAt = 0;
};

bool IsContinuation(std::string_view s, std::size_t i)
{
    return i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80;
}

} // namespace

int CompareGbkFolded(std::string_view utf8a, std::string_view utf8b)
{
    // Equal leading bytes are equal characters: the walk starts at the
    // character where the texts first differ.
    std::size_t same = 0;
    const std::size_t shorter = std::min(utf8a.size(), utf8b.size());
    while (same < shorter && utf8a[same] == utf8b[same])
        ++same;
    while (same > 0 && (IsContinuation(utf8a, same) || IsContinuation(utf8b, same)))
        --same;
    const auto& codes = GbkCodes();
    GbkByteWalk a(utf8a, same, codes), b(utf8b, same, codes);
    for (;;) {
        unsigned char x = 0, y = 0;
        const bool moreA = a.Next(x), moreB = b.Next(y);
        if (!moreA || !moreB)
            return moreA == moreB ? 0 : (moreA ? 1 : -1);
        if (x != y)
            return x < y ? -1 : 1;
    }
}
