#include "platform/ui/db/popup_data_list.h"

#include <algorithm>

#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/rtl/published.h"

class TPopupDataList::TListLink : public TDataLink {
public:
    explicit TListLink(TPopupDataList& List) : FList(List) {}

protected:
    void ActiveChanged() override { FList.LoadRows(); }
    void DataSetChanged() override { FList.LoadRows(); }
    void DataSetScrolled(int) override {}

private:
    TPopupDataList& FList;
};

const TClassInfo& TPopupDataList::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TPopupDataList>{});
    return info;
}

TPopupDataList::TPopupDataList(TComponent* AOwner) : TCustomListBox(AOwner), FLink(std::make_unique<TListLink>(*this))
{
}

TPopupDataList::~TPopupDataList() = default;

TDataSource* TPopupDataList::ListSource() const { return FLink->DataSource(); }

void TPopupDataList::SetListSource(TDataSource* Value)
{
    FLink->SetDataSource(Value);
    LoadRows();
}

void TPopupDataList::SetKeyField(const std::string& Value)
{
    if (Value == FKeyField)
        return;
    FKeyField = Value;
    LoadRows();
}

void TPopupDataList::SetListField(const std::string& Value)
{
    if (Value == FListField)
        return;
    FListField = Value;
    LoadRows();
}

void TPopupDataList::SetRowCount(int Value)
{
    FRowCount = std::max(1, Value);
    SetClientSize(ClientWidth(), FRowCount * ItemHeight());
}

std::vector<std::string> TPopupDataList::FieldNames() const
{
    std::vector<std::string> names;
    std::string::size_type from = 0;
    while (from <= FListField.size() && !FListField.empty()) {
        const auto to = FListField.find(';', from);
        names.push_back(FListField.substr(from, to == std::string::npos ? std::string::npos : to - from));
        if (to == std::string::npos)
            break;
        from = to + 1;
    }
    return names;
}

void TPopupDataList::LoadRows()
{
    // The walk's own change notice (enabling the controls) reads nothing new.
    if (FLoading)
        return;
    FLoading = true;
    try {
        ReadRows();
    } catch (...) {
        FLoading = false;
        throw;
    }
    FLoading = false;
    SelectKey();
}

void TPopupDataList::ReadRows()
{
    FRows.clear();
    Items().Clear();
    TDataSet* ds = FLink->Active() ? FLink->DataSet() : nullptr;
    TField* key = ds ? ds->FindField(FKeyField) : nullptr;
    if (!key)
        return;
    std::vector<TField*> fields;
    for (const std::string& name : FieldNames())
        if (TField* f = ds->FindField(name))
            fields.push_back(f);
    // The walk leaves the lookup dataset where it was, without notices.
    const std::string mark = ds->GetBookmarkStr();
    ds->DisableControls();
    try {
        for (ds->First(); !ds->Eof(); ds->Next()) {
            TRowTexts row{key->Value(), {}};
            std::string line;
            for (TField* f : fields) {
                row.Texts.push_back(f->Text());
                line += (line.empty() ? "" : "  ") + f->Text();
            }
            FRows.push_back(std::move(row));
            Items().Add(line);
        }
        if (!mark.empty())
            ds->SetBookmarkStr(mark);
    } catch (...) {
        ds->EnableControls();
        throw;
    }
    ds->EnableControls();
}

void TPopupDataList::SelectKey()
{
    int index = -1;
    if (!FKeyValue.IsNull())
        for (std::size_t i = 0; i < FRows.size() && index < 0; ++i)
            if (FRows[i].Key == FKeyValue)
                index = static_cast<int>(i);
    SetItemIndex(index);
}

void TPopupDataList::SetKeyValue(const TFieldValue& Value)
{
    FKeyValue = Value;
    SelectKey();
}

std::string TPopupDataList::SelectedItem() const
{
    const int i = ItemIndex();
    if (i < 0 || i >= static_cast<int>(FRows.size()))
        return {};
    const auto& texts = FRows[static_cast<std::size_t>(i)].Texts;
    return FListFieldIndex >= 0 && FListFieldIndex < static_cast<int>(texts.size()) ?
               texts[static_cast<std::size_t>(FListFieldIndex)] :
               std::string();
}

void TPopupDataList::Click()
{
    const int i = ItemIndex();
    if (i >= 0 && i < static_cast<int>(FRows.size()))
        FKeyValue = FRows[static_cast<std::size_t>(i)].Key;
    TCustomListBox::Click();
}
