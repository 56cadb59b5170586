#pragma once
// What the grid tests share: a small in-memory dataset (ID, NAME, FLAG,
// CODE, PRICE, QTY) behind a data source, and a grid on a host panel.
#include <memory>
#include <string>
#include <vector>

#include "grid/x_db_grid.h"
#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "tests/support/ui_test_support.h"

struct GridRow {
    int Id;
    std::string Name;
    bool Flag;
    std::string Code; // empty: null
    std::string Price;
};

// DataSetT: TDataSet, or the program's dataset class where a test needs
// its clone interface.
template <class DataSetT = TDataSet>
std::unique_ptr<DataSetT> MakeGridDataSet(const std::vector<GridRow>& rows)
{
    TFieldDefs defs;
    defs.Add({"ID", TFieldType::ftInteger});
    defs.Add({"NAME", TFieldType::ftString, 10});
    defs.Add({"FLAG", TFieldType::ftBoolean});
    defs.Add({"CODE", TFieldType::ftString, 5});
    defs.Add({"PRICE", TFieldType::ftCurrency});
    defs.Add({"QTY", TFieldType::ftInteger});
    auto ds = std::make_unique<DataSetT>();
    ds->CreateDataSet(defs);
    for (const GridRow& r : rows) {
        ds->Append();
        ds->FieldByName("ID").SetAsInteger(r.Id);
        ds->FieldByName("NAME").SetAsString(r.Name);
        ds->FieldByName("FLAG").SetAsBoolean(r.Flag);
        if (!r.Code.empty())
            ds->FieldByName("CODE").SetAsString(r.Code);
        ds->FieldByName("PRICE").SetAsString(r.Price);
        ds->Post();
    }
    ds->First();
    return ds;
}

// Rows 1 .. count, every second one flagged.
// The IDs of the grid's selected rows in the list's order; the cursor stays
// where it was.
inline std::vector<int> SelectedRowIds(TXDBGrid& grid, TDataSet& data)
{
    std::vector<int> ids;
    const std::string saved = data.GetBookmarkStr();
    for (int i = 0; i < grid.SelectedRows().Count(); ++i) {
        data.SetBookmarkStr(grid.SelectedRows().Items(i));
        ids.push_back(data.FieldByName("ID").AsInteger());
    }
    if (!saved.empty())
        data.SetBookmarkStr(saved);
    return ids;
}

inline std::vector<GridRow> ManyRows(int count)
{
    std::vector<GridRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i)
        rows.push_back({i, "row" + std::to_string(i), i % 2 == 0, "", "1.00"});
    return rows;
}

class GridFixture {
public:
    explicit GridFixture(const std::vector<GridRow>& rows = {{1, "apple", true, "Y", "1.50"},
                                                             {2, "pear", false, "N", "2.25"},
                                                             {3, "plum", false, "", "0.80"}})
        : GridFixture(MakeGridDataSet(rows))
    {
    }
    explicit GridFixture(std::unique_ptr<TDataSet> data)
        : Host(NewHostPanel(600, 300)), Data(std::move(data)), Source(Data.get())
    {
        Grid = new TXDBGrid(Host.get());
        Grid->SetParent(Host.get());
        Grid->SetBounds(0, 0, 500, 200);
        Grid->HandleNeeded();
    }
    // A stored column on the field.
    TXColumn* AddColumn(const std::string& field)
    {
        TXColumn* c = Grid->Columns().Add();
        c->SetFieldName(field);
        return c;
    }
    void Link() { Grid->SetDataSource(&Source); }

    std::unique_ptr<TPanel> Host;
    std::unique_ptr<TDataSet> Data;
    TDataSource Source;
    TXDBGrid* Grid = nullptr;
};
