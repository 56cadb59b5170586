#pragma once
// The one place where program text (UTF-8) meets the GBK bytes of the scales,
// their record files and the program's own files (code page 936).
#include <cstddef>
#include <string>
#include <string_view>

// Characters GBK cannot hold become '?'.
std::string Utf8ToGbk(std::string_view utf8);
// Invalid or cut-off byte sequences become U+FFFD.
std::string GbkToUtf8(std::string_view gbk);

// True when the byte opens a double-byte GBK character.
constexpr bool IsGbkLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
// The longest prefix of gbk of at most maxBytes that ends on a character boundary.
std::size_t GbkCutLength(std::string_view gbk, std::size_t maxBytes);
std::string GbkTruncate(std::string_view gbk, std::size_t maxBytes);
// Byte length of a UTF-8 text once encoded in GBK.
std::size_t GbkLength(std::string_view utf8);
// Orders two UTF-8 texts as their GBK bytes order (what Utf8ToGbk makes of
// them), with single-byte ASCII letters upper-cased, without converting
// either text: characters are looked up one by one as the walk reaches them.
int CompareGbkFolded(std::string_view utf8a, std::string_view utf8b);
