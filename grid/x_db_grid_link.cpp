// The grid's side of its data link: the field map, the reactions to the
// dataset's notices, and the edit text that goes back into the selected
// field.
#include "grid/x_db_grid.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/rtl/string_list.h"

void TXCustomDBGrid::DefineFieldMap()
{
    if (FColumns->State() == TDBGridColumnsState::csCustomized) {
        FDataLink->SetSparseMap(true);
        for (int i = 0; i < FColumns->Count(); ++i)
            FDataLink->AddMapping(FColumns->Items(i)->FieldName());
        return;
    }
    FDataLink->SetSparseMap(false);
    TDataSet* ds = DataSet();
    if (!ds)
        return;
    for (int i = 0; i < ds->FieldCount(); ++i)
        if (ds->Fields()[i].Visible())
            FDataLink->AddMapping(ds->Fields()[i].FieldName());
}

void TXCustomDBGrid::DataChanged()
{
    if (!HandleAllocated())
        return;
    SumListRecalc(FDataLink->Active(), false);
    // A post or a refresh keeps the selected records that are still there.
    FSelectedRows->Refresh();
    UpdateRowCount();
    UpdateScrollBar();
    UpdateActive();
    InvalidateEditor();
    Invalidate();
}

void TXCustomDBGrid::EditingChanged()
{
    if (FOptions.Contains(dgIndicator))
        InvalidateCell(0, Row());
}

void TXCustomDBGrid::RecordChanged(TField* Field)
{
    if (!HandleAllocated())
        return;
    if (Field)
        InvalidateRow(Row());
    else
        Invalidate();
    TField* selected = SelectedField();
    if ((!Field || Field == selected) && selected && selected->Text() != FEditText)
        InvalidateEditor();
}

void TXCustomDBGrid::SetSelectedIndex(int Value) { SetCol(Value + FIndicatorOffset); }

TField* TXCustomDBGrid::SelectedField() const
{
    const int index = SelectedIndex();
    return index >= 0 && index < FColumns->Count() ? FColumns->Items(index)->Field() : nullptr;
}

void TXCustomDBGrid::SetSelectedField(TField* Value)
{
    if (!Value)
        return;
    for (int i = FColumns->Count() - 1; i >= 0; --i)
        if (FColumns->Items(i)->Field() == Value) {
            SetSelectedIndex(i);
            return;
        }
}

std::string TXCustomDBGrid::GetEditText(int ACol, int /*ARow*/)
{
    FEditText.clear();
    const int index = ACol - FIndicatorOffset;
    TXColumn* c = index >= 0 && index < FColumns->Count() ? FColumns->Items(index) : nullptr;
    TField* f = c ? c->Field() : nullptr;
    FEditKeyValue = TFieldValue::Null();
    if (!FDataLink->Active() || !f)
        return FEditText;
    if (f->Lookup() && !f->KeyFields().empty())
        if (TField* key = DataSet()->FindField(f->KeyFields()))
            FEditKeyValue = key->Value();
    if (c->KeyList() && c->KeyList()->Count() > 0) {
        const int i = c->KeyList()->IndexOf(f->Text());
        if (i >= 0 && c->PickList() && i < c->PickList()->Count())
            FEditText = c->PickList()->Strings(i);
    } else if (FDrawMemoText && f->DataType() == TFieldType::ftMemo) {
        FEditText = f->AsString();
    } else {
        FEditText = f->Text();
    }
    return FEditText;
}

std::string TXCustomDBGrid::GetEditMask(int ACol, int /*ARow*/)
{
    const int index = ACol - FIndicatorOffset;
    TXColumn* c = index >= 0 && index < FColumns->Count() ? FColumns->Items(index) : nullptr;
    TField* f = c && FDataLink->Active() ? c->Field() : nullptr;
    if (!f || (c->KeyList() && c->KeyList()->Count() > 0))
        return {};
    return f->EditMask();
}

void TXCustomDBGrid::SetEditText(int /*ACol*/, int /*ARow*/, const std::string& Value) { FEditText = Value; }

void TXCustomDBGrid::UpdateData()
{
    const int index = SelectedIndex();
    if (index < 0 || index >= FColumns->Count())
        return;
    TXColumn* c = FColumns->Items(index);
    TField* f = c->Field();
    if (!f)
        return;
    if (c->KeyList() && c->KeyList()->Count() > 0) {
        const int i = c->PickList() ? c->PickList()->IndexOf(FEditText) : -1;
        if (i >= 0 && i < c->KeyList()->Count())
            f->SetText(c->KeyList()->Strings(i));
        else if (i < 0 && FEditText.empty())
            f->Clear();
        return;
    }
    if (f->Lookup() && !f->KeyFields().empty()) {
        TField* key = DataSet()->FindField(f->KeyFields());
        if (key && key->CanModify() && FDataLink->Edit())
            key->SetValue(FEditKeyValue);
    }
    if (FDrawMemoText && f->DataType() == TFieldType::ftMemo)
        f->SetAsString(FEditText);
    else
        f->SetText(FEditText);
}
