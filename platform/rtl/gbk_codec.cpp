#include "platform/rtl/gbk_codec.h"

#include <cerrno>
#include <iconv.h>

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
