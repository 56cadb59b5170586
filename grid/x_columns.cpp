#include "grid/x_columns.h"

#include <algorithm>

#include "grid/x_db_grid.h"
#include "platform/db/field.h"
#include "platform/rtl/format.h"
#include "platform/rtl/published.h"
#include "platform/rtl/sys_utils.h"

const TClassInfo& TXDBGridColumns::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TXDBGridColumns>{});
    return info;
}

TXDBGridColumns::TXDBGridColumns(TXCustomDBGrid* Grid, const TClassInfo& ItemClass)
    : TCollection(ItemClass, Grid), FGrid(Grid)
{
}

TXColumn* TXDBGridColumns::Add()
{
    if (FGrid)
        FGrid->BeginLayout();
    TXColumn* column = nullptr;
    try {
        column = static_cast<TXColumn*>(TCollection::Add());
        column->FInitWidth = column->Width();
    } catch (...) {
        if (FGrid)
            FGrid->EndLayout();
        throw;
    }
    if (FGrid)
        FGrid->EndLayout();
    return column;
}

TXColumn* TXDBGridColumns::AddDefault()
{
    TXColumn* column = Add();
    column->SetIsStored(false);
    return column;
}

TDBGridColumnsState TXDBGridColumns::State() const
{
    return Count() == 0 || !Items(0)->IsStored() ? TDBGridColumnsState::csDefault : TDBGridColumnsState::csCustomized;
}

int TXDBGridColumns::IndexOfFieldName(std::string_view Name) const
{
    for (int i = 0; i < Count(); ++i)
        if (SameText(Items(i)->FieldName(), Name))
            return i;
    return -1;
}

void TXDBGridColumns::FreeMixedDefaults()
{
    bool defaultSeen = false;
    for (int i = 0; i < Count(); ++i) {
        if (!Items(i)->IsStored()) {
            defaultSeen = true;
        } else if (defaultSeen) {
            for (int j = Count() - 1; j >= 0; --j)
                if (!Items(j)->IsStored())
                    Delete(j);
            return;
        }
    }
}

void TXDBGridColumns::BindToFieldMap(const TXGridDataLink& Link)
{
    if (State() == TDBGridColumnsState::csCustomized) {
        for (int i = 0; i < Count(); ++i)
            Items(i)->FField = nullptr;
        return;
    }
    if (!Link.Active() && Link.DefaultFields()) {
        Clear();
    } else {
        const auto mapped = [&Link](const TField* f) {
            for (int j = 0; j < Link.FieldCount(); ++j)
                if (Link.GetMappedField(j) == f)
                    return true;
            return false;
        };
        for (int i = Count() - 1; i >= 0; --i) {
            TXColumn* c = Items(i);
            c->FField = nullptr;
            TField* f = c->Field();
            if (!f || !mapped(f))
                Delete(i);
        }
    }
    const int positions = std::max(Link.FieldCount(), Count() == 0 ? 1 : 0);
    for (int j = 0; j < positions; ++j) {
        TField* f = Link.GetMappedField(j);
        TXColumn* column = nullptr;
        for (int i = j; i < Count() && f; ++i)
            if (Items(i)->Field() == f) {
                column = Items(i);
                break;
            }
        if (!column) {
            column = AddDefault();
            column->SetField(f);
        }
        // The collection's own move: a default column's move would also
        // move its field.
        column->TCollectionItem::SetIndex(j);
    }
}

void TXDBGridColumns::Update(TCollectionItem* Item)
{
    if (!FGrid || FGrid->ComponentState().Contains(TComponentStateItem::csLoading))
        return;
    if (!Item) {
        FGrid->LayoutChanged();
    } else {
        auto* column = static_cast<TXColumn*>(Item);
        const int raw = column->Index() + FGrid->IndicatorOffset();
        FGrid->InvalidateCol(raw);
        const int base = FGrid->ColWidths(raw);
        if (!FGrid->AutoFitColWidths()) {
            if (base == column->Width()) {
                if (FGrid->UseMultiTitle())
                    FGrid->LayoutChanged();
            } else {
                const int hidden = FGrid->Options().Contains(dgColLines) ? -1 : 0;
                FGrid->SetColWidths(raw, column->Visible() ? column->Width() : hidden);
            }
        } else if (base != -1) {
            const int old = column->FInitWidth;
            column->FInitWidth = ScaleWidth(column->FInitWidth, column->Width(), base);
            if (raw < FGrid->ColCount() - 1 && column->Index() + 1 < Count()) {
                TXColumn* next = Items(column->Index() + 1);
                next->FInitWidth = std::max(0, next->FInitWidth + old - column->FInitWidth);
            }
            FGrid->LayoutChanged();
        }
    }
    // The current column must stay a visible one.
    const int current = FGrid->Col() - FGrid->IndicatorOffset();
    if (current >= 0 && current < Count() && !Items(current)->Visible()) {
        for (int i = 0; i < Count(); ++i)
            if (Items(i)->Visible()) {
                FGrid->SetCol(i + FGrid->IndicatorOffset());
                break;
            }
    }
    FGrid->InvalidateEditor();
}

TXColumn* TXColumnsList::Items(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw EListError(Format("List index out of bounds (%d)", Index));
    return FItems[static_cast<std::size_t>(Index)];
}

void TXColumnsList::SetItems(int Index, TXColumn* Value)
{
    Items(Index);
    FItems[static_cast<std::size_t>(Index)] = Value;
}

void TXColumnsList::Insert(int Index, TXColumn* Column)
{
    if (Index < 0 || Index > Count())
        throw EListError(Format("List index out of bounds (%d)", Index));
    FItems.insert(FItems.begin() + Index, Column);
}

void TXColumnsList::Remove(const TXColumn* Column)
{
    FItems.erase(std::remove(FItems.begin(), FItems.end(), Column), FItems.end());
}

int TXColumnsList::IndexOf(const TXColumn* Column) const
{
    auto it = std::find(FItems.begin(), FItems.end(), Column);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TXColumnsList::Exchange(int A, int B)
{
    Items(A);
    Items(B);
    std::swap(FItems[static_cast<std::size_t>(A)], FItems[static_cast<std::size_t>(B)]);
}
