#pragma once
// Field definitions (what a column is) and fields (a dataset's view of one
// column of its current record, with display properties).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/field_value.h"
#include "platform/rtl/alignment.h"

class TDataSet;

struct TFieldDef {
    std::string Name;
    TFieldType DataType = TFieldType::ftUnknown;
    int Size = 0;      // text length in characters; 0 = unlimited
    int Precision = 0; // decimals of a fixed-point column
    bool Required = false;
    bool ReadOnly = false; // autoincrement and computed columns
    bool InPrimaryKey = false;
};

enum class TFieldKind { fkData, fkLookup };

// A lookup field (TDataSet::AddLookupField): it shows LookupResultField of
// the LookupDataSet record whose LookupKeyFields equal this dataset's
// KeyFields (names separated by ";").
struct TLookupFieldDef {
    std::string Name;
    TFieldType DataType = TFieldType::ftString;
    int Size = 0;
    std::string KeyFields;
    TDataSet* LookupDataSet = nullptr;
    std::string LookupKeyFields;
    std::string LookupResultField;
};

class TFieldDefs {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    const TFieldDef& operator[](int i) const { return FItems.at(static_cast<std::size_t>(i)); }
    void Add(TFieldDef def) { FItems.push_back(std::move(def)); }
    int IndexOf(std::string_view name) const; // ASCII case ignored; -1 when missing
    const std::vector<TFieldDef>& Items() const { return FItems; }

private:
    std::vector<TFieldDef> FItems;
};

class TField {
public:
    TField(TDataSet& dataSet, int index, const TFieldDef& def);
    TField(TDataSet& dataSet, int index, const TLookupFieldDef& def);
    ~TField();
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    TDataSet& DataSet() const { return FDataSet; }
    int Index() const { return FIndex; }
    int FieldNo() const { return FIndex + 1; }
    const std::string& FieldName() const { return FDef.Name; }
    std::string FullName() const { return FDef.Name; }
    TFieldType DataType() const { return FDef.DataType; }
    int Size() const { return FDef.Size; }
    bool Required() const { return FDef.Required; }
    bool IsAutoInc() const { return FDef.DataType == TFieldType::ftAutoInc; }
    bool InPrimaryKey() const { return FDef.InPrimaryKey; }
    bool IsNumeric() const { return IsNumericType(FDef.DataType); }
    TFieldKind FieldKind() const { return FLookup ? TFieldKind::fkLookup : TFieldKind::fkData; }
    bool Lookup() const { return FLookup != nullptr; }
    // Of a lookup field; empty (none) for a data field.
    const std::string& KeyFields() const;
    TDataSet* LookupDataSet() const { return FLookup ? FLookup->LookupDataSet : nullptr; }
    const std::string& LookupKeyFields() const;
    const std::string& LookupResultField() const;

    // Display properties (the grid, the exports and the reports read them).
    std::string DisplayLabel() const { return FDisplayLabel.empty() ? FDef.Name : FDisplayLabel; }
    void SetDisplayLabel(std::string label);
    const std::string& DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(std::string format);
    // The input mask the grid's editor takes (the platform's mask syntax).
    const std::string& EditMask() const { return FEditMask; }
    void SetEditMask(std::string mask) { FEditMask = std::move(mask); }
    // Whether a typed character may go into the field: numbers take digits,
    // signs (and a decimal point and exponent when not whole); others any.
    bool IsValidChar(char32_t ch) const;
    const std::string& EditFormat() const { return FEditFormat; }
    void SetEditFormat(std::string format) { FEditFormat = std::move(format); }
    int DisplayWidth() const; // characters; default from the type and size
    void SetDisplayWidth(int width);
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    TAlignment Alignment() const; // numbers right, others left unless set
    void SetAlignment(TAlignment alignment);
    bool ReadOnly() const { return FReadOnly || FDef.ReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    bool CanModify() const;

    // The value in the dataset's active record (the edit buffer while editing).
    const TFieldValue& Value() const;
    bool IsNull() const { return Value().IsNull(); }
    std::string AsString() const { return Value().AsString(); }
    std::int64_t AsLargeInt() const;
    int AsInteger() const { return static_cast<int>(AsLargeInt()); }
    double AsFloat() const { return Value().AsFloat(); }
    Currency AsCurrency() const { return Value().AsCurrency(); }
    bool AsBoolean() const { return Value().AsBoolean(); }
    TDateTime AsDateTime() const { return Value().AsDateTime(); }
    // Display text: DisplayFormat applied to numbers and date-times, Booleans
    // as "True"/"False". Text: the edit form (EditFormat, else plain).
    std::string DisplayText() const;
    std::string Text() const;

    // Setting needs the dataset in edit or insert mode; the value is
    // converted and range-checked, then OnChange and the dataset's
    // field-change notice fire. A lookup field takes the keys of the lookup
    // record showing the value into its key fields (null clears them);
    // raises "Record not found" when no record shows it.
    void SetValue(const TFieldValue& value);
    void SetAsString(std::string_view text); // "" sets null for non-text fields
    void SetAsInteger(std::int64_t value) { SetValue(TFieldValue::Integer(value)); }
    void SetAsFloat(double value) { SetValue(TFieldValue::Float(value)); }
    void SetAsCurrency(Currency value) { SetValue(TFieldValue::Money(value)); }
    void SetAsBoolean(bool value) { SetValue(TFieldValue::Boolean(value)); }
    void SetAsDateTime(TDateTime value) { SetValue(TFieldValue::DateTime(value)); }
    void SetText(std::string_view text) { SetAsString(text); }
    void Clear() { SetValue(TFieldValue::Null()); }
    // Asks the controls showing this field to take the focus.
    void FocusControl();

    // Fired after the value of this field changed in the edit buffer.
    std::function<void(TField& sender)> OnChange;

    const TFieldDef& Def() const { return FDef; }
    // The dataset re-binds a kept field to the column of a new opening.
    void Rebind(int index, const TFieldDef& def)
    {
        FIndex = index;
        FDef = def;
    }

private:
    const TFieldValue& LookupValue() const;
    void SetLookupValue(const TFieldValue& value);

    TDataSet& FDataSet;
    int FIndex;
    TFieldDef FDef;
    std::unique_ptr<TLookupFieldDef> FLookup;
    mutable TFieldValue FLookupValue; // the value last looked up
    std::string FDisplayLabel;
    std::string FDisplayFormat;
    std::string FEditFormat;
    std::string FEditMask;
    int FDisplayWidth = -1;
    int FAlignment = -1;
    bool FVisible = true;
    bool FReadOnly = false;
};

class TFields {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TField& operator[](int i) const { return *FItems.at(static_cast<std::size_t>(i)); }
    TField* FindField(std::string_view name) const;
    // Raises EDatabaseError "Field 'NAME' not found".
    TField& FieldByName(std::string_view name) const;
    void Clear() { FItems.clear(); }
    void Add(std::unique_ptr<TField> field) { FItems.push_back(std::move(field)); }
    std::vector<std::unique_ptr<TField>> TakeAll()
    {
        auto r = std::move(FItems);
        FItems.clear();
        return r;
    }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<std::unique_ptr<TField>> FItems;
};

// "0.00", "#,##0.00", "0.###" and the like for numbers (the platform's
// FormatFloat rules: 0 digit, # optional digit, "," thousands, "." decimal
// point, literal text, ";" sections for positive;negative;zero).
std::string FormatFloatPattern(std::string_view pattern, double value);
std::string FormatCurrencyPattern(std::string_view pattern, Currency value);
