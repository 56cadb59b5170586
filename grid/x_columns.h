#pragma once
// The grid's column collection, and plain lists of column references (the
// visible columns, the sort-marked columns in sort order).
#include <string_view>
#include <vector>

#include "grid/x_column.h"
#include "platform/rtl/collection.h"

class TXGridDataLink;

enum class TDBGridColumnsState { csDefault, csCustomized };

class TXDBGridColumns : public TCollection {
    PUBLISHED_CLASS(TXDBGridColumns, TCollection)
public:
    explicit TXDBGridColumns(TXCustomDBGrid* Grid = nullptr, const TClassInfo& ItemClass = TXColumn::StaticClassInfo());

    TXCustomDBGrid* Grid() const { return FGrid; }
    // A stored column, created inside the grid's layout brackets.
    TXColumn* Add();
    // A column the grid makes from a dataset field (IsStored false).
    TXColumn* AddDefault();
    TXColumn* Items(int Index) const { return static_cast<TXColumn*>(TCollection::Items(Index)); }
    // csDefault when empty or when the first column is a default one.
    TDBGridColumnsState State() const;
    // The first column showing Name (case ignored); -1 when none.
    int IndexOfFieldName(std::string_view Name) const;

    // Columns from the dataset's fields, for the layout pass. Default
    // columns and stored ones never mix: a stored column after a default
    // one frees every default column.
    void FreeMixedDefaults();
    // Stored columns find their fields again by name. Default columns
    // follow the field map: one per mapped field in map order (at least one
    // column), none for a field that left the map; without an active link
    // and with default fields there are none.
    void BindToFieldMap(const TXGridDataLink& Link);

protected:
    void Update(TCollectionItem* Item) override;

private:
    TXCustomDBGrid* FGrid;
};

class TXColumnsList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    // Raise EListError outside 0..Count-1.
    TXColumn* Items(int Index) const;
    void SetItems(int Index, TXColumn* Value);
    void Add(TXColumn* Column) { FItems.push_back(Column); }
    void Insert(int Index, TXColumn* Column);
    void Remove(const TXColumn* Column);
    int IndexOf(const TXColumn* Column) const;
    void Exchange(int A, int B);
    void Clear() { FItems.clear(); }
    const std::vector<TXColumn*>& List() const { return FItems; }

private:
    std::vector<TXColumn*> FItems;
};
