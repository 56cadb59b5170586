#include "grid/x_column.h"

#include <algorithm>
#include <array>

#include "grid/x_columns.h"
#include "grid/x_db_grid.h"
#include "grid/x_grid_resources.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/rtl/published.h"
#include "platform/rtl/sys_utils.h"
#include "platform/ui/menus.h"

namespace {

constexpr std::array<std::string_view, 3> AlignmentNames = {"taLeftJustify", "taRightJustify", "taCenter"};
constexpr TEnumTypeInfo AlignmentInfo{"TAlignment", AlignmentNames};
constexpr std::array<std::string_view, 5> ButtonStyleNames = {"cbsAuto", "cbsEllipsis", "cbsNone", "cbsUpDown",
                                                              "cbsDropDown"};
constexpr TEnumTypeInfo ButtonStyleInfo{"TColumnButtonStyleEh", ButtonStyleNames};
constexpr std::array<std::string_view, 12> ImeModeNames = {"imDisable", "imClose",   "imOpen",     "imDontCare",
                                                           "imSAlpha",  "imAlpha",   "imHira",     "imSKata",
                                                           "imKata",    "imChinese", "imSHanguel", "imHanguel"};
constexpr TEnumTypeInfo ImeModeInfo{"TImeMode", ImeModeNames};
constexpr std::array<std::string_view, 3> SortMarkerNames = {"smNoneEh", "smDownEh", "smUpEh"};
constexpr TEnumTypeInfo SortMarkerInfo{"TSortMarkerEh", SortMarkerNames};
constexpr std::array<std::string_view, 2> OrientationNames = {"tohHorizontal", "tohVertical"};
constexpr TEnumTypeInfo OrientationInfo{"TTextOrientationEh", OrientationNames};

bool IsSteppedNumber(TFieldType Type)
{
    switch (Type) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD: return true;
    default: return false;
    }
}

// Whether Text is one of the ";"-separated values of Entry (case ignored).
bool InValues(const std::string& Entry, const std::string& Text)
{
    std::size_t start = 0;
    while (start <= Entry.size()) {
        const std::size_t end = Entry.find(';', start);
        const std::string value = Entry.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (SameText(value, Text))
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

std::string FirstValue(const std::string& Entry) { return Entry.substr(0, Entry.find(';')); }

} // namespace

// ---- the title

const TClassInfo& TXColumnTitle::StaticClassInfo()
{
    static const TClassInfo info(
        TPublished<TXColumnTitle>()
            .Enumeration("Alignment", &TXColumnTitle::Alignment, &TXColumnTitle::SetAlignment, AlignmentInfo)
            .StoredWhen(&TXColumnTitle::IsAlignmentStored)
            .String("Caption", &TXColumnTitle::Caption, &TXColumnTitle::SetCaption)
            .StoredWhen(&TXColumnTitle::IsCaptionStored)
            .Integer("Color", &TXColumnTitle::Color, &TXColumnTitle::SetColor)
            .StoredWhen(&TXColumnTitle::IsColorStored)
            .Boolean("TitleButton", &TXColumnTitle::TitleButton, &TXColumnTitle::SetTitleButton, false)
            .Enumeration("SortMarker", &TXColumnTitle::SortMarker, &TXColumnTitle::SetSortMarker, SortMarkerInfo,
                         smNoneEh)
            .Boolean("EndEllipsis", &TXColumnTitle::EndEllipsis, &TXColumnTitle::SetEndEllipsis, false)
            .Integer("SortIndex", &TXColumnTitle::SortIndex, &TXColumnTitle::SetSortIndex, 0)
            .String("Hint", &TXColumnTitle::Hint, &TXColumnTitle::SetHint)
            .Integer("ImageIndex", &TXColumnTitle::ImageIndex, &TXColumnTitle::SetImageIndex, -1)
            .Boolean("ToolTips", &TXColumnTitle::ToolTips, &TXColumnTitle::SetToolTips, false)
            .Enumeration("Orientation", &TXColumnTitle::Orientation, &TXColumnTitle::SetOrientation, OrientationInfo,
                         tohHorizontal));
    return info;
}

TXColumnTitle::TXColumnTitle(TXColumn* Column) : FColumn(Column), FFont(std::make_unique<TFont>())
{
    FFont->OnChange = [this] {
        Mark(cvTitleFont);
        Changed(true);
    };
}

TPersistent* TXColumnTitle::GetOwner() const { return FColumn; }

bool TXColumnTitle::Assigned(TColumnValue Value) const { return FColumn && FColumn->FAssignedValues.Contains(Value); }

void TXColumnTitle::Mark(TColumnValue Value)
{
    if (FColumn)
        FColumn->FAssignedValues.Include(Value);
}

void TXColumnTitle::Changed(bool AllItems)
{
    if (FColumn)
        FColumn->Changed(AllItems);
}

std::string TXColumnTitle::Caption() const
{
    if (Assigned(cvTitleCaption))
        return FCaption;
    if (!FColumn)
        return FCaption;
    if (TField* f = FColumn->Field())
        return f->DisplayLabel();
    return FColumn->FieldName();
}

void TXColumnTitle::SetCaption(const std::string& Value)
{
    if (FColumn && !FColumn->IsStored()) {
        TXCustomDBGrid* grid = FColumn->Grid();
        TField* f = FColumn->Field();
        if (grid && grid->DataLink().Active() && f)
            f->SetDisplayLabel(Value);
        Changed(false);
        return;
    }
    if (Assigned(cvTitleCaption) && Value == FCaption)
        return;
    FCaption = Value;
    Mark(cvTitleCaption);
    Changed(false);
}

TAlignment TXColumnTitle::Alignment() const { return Assigned(cvTitleAlignment) ? FAlignment : taCenter; }

void TXColumnTitle::SetAlignment(TAlignment Value)
{
    if (Assigned(cvTitleAlignment) && Value == FAlignment)
        return;
    FAlignment = Value;
    Mark(cvTitleAlignment);
    Changed(false);
}

TColor TXColumnTitle::Color() const
{
    if (Assigned(cvTitleColor))
        return FColor;
    TXCustomDBGrid* grid = FColumn ? FColumn->Grid() : nullptr;
    return grid ? grid->FixedColor() : clBtnFace;
}

void TXColumnTitle::SetColor(TColor Value)
{
    if (Assigned(cvTitleColor) && Value == FColor)
        return;
    FColor = Value;
    Mark(cvTitleColor);
    Changed(false);
}

const TFont& TXColumnTitle::Font() const
{
    if (Assigned(cvTitleFont))
        return *FFont;
    TXCustomDBGrid* grid = FColumn ? FColumn->Grid() : nullptr;
    if (grid)
        return grid->TitleFont();
    return FColumn ? FColumn->Font() : *FFont;
}

void TXColumnTitle::SetFont(const TFont& Value) { FFont->Assign(Value); }

void TXColumnTitle::SetTitleButton(bool Value)
{
    if (Value == FTitleButton)
        return;
    FTitleButton = Value;
    Changed(false);
}

void TXColumnTitle::SetOrientation(TTextOrientationEh Value)
{
    if (Value == FOrientation)
        return;
    FOrientation = Value;
    Changed(false);
}

void TXColumnTitle::SetEndEllipsis(bool Value)
{
    FEndEllipsis = Value;
    Changed(false);
}

void TXColumnTitle::SetImageIndex(int Value)
{
    FImageIndex = Value;
    if (TXCustomDBGrid* grid = FColumn ? FColumn->Grid() : nullptr)
        grid->LayoutChanged();
}

// ---- sort markers

void TXColumnTitle::SetSortMarker(TSortMarkerEh Value)
{
    if (Value == FSortMarker)
        return;
    FSortMarker = Value;
    TXCustomDBGrid* grid = FColumn ? FColumn->Grid() : nullptr;
    if (!grid || grid->ComponentState().Contains(TComponentStateItem::csLoading))
        return;
    TXColumnsList& marked = grid->SortMarkedColumns();
    TXDBGridColumns& columns = grid->Columns();
    if (!grid->OptionsEh().Contains(dghMultiSortMarking)) {
        if (Value != smNoneEh) {
            for (int i = 0; i < columns.Count(); ++i)
                if (columns.Items(i) != FColumn)
                    columns.Items(i)->Title()->SetSortMarker(smNoneEh);
            FSortIndex = 1;
            marked.Clear();
            marked.Add(FColumn);
        } else {
            FSortIndex = 0;
            marked.Clear();
        }
    } else if (Value != smNoneEh && FSortIndex == 0) {
        int sorted = 0;
        for (int i = 0; i < columns.Count(); ++i)
            sorted += columns.Items(i)->Title()->SortIndex() != 0;
        FSortIndex = sorted + 1;
        marked.Add(FColumn);
    } else if (Value == smNoneEh && FSortIndex != 0) {
        for (int i = 0; i < columns.Count(); ++i) {
            TXColumnTitle* t = columns.Items(i)->Title();
            if (t->FSortIndex > FSortIndex)
                --t->FSortIndex;
        }
        marked.Remove(FColumn);
        FSortIndex = 0;
    }
    Changed(false);
}

void TXColumnTitle::SetSortIndex(int Value)
{
    Value = std::max(0, Value);
    if (Value == FSortIndex || FSortMarker == smNoneEh)
        return;
    TXCustomDBGrid* grid = FColumn ? FColumn->Grid() : nullptr;
    if (!grid || grid->ComponentState().Contains(TComponentStateItem::csLoading)) {
        FSortIndex = Value;
        return;
    }
    TXDBGridColumns& columns = grid->Columns();
    for (int i = 0; i < columns.Count(); ++i) {
        TXColumnTitle* other = columns.Items(i)->Title();
        if (other == this || Value == 0 || other->FSortIndex != Value)
            continue;
        TXColumnsList& marked = grid->SortMarkedColumns();
        const int a = marked.IndexOf(FColumn);
        const int b = marked.IndexOf(other->FColumn);
        if (a >= 0 && b >= 0)
            marked.Exchange(a, b);
        other->FSortIndex = FSortIndex;
        FSortIndex = Value;
        Changed(false);
        return;
    }
}

void TXColumnTitle::SetNextSortMarkerValue(bool KeepMulti)
{
    TXCustomDBGrid* grid = FColumn ? FColumn->Grid() : nullptr;
    if (!KeepMulti && grid) {
        TXDBGridColumns& columns = grid->Columns();
        for (int i = 0; i < columns.Count(); ++i)
            if (columns.Items(i) != FColumn)
                columns.Items(i)->Title()->SetSortMarker(smNoneEh);
    }
    switch (FSortMarker) {
    case smNoneEh: SetSortMarker(smDownEh); break;
    case smDownEh: SetSortMarker(smUpEh); break;
    case smUpEh: SetSortMarker(KeepMulti ? smNoneEh : smDownEh); break;
    }
}

int TXColumnTitle::GetSortMarkingWidth() const
{
    if (FSortIndex == 0)
        return 0;
    TXCustomDBGrid* grid = FColumn ? FColumn->Grid() : nullptr;
    int width = 16;
    int number = 0;
    if (grid && grid->SortMarkedColumns().Count() >= 2) {
        TCanvas& canvas = grid->Canvas();
        const TFont saved = canvas.Font();
        canvas.Font().Assign(SortIndexFont());
        number = canvas.TextWidth(std::to_string(FSortIndex));
        canvas.Font().Assign(saved);
        width += number;
    }
    const int room = FColumn ? FColumn->Width() - 4 : width;
    if (width > room)
        width -= 14;
    if (width > room)
        width -= number + 2;
    return width;
}

bool TXColumnTitle::IsCaptionStored() const { return Assigned(cvTitleCaption); }
bool TXColumnTitle::IsAlignmentStored() const { return Assigned(cvTitleAlignment) && FAlignment != taCenter; }
bool TXColumnTitle::IsColorStored() const { return Assigned(cvTitleColor); }

void TXColumnTitle::RestoreDefaults()
{
    const bool fontAssigned = Assigned(cvTitleFont);
    if (FColumn)
        FColumn->FAssignedValues -= TColumnValues{cvTitleColor, cvTitleCaption, cvTitleAlignment, cvTitleFont};
    FCaption.clear();
    const auto keep = std::move(FFont->OnChange);
    FFont->Assign(TFont());
    FFont->OnChange = keep;
    Changed(fontAssigned);
}

void TXColumnTitle::Assign(const TPersistent& Source)
{
    const auto* src = dynamic_cast<const TXColumnTitle*>(&Source);
    if (!src) {
        TPersistent::Assign(Source);
        return;
    }
    if (src->Assigned(cvTitleAlignment))
        SetAlignment(src->Alignment());
    if (src->Assigned(cvTitleColor))
        SetColor(src->Color());
    if (src->Assigned(cvTitleCaption))
        SetCaption(src->Caption());
    if (src->Assigned(cvTitleFont))
        SetFont(src->Font());
    SetTitleButton(src->TitleButton());
    SetSortMarker(src->SortMarker());
    SetEndEllipsis(src->EndEllipsis());
    SetToolTips(src->ToolTips());
    SetOrientation(src->Orientation());
}

// ---- the column

const TClassInfo& TXColumn::StaticClassInfo()
{
    static const TClassInfo info(
        TPublished<TXColumn>()
            .Enumeration("Alignment", &TXColumn::Alignment, &TXColumn::SetAlignment, AlignmentInfo)
            .StoredWhen(&TXColumn::IsAlignmentStored)
            .Enumeration("ButtonStyle", &TXColumn::ButtonStyle, &TXColumn::SetButtonStyle, ButtonStyleInfo, cbsAuto)
            .Integer("Color", &TXColumn::Color, &TXColumn::SetColor)
            .StoredWhen(&TXColumn::IsColorStored)
            .Integer("DropDownRows", &TXColumn::DropDownRows, &TXColumn::SetDropDownRows, 7)
            .String("FieldName", &TXColumn::FieldName, &TXColumn::SetFieldName)
            .Enumeration("ImeMode", &TXColumn::ImeMode, &TXColumn::SetImeMode, ImeModeInfo)
            .StoredWhen([](const TXColumn& c) { return c.FAssignedValues.Contains(cvImeMode); })
            .String("ImeName", &TXColumn::ImeName, &TXColumn::SetImeName)
            .StoredWhen([](const TXColumn& c) { return c.FAssignedValues.Contains(cvImeName); })
            .Strings("PickList", &TXColumn::PickList)
            .Boolean("ReadOnly", &TXColumn::ReadOnly, &TXColumn::SetReadOnly)
            .StoredWhen(&TXColumn::IsReadOnlyStored)
            .Object("Title", &TXColumn::Title)
            .Integer("Width", &TXColumn::Width, &TXColumn::SetWidth)
            .StoredWhen(&TXColumn::IsWidthStored)
            .Boolean("AlwaysShowEditButton", &TXColumn::AlwaysShowEditButton, &TXColumn::SetAlwaysShowEditButton, false)
            .Boolean("AutoFitColWidth", &TXColumn::AutoFitColWidth, &TXColumn::SetAutoFitColWidth, true)
            .Boolean("WordWrap", &TXColumn::WordWrap, &TXColumn::SetWordWrap)
            .StoredWhen(&TXColumn::IsWordWrapStored)
            .Boolean("EndEllipsis", &TXColumn::EndEllipsis, &TXColumn::SetEndEllipsis, false)
            .Integer("DropDownWidth", &TXColumn::DropDownWidth, &TXColumn::SetDropDownWidth, 0)
            .String("LookupDisplayFields", &TXColumn::LookupDisplayFields, &TXColumn::SetLookupDisplayFields)
            .StoredWhen([](const TXColumn& c) { return c.FAssignedValues.Contains(cvLookupDisplayFields); })
            .Boolean("AutoDropDown", &TXColumn::AutoDropDown, &TXColumn::SetAutoDropDown, false)
            .Object("Footer", &TXColumn::Footer)
            .Boolean("Visible", &TXColumn::Visible, &TXColumn::SetVisible, true)
            .Strings("KeyList", &TXColumn::KeyList)
            .Integer("NotInKeyListIndex", &TXColumn::NotInKeyListIndex, &TXColumn::SetNotInKeyListIndex, -1)
            .Integer("MinWidth", &TXColumn::MinWidth, &TXColumn::SetMinWidth, 0)
            .Integer("MaxWidth", &TXColumn::MaxWidth, &TXColumn::SetMaxWidth, 0)
            .Boolean("DblClickNextVal", &TXColumn::DblClickNextVal, &TXColumn::SetDblClickNextVal, false)
            .Boolean("Checkboxes", &TXColumn::Checkboxes, &TXColumn::SetCheckboxes)
            .StoredWhen(&TXColumn::IsCheckboxesStored)
            .Float("Increment", &TXColumn::Increment, &TXColumn::SetIncrement)
            .StoredWhen([](const TXColumn& c) { return c.FIncrement != 1.0; })
            .Boolean("ToolTips", &TXColumn::ToolTips, &TXColumn::SetToolTips, false)
            .Object("Footers", &TXColumn::Footers)
            .StoredWhen([](const TXColumn& c) { return c.FFooters->Count() > 0; })
            .Integer("Tag", &TXColumn::Tag, &TXColumn::SetTag, 0)
            .Boolean("DropDownSizing", &TXColumn::DropDownSizing, &TXColumn::SetDropDownSizing, false));
    return info;
}

TXColumn::TXColumn()
    : FTitle(std::make_unique<TXColumnTitle>(this)),
      FFooter(std::make_unique<TXColumnFooter>(this)),
      FFooters(std::make_unique<TXColumnFooters>(this)),
      FFont(std::make_unique<TFont>()),
      FPickList(std::make_unique<TStringList>())
{
    FFont->OnChange = [this] {
        FAssignedValues.Include(cvFont);
        Changed(false);
    };
}

TXColumn::~TXColumn() = default;

TXColumnFooter* TXColumn::GetFooter(int Index) const
{
    return Index >= 0 && Index < FFooters->Count() ? FFooters->Items(Index) : FFooter.get();
}

TXCustomDBGrid* TXColumn::Grid() const
{
    auto* columns = dynamic_cast<TXDBGridColumns*>(Collection());
    return columns ? columns->Grid() : nullptr;
}

TField* TXColumn::Field() const
{
    if (FField || FFieldName.empty())
        return FField;
    TXCustomDBGrid* grid = Grid();
    TDataSet* ds = grid ? grid->DataSet() : nullptr;
    if (!ds || !ds->Active())
        return nullptr;
    FField = ds->FindField(FFieldName);
    if (FField)
        const_cast<TXColumn*>(this)->FFieldName = FField->FieldName();
    return FField;
}

void TXColumn::SetField(TField* Value)
{
    if (Value == FField)
        return;
    FField = Value;
    if (Value)
        FFieldName = Value->FieldName();
    else if (!FIsStored)
        FFieldName.clear();
    if (!FIsStored) {
        RestoreDefaults();
        FInitWidth = Width();
    }
    Changed(false);
}

void TXColumn::SetFieldName(const std::string& Value)
{
    TField* found = nullptr;
    TXCustomDBGrid* grid = Grid();
    if (grid && !Value.empty() && !grid->ComponentState().Contains(TComponentStateItem::csLoading)) {
        if (TDataSet* ds = grid->DataSet(); ds && ds->Active())
            found = ds->FindField(Value);
    }
    FFieldName = Value;
    FField = nullptr;
    SetField(found);
    FInitWidth = Width();
    Changed(false);
}

// ---- defaults

TAlignment TXColumn::DefaultAlignment() const
{
    TField* f = Field();
    return f ? f->Alignment() : taLeftJustify;
}

TColor TXColumn::DefaultColor() const
{
    TXCustomDBGrid* grid = Grid();
    return grid ? grid->Color() : clWindow;
}

const TFont& TXColumn::DefaultFont() const
{
    TXCustomDBGrid* grid = Grid();
    return grid ? grid->Font() : *FFont;
}

TImeMode TXColumn::DefaultImeMode() const
{
    TXCustomDBGrid* grid = Grid();
    return grid ? grid->ImeMode() : FImeMode;
}

std::string TXColumn::DefaultImeName() const
{
    TXCustomDBGrid* grid = Grid();
    return grid ? grid->ImeName() : FImeName;
}

bool TXColumn::DefaultReadOnly() const
{
    TXCustomDBGrid* grid = Grid();
    if (grid && grid->ReadOnly())
        return true;
    TField* f = Field();
    return f && f->ReadOnly();
}

int TXColumn::DefaultWidth() const
{
    TXCustomDBGrid* grid = Grid();
    if (!grid)
        return 64;
    TField* f = Field();
    if (!f)
        return grid->DefaultColWidth();
    // Outline fonts have no overhang: a digit's width per display character.
    TCanvas& canvas = grid->Canvas();
    const TFont saved = canvas.Font();
    canvas.Font().Assign(Font());
    const int digit = canvas.TextWidth("0");
    canvas.Font().Assign(saved);
    return digit * f->DisplayWidth() + 4;
}

bool TXColumn::DefaultWordWrap() const
{
    TField* f = Grid() ? Field() : nullptr;
    return f && IsTextType(f->DataType());
}

std::string TXColumn::DefaultLookupDisplayFields() const
{
    TField* f = Field();
    return f ? f->LookupResultField() : std::string();
}

bool TXColumn::DefaultCheckboxes() const
{
    TField* f = Field();
    return f && f->DataType() == TFieldType::ftBoolean;
}

// ---- properties

TAlignment TXColumn::Alignment() const
{
    return FAssignedValues.Contains(cvAlignment) ? FAlignment : DefaultAlignment();
}

void TXColumn::SetAlignment(TAlignment Value)
{
    if (!FIsStored) {
        TXCustomDBGrid* grid = Grid();
        if (grid && grid->DataLink().Active())
            if (TField* f = Field())
                f->SetAlignment(Value);
        Changed(false);
        return;
    }
    if (FAssignedValues.Contains(cvAlignment) && Value == FAlignment)
        return;
    FAlignment = Value;
    FAssignedValues.Include(cvAlignment);
    Changed(false);
}

TColor TXColumn::Color() const { return FAssignedValues.Contains(cvColor) ? FColor : DefaultColor(); }

void TXColumn::SetColor(TColor Value)
{
    if (FAssignedValues.Contains(cvColor) && Value == FColor)
        return;
    FColor = Value;
    FAssignedValues.Include(cvColor);
    Changed(false);
}

const TFont& TXColumn::Font() const
{
    if (FAssignedValues.Contains(cvFont))
        return *FFont;
    return DefaultFont();
}

void TXColumn::SetFont(const TFont& Value) { FFont->Assign(Value); }

TImeMode TXColumn::ImeMode() const { return FAssignedValues.Contains(cvImeMode) ? FImeMode : DefaultImeMode(); }

void TXColumn::SetImeMode(TImeMode Value)
{
    if (FAssignedValues.Contains(cvImeMode) || Value != DefaultImeMode()) {
        FImeMode = Value;
        FAssignedValues.Include(cvImeMode);
    }
    Changed(false);
}

std::string TXColumn::ImeName() const { return FAssignedValues.Contains(cvImeName) ? FImeName : DefaultImeName(); }

void TXColumn::SetImeName(const std::string& Value)
{
    if (FAssignedValues.Contains(cvImeName) || Value != DefaultImeName()) {
        FImeName = Value;
        FAssignedValues.Include(cvImeName);
    }
    Changed(false);
}

bool TXColumn::ReadOnly() const { return FAssignedValues.Contains(cvReadOnly) ? FReadOnly : DefaultReadOnly(); }

void TXColumn::SetReadOnly(bool Value)
{
    TXCustomDBGrid* grid = Grid();
    if (!FIsStored && grid && grid->DataLink().Active() && Field()) {
        Field()->SetReadOnly(Value);
        Changed(false);
        return;
    }
    if (FAssignedValues.Contains(cvReadOnly) && Value == FReadOnly)
        return;
    FReadOnly = Value;
    FAssignedValues.Include(cvReadOnly);
    Changed(false);
}

int TXColumn::Width() const { return FAssignedValues.Contains(cvWidth) ? FWidth : DefaultWidth(); }

void TXColumn::SetWidth(int Value)
{
    TXCustomDBGrid* grid = Grid();
    if (!FIsStored && grid) {
        TField* f = Field();
        if (grid->HandleAllocated() && f && grid->UpdateFields()) {
            TCanvas& canvas = grid->Canvas();
            const TFont saved = canvas.Font();
            canvas.Font().Assign(Font());
            const int digit = canvas.TextWidth("0");
            const int average = canvas.TextWidth("x");
            canvas.Font().Assign(saved);
            // The field keeps its width in characters.
            if (digit > 0)
                f->SetDisplayWidth((Value + average / 2 - 3) / digit);
        }
        if (grid->LayoutFromDataset() && !FAssignedValues.Contains(cvWidth))
            return;
    }
    if (!FAssignedValues.Contains(cvWidth) && Value == DefaultWidth()) {
        Changed(false);
        return;
    }
    if (Value == -1)
        return;
    FWidth = Value;
    FAssignedValues.Include(cvWidth);
    if (FMaxWidth >= 1 && FMaxWidth < FWidth)
        FWidth = FMaxWidth;
    if (FMinWidth > FWidth)
        FWidth = FMinWidth;
    Changed(false);
}

bool TXColumn::WordWrap() const { return FAssignedValues.Contains(cvWordWrap) ? FWordWrap : DefaultWordWrap(); }

void TXColumn::SetWordWrap(bool Value)
{
    TXCustomDBGrid* grid = Grid();
    const bool loading = grid && grid->ComponentState().Contains(TComponentStateItem::csLoading);
    if (FAssignedValues.Contains(cvWordWrap) || Value != DefaultWordWrap() || loading) {
        FWordWrap = Value;
        FAssignedValues.Include(cvWordWrap);
    }
    Changed(false);
}

std::string TXColumn::LookupDisplayFields() const
{
    return FAssignedValues.Contains(cvLookupDisplayFields) ? FLookupDisplayFields : DefaultLookupDisplayFields();
}

void TXColumn::SetLookupDisplayFields(const std::string& Value)
{
    if (FAssignedValues.Contains(cvLookupDisplayFields) || Value != DefaultLookupDisplayFields()) {
        FLookupDisplayFields = Value;
        FAssignedValues.Include(cvLookupDisplayFields);
    }
    Changed(false);
}

bool TXColumn::Checkboxes() const { return FAssignedValues.Contains(cvCheckboxes) ? FCheckboxes : DefaultCheckboxes(); }

void TXColumn::SetCheckboxes(bool Value)
{
    FCheckboxes = Value;
    FAssignedValues.Include(cvCheckboxes);
    Changed(false);
}

void TXColumn::SetPickList(const TStrings* Value)
{
    if (!Value) {
        if (FPickList)
            FPickList->Clear();
        return;
    }
    if (!FPickList)
        FPickList = std::make_unique<TStringList>();
    if (Value == FPickList.get())
        return;
    FPickList->Clear();
    FPickList->AddStrings(*Value);
}

void TXColumn::SetKeyList(const TStrings* Value)
{
    if (!Value) {
        FKeyList.reset();
    } else {
        if (!FKeyList)
            FKeyList = std::make_unique<TStringList>();
        if (Value != FKeyList.get()) {
            FKeyList->Clear();
            FKeyList->AddStrings(*Value);
        }
    }
    if (TXCustomDBGrid* grid = Grid())
        grid->Invalidate();
}

void TXColumn::SetButtonStyle(TColumnButtonStyleEh Value)
{
    if (Value == FButtonStyle)
        return;
    FButtonStyle = Value;
    Changed(false);
}

void TXColumn::SetVisible(bool Value)
{
    if (Value == FVisible)
        return;
    FVisible = Value;
    Changed(true);
}

void TXColumn::SetPopupMenu(TPopupMenu* Value)
{
    FPopupMenu = Value;
    if (TXCustomDBGrid* grid = Grid(); grid && Value)
        Value->FreeNotification(grid);
}

void TXColumn::SetImageList(TImageList* Value)
{
    FImageList = Value;
    if (TXCustomDBGrid* grid = Grid())
        grid->Invalidate();
}

void TXColumn::SetNotInKeyListIndex(int Value)
{
    FNotInKeyListIndex = Value;
    if (TXCustomDBGrid* grid = Grid())
        grid->Invalidate();
}

void TXColumn::SetMinWidth(int Value)
{
    FMinWidth = Value;
    if (Value > 0 && Width() < Value)
        SetWidth(Value);
}

void TXColumn::SetMaxWidth(int Value)
{
    FMaxWidth = Value;
    if (Value > 0 && Width() > Value)
        SetWidth(Value);
}

void TXColumn::SetAutoFitColWidth(bool Value)
{
    FAutoFitColWidth = Value;
    TXCustomDBGrid* grid = Grid();
    if (grid && grid->AutoFitColWidths() && !grid->ComponentState().Contains(TComponentStateItem::csLoading))
        SetWidth(FInitWidth);
}

void TXColumn::SetEndEllipsis(bool Value)
{
    FEndEllipsis = Value;
    Changed(false);
}

void TXColumn::SetDropDownWidth(int Value)
{
    if (Value == FDropDownWidth)
        return;
    FDropDownWidth = Value;
    Changed(false);
}

void TXColumn::SetAlwaysShowEditButton(bool Value)
{
    if (Value == FAlwaysShowEditButton)
        return;
    FAlwaysShowEditButton = Value;
    Changed(false);
}

void TXColumn::SetAutoDropDown(bool Value)
{
    if (Value == FAutoDropDown)
        return;
    FAutoDropDown = Value;
    Changed(false);
}

// ---- behaviour

TXColumnType TXColumn::GetColumnType() const
{
    const bool keys = FKeyList && FKeyList->Count() > 0;
    if (Checkboxes())
        return ctCheckboxes;
    if (TField* f = Field(); f && f->Lookup())
        return ctLookupField;
    if (FPickList && FPickList->Count() > 0 && !keys)
        return ctPickList;
    if (keys && FImageList)
        return ctKeyImageList;
    if (keys && FPickList)
        return ctKeyPickList;
    return ctCommon;
}

int TXColumn::ClampWidth(int W) const
{
    if (FMinWidth > 0 && FMinWidth > W)
        return FMinWidth;
    if (FMaxWidth > 0 && FMaxWidth < W)
        return FMaxWidth;
    return W;
}

std::string TXColumn::GetDisplayText() const
{
    TField* f = Field();
    if (!f || GetColumnType() == ctKeyImageList)
        return {};
    if (FKeyList && FKeyList->Count() > 0) {
        const int pick = FPickList ? FPickList->Count() : 0;
        const int i = FKeyList->IndexOf(f->Text());
        if (i >= 0 && i < pick)
            return FPickList->Strings(i);
        if (FNotInKeyListIndex >= 0 && FNotInKeyListIndex < pick)
            return FPickList->Strings(FNotInKeyListIndex);
        return {};
    }
    TXCustomDBGrid* grid = Grid();
    if (grid && grid->DrawMemoText() && f->DataType() == TFieldType::ftMemo)
        return f->AsString();
    return f->DisplayText();
}

TCheckBoxState TXColumn::GetCheckboxState() const
{
    TField* f = Field();
    if (!f)
        return cbUnchecked;
    if (f->IsNull())
        return cbGrayed;
    if (f->DataType() == TFieldType::ftBoolean)
        return f->AsBoolean() ? cbChecked : cbUnchecked;
    if (!FKeyList || FKeyList->Count() == 0)
        return cbGrayed;
    const std::string text = f->Text();
    if (InValues(FKeyList->Strings(0), text))
        return cbChecked;
    if (FKeyList->Count() < 2 || !InValues(FKeyList->Strings(1), text))
        return cbGrayed;
    return cbUnchecked;
}

void TXColumn::SetCheckboxState(TCheckBoxState State)
{
    TField* f = Field();
    if (!f)
        return;
    if (State == cbGrayed) {
        f->Clear();
        return;
    }
    if (f->DataType() == TFieldType::ftBoolean) {
        f->SetAsBoolean(State == cbChecked);
        return;
    }
    const int entry = State == cbChecked ? 0 : 1;
    if (FKeyList && entry < FKeyList->Count())
        f->SetText(FirstValue(FKeyList->Strings(entry)));
    else
        f->SetText("");
}

bool TXColumn::LinkWritable() const
{
    TXCustomDBGrid* grid = Grid();
    if (!grid)
        return true;
    return !grid->ReadOnly() && grid->DataLink().Active() && !grid->DataLink().ReadOnly();
}

TField* TXColumn::TargetField() const
{
    TField* f = Field();
    if (!f || !f->Lookup())
        return f;
    // A lookup field is changed through its key field, which must be named.
    return f->KeyFields().empty() ? nullptr : f->DataSet().FindField(f->KeyFields());
}

bool TXColumn::CanModify(bool TryEdit)
{
    TXCustomDBGrid* grid = Grid();
    if (!LinkWritable() || ReadOnly())
        return false;
    TField* target = TargetField();
    if (!target || !target->CanModify())
        return false;
    if (target->DataType() == TFieldType::ftBlob ||
        (target->DataType() == TFieldType::ftMemo && !(grid && grid->DrawMemoText())))
        return false;
    if (grid) {
        const TDataSet* ds = grid->DataSet();
        const bool inserting = ds && ds->State() == TDataSetState::dsInsert;
        if (!grid->DataLink().Active() || (!grid->AllowedOperations().Contains(alopUpdateEh) && !inserting))
            return false;
    }
    if (TryEdit && grid) {
        grid->DataLink().Edit();
        return grid->DataLink().Editing();
    }
    return true;
}

void TXColumn::StepList(const TStrings& List, double Increment)
{
    TField* f = TargetField();
    if (List.Count() == 0 || !f)
        return;
    const int i = List.IndexOf(f->Text());
    const int last = List.Count() - 1;
    int next;
    if ((i == -1 || i == last) && Increment == 1.0)
        next = 0;
    else if ((i == -1 || i == 0) && Increment != 1.0)
        next = last;
    else
        next = Increment == 1.0 ? i + 1 : i - 1;
    f->SetText(List.Strings(next));
}

void TXColumn::StepLookup(double Increment)
{
    TField* lookupField = Field();
    TField* key = TargetField();
    TDataSet* lookup = lookupField->LookupDataSet();
    if (!key || !lookup || !lookup->Active() || lookup->IsEmpty())
        return;
    const bool found = !key->IsNull() && lookup->Locate(lookupField->LookupKeyFields(), key->Value());
    if (!found) {
        lookup->First();
    } else if (Increment == 1.0) {
        if (lookup->Eof() || lookup->MoveBy(1) == 0)
            lookup->First();
    } else if (lookup->Bof() || lookup->MoveBy(-1) == 0) {
        lookup->Last();
    }
    key->SetText(lookup->FieldByName(lookupField->LookupKeyFields()).Text());
}

void TXColumn::SetNextFieldValue(double Increment)
{
    if (!CanModify(true))
        return;
    TField* f = TargetField();
    switch (GetColumnType()) {
    case ctCheckboxes: SetCheckboxState(GetCheckboxState() == cbChecked ? cbUnchecked : cbChecked); break;
    case ctKeyPickList:
    case ctKeyImageList: StepList(*FKeyList, Increment); break;
    case ctPickList: StepList(*FPickList, Increment); break;
    case ctLookupField: StepLookup(Increment); break;
    case ctCommon:
        if (!IsSteppedNumber(f->DataType()))
            break;
        try {
            const double value = f->IsNull() ? 0.0 : f->AsFloat();
            f->SetAsFloat(value + Increment);
        } catch (const std::exception&) {
            // A value out of the field's range is left as it was.
        }
        break;
    }
}

void TXColumn::RestoreDefaults()
{
    const bool fontAssigned = FAssignedValues.Contains(cvFont);
    FTitle->RestoreDefaults();
    FAssignedValues = {};
    auto keep = std::move(FFont->OnChange);
    FFont->Assign(DefaultFont());
    FFont->OnChange = keep;
    FPickList.reset();
    FKeyList.reset();
    FButtonStyle = cbsAuto;
    Changed(fontAssigned);
}

void TXColumn::Assign(const TPersistent& Source)
{
    const auto* src = dynamic_cast<const TXColumn*>(&Source);
    if (!src) {
        TCollectionItem::Assign(Source);
        return;
    }
    TCollection* collection = Collection();
    if (collection)
        collection->BeginUpdate();
    RestoreDefaults();
    SetFieldName(src->FieldName());
    const TColumnValues given = src->FAssignedValues;
    if (given.Contains(cvColor))
        SetColor(src->FColor);
    if (given.Contains(cvWidth))
        SetWidth(src->FWidth);
    if (given.Contains(cvFont))
        SetFont(*src->FFont);
    if (given.Contains(cvImeMode))
        SetImeMode(src->FImeMode);
    if (given.Contains(cvImeName))
        SetImeName(src->FImeName);
    if (given.Contains(cvAlignment))
        SetAlignment(src->FAlignment);
    if (given.Contains(cvReadOnly))
        SetReadOnly(src->FReadOnly);
    FTitle->Assign(*src->FTitle);
    FDropDownRows = src->FDropDownRows;
    FButtonStyle = src->FButtonStyle;
    SetPickList(src->FPickList.get());
    SetPopupMenu(src->FPopupMenu);
    FInitWidth = src->FInitWidth;
    FAutoFitColWidth = src->FAutoFitColWidth;
    if (given.Contains(cvWordWrap))
        SetWordWrap(src->FWordWrap);
    FEndEllipsis = src->FEndEllipsis;
    FDropDownWidth = src->FDropDownWidth;
    if (given.Contains(cvLookupDisplayFields))
        SetLookupDisplayFields(src->FLookupDisplayFields);
    FAutoDropDown = src->FAutoDropDown;
    FAlwaysShowEditButton = src->FAlwaysShowEditButton;
    FFooter->Assign(*src->FFooter);
    SetKeyList(src->FKeyList.get());
    if (given.Contains(cvCheckboxes))
        SetCheckboxes(src->FCheckboxes);
    FIncrement = src->FIncrement;
    FToolTips = src->FToolTips;
    FFooters->Assign(*src->FFooters);
    FTag = src->FTag;
    FVisible = src->FVisible;
    FImageList = src->FImageList;
    FNotInKeyListIndex = src->FNotInKeyListIndex;
    FMinWidth = src->FMinWidth;
    FMaxWidth = src->FMaxWidth;
    FDblClickNextVal = src->FDblClickNextVal;
    FDropDownSizing = src->FDropDownSizing;
    if (collection)
        collection->EndUpdate();
}

std::string TXColumn::GetDisplayName() const { return FFieldName.empty() ? ClassName() : FFieldName; }

// The dataset layer keeps its fields in record order, so moving a default
// column moves the column alone.
void TXColumn::SetIndex(int Value) { TCollectionItem::SetIndex(Value); }
