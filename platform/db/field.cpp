#include "platform/db/field.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/db/dataset.h"
#include "platform/db/db_error.h"
#include "platform/db/record_store.h"
#include "platform/rtl/format.h"
#include "platform/rtl/sys_utils.h"

int TFieldDefs::IndexOf(std::string_view name) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (SameText(FItems[i].Name, name))
            return static_cast<int>(i);
    return -1;
}

TField::TField(TDataSet& dataSet, int index, const TFieldDef& def) : FDataSet(dataSet), FIndex(index), FDef(def) {}

void TField::SetDisplayLabel(std::string label)
{
    FDisplayLabel = std::move(label);
    FDataSet.DataEvent(TDataEvent::deLayoutChange, 0);
}

void TField::SetDisplayFormat(std::string format)
{
    FDisplayFormat = std::move(format);
    FDataSet.DataEvent(TDataEvent::deDataSetChange, 0);
}

int TField::DisplayWidth() const
{
    if (FDisplayWidth >= 0)
        return FDisplayWidth;
    switch (FDef.DataType) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
    case TFieldType::ftWideString: return FDef.Size > 0 ? FDef.Size : 20;
    case TFieldType::ftByte: return 3;
    case TFieldType::ftSmallint: return 6;
    case TFieldType::ftWord: return 5;
    case TFieldType::ftInteger:
    case TFieldType::ftAutoInc: return 11;
    case TFieldType::ftLargeint: return 15;
    case TFieldType::ftBoolean: return 5;
    case TFieldType::ftDate:
    case TFieldType::ftTime: return 10;
    case TFieldType::ftDateTime: return 18;
    default: return 10;
    }
}

void TField::SetDisplayWidth(int width)
{
    FDisplayWidth = width;
    FDataSet.DataEvent(TDataEvent::deLayoutChange, 0);
}

void TField::SetVisible(bool visible)
{
    if (FVisible == visible)
        return;
    FVisible = visible;
    FDataSet.DataEvent(TDataEvent::deLayoutChange, 0);
}

TAlignment TField::Alignment() const
{
    if (FAlignment >= 0)
        return static_cast<TAlignment>(FAlignment);
    return IsNumericType(FDef.DataType) ? taRightJustify : taLeftJustify;
}

void TField::SetAlignment(TAlignment alignment)
{
    FAlignment = alignment;
    FDataSet.DataEvent(TDataEvent::deLayoutChange, 0);
}

bool TField::IsValidChar(char32_t ch) const
{
    if (!IsNumericType(FDef.DataType))
        return true;
    if ((ch >= '0' && ch <= '9') || ch == '+' || ch == '-')
        return true;
    return !IsIntegerType(FDef.DataType) && (ch == '.' || ch == 'E' || ch == 'e');
}

bool TField::CanModify() const { return !ReadOnly() && FDataSet.CanModify(); }

const TFieldValue& TField::Value() const { return FLookup ? LookupValue() : FDataSet.ActiveValue(FIndex); }

std::int64_t TField::AsLargeInt() const
{
    // A whole number of the stored row is read where it lies, without making
    // a value of it: the walks over every commodity read many.
    if (!FLookup)
        if (const TRowReader* row = FDataSet.ActiveRowReader(); row && FIndex < row->ColumnCount())
            if (const std::optional<std::int64_t> v = row->WholeAt(FIndex))
                return *v;
    return Value().AsInt64();
}

std::string TField::DisplayText() const
{
    const TFieldValue& v = Value();
    if (v.IsNull())
        return std::string();
    if (!FDisplayFormat.empty()) {
        if (IsMoneyType(FDef.DataType) || IsIntegerType(FDef.DataType))
            return FormatCurrencyPattern(FDisplayFormat, v.AsCurrency());
        if (FDef.DataType == TFieldType::ftFloat)
            return FormatFloatPattern(FDisplayFormat, v.AsFloat());
        if (IsDateTimeType(FDef.DataType))
            return FormatDateTime(FDisplayFormat, v.AsDateTime());
    }
    return v.AsString();
}

std::string TField::Text() const
{
    const TFieldValue& v = Value();
    if (!v.IsNull() && !FEditFormat.empty() && IsNumericType(FDef.DataType))
        return FDef.DataType == TFieldType::ftFloat ? FormatFloatPattern(FEditFormat, v.AsFloat()) :
                                                      FormatCurrencyPattern(FEditFormat, v.AsCurrency());
    return v.AsString();
}

void TField::SetValue(const TFieldValue& value)
{
    if (FLookup)
        SetLookupValue(value);
    else
        FDataSet.SetFieldValueFromField(*this, value);
}

void TField::SetAsString(std::string_view text)
{
    if (!IsTextType(FDef.DataType) && Trim(text).empty())
        SetValue(TFieldValue::Null());
    else
        SetValue(TFieldValue::Text(std::string(text)));
}

void TField::FocusControl() { FDataSet.DataEvent(TDataEvent::deFocusControl, reinterpret_cast<long>(this)); }

TField* TFields::FindField(std::string_view name) const
{
    for (const auto& f : FItems)
        if (f->FieldName().size() == name.size() && SameText(f->FieldName(), name)) // lengths first: most differ
            return f.get();
    return nullptr;
}

TField& TFields::FieldByName(std::string_view name) const
{
    if (TField* f = FindField(name))
        return *f;
    throw EDatabaseError(Format("Field '%s' not found", name));
}

// ---- FormatFloat patterns ----

namespace {

struct Section {
    std::string Prefix, Suffix;
    int IntZeros = 0;    // '0' placeholders before the decimal point
    int DecRequired = 0; // '0' after it
    int DecOptional = 0; // '#' after it
    bool Thousands = false;
    bool HasDigits = false;
};

std::vector<std::string> SplitSections(std::string_view pattern)
{
    std::vector<std::string> out(1);
    char quote = 0;
    for (char c : pattern) {
        if (quote) {
            if (c == quote)
                quote = 0;
            out.back() += c;
        } else if (c == '"' || c == '\'') {
            quote = c;
            out.back() += c;
        } else if (c == ';') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

Section ParseSection(std::string_view s)
{
    Section r;
    bool inNumber = false, afterNumber = false, afterPoint = false;
    char quote = 0;
    for (char c : s) {
        if (quote) {
            if (c == quote) {
                quote = 0;
                continue;
            }
            (inNumber || afterNumber ? r.Suffix : r.Prefix) += c;
            if (inNumber) {
                inNumber = false;
                afterNumber = true;
            }
            continue;
        }
        bool placeholder = c == '0' || c == '#' || ((c == '.' || c == ',') && (inNumber || c == '.'));
        if (placeholder && !afterNumber) {
            inNumber = true;
            r.HasDigits = r.HasDigits || c == '0' || c == '#';
            if (c == '.')
                afterPoint = true;
            else if (c == ',')
                r.Thousands = true;
            else if (afterPoint)
                (c == '0' ? r.DecRequired : r.DecOptional)++;
            else if (c == '0')
                r.IntZeros++;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        if (inNumber) {
            inNumber = false;
            afterNumber = true;
        }
        (afterNumber ? r.Suffix : r.Prefix) += c;
    }
    return r;
}

// Decimal digits of |value| rounded half away from zero to `decimals`.
void SplitDecimal(std::string digits, int pointPos, int decimals, std::string& intPart, std::string& fracPart)
{
    // digits: significant digits; value = 0.digits * 10^pointPos
    int keep = pointPos + decimals;
    if (keep < 0) {
        intPart = "0";
        fracPart.assign(static_cast<std::size_t>(decimals), '0');
        return;
    }
    if (static_cast<int>(digits.size()) > keep) {
        bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
                digits[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0)
                digits[static_cast<std::size_t>(i)]++;
            else {
                digits.insert(digits.begin(), '1');
                ++pointPos;
            }
        }
    }
    digits.resize(static_cast<std::size_t>(std::max(pointPos + decimals, 0)), '0');
    if (pointPos <= 0) {
        intPart = "0";
        fracPart = std::string(static_cast<std::size_t>(-pointPos), '0') + digits;
    } else {
        intPart = digits.substr(0, static_cast<std::size_t>(pointPos));
        fracPart = digits.substr(static_cast<std::size_t>(pointPos));
    }
    fracPart.resize(static_cast<std::size_t>(decimals), '0');
    std::size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "" : intPart.substr(nz);
}

std::string Render(const Section& sec, bool negative, const std::string& digits, int pointPos)
{
    std::string intPart, fracPart;
    SplitDecimal(digits, pointPos, sec.DecRequired + sec.DecOptional, intPart, fracPart);
    while (static_cast<int>(fracPart.size()) > sec.DecRequired && !fracPart.empty() && fracPart.back() == '0')
        fracPart.pop_back();
    if (static_cast<int>(intPart.size()) < sec.IntZeros)
        intPart.insert(0, static_cast<std::size_t>(sec.IntZeros) - intPart.size(), '0');
    if (sec.Thousands && intPart.size() > 3) {
        std::string t;
        int n = static_cast<int>(intPart.size());
        for (int i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0)
                t += ',';
            t += intPart[static_cast<std::size_t>(i)];
        }
        intPart = t;
    }
    bool allZero =
        intPart.find_first_not_of("0,") == std::string::npos && fracPart.find_first_not_of('0') == std::string::npos;
    std::string number = intPart;
    if (!fracPart.empty())
        number += "." + fracPart;
    std::string out;
    if (negative && !allZero)
        out += '-';
    return out + sec.Prefix + number + sec.Suffix;
}

std::string FormatWith(std::string_view pattern, bool negative, bool zero, const std::string& digits, int pointPos)
{
    std::vector<std::string> sections = SplitSections(pattern);
    std::size_t pick = 0;
    bool showSign = negative;
    if (negative && sections.size() >= 2 && !sections[1].empty()) {
        pick = 1;
        showSign = false;
    }
    if (zero && sections.size() >= 3 && !sections[2].empty()) {
        pick = 2;
        showSign = false;
    }
    Section sec = ParseSection(sections[pick]);
    if (!sec.HasDigits)
        return sec.Prefix + sec.Suffix;
    return Render(sec, showSign, digits, pointPos);
}

} // namespace

std::string FormatFloatPattern(std::string_view pattern, double value)
{
    if (pattern.empty())
        return FloatToStr(value);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value)); // 15 significant digits, as the platform
    std::string s(buf);
    std::size_t e = s.find('e');
    std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
    int pointPos = std::atoi(s.c_str() + e + 1) + 1;
    if (value == 0) {
        digits = "0";
        pointPos = 1;
    }
    return FormatWith(pattern, value < 0, value == 0, digits, pointPos);
}

std::string FormatCurrencyPattern(std::string_view pattern, Currency value)
{
    if (pattern.empty())
        return value.ToString();
    std::int64_t raw = value.Raw();
    std::uint64_t mag = raw < 0 ? static_cast<std::uint64_t>(-(raw + 1)) + 1 : static_cast<std::uint64_t>(raw);
    std::string digits = std::to_string(mag);
    if (digits.size() < 5)
        digits.insert(0, 5 - digits.size(), '0');
    int pointPos = static_cast<int>(digits.size()) - 4;
    return FormatWith(pattern, raw < 0, raw == 0, digits, pointPos);
}
