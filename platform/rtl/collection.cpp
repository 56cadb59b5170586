#include "platform/rtl/collection.h"

#include "platform/rtl/format.h"
#include "platform/rtl/published.h"

const TClassInfo& TCollectionItem::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TCollectionItem>{});
    return info;
}

const TClassInfo& TCollection::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TCollection>{});
    return info;
}

TPersistent* TCollectionItem::GetOwner() const { return FCollection; }

int TCollectionItem::Index() const { return FCollection ? FCollection->IndexOfItem(this) : -1; }

void TCollectionItem::SetIndex(int Value)
{
    const int current = Index();
    if (current < 0 || Value == current)
        return;
    FCollection->MoveItem(current, Value);
}

void TCollectionItem::Changed(bool AllItems)
{
    if (FCollection)
        FCollection->Changed(AllItems ? nullptr : this);
}

TCollection::TCollection(const TClassInfo& ItemClass, TPersistent* AOwner) : FItemClass(&ItemClass), FOwner(AOwner)
{
    if (!ItemClass.InheritsFrom(TCollectionItem::StaticClassInfo()) || !ItemClass.CanCreate())
        throw EConvertError(Format("Class %s cannot be a collection's item class", ItemClass.Name()));
}

TCollection::~TCollection() = default;

TCollectionItem* TCollection::Items(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw EListError(Format("List index out of bounds (%d)", Index));
    return FItems[static_cast<std::size_t>(Index)].get();
}

TCollectionItem* TCollection::Add() { return Insert(Count()); }

TCollectionItem* TCollection::Insert(int Index)
{
    if (Index < 0 || Index > Count())
        throw EListError(Format("List index out of bounds (%d)", Index));
    std::unique_ptr<TPersistent> made = FItemClass->Create();
    std::unique_ptr<TCollectionItem> item(static_cast<TCollectionItem*>(made.release()));
    item->FCollection = this;
    TCollectionItem* result = item.get();
    FItems.insert(FItems.begin() + Index, std::move(item));
    Changed(nullptr);
    return result;
}

void TCollection::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        throw EListError(Format("List index out of bounds (%d)", Index));
    FItems.erase(FItems.begin() + Index);
    Changed(nullptr);
}

void TCollection::Clear()
{
    if (FItems.empty())
        return;
    FItems.clear();
    Changed(nullptr);
}

void TCollection::EndUpdate()
{
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        Changed(nullptr);
}

void TCollection::Assign(const TPersistent& Source)
{
    const auto* other = dynamic_cast<const TCollection*>(&Source);
    if (!other) {
        TPersistent::Assign(Source);
        return;
    }
    if (other == this)
        return;
    BeginUpdate();
    try {
        Clear();
        for (const auto& item : other->FItems)
            Add()->Assign(*item);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::Changed(TCollectionItem* Item)
{
    if (FUpdateCount == 0)
        Update(Item);
}

int TCollection::IndexOfItem(const TCollectionItem* Item) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == Item)
            return static_cast<int>(i);
    return -1;
}

void TCollection::MoveItem(int From, int To)
{
    if (To < 0)
        To = 0;
    if (To >= Count())
        To = Count() - 1;
    std::unique_ptr<TCollectionItem> item = std::move(FItems[static_cast<std::size_t>(From)]);
    FItems.erase(FItems.begin() + From);
    FItems.insert(FItems.begin() + To, std::move(item));
    Changed(nullptr);
}
