#include "controls/db/db_gallery_samples.h"

#include "controls/control_gallery.h"
#include "controls/db/x_db_memo.h"
#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"

namespace {
constexpr int kMargin = 6;

// One commodity with its ingredients, as the main window's memo shows it.
TDataSource& CommoditySource()
{
    static TDataSet data;
    static TDataSource source;
    if (!data.Active()) {
        TFieldDefs defs;
        defs.Add({"NAME", TFieldType::ftString, 40});
        defs.Add({"INGREDIENT", TFieldType::ftString, 200});
        data.CreateDataSet(defs);
        data.Append();
        data.FieldByName("NAME").SetAsString("苹果 Apple");
        data.FieldByName("INGREDIENT").SetAsString("配料: 苹果\r\nIngredients: apple");
        data.Post();
        data.First();
        source.SetDataSet(&data);
    }
    return source;
}
} // namespace

void RegisterDBControlGallerySamples()
{
    AddGallerySample("XDBMemo", {160, 48}, [](TWinControl* host) -> TControl* {
        auto* memo = new TXDBMemo(host);
        memo->SetParent(host);
        memo->SetBounds(kMargin, kMargin, 160, 48);
        memo->SetDataField("INGREDIENT");
        memo->SetDataSource(&CommoditySource());
        return memo;
    });
}
