#include "grid/sample_commodities.h"

#include "core/xado_dataset.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"

TSampleCommodity SampleCommodity(int Index)
{
    static const char* const names[] = {"苹果", "香蕉", "西瓜", "葡萄", "鸡蛋", "猪肉", "牛肉", "鲜鱼",
                                        "大米", "面粉", "豆腐", "白菜", "土豆", "番茄", "黄瓜", "橙子"};
    static const char* const units[] = {"kg", "个", "盒", "袋"};
    const Currency price = Currency::FromHundredths(100 + (Index * 37) % 2900);
    return {1001 + Index,
            std::string(names[Index % 16]) + " " + std::to_string(Index / 16 + 1),
            price,
            Currency::FromHundredths(price.TruncHundredths() * 9 / 10),
            units[Index % 4],
            1 + Index % 5,
            Index % 4 == 0,
            3 + Index % 12};
}

std::unique_ptr<TDataSet> SampleCommodityDataSet(int Count)
{
    TFieldDefs defs;
    defs.Add({"PLUNO", TFieldType::ftInteger});
    defs.Add({"PLUNAME", TFieldType::ftString, 24});
    defs.Add({"PRICE", TFieldType::ftCurrency});
    defs.Add({"MEMBERPRICE", TFieldType::ftCurrency});
    defs.Add({"UNIT", TFieldType::ftString, 4});
    defs.Add({"DPTNO", TFieldType::ftInteger});
    defs.Add({"WEIGHED", TFieldType::ftBoolean});
    defs.Add({"SHELFDAYS", TFieldType::ftInteger});
    // The program's dataset class: its clones feed the footer thread.
    auto ds = std::make_unique<TXADODataSet>();
    ds->CreateDataSet(defs);
    ds->DisableControls();
    for (int i = 0; i < Count; ++i) {
        const TSampleCommodity c = SampleCommodity(i);
        ds->Append();
        ds->FieldByName("PLUNO").SetAsInteger(c.PluNo);
        ds->FieldByName("PLUNAME").SetAsString(c.Name);
        ds->FieldByName("PRICE").SetAsCurrency(c.Price);
        ds->FieldByName("MEMBERPRICE").SetAsCurrency(c.MemberPrice);
        ds->FieldByName("UNIT").SetAsString(c.Unit);
        ds->FieldByName("DPTNO").SetAsInteger(c.DptNo);
        ds->FieldByName("WEIGHED").SetAsBoolean(c.Weighed);
        ds->FieldByName("SHELFDAYS").SetAsInteger(c.ShelfDays);
        ds->Post();
    }
    ds->EnableControls();
    ds->First();
    ds->FieldByName("PRICE").SetDisplayFormat("0.00");
    ds->FieldByName("MEMBERPRICE").SetDisplayFormat("0.00");
    return ds;
}
