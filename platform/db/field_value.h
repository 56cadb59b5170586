#pragma once
// One typed value of a dataset cell: null, integer, money, floating point,
// text (UTF-8), Boolean, date-time or blob bytes.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/rtl/currency.h"
#include "platform/rtl/date_time.h"

// Field data types as the platform names them; ftByte is the Jet "Byte"
// (0..255), ftBCD a fixed-point column held exactly as Currency.
enum class TFieldType : std::uint8_t {
    ftUnknown,
    ftString,
    ftSmallint,
    ftInteger,
    ftWord,
    ftByte,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftDate,
    ftTime,
    ftDateTime,
    ftAutoInc,
    ftLargeint,
    ftFixedChar,
    ftWideString,
    ftMemo,
    ftBlob
};

const char* FieldTypeName(TFieldType type);
bool IsIntegerType(TFieldType type);  // smallint, integer, word, byte, autoinc, largeint
bool IsMoneyType(TFieldType type);    // currency, BCD
bool IsNumericType(TFieldType type);  // the two above and float
bool IsTextType(TFieldType type);     // string, fixed char, wide string, memo
bool IsDateTimeType(TFieldType type); // date, time, date-time

enum class TValueKind : std::uint8_t { Null, Integer, Money, Float, Text, Boolean, DateTime, Blob };

class TFieldValue {
public:
    struct DateTimeBox {
        TDateTime Days = 0;
        bool operator==(const DateTimeBox&) const = default;
    };
    struct BlobBox {
        std::string Bytes;
        bool operator==(const BlobBox&) const = default;
    };

    TFieldValue() = default;
    static TFieldValue Null() { return TFieldValue(); }
    static TFieldValue Integer(std::int64_t v) { return TFieldValue(Storage(v)); }
    static TFieldValue Money(Currency v) { return TFieldValue(Storage(v)); }
    static TFieldValue Float(double v) { return TFieldValue(Storage(v)); }
    static TFieldValue Text(std::string v) { return TFieldValue(Storage(std::move(v))); }
    static TFieldValue Boolean(bool v) { return TFieldValue(Storage(v)); }
    static TFieldValue DateTime(TDateTime v) { return TFieldValue(Storage(DateTimeBox{v})); }
    static TFieldValue Blob(std::string bytes) { return TFieldValue(Storage(BlobBox{std::move(bytes)})); }

    TValueKind Kind() const { return static_cast<TValueKind>(FValue.index()); }
    bool IsNull() const { return FValue.index() == 0; }

    // Conversions in the platform's manner; a value that cannot be read as
    // the asked type raises EConvertError. Null reads as 0, "" or false.
    std::int64_t AsInt64() const;
    double AsFloat() const;
    Currency AsCurrency() const;
    bool AsBoolean() const;
    TDateTime AsDateTime() const;
    // Plain text form: integers in decimal, money shortest ("4.35"), floats
    // as FloatToStr, Booleans "True"/"False", date-times "yyyy-mm-dd hh:nn:ss"
    // (date only when there is no time part), null "".
    std::string AsString() const;
    const std::string& BlobBytes() const; // raises unless Kind() is Blob

    bool operator==(const TFieldValue&) const = default;

private:
    using Storage =
        std::variant<std::monostate, std::int64_t, Currency, double, std::string, bool, DateTimeBox, BlobBox>;
    explicit TFieldValue(Storage value) : FValue(std::move(value)) {}
    Storage FValue;
};

// Ordering used by sort and filter: null first, numbers by value (exact for
// money against integers), texts by GBK bytes with ASCII letters folded
// (so Chinese texts follow the GBK pinyin order), Booleans false < true.
int CompareFieldValues(const TFieldValue& a, const TFieldValue& b);
// The text part of that ordering, on texts as they are stored (UTF-8).
int CompareTextValues(std::string_view a, std::string_view b);

// Converts value to the storage form of a column of the given type and size
// (text length in characters, 0 = unlimited). Raises EDatabaseError with the
// platform's messages for out-of-range integers and over-long texts, and
// EConvertError for texts that are no number or date.
TFieldValue CoerceFieldValue(const TFieldValue& value, TFieldType type, int size, std::string_view fieldName);
