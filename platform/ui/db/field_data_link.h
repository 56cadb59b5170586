#pragma once
// The link of a control that shows one field of the current record: it
// finds the field by name, tells the control when the record or the field
// changes, and asks it for its value when the record is written.
#include <functional>
#include <string>

#include "platform/db/data_source.h"

class TField;

class TFieldDataLink : public TDataLink {
public:
    const std::string& FieldName() const { return FFieldName; }
    void SetFieldName(const std::string& value);
    // The linked field; none while the dataset is closed or has no such field.
    TField* Field() const { return FField; }
    bool CanModify() const;
    // The control's value differs from the field's; the next record write
    // asks for it through OnUpdateData.
    void Modified() { FModified = true; }
    bool IsModified() const { return FModified; }
    // The control shows the field's value again.
    void Reset();

    std::function<void()> OnDataChange;
    std::function<void()> OnEditingChange;
    std::function<void()> OnUpdateData;

protected:
    void ActiveChanged() override { UpdateField(); }
    void LayoutChanged() override { UpdateField(); }
    void RecordChanged(TField* field) override;
    void EditingChanged() override
    {
        if (OnEditingChange)
            OnEditingChange();
    }
    void UpdateData() override;

private:
    void UpdateField();
    std::string FFieldName;
    TField* FField = nullptr;
    bool FModified = false;
};
