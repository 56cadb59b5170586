#include "grid/grid_gallery.h"

#include <memory>

#include "controls/control_gallery.h"
#include "grid/x_db_grid.h"
#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"

namespace {

constexpr int Margin = 6;

struct Sale {
    int PLU;
    const char* Name;
    int Qty;
    const char* Amount;
    const char* Unit;
    const char* Cost;
};

constexpr Sale Sales[] = {
    {1001, "苹果 Apple", 12, "35.40", "2.95", "2.10"},
    {1002, "香蕉 Banana", 7, "13.86", "1.98", "1.20"},
    {1003, "西瓜 Watermelon", 2, "19.00", "9.50", "6.80"},
    {1004, "葡萄 Grape", 5, "44.50", "8.90", "7.00"},
};

// The sample's data, kept for the program's life: a gallery picture may be
// rendered again at any time.
TDataSource& SalesSource()
{
    static TDataSet data;
    static TDataSource source;
    if (!data.Active()) {
        TFieldDefs defs;
        defs.Add({"PLU", TFieldType::ftInteger});
        defs.Add({"PLUNAME", TFieldType::ftString, 20});
        defs.Add({"QTY", TFieldType::ftInteger});
        defs.Add({"AMOUNT", TFieldType::ftCurrency});
        defs.Add({"SLPRC", TFieldType::ftCurrency});
        defs.Add({"CSPRC", TFieldType::ftCurrency});
        data.CreateDataSet(defs);
        for (const Sale& s : Sales) {
            data.Append();
            data.FieldByName("PLU").SetAsInteger(s.PLU);
            data.FieldByName("PLUNAME").SetAsString(s.Name);
            data.FieldByName("QTY").SetAsInteger(s.Qty);
            data.FieldByName("AMOUNT").SetAsString(s.Amount);
            data.FieldByName("SLPRC").SetAsString(s.Unit);
            data.FieldByName("CSPRC").SetAsString(s.Cost);
            data.Post();
        }
        data.First();
        data.FieldByName("AMOUNT").SetDisplayFormat("0.00");
        data.FieldByName("SLPRC").SetDisplayFormat("0.00");
        data.FieldByName("CSPRC").SetDisplayFormat("0.00");
        source.SetDataSet(&data);
    }
    return source;
}

TXDBGrid* MultiTitleGrid(TWinControl* host, int width, int height)
{
    auto* grid = new TXDBGrid(host);
    grid->SetParent(host);
    grid->SetBounds(Margin, Margin, width, height);
    grid->SetColor(clWindow);
    grid->SetUseMultiTitle(true);
    grid->SetShowSerialNo(true);
    grid->SetOptionsEh(grid->OptionsEh() + TDBGridEhOptions{dghMultiSortMarking});
    struct Def {
        const char* Field;
        const char* Caption;
        int Width;
    } const defs[] = {
        {"PLU", "商品|编号 PLU", 60},       {"PLUNAME", "商品|品名 Name", 110}, {"QTY", "销售|数量 Qty", 54},
        {"AMOUNT", "销售|金额 Amount", 64}, {"SLPRC", "单价|售价 Sale", 56},    {"CSPRC", "单价|成本 Cost", 56},
    };
    grid->BeginLayout();
    for (const Def& d : defs) {
        TXColumn* c = grid->Columns().Add();
        c->SetFieldName(d.Field);
        c->Title()->SetCaption(d.Caption);
        c->SetWidth(d.Width);
    }
    grid->EndLayout();
    grid->SetDataSource(&SalesSource());
    grid->Columns().Items(3)->Title()->SetSortMarker(smDownEh);
    grid->Columns().Items(0)->Title()->SetSortMarker(smUpEh);
    return grid;
}

} // namespace

void RegisterGridGallerySamples()
{
    AddGallerySample("XDBGrid-multi-title", {440, 150},
                     [](TWinControl* host) { return MultiTitleGrid(host, 440, 150); });
}
