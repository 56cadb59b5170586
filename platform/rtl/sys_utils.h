#pragma once
// The small string and number routines of the platform's run-time library,
// with its rules: StrToInt accepts decimal and "$" hexadecimal, raises
// EConvertError; case-insensitive comparisons are ASCII-only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

std::string IntToStr(std::int64_t value);
std::string IntToHex(std::uint64_t value, int digits);
std::int64_t StrToInt64(std::string_view text);
int StrToInt(std::string_view text);
int StrToIntDef(std::string_view text, int def);
bool TryStrToInt64(std::string_view text, std::int64_t& out);
bool TryStrToInt(std::string_view text, int& out);
double StrToFloat(std::string_view text);
bool TryStrToFloat(std::string_view text, double& out);
double StrToFloatDef(std::string_view text, double def);
// Shortest text that reads back to the same double with 15 significant digits,
// as the platform's FloatToStr: 0.1 -> "0.1", 1e20 -> "1E20".
std::string FloatToStr(double value);
// printf's %.*G with the platform's exponent: its leading zeros dropped, then
// at least minExponentDigits digits; a '+' sign only with plusSign.
std::string GeneralFloatText(double value, int precision, bool plusSign, std::size_t minExponentDigits);

std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);
int CompareText(std::string_view a, std::string_view b);
// Replaces every occurrence (ignoreCase: ASCII letters compared without case).
std::string StringReplaceAll(std::string_view text, std::string_view from, std::string_view to,
                             bool ignoreCase = false);
std::vector<std::string> SplitString(std::string_view text, char separator);
bool StartsText(std::string_view prefix, std::string_view text);
