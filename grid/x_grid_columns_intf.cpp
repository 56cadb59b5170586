#include "grid/x_grid_columns_intf.h"

#include "grid/x_db_grid.h"
#include "platform/rtl/string_list.h"

int TXGridColumnsAdapter::GetColumnCount() { return FGrid.Columns().Count(); }

void TXGridColumnsAdapter::GetColumnFieldName(int Index, std::string& Name)
{
    Name = FGrid.Columns().Items(Index)->FieldName();
}

void TXGridColumnsAdapter::GetColumnCaption(int Index, std::string& Caption)
{
    Caption = FGrid.Columns().Items(Index)->Title()->Caption();
}

bool TXGridColumnsAdapter::GetColumnVisible(int Index) { return FGrid.Columns().Items(Index)->Visible(); }

TDataSource* TXGridColumnsAdapter::GetDataSource() { return FGrid.DataSource(); }

void TXGridColumnsAdapter::SetColumnVisible(int Index, bool Value) { FGrid.Columns().Items(Index)->SetVisible(Value); }

void TXGridColumnsAdapter::GetFieldNames(TStrings& List)
{
    TXDBGridColumns& columns = FGrid.Columns();
    for (int i = 0; i < columns.Count(); ++i)
        List.Add(columns.Items(i)->FieldName());
}

void TXGridColumnsAdapter::SetColumnOrder(const TStrings& List)
{
    TXDBGridColumns& columns = FGrid.Columns();
    columns.BeginUpdate();
    try {
        for (int i = 0; i < List.Count(); ++i) {
            const int j = columns.IndexOfFieldName(List.Strings(i));
            if (j >= 0 && j != i && i < columns.Count())
                columns.Items(j)->SetIndex(i);
        }
    } catch (...) {
        columns.EndUpdate();
        throw;
    }
    columns.EndUpdate();
}

void TXGridColumnsAdapter::GetSelectedBookmarks(TStrings& List) { FGrid.SelectedRows().CopyToStrings(List); }
