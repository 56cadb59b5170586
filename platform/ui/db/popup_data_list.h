#pragma once
// The platform's pop-up lookup list: a list box showing ListField (names
// separated by ";") of every record of ListSource's dataset, one row per
// record; KeyValue is the KeyField value of the selected row.
#include <memory>
#include <string>
#include <vector>

#include "platform/db/field_value.h"
#include "platform/ui/list_box.h"

class TDataSource;

class TPopupDataList : public TCustomListBox {
    PUBLISHED_CLASS(TPopupDataList, TCustomListBox)
public:
    explicit TPopupDataList(TComponent* AOwner);
    ~TPopupDataList() override;

    TDataSource* ListSource() const;
    void SetListSource(TDataSource* Value);
    const std::string& KeyField() const { return FKeyField; }
    void SetKeyField(const std::string& Value);
    const std::string& ListField() const { return FListField; }
    void SetListField(const std::string& Value);
    // Which of the list fields SelectedItem reads.
    int ListFieldIndex() const { return FListFieldIndex; }
    void SetListFieldIndex(int Value) { FListFieldIndex = Value; }
    // Rows in view; the height follows.
    int RowCount() const { return FRowCount; }
    void SetRowCount(int Value);
    const TFieldValue& KeyValue() const { return FKeyValue; }
    // Selects the row with that key (none when no row has it).
    void SetKeyValue(const TFieldValue& Value);
    // The ListFieldIndex field's text of the selected row; "" without one.
    std::string SelectedItem() const;

    // Reads the records again (the dataset changed).
    void LoadRows();

protected:
    void Click() override;

private:
    class TListLink;
    struct TRowTexts {
        TFieldValue Key;
        std::vector<std::string> Texts;
    };
    std::vector<std::string> FieldNames() const;
    void ReadRows();
    void SelectKey();
    std::unique_ptr<TListLink> FLink;
    std::vector<TRowTexts> FRows;
    std::string FKeyField;
    std::string FListField;
    int FListFieldIndex = 0;
    int FRowCount = 7;
    TFieldValue FKeyValue;
    bool FLoading = false;
};
