#pragma once
// Display formats of text objects. The format word: bits 24-27 the
// category, 16-23 the format's index in it, 8-15 the decimals, 0-7 the
// decimal separator character; custom formats take their pattern from the
// object's format text.
#include <cstdint>
#include <string>
#include <vector>

class TFieldValue;

enum class TfrFormatCategory : std::uint8_t { fcText = 0, fcNumber = 1, fcDate = 2, fcTime = 3, fcBoolean = 4 };

// Indexes of the custom formats (the pattern is the format text).
constexpr int frNumberCustom = 4;
constexpr int frNumberCapitalAmount = 5;
constexpr int frDateCustom = 4;
constexpr int frTimeCustom = 4;

constexpr std::uint32_t frFormatWord(TfrFormatCategory category, int index, int decimals = 2, char separator = '.')
{
    return (std::uint32_t(category) & 0x0F) << 24 | (std::uint32_t(index) & 0xFF) << 16 |
           (std::uint32_t(decimals) & 0xFF) << 8 | static_cast<std::uint8_t>(separator);
}
constexpr TfrFormatCategory frFormatCategory(std::uint32_t w) { return TfrFormatCategory((w >> 24) & 0x0F); }
constexpr int frFormatIndex(std::uint32_t w) { return int((w >> 16) & 0xFF); }
constexpr int frFormatDecimals(std::uint32_t w) { return int((w >> 8) & 0xFF); }
constexpr char frFormatSeparator(std::uint32_t w) { return static_cast<char>(w & 0xFF); }

// The names of a category's formats by index, as the designer lists them.
std::vector<std::string> frFormatNames(TfrFormatCategory Category);

// A value as the format shows it; an empty value (null, or blanks) is
// empty text whatever the format. A text that is not a number or a date
// in those categories is shown as it stands.
std::string frFormatValue(const TFieldValue& Value, std::uint32_t Format, const std::string& FormatText);
