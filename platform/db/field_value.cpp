#include "platform/db/field_value.h"

#include <cmath>
#include <cstring>

#include "platform/db/db_error.h"
#include "platform/rtl/format.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/sys_utils.h"

namespace {

struct TypeInfo {
    TFieldType Type;
    const char* Name;
};

constexpr TypeInfo TypeNames[] = {
    {TFieldType::ftUnknown, "Unknown"},
    {TFieldType::ftString, "String"},
    {TFieldType::ftSmallint, "Smallint"},
    {TFieldType::ftInteger, "Integer"},
    {TFieldType::ftWord, "Word"},
    {TFieldType::ftByte, "Byte"},
    {TFieldType::ftBoolean, "Boolean"},
    {TFieldType::ftFloat, "Float"},
    {TFieldType::ftCurrency, "Currency"},
    {TFieldType::ftBCD, "BCD"},
    {TFieldType::ftDate, "Date"},
    {TFieldType::ftTime, "Time"},
    {TFieldType::ftDateTime, "DateTime"},
    {TFieldType::ftAutoInc, "AutoInc"},
    {TFieldType::ftLargeint, "Largeint"},
    {TFieldType::ftFixedChar, "FixedChar"},
    {TFieldType::ftWideString, "WideString"},
    {TFieldType::ftMemo, "Memo"},
    {TFieldType::ftBlob, "Blob"},
};

// Integer ranges of the integer column types.
struct IntRange {
    TFieldType Type;
    std::int64_t Low, High;
};
constexpr IntRange IntRanges[] = {
    {TFieldType::ftByte, 0, 255},
    {TFieldType::ftSmallint, -32768, 32767},
    {TFieldType::ftWord, 0, 65535},
    {TFieldType::ftInteger, -2147483648LL, 2147483647LL},
    {TFieldType::ftAutoInc, -2147483648LL, 2147483647LL},
    {TFieldType::ftLargeint, INT64_MIN, INT64_MAX},
};

std::size_t Utf8Length(std::string_view s)
{
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

std::string DateTimeText(TDateTime dt)
{
    double whole = std::floor(dt);
    if (dt == whole)
        return FormatDateTime("yyyy-mm-dd", dt);
    return FormatDateTime("yyyy-mm-dd hh:nn:ss", dt);
}

int CompareFolded(std::string_view a, std::string_view b)
{
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z')
            x = static_cast<unsigned char>(x - 32);
        if (y >= 'a' && y <= 'z')
            y = static_cast<unsigned char>(y - 32);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int Sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

bool IsNumberKind(TValueKind k)
{
    return k == TValueKind::Integer || k == TValueKind::Money || k == TValueKind::Float || k == TValueKind::Boolean ||
           k == TValueKind::DateTime;
}

} // namespace

const char* FieldTypeName(TFieldType type)
{
    for (const auto& t : TypeNames)
        if (t.Type == type)
            return t.Name;
    return "Unknown";
}

bool IsIntegerType(TFieldType t)
{
    return t == TFieldType::ftSmallint || t == TFieldType::ftInteger || t == TFieldType::ftWord ||
           t == TFieldType::ftByte || t == TFieldType::ftAutoInc || t == TFieldType::ftLargeint;
}
bool IsMoneyType(TFieldType t) { return t == TFieldType::ftCurrency || t == TFieldType::ftBCD; }
bool IsNumericType(TFieldType t) { return IsIntegerType(t) || IsMoneyType(t) || t == TFieldType::ftFloat; }
bool IsTextType(TFieldType t)
{
    return t == TFieldType::ftString || t == TFieldType::ftFixedChar || t == TFieldType::ftWideString ||
           t == TFieldType::ftMemo;
}
bool IsDateTimeType(TFieldType t)
{
    return t == TFieldType::ftDate || t == TFieldType::ftTime || t == TFieldType::ftDateTime;
}

std::int64_t TFieldValue::AsInt64() const
{
    switch (Kind()) {
    case TValueKind::Null: return 0;
    case TValueKind::Integer: return std::get<std::int64_t>(FValue);
    case TValueKind::Money: {
        std::int64_t raw = std::get<Currency>(FValue).Raw();
        std::int64_t q = raw / Currency::Scale, r = raw % Currency::Scale;
        if (r >= Currency::Scale / 2)
            ++q;
        if (r <= -Currency::Scale / 2)
            --q;
        return q;
    }
    case TValueKind::Float: return static_cast<std::int64_t>(std::llround(std::get<double>(FValue)));
    case TValueKind::Boolean: return std::get<bool>(FValue) ? 1 : 0;
    case TValueKind::DateTime: return static_cast<std::int64_t>(std::get<DateTimeBox>(FValue).Days);
    case TValueKind::Text: {
        std::string t = Trim(std::get<std::string>(FValue));
        std::int64_t v = 0;
        if (TryStrToInt64(t, v))
            return v;
        double d = 0;
        if (TryStrToFloat(t, d) && std::floor(d) == d && std::fabs(d) < 9.2e18)
            return static_cast<std::int64_t>(d);
        throw EConvertError(Format("'%s' is not a valid integer value", t));
    }
    case TValueKind::Blob: break;
    }
    throw EConvertError("Could not convert variant of type (Blob) into type (Int64)");
}

double TFieldValue::AsFloat() const
{
    switch (Kind()) {
    case TValueKind::Null: return 0;
    case TValueKind::Integer: return static_cast<double>(std::get<std::int64_t>(FValue));
    case TValueKind::Money: return std::get<Currency>(FValue).ToDouble();
    case TValueKind::Float: return std::get<double>(FValue);
    case TValueKind::Boolean: return std::get<bool>(FValue) ? 1 : 0;
    case TValueKind::DateTime: return std::get<DateTimeBox>(FValue).Days;
    case TValueKind::Text: {
        std::string t = Trim(std::get<std::string>(FValue));
        double d = 0;
        if (TryStrToFloat(t, d))
            return d;
        throw EConvertError(Format("'%s' is not a valid floating point value", t));
    }
    case TValueKind::Blob: break;
    }
    throw EConvertError("Could not convert variant of type (Blob) into type (Double)");
}

Currency TFieldValue::AsCurrency() const
{
    switch (Kind()) {
    case TValueKind::Null: return Currency();
    case TValueKind::Integer: return Currency::FromInt(std::get<std::int64_t>(FValue));
    case TValueKind::Money: return std::get<Currency>(FValue);
    case TValueKind::Float: return Currency::FromDouble(std::get<double>(FValue));
    case TValueKind::Boolean: return Currency::FromInt(std::get<bool>(FValue) ? 1 : 0);
    case TValueKind::DateTime: return Currency::FromDouble(std::get<DateTimeBox>(FValue).Days);
    case TValueKind::Text: {
        std::string t = Trim(std::get<std::string>(FValue));
        Currency c;
        if (Currency::TryFromString(t, c))
            return c;
        double d = 0;
        if (TryStrToFloat(t, d))
            return Currency::FromDouble(d);
        throw EConvertError(Format("'%s' is not a valid floating point value", t));
    }
    case TValueKind::Blob: break;
    }
    throw EConvertError("Could not convert variant of type (Blob) into type (Currency)");
}

bool TFieldValue::AsBoolean() const
{
    switch (Kind()) {
    case TValueKind::Null: return false;
    case TValueKind::Boolean: return std::get<bool>(FValue);
    case TValueKind::Text: {
        std::string t = Trim(std::get<std::string>(FValue));
        if (SameText(t, "True") || t == "1" || SameText(t, "Yes") || t == "-1")
            return true;
        if (SameText(t, "False") || t == "0" || SameText(t, "No") || t.empty())
            return false;
        throw EConvertError(Format("'%s' is not a valid boolean value", t));
    }
    case TValueKind::Blob: throw EConvertError("Could not convert variant of type (Blob) into type (Boolean)");
    default: return AsFloat() != 0;
    }
}

TDateTime TFieldValue::AsDateTime() const
{
    switch (Kind()) {
    case TValueKind::DateTime: return std::get<DateTimeBox>(FValue).Days;
    case TValueKind::Text: {
        std::string t = Trim(std::get<std::string>(FValue));
        TDateTime dt = 0;
        if (TryStrToDateTime(t, dt))
            return dt;
        throw EConvertError(Format("'%s' is not a valid date and time", t));
    }
    default: return AsFloat();
    }
}

std::string TFieldValue::AsString() const
{
    switch (Kind()) {
    case TValueKind::Null: return std::string();
    case TValueKind::Integer: return IntToStr(std::get<std::int64_t>(FValue));
    case TValueKind::Money: return std::get<Currency>(FValue).ToString();
    case TValueKind::Float: return FloatToStr(std::get<double>(FValue));
    case TValueKind::Text: return std::get<std::string>(FValue);
    case TValueKind::Boolean: return std::get<bool>(FValue) ? "True" : "False";
    case TValueKind::DateTime: return DateTimeText(std::get<DateTimeBox>(FValue).Days);
    case TValueKind::Blob: return std::get<BlobBox>(FValue).Bytes;
    }
    return std::string();
}

const std::string& TFieldValue::BlobBytes() const
{
    if (Kind() == TValueKind::Blob)
        return std::get<BlobBox>(FValue).Bytes;
    if (Kind() == TValueKind::Text)
        return std::get<std::string>(FValue);
    throw EConvertError("The value is no blob");
}

int CompareTextValues(std::string_view a, std::string_view b)
{
    int c = CompareGbkFolded(a, b);
    if (c == 0)
        c = CompareFolded(a, b); // characters GBK cannot hold
    return c;
}

int CompareFieldValues(const TFieldValue& a, const TFieldValue& b)
{
    TValueKind ka = a.Kind(), kb = b.Kind();
    if (ka == TValueKind::Null || kb == TValueKind::Null)
        return ka == kb ? 0 : (ka == TValueKind::Null ? -1 : 1);
    if (ka == TValueKind::Text && kb == TValueKind::Text) {
        return CompareTextValues(a.BlobBytes(), b.BlobBytes());
    }
    if (IsNumberKind(ka) && IsNumberKind(kb)) {
        if (ka == TValueKind::Integer && kb == TValueKind::Integer) {
            std::int64_t x = a.AsInt64(), y = b.AsInt64();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        bool exactA = ka == TValueKind::Integer || ka == TValueKind::Money || ka == TValueKind::Boolean;
        bool exactB = kb == TValueKind::Integer || kb == TValueKind::Money || kb == TValueKind::Boolean;
        if (exactA && exactB) {
            auto raw = [](const TFieldValue& v) -> __int128 {
                if (v.Kind() == TValueKind::Money)
                    return v.AsCurrency().Raw();
                return static_cast<__int128>(v.AsInt64()) * Currency::Scale;
            };
            __int128 x = raw(a), y = raw(b);
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        return Sign(a.AsFloat() - b.AsFloat());
    }
    // Text against a number: as numbers when the text is one, else as texts.
    if (ka == TValueKind::Text || kb == TValueKind::Text) {
        const TFieldValue& text = ka == TValueKind::Text ? a : b;
        double d = 0;
        if (kb != TValueKind::Blob && ka != TValueKind::Blob && TryStrToFloat(Trim(text.BlobBytes()), d)) {
            double x = ka == TValueKind::Text ? d : a.AsFloat();
            double y = kb == TValueKind::Text ? d : b.AsFloat();
            return Sign(x - y);
        }
    }
    return CompareFolded(a.AsString(), b.AsString());
}

TFieldValue CoerceFieldValue(const TFieldValue& value, TFieldType type, int size, std::string_view fieldName)
{
    if (value.IsNull())
        return value;
    if (IsIntegerType(type)) {
        if (value.Kind() == TValueKind::Text && Trim(value.BlobBytes()).empty())
            return TFieldValue::Null();
        std::int64_t v = value.AsInt64();
        for (const auto& r : IntRanges)
            if (r.Type == type && (v < r.Low || v > r.High))
                throw EDatabaseError(Format("%d is not a valid value for field '%s'. The allowed range is %d to %d", v,
                                            fieldName, r.Low, r.High));
        return TFieldValue::Integer(v);
    }
    if (IsMoneyType(type)) {
        if (value.Kind() == TValueKind::Text && Trim(value.BlobBytes()).empty())
            return TFieldValue::Null();
        return TFieldValue::Money(value.AsCurrency());
    }
    if (IsTextType(type)) {
        std::string s = value.AsString();
        if (size > 0 && Utf8Length(s) > static_cast<std::size_t>(size))
            throw EDatabaseError(Format("Value '%s' is too long for field '%s'. The allowed length is %d characters", s,
                                        fieldName, size));
        return TFieldValue::Text(std::move(s));
    }
    switch (type) {
    case TFieldType::ftFloat:
        if (value.Kind() == TValueKind::Text && Trim(value.BlobBytes()).empty())
            return TFieldValue::Null();
        return TFieldValue::Float(value.AsFloat());
    case TFieldType::ftBoolean: return TFieldValue::Boolean(value.AsBoolean());
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime:
        if (value.Kind() == TValueKind::Text && Trim(value.BlobBytes()).empty())
            return TFieldValue::Null();
        return TFieldValue::DateTime(value.AsDateTime());
    case TFieldType::ftBlob: return value.Kind() == TValueKind::Blob ? value : TFieldValue::Blob(value.AsString());
    default: return value;
    }
}
