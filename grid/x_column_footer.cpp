#include "grid/x_column_footer.h"

#include <array>

#include "grid/x_column.h"
#include "grid/x_db_grid.h"
#include "platform/db/field.h"
#include "platform/rtl/published.h"

namespace {

constexpr std::array<std::string_view, 3> AlignmentNames = {"taLeftJustify", "taRightJustify", "taCenter"};
constexpr TEnumTypeInfo FooterAlignmentInfo{"TAlignment", AlignmentNames};
constexpr std::array<std::string_view, 9> ValueTypeNames = {
    "fvtNon", "fvtSum", "fvtCount", "fvtFieldValue", "fvtStaticText", "fvtDiv", "fvtMulti", "fvtPercent", "fvtAvg"};
constexpr TEnumTypeInfo ValueTypeInfo{"TFooterValueType", ValueTypeNames};
constexpr const char* PendingText = "...";

} // namespace

bool IsCalculatedFooter(TFooterValueType Type)
{
    switch (Type) {
    case fvtSum:
    case fvtCount:
    case fvtDiv:
    case fvtMulti:
    case fvtPercent:
    case fvtAvg: return true;
    default: return false;
    }
}

const std::string& FooterValuePrefix(TFooterValueType Type)
{
    static const std::array<std::string, 9> prefixes = {"", "", "计:", "", "", "", "", "", ""};
    return prefixes[static_cast<std::size_t>(Type)];
}

const TClassInfo& TXColumnFooter::StaticClassInfo()
{
    static const TClassInfo info(
        TPublished<TXColumnFooter>()
            .Enumeration("Alignment", &TXColumnFooter::Alignment, &TXColumnFooter::SetAlignment, FooterAlignmentInfo)
            .StoredWhen(&TXColumnFooter::IsAlignmentStored)
            .Integer("Color", &TXColumnFooter::Color, &TXColumnFooter::SetColor)
            .StoredWhen(&TXColumnFooter::IsColorStored)
            .Boolean("EndEllipsis", &TXColumnFooter::EndEllipsis, &TXColumnFooter::SetEndEllipsis, false)
            .Enumeration("ValueType", &TXColumnFooter::ValueType, &TXColumnFooter::SetValueType, ValueTypeInfo, fvtNon)
            .String("FieldName", &TXColumnFooter::FieldName, &TXColumnFooter::SetFieldName)
            .String("Value", &TXColumnFooter::Value, &TXColumnFooter::SetValue)
            .Boolean("WordWrap", &TXColumnFooter::WordWrap, &TXColumnFooter::SetWordWrap, false)
            .String("CalFooterFieldName1", &TXColumnFooter::CalFooterFieldName1,
                    &TXColumnFooter::SetCalFooterFieldName1)
            .String("CalFooterFieldName2", &TXColumnFooter::CalFooterFieldName2,
                    &TXColumnFooter::SetCalFooterFieldName2));
    return info;
}

TXColumnFooter::TXColumnFooter(TXColumn* Column) : FColumn(Column), FFont(std::make_unique<TFont>())
{
    FFont->OnChange = [this] {
        FFontAssigned = true;
        ColumnChanged(true);
    };
}

TXColumnFooter::~TXColumnFooter() = default;

TXColumn* TXColumnFooter::Column() const
{
    if (FColumn)
        return FColumn;
    auto* footers = dynamic_cast<TXColumnFooters*>(Collection());
    return footers ? footers->Column() : nullptr;
}

void TXColumnFooter::ColumnChanged(bool AllItems) const
{
    if (TXColumn* c = Column())
        c->Changed(AllItems);
}

TAlignment TXColumnFooter::Alignment() const
{
    if (FAlignmentAssigned)
        return FAlignment;
    TXColumn* c = Column();
    TField* f = c ? c->Field() : nullptr;
    return f ? f->Alignment() : taLeftJustify;
}

void TXColumnFooter::SetAlignment(TAlignment Value)
{
    if (FAlignmentAssigned && Value == FAlignment)
        return;
    FAlignment = Value;
    FAlignmentAssigned = true;
    ColumnChanged(false);
}

TColor TXColumnFooter::Color() const
{
    if (FColorAssigned)
        return FColor;
    TXColumn* c = Column();
    TXCustomDBGrid* grid = c ? c->Grid() : nullptr;
    return grid ? grid->FooterColor() : clWindow;
}

void TXColumnFooter::SetColor(TColor Value)
{
    if (FColorAssigned && Value == FColor)
        return;
    FColor = Value;
    FColorAssigned = true;
    ColumnChanged(false);
}

const TFont& TXColumnFooter::Font() const
{
    if (FFontAssigned)
        return *FFont;
    TXColumn* c = Column();
    if (!c)
        return *FFont;
    TXCustomDBGrid* grid = c->Grid();
    return grid ? grid->FooterFont() : c->Font();
}

void TXColumnFooter::SetFont(const TFont& Value) { FFont->Assign(Value); }

void TXColumnFooter::SetEndEllipsis(bool Value)
{
    FEndEllipsis = Value;
    ColumnChanged(false);
}

void TXColumnFooter::SetValueType(TFooterValueType Value)
{
    if (Value == FValueType)
        return;
    FValueType = Value;
    ColumnChanged(false);
}

void TXColumnFooter::SetFieldName(const std::string& Value)
{
    FFieldName = Value;
    ColumnChanged(false);
}

void TXColumnFooter::SetValue(const std::string& Value)
{
    FValue = Value;
    ColumnChanged(false);
}

void TXColumnFooter::SetWordWrap(bool Value)
{
    FWordWrap = Value;
    ColumnChanged(false);
}

void TXColumnFooter::SetCalculation(Currency SumValue, int Count, bool Calculated)
{
    FSumValue = SumValue;
    FCount = Count;
    FCalculated = Calculated;
}

std::string TXColumnFooter::GetFooterText() const
{
    if (FValueType == fvtStaticText)
        return FValue;
    if (!IsCalculatedFooter(FValueType))
        return {};
    if (!FCalculated)
        return PendingText;
    TXColumn* c = Column();
    TField* f = c ? c->Field() : nullptr;
    const std::string format = f && f->IsNumeric() ? f->DisplayFormat() : std::string();
    const std::string text = format.empty() ? FSumValue.ToString() : FormatCurrencyPattern(format, FSumValue);
    return FooterValuePrefix(FValueType) + text;
}

void TXColumnFooter::RestoreDefaults()
{
    const bool fontAssigned = FFontAssigned;
    FAlignmentAssigned = FColorAssigned = FFontAssigned = false;
    auto keep = std::move(FFont->OnChange);
    FFont->Assign(Font());
    FFont->OnChange = keep;
    ColumnChanged(fontAssigned);
}

void TXColumnFooter::Assign(const TPersistent& Source)
{
    const auto* src = dynamic_cast<const TXColumnFooter*>(&Source);
    if (!src) {
        TCollectionItem::Assign(Source);
        return;
    }
    if (src->FAlignmentAssigned)
        SetAlignment(src->FAlignment);
    if (src->FColorAssigned)
        SetColor(src->FColor);
    if (src->FFontAssigned)
        SetFont(*src->FFont);
    SetEndEllipsis(src->FEndEllipsis);
    SetValueType(src->FValueType);
    SetFieldName(src->FFieldName);
    SetValue(src->FValue);
    SetWordWrap(src->FWordWrap);
}

bool TXColumnFooter::IsAlignmentStored() const
{
    if (!FAlignmentAssigned)
        return false;
    TXColumn* c = Column();
    TField* f = c ? c->Field() : nullptr;
    return FAlignment != (f ? f->Alignment() : taLeftJustify);
}

bool TXColumnFooter::IsColorStored() const
{
    if (!FColorAssigned)
        return false;
    TXColumn* c = Column();
    TXCustomDBGrid* grid = c ? c->Grid() : nullptr;
    return FColor != (grid ? grid->FooterColor() : clWindow);
}

// ---- TXColumnFooters

const TClassInfo& TXColumnFooters::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TXColumnFooters>{});
    return info;
}

TXColumnFooters::TXColumnFooters(TXColumn* Column)
    : TCollection(TXColumnFooter::StaticClassInfo(), Column), FColumn(Column)
{
}

void TXColumnFooters::Update(TCollectionItem* /*Item*/)
{
    TXCustomDBGrid* grid = FColumn ? FColumn->Grid() : nullptr;
    if (grid)
        grid->InvalidateFooter();
}
