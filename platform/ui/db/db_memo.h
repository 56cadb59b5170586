#pragma once
// The data-aware memo: shows one text field of the dataset's current record
// and writes the user's edits to it when the record is written (or the
// memo is left).
#include <string>

#include "platform/ui/db/field_data_link.h"
#include "platform/ui/std_controls.h"

class TDBMemo : public TCustomMemo {
    PUBLISHED_CLASS(TDBMemo, TCustomMemo)
public:
    explicit TDBMemo(TComponent* AOwner);

    TDataSource* DataSource() const { return FDataLink.DataSource(); }
    void SetDataSource(TDataSource* value) { FDataLink.SetDataSource(value); }
    const std::string& DataField() const { return FDataLink.FieldName(); }
    void SetDataField(const std::string& value) { FDataLink.SetFieldName(value); }
    TField* Field() const { return FDataLink.Field(); }

protected:
    void Change() override;
    void DoExit() override;

private:
    void DataChange();
    void UpdateData();
    TFieldDataLink FDataLink;
    bool FShowingField = false;
    bool FEnteringEdit = false;
};
