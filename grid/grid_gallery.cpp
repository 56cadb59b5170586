#include "grid/grid_gallery.h"

#include <initializer_list>
#include <memory>

#include "controls/control_gallery.h"
#include "grid/x_db_grid.h"
#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/rtl/currency.h"

namespace {

constexpr int Margin = 6;
constexpr int CommodityCount = 1000;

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

// A multi-level titled grid with record numbers and these columns.
struct ColumnDef {
    const char* Field;
    const char* Caption;
    int Width;
};

TXDBGrid* TitledGrid(TWinControl* host, int width, int height, std::initializer_list<ColumnDef> defs)
{
    auto* grid = new TXDBGrid(host);
    grid->SetParent(host);
    grid->SetBounds(Margin, Margin, width, height);
    grid->SetColor(clWindow);
    grid->SetUseMultiTitle(true);
    grid->SetShowSerialNo(true);
    grid->BeginLayout();
    for (const ColumnDef& d : defs) {
        TXColumn* c = grid->Columns().Add();
        c->SetFieldName(d.Field);
        c->Title()->SetCaption(d.Caption);
        c->SetWidth(d.Width);
    }
    grid->EndLayout();
    return grid;
}

TXDBGrid* MultiTitleGrid(TWinControl* host, int width, int height)
{
    TXDBGrid* grid = TitledGrid(host, width, height,
                                {{"PLU", "商品|编号 PLU", 60},
                                 {"PLUNAME", "商品|品名 Name", 110},
                                 {"QTY", "销售|数量 Qty", 54},
                                 {"AMOUNT", "销售|金额 Amount", 64},
                                 {"SLPRC", "单价|售价 Sale", 56},
                                 {"CSPRC", "单价|成本 Cost", 56}});
    grid->SetOptionsEh(grid->OptionsEh() + TDBGridEhOptions{dghMultiSortMarking});
    grid->SetDataSource(&SalesSource());
    grid->Columns().Items(3)->Title()->SetSortMarker(smDownEh);
    grid->Columns().Items(0)->Title()->SetSortMarker(smUpEh);
    return grid;
}

// A thousand commodities, as the commodity list shows them.
struct Commodities {
    TDataSet Data;
    TDataSource Source;
    Currency MemberPriceSum;
};

Commodities& CommoditySource()
{
    static Commodities c;
    if (c.Data.Active())
        return c;
    static const char* const names[] = {"苹果", "香蕉", "西瓜", "葡萄", "鸡蛋", "猪肉", "牛肉", "鲜鱼",
                                        "大米", "面粉", "豆腐", "白菜", "土豆", "番茄", "黄瓜", "橙子"};
    static const char* const units[] = {"kg", "个", "盒", "袋"};
    TFieldDefs defs;
    defs.Add({"PLUNO", TFieldType::ftInteger});
    defs.Add({"PLUNAME", TFieldType::ftString, 24});
    defs.Add({"PRICE", TFieldType::ftCurrency});
    defs.Add({"MEMBERPRICE", TFieldType::ftCurrency});
    defs.Add({"UNIT", TFieldType::ftString, 4});
    defs.Add({"DPTNO", TFieldType::ftInteger});
    defs.Add({"WEIGHED", TFieldType::ftBoolean});
    defs.Add({"SHELFDAYS", TFieldType::ftInteger});
    c.Data.CreateDataSet(defs);
    c.Data.DisableControls();
    for (int i = 0; i < CommodityCount; ++i) {
        const Currency price = Currency::FromHundredths(100 + (i * 37) % 2900);
        const Currency memberPrice = Currency::FromHundredths(price.TruncHundredths() * 9 / 10);
        c.Data.Append();
        c.Data.FieldByName("PLUNO").SetAsInteger(1001 + i);
        c.Data.FieldByName("PLUNAME").SetAsString(std::string(names[i % 16]) + " " + std::to_string(i / 16 + 1));
        c.Data.FieldByName("PRICE").SetAsCurrency(price);
        c.Data.FieldByName("MEMBERPRICE").SetAsCurrency(memberPrice);
        c.Data.FieldByName("UNIT").SetAsString(units[i % 4]);
        c.Data.FieldByName("DPTNO").SetAsInteger(1 + i % 5);
        c.Data.FieldByName("WEIGHED").SetAsBoolean(i % 4 == 0);
        c.Data.FieldByName("SHELFDAYS").SetAsInteger(3 + i % 12);
        c.Data.Post();
        c.MemberPriceSum += memberPrice;
    }
    c.Data.EnableControls();
    c.Data.First();
    c.Data.MoveBy(5);
    c.Data.FieldByName("PRICE").SetDisplayFormat("0.00");
    c.Data.FieldByName("MEMBERPRICE").SetDisplayFormat("0.00");
    c.Source.SetDataSet(&c.Data);
    return c;
}

TXDBGrid* CommodityGrid(TWinControl* host, int width, int height)
{
    Commodities& data = CommoditySource();
    TXDBGrid* grid = TitledGrid(host, width, height,
                                {{"PLUNO", "商品|编号", 48},
                                 {"PLUNAME", "商品|品名", 84},
                                 {"PRICE", "价格|单价", 58},
                                 {"MEMBERPRICE", "价格|会员价", 58},
                                 {"UNIT", "价格|单位", 40},
                                 {"DPTNO", "管理|部门", 40},
                                 {"WEIGHED", "管理|称重", 40},
                                 {"SHELFDAYS", "管理|保质期", 52}});
    grid->SetFooterRowCount(1);
    grid->SetFrozenCols(2);
    grid->SetOptions(grid->Options() + TDBGridOptions{dgMultiSelect});
    // The frozen columns keep their own shade.
    grid->Columns().Items(0)->SetColor(0xF4F0EC);
    grid->Columns().Items(1)->SetColor(0xF4F0EC);
    grid->Columns().Items(2)->Title()->SetSortMarker(smDownEh);
    const std::string count = "计:" + std::to_string(CommodityCount);
    const std::string sum = data.MemberPriceSum.ToFixed(2);
    grid->OnGetFooterParams = [count, sum](TObject*, int DataCol, int, TXColumn*, TFont&, TColor&, TAlignment&,
                                           TGridDrawState, std::string& Text) {
        if (DataCol == 0)
            Text = count;
        else if (DataCol == 3)
            Text = sum;
    };
    grid->SetDataSource(&data.Source);
    // Three records selected, and the view scrolled right past the frozen
    // columns.
    for (int step : {2, 1, 1}) {
        data.Data.MoveBy(step);
        grid->SelectedRows().SetCurrentRowSelected(true);
    }
    data.Data.MoveBy(-4);
    grid->SetLeftCol(grid->FixedCols() + 1);
    return grid;
}

} // namespace

void RegisterGridGallerySamples()
{
    AddGallerySample("XDBGrid-multi-title", {440, 150},
                     [](TWinControl* host) { return MultiTitleGrid(host, 440, 150); });
    AddGallerySample("XDBGrid-commodities", {400, 260},
                     [](TWinControl* host) { return CommodityGrid(host, 400, 260); });
}
