#include "grid/x_grid_data_link.h"

#include "grid/x_db_grid.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"

namespace {

constexpr int FirstFieldMapSize = 8;

} // namespace

void TXGridDataLink::AddMapping(const std::string& FieldName)
{
    TDataSet* ds = DataSet();
    int index = -1;
    if (ds) {
        if (FSparseMap) {
            if (TField* f = ds->FindField(FieldName))
                index = f->Index();
        } else {
            index = ds->FieldByName(FieldName).Index();
        }
    }
    if (FieldCount() == FFieldMapSize) {
        FFieldMapSize = FFieldMapSize == 0 ? FirstFieldMapSize : FFieldMapSize * 2;
        FFieldMap.reserve(static_cast<std::size_t>(FFieldMapSize));
    }
    FFieldMap.push_back(index);
}

void TXGridDataLink::ClearMapping()
{
    FFieldMap.clear();
    FFieldMap.shrink_to_fit();
    FFieldMapSize = 0;
}

int TXGridDataLink::MappedFieldIndex(int I) const
{
    return I < 0 || I >= FieldCount() ? -1 : FFieldMap[static_cast<std::size_t>(I)];
}

TField* TXGridDataLink::GetMappedField(int I) const
{
    const int index = MappedFieldIndex(I);
    TDataSet* ds = DataSet();
    if (index < 0 || !ds || index >= ds->FieldCount())
        return nullptr;
    return &ds->Fields()[index];
}

bool TXGridDataLink::DefaultFields() const
{
    TDataSet* ds = DataSet();
    if (ds && !ds->DefaultFields())
        return false;
    if (FSparseMap)
        for (int index : FFieldMap)
            if (index < 0)
                return false;
    return true;
}

void TXGridDataLink::Reset()
{
    if (FModified)
        RecordChanged(nullptr);
    else if (TDataSet* ds = DataSet())
        ds->Cancel();
}

void TXGridDataLink::ActiveChanged()
{
    FGrid.LinkActive(Active());
    FModified = false;
}

void TXGridDataLink::DataSetChanged()
{
    FGrid.DataChanged();
    FModified = false;
}

void TXGridDataLink::DataSetScrolled(int Distance) { FGrid.Scroll(Distance); }

void TXGridDataLink::FocusControl(TField** Field)
{
    if (!Field || !*Field)
        return;
    FGrid.SetSelectedField(*Field);
    if (FGrid.SelectedField() == *Field && FGrid.AcquireFocus()) {
        *Field = nullptr;
        FGrid.ShowEditor();
    }
}

void TXGridDataLink::EditingChanged() { FGrid.EditingChanged(); }

void TXGridDataLink::LayoutChanged()
{
    const bool saved = FGrid.LayoutFromDataset();
    FGrid.SetLayoutFromDataset(true);
    try {
        FGrid.LayoutChanged();
    } catch (...) {
        FGrid.SetLayoutFromDataset(saved);
        throw;
    }
    FGrid.SetLayoutFromDataset(saved);
    TDataLink::LayoutChanged();
}

void TXGridDataLink::RecordChanged(TField* Field)
{
    FGrid.RecordChanged(Field);
    FModified = false;
}

void TXGridDataLink::UpdateData()
{
    FInUpdateData = true;
    try {
        if (FModified)
            FGrid.UpdateData();
        FModified = false;
    } catch (...) {
        FInUpdateData = false;
        throw;
    }
    FInUpdateData = false;
}
