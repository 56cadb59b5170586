#pragma once
// Collections in the platform's manner: an owned, ordered list of items of
// one item class; the collection makes its items itself (Add, Insert).
#include <memory>
#include <vector>

#include "platform/rtl/exception.h"
#include "platform/rtl/persistent.h"

class TCollection;

class EListError : public Exception {
public:
    using Exception::Exception;
};

class TCollectionItem : public TPersistent {
    PUBLISHED_CLASS(TCollectionItem, TPersistent)
public:
    TCollectionItem() = default;

    TCollection* Collection() const { return FCollection; }
    TPersistent* GetOwner() const override;
    int Index() const;
    // Moves the item within its collection.
    void SetIndex(int Value);

protected:
    // Tells the collection that this item (AllItems: every item) changed.
    void Changed(bool AllItems);

private:
    friend class TCollection;
    TCollection* FCollection = nullptr;
};

class TCollection : public TPersistent {
    PUBLISHED_CLASS(TCollection, TPersistent)
public:
    // ItemClass must derive from TCollectionItem and be creatable.
    explicit TCollection(const TClassInfo& ItemClass, TPersistent* AOwner = nullptr);
    ~TCollection() override;

    const TClassInfo& ItemClass() const { return *FItemClass; }
    TPersistent* GetOwner() const override { return FOwner; }
    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises EListError "List index out of bounds (<index>)".
    TCollectionItem* Items(int Index) const;

    TCollectionItem* Add();
    TCollectionItem* Insert(int Index);
    void Delete(int Index);
    void Clear();
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    // From another collection: clears, then adds one item per source item
    // and assigns it from that item (the items' own Assign).
    void Assign(const TPersistent& Source) override;

protected:
    // Called after a change of Item, or of the whole collection (nullptr);
    // not called while an update is open (EndUpdate reports the whole).
    virtual void Update(TCollectionItem* Item);

private:
    friend class TCollectionItem;
    void Changed(TCollectionItem* Item);
    int IndexOfItem(const TCollectionItem* Item) const;
    void MoveItem(int From, int To);

    const TClassInfo* FItemClass;
    TPersistent* FOwner;
    std::vector<std::unique_ptr<TCollectionItem>> FItems;
    int FUpdateCount = 0;
};
