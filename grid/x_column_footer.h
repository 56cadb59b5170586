#pragma once
// A column's footers: a static text, or a value computed over all records
// (sum, count, average, or the quotient, product or percentage of two other
// columns' footers) by the grid's footer thread.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/rtl/alignment.h"
#include "platform/rtl/collection.h"
#include "platform/rtl/currency.h"
#include "platform/ui/graphics.h"

class TXColumn;

enum class TFooterValueType : std::uint8_t {
    fvtNon,
    fvtSum,
    fvtCount,
    fvtFieldValue,
    fvtStaticText,
    fvtDiv,
    fvtMulti,
    fvtPercent,
    fvtAvg
};
using enum TFooterValueType;

// The types the footer thread computes.
bool IsCalculatedFooter(TFooterValueType Type);
// The text before a computed value: "计:" for a count, else empty.
const std::string& FooterValuePrefix(TFooterValueType Type);

class TXColumnFooter : public TCollectionItem {
    PUBLISHED_CLASS(TXColumnFooter, TCollectionItem)
public:
    // An item of a column's Footers, or (with a column) its main footer.
    TXColumnFooter() : TXColumnFooter(nullptr) {}
    explicit TXColumnFooter(TXColumn* Column);
    ~TXColumnFooter() override;

    TXColumn* Column() const;

    // The column field's alignment (left without a field) unless assigned.
    TAlignment Alignment() const;
    void SetAlignment(TAlignment Value);
    // The grid's FooterColor (clWindow without a grid) unless assigned.
    TColor Color() const;
    void SetColor(TColor Value);
    // The grid's FooterFont (the column's font without a grid) unless assigned.
    const TFont& Font() const;
    void SetFont(const TFont& Value);
    bool EndEllipsis() const { return FEndEllipsis; }
    void SetEndEllipsis(bool Value);
    TFooterValueType ValueType() const { return FValueType; }
    void SetValueType(TFooterValueType Value);
    const std::string& FieldName() const { return FFieldName; }
    void SetFieldName(const std::string& Value);
    const std::string& Value() const { return FValue; }
    void SetValue(const std::string& Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    // The columns (by FieldName) whose footers are the two operands of a
    // quotient, product or percentage.
    const std::string& CalFooterFieldName1() const { return FCalFooterFieldName1; }
    void SetCalFooterFieldName1(const std::string& Value) { FCalFooterFieldName1 = Value; }
    const std::string& CalFooterFieldName2() const { return FCalFooterFieldName2; }
    void SetCalFooterFieldName2(const std::string& Value) { FCalFooterFieldName2 = Value; }

    // The computed value, the records an average counted, and whether a
    // computation has produced them.
    Currency SumValue() const { return FSumValue; }
    int Count() const { return FCount; }
    bool Calculated() const { return FCalculated; }
    void SetCalculation(Currency SumValue, int Count, bool Calculated);

    // The text the footer shows: "..." while a computed value is not there.
    std::string GetFooterText() const;

    virtual void RestoreDefaults();
    void Assign(const TPersistent& Source) override;

    bool IsAlignmentStored() const;
    bool IsColorStored() const;
    bool IsFontStored() const { return FFontAssigned; }

private:
    void ColumnChanged(bool AllItems) const;

    TXColumn* FColumn;
    std::unique_ptr<TFont> FFont;
    TColor FColor = clWindow;
    TAlignment FAlignment = taLeftJustify;
    bool FEndEllipsis = false;
    std::string FValue;
    std::string FFieldName;
    TFooterValueType FValueType = fvtNon;
    bool FWordWrap = false;
    bool FAlignmentAssigned = false;
    bool FFontAssigned = false;
    bool FColorAssigned = false;
    std::string FCalFooterFieldName1;
    std::string FCalFooterFieldName2;
    int FCount = 0;
    Currency FSumValue;
    bool FCalculated = false;
};

// The footers of a column beyond its main one, one per further footer row.
class TXColumnFooters : public TCollection {
    PUBLISHED_CLASS(TXColumnFooters, TCollection)
public:
    explicit TXColumnFooters(TXColumn* Column = nullptr);

    TXColumn* Column() const { return FColumn; }
    TXColumnFooter* Items(int Index) const { return static_cast<TXColumnFooter*>(TCollection::Items(Index)); }
    TXColumnFooter* Add() { return static_cast<TXColumnFooter*>(TCollection::Add()); }

protected:
    // An added or removed footer shows in the footer rows.
    void Update(TCollectionItem* Item) override;

private:
    TXColumn* FColumn;
};
