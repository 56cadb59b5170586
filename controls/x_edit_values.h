#pragma once
// The typed edits' values as text and back: what SetValue writes for each
// data type, which characters the integer and decimal edits take, and how
// their texts are read. A text that does not read as its type is refused
// (never taken as 0 or as today), and the place of its first wrong
// character is known, so that the edit can keep the focus there.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/rtl/date_time.h"

enum TXEditDataType : std::uint8_t {
    etString = 0,
    etBtnString = 1,
    etInteger = 2,
    etFloat = 3,
    etDate = 4,
    etDateTime = 5
};

// The system's decimal separator.
constexpr char DecimalSeparator = '.';

// The text of a value by type (empty for the two text types).
std::string EditValueText(TXEditDataType Type, double Value, int Precision);
// Whether a typed character passes the type's key filter.
bool EditAcceptsChar(TXEditDataType Type, char32_t Key);

// A decimal integer: optional sign, digits; leading and trailing spaces.
std::optional<std::int64_t> ReadEditInteger(const std::string& Text);
std::optional<double> ReadEditFloat(const std::string& Text);
// "YYYY-MM-DD" with an optional " HH:MM" (or ":SS").
std::optional<TDateTime> ReadEditDateTime(const std::string& Text);
// Nothing typed: empty, or only blanks and the mask's literals.
bool EditTextIsBlank(const std::string& Text);
// The first character of Text (0-based, in characters) at which it stops
// reading as the type, or -1 when it reads (or is blank).
int EditTextFirstWrong(TXEditDataType Type, const std::string& Text);
