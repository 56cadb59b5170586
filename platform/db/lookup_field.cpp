// Lookup fields: a field of a dataset that shows a value of another
// dataset's record, found by this dataset's key fields.
#include "platform/db/dataset.h"
#include "platform/db/db_error.h"
#include "platform/db/field.h"
#include "platform/rtl/sys_utils.h"

namespace {

const std::string NoName;

std::vector<std::string> FieldNames(std::string_view names)
{
    std::vector<std::string> r;
    for (const std::string& n : SplitString(names, ';'))
        r.push_back(Trim(n));
    return r;
}

} // namespace

TField::TField(TDataSet& dataSet, int index, const TLookupFieldDef& def)
    : FDataSet(dataSet), FIndex(index), FLookup(std::make_unique<TLookupFieldDef>(def))
{
    FDef.Name = def.Name;
    FDef.DataType = def.DataType;
    FDef.Size = def.Size;
}

TField::~TField() = default;

const std::string& TField::KeyFields() const { return FLookup ? FLookup->KeyFields : NoName; }
const std::string& TField::LookupKeyFields() const { return FLookup ? FLookup->LookupKeyFields : NoName; }
const std::string& TField::LookupResultField() const { return FLookup ? FLookup->LookupResultField : NoName; }

const TFieldValue& TField::LookupValue() const
{
    FLookupValue = TFieldValue::Null();
    TDataSet* lookup = FLookup->LookupDataSet;
    if (!FDataSet.Active() || !lookup || !lookup->Active() || FLookup->KeyFields.empty())
        return FLookupValue;
    std::vector<TFieldValue> keys;
    for (const std::string& name : FieldNames(FLookup->KeyFields)) {
        const TFieldValue& v = FDataSet.FieldByName(name).Value();
        if (v.IsNull())
            return FLookupValue;
        keys.push_back(v);
    }
    std::vector<TFieldValue> found = lookup->Lookup(FLookup->LookupKeyFields, keys, FLookup->LookupResultField);
    if (!found.empty())
        FLookupValue = std::move(found.front());
    return FLookupValue;
}

void TField::SetLookupValue(const TFieldValue& value)
{
    const std::vector<std::string> keyNames = FieldNames(FLookup->KeyFields);
    if (value.IsNull()) {
        for (const std::string& name : keyNames)
            FDataSet.FieldByName(name).Clear();
        return;
    }
    TDataSet* lookup = FLookup->LookupDataSet;
    std::vector<TFieldValue> keys;
    if (lookup && lookup->Active())
        keys = lookup->Lookup(FLookup->LookupResultField, {value}, FLookup->LookupKeyFields);
    if (keys.size() != keyNames.size() || keys.empty())
        throw EDatabaseError("Record not found");
    for (std::size_t i = 0; i < keyNames.size(); ++i)
        FDataSet.FieldByName(keyNames[i]).SetValue(keys[i]);
}

TField& TDataSet::AddLookupField(const TLookupFieldDef& def)
{
    FFields.Add(std::make_unique<TField>(*this, FFields.Count(), def));
    TField& field = FFields[FFields.Count() - 1];
    DataEvent(TDataEvent::deLayoutChange, 0);
    return field;
}

bool TDataSet::DefaultFields() const
{
    for (const auto& f : FFields)
        if (f->Lookup())
            return false;
    return true;
}

std::vector<TFieldValue> TDataSet::Lookup(std::string_view keyFields, const std::vector<TFieldValue>& values,
                                          std::string_view resultFields) const
{
    std::vector<TFieldValue> result;
    if (!Active())
        return result;
    const int v = FindViewRow(keyFields, values, {});
    const TPackedRow* row = ViewRow(v);
    if (!row)
        return result;
    TRowReader reader;
    reader.Reset(row);
    for (const std::string& name : FieldNames(resultFields))
        result.push_back(reader[static_cast<std::size_t>(FieldByName(name).Index())]);
    return result;
}
