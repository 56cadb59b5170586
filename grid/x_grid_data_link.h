#pragma once
// The grid's link to its data source: it turns the dataset's notices into
// grid operations, keeps the window of records the grid's rows show, and
// holds the field map (which dataset field each column shows).
#include <string>
#include <vector>

#include "platform/db/data_source.h"

class TXCustomDBGrid;

class TXGridDataLink : public TDataLink {
public:
    explicit TXGridDataLink(TXCustomDBGrid& Grid) : FGrid(Grid) {}
    TXCustomDBGrid& Grid() const { return FGrid; }

    // The field map. A sparse map (built from the columns) allows missing
    // fields, entered as -1; a dense one raises the dataset's field-not-found
    // error for them.
    int FieldCount() const { return static_cast<int>(FFieldMap.size()); }
    int FieldMapSize() const { return FFieldMapSize; }
    bool SparseMap() const { return FSparseMap; }
    void SetSparseMap(bool Value) { FSparseMap = Value; }
    void AddMapping(const std::string& FieldName);
    void ClearMapping();
    // The dataset field of map entry I; none outside the map or for -1.
    TField* GetMappedField(int I) const;
    int MappedFieldIndex(int I) const;
    // The dataset makes its own fields at opening (no persistent ones); a
    // sparse map with a missing field does not count as default fields.
    bool DefaultFields() const;

    // The editor's text differs from the field.
    bool IsModified() const { return FModified; }
    void Modified() { FModified = true; }
    bool InUpdateData() const { return FInUpdateData; }
    // The editor takes the field's value again, or the dataset cancels.
    void Reset();

protected:
    void ActiveChanged() override;
    void DataSetChanged() override;
    void DataSetScrolled(int Distance) override;
    void FocusControl(TField** Field) override;
    void EditingChanged() override;
    void LayoutChanged() override;
    void RecordChanged(TField* Field) override;
    void UpdateData() override;

private:
    TXCustomDBGrid& FGrid;
    std::vector<int> FFieldMap;
    int FFieldMapSize = 0;
    bool FModified = false;
    bool FInUpdateData = false;
    bool FSparseMap = false;
};
