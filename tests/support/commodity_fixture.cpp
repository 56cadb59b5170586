#include "tests/support/commodity_fixture.h"

#include "platform/rtl/currency.h"

namespace {

struct Column {
    const char* Name;
    TFieldType Type;
    int Size;
};

// The commodity table's columns.
const Column CommodityColumns[] = {
    {"ID", TFieldType::ftAutoInc, 0},
    {"DPTID", TFieldType::ftSmallint, 0},
    {"PLU", TFieldType::ftInteger, 0},
    {"PLUNAME", TFieldType::ftString, 255},
    {"SLPRC", TFieldType::ftCurrency, 0},
    {"CSPRC", TFieldType::ftCurrency, 0},
    {"PLUNO", TFieldType::ftString, 10},
    {"F1F2", TFieldType::ftString, 2},
    {"BCD", TFieldType::ftString, 20},
    {"MARK", TFieldType::ftByte, 0},
    {"IS_OPENPRC", TFieldType::ftBoolean, 0},
    {"PACK", TFieldType::ftByte, 0},
    {"ADDR", TFieldType::ftByte, 0},
    {"TRACE", TFieldType::ftSmallint, 0},
    {"BCDFMT", TFieldType::ftByte, 0},
    {"BCDTYP", TFieldType::ftByte, 0},
    {"SDAY", TFieldType::ftSmallint, 0},
    {"STIM", TFieldType::ftSmallint, 0},
    {"VDAY", TFieldType::ftSmallint, 0},
    {"PDAY", TFieldType::ftByte, 0},
    {"PTIM", TFieldType::ftSmallint, 0},
    {"TARE", TFieldType::ftInteger, 0},
    {"INGRE", TFieldType::ftString, 255},
    {"DSC", TFieldType::ftString, 255},
    {"IS_PRINT_SDAT", TFieldType::ftBoolean, 0},
    {"IS_PRINT_STIM", TFieldType::ftBoolean, 0},
    {"IS_PRINT_PDAT", TFieldType::ftBoolean, 0},
    {"IS_PRINT_PTIM", TFieldType::ftBoolean, 0},
    {"IS_PRINT_VDAT", TFieldType::ftBoolean, 0},
    {"IS_PRINT_TRACE", TFieldType::ftBoolean, 0},
    {"LFMT", TFieldType::ftByte, 0},
    {"LFMT2", TFieldType::ftByte, 0},
    {"RVER", TFieldType::ftFloat, 0},
};

} // namespace

std::unique_ptr<TXADODataSet> MakeCommodityDataSet(const std::vector<CommodityRow>& rows)
{
    TFieldDefs defs;
    for (const Column& c : CommodityColumns) {
        TFieldDef d;
        d.Name = c.Name;
        d.DataType = c.Type;
        d.Size = c.Size;
        d.InPrimaryKey = c.Type == TFieldType::ftAutoInc;
        defs.Add(d);
    }
    auto ds = std::make_unique<TXADODataSet>();
    ds->CreateDataSet(defs);
    for (const CommodityRow& r : rows) {
        ds->Append();
        for (const Column& c : CommodityColumns) {
            if (c.Type == TFieldType::ftAutoInc)
                continue;
            TField& f = ds->FieldByName(c.Name);
            if (c.Type == TFieldType::ftBoolean)
                f.SetAsBoolean(false);
            else if (c.Type == TFieldType::ftString)
                f.SetAsString("");
            else
                f.SetAsInteger(0);
        }
        ds->FieldByName("PLU").SetAsInteger(r.PLU);
        ds->FieldByName("DPTID").SetAsInteger(r.DPTID);
        ds->FieldByName("RVER").SetAsFloat(r.RVER);
        ds->FieldByName("PLUNAME").SetAsString(r.PLUNAME);
        ds->FieldByName("SLPRC").SetAsCurrency(Currency::FromString(r.SLPRC));
        ds->FieldByName("MARK").SetAsInteger(r.MARK);
        ds->FieldByName("PACK").SetAsInteger(1);
        ds->FieldByName("LFMT").SetAsInteger(17);
        ds->Post();
    }
    ds->First();
    return ds;
}

std::string CommodityBookmark(TDataSet& dataSet, std::int64_t plu)
{
    if (!dataSet.Locate("PLU", TFieldValue::Integer(plu)))
        return "";
    return dataSet.GetBookmarkStr();
}
