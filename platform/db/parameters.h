#pragma once
// Named command parameters (":name" in the SQL text) and the translation of
// such a text into positional placeholders for the engine.
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/field_value.h"

class TParameter {
public:
    explicit TParameter(std::string name) : FName(std::move(name)) {}
    const std::string& Name() const { return FName; }
    const TFieldValue& Value() const { return FValue; }
    void SetValue(TFieldValue value) { FValue = std::move(value); }
    void SetAsString(std::string v) { FValue = TFieldValue::Text(std::move(v)); }
    void SetAsInteger(std::int64_t v) { FValue = TFieldValue::Integer(v); }
    void SetAsFloat(double v) { FValue = TFieldValue::Float(v); }
    void SetAsCurrency(Currency v) { FValue = TFieldValue::Money(v); }
    void SetAsBoolean(bool v) { FValue = TFieldValue::Boolean(v); }
    void SetAsDateTime(TDateTime v) { FValue = TFieldValue::DateTime(v); }
    void Clear() { FValue = TFieldValue::Null(); }

private:
    std::string FName;
    TFieldValue FValue;
};

class TParameters {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TParameter& operator[](int i) { return FItems.at(static_cast<std::size_t>(i)); }
    const TParameter& operator[](int i) const { return FItems.at(static_cast<std::size_t>(i)); }
    TParameter* FindParam(std::string_view name); // ASCII case ignored
    // Raises EDatabaseError "Parameter 'NAME' not found".
    TParameter& ParamByName(std::string_view name);
    // Rebuilds the list from the ":name" markers of sql (first occurrence
    // order, each name once); values of names that stay are kept.
    void ParseSql(std::string_view sql);
    void Clear() { FItems.clear(); }

private:
    std::vector<TParameter> FItems;
};

struct TPositionalSql {
    std::string Sql;                // ":name" markers replaced by "?"
    std::vector<std::string> Names; // one per "?", in order
};

// Markers inside quoted literals ('..', "..", [..]) and comments stay as
// they are; "::" is no marker.
TPositionalSql ToPositionalSql(std::string_view sql);
