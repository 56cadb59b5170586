#include "platform/ui/db/field_data_link.h"

#include "platform/db/dataset.h"
#include "platform/db/field.h"

void TFieldDataLink::SetFieldName(const std::string& value)
{
    if (value == FFieldName)
        return;
    FFieldName = value;
    UpdateField();
}

bool TFieldDataLink::CanModify() const
{
    return !ReadOnly() && FField && !FField->ReadOnly() && DataSet() && DataSet()->CanModify();
}

void TFieldDataLink::Reset()
{
    FModified = false;
    if (OnDataChange)
        OnDataChange();
}

void TFieldDataLink::RecordChanged(TField* field)
{
    if (field && field != FField)
        return;
    Reset();
}

void TFieldDataLink::UpdateData()
{
    if (!FModified)
        return;
    if (FField && OnUpdateData)
        OnUpdateData();
    FModified = false;
}

void TFieldDataLink::UpdateField()
{
    TDataSet* ds = DataSet();
    FField = Active() && ds && !FFieldName.empty() ? ds->FindField(FFieldName) : nullptr;
    Reset();
}
