#include "app/commodity_list_view.h"

#include "core/language_texts.h"
#include "grid/x_column_footer.h"
#include "grid/x_columns.h"
#include "platform/db/dataset.h"
#include "platform/db/filter_expression.h"
#include "platform/rtl/format.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/sys_utils.h"

namespace {
// A grid column: its field, whether its title sorts, width in pixels (0:
// from the field), alignment (-1: the field's).
struct TCommodityColumnRow {
    const char* Field;
    bool Sortable;
    int Width;
    int Alignment;
};
constexpr int Centred = static_cast<int>(taCenter);
constexpr TCommodityColumnRow ColumnRows[] = {
    {"DPTID", true, 0, -1},
    {"PLU", true, 0, -1},
    {"PLUNO", true, 0, -1},
    {"PLUNAME", true, 0, -1},
    {"MARK", true, 100, -1},
    {"CSPRC", false, 58, -1},
    {"SLPRC", true, 0, -1},
    {"F1F2", true, 0, Centred},
    {"BCD", true, 0, -1},
    {"BCDFMT", true, 140, -1},
    {"BCDTYP", true, 58, -1},
    {"LFMT", true, 60, Centred},
    {"LFMT2", false, 65, Centred},
    {"PACK", true, 0, -1},
    {"TARE", true, 0, -1},
    {"SDAY", false, 0, -1},
    {"STIM", false, 0, -1},
    {"VDAY", true, 0, -1},
    {"PDAY", true, 0, -1},
    {"PTIM", false, 0, -1},
    {"ADDR", false, 0, -1},
    {"TRACE", false, 0, -1},
    {"INGRE", true, 0, -1},
    {"DSC", true, 0, -1},
    {"IS_OPENPRC", true, 53, -1},
    {"IS_PRINT_SDAT", false, 66, -1},
    {"IS_PRINT_STIM", false, 66, -1},
    {"IS_PRINT_PDAT", true, 66, -1},
    {"IS_PRINT_PTIM", false, 65, -1},
    {"IS_PRINT_VDAT", true, 0, -1},
    {"IS_PRINT_TRACE", true, 0, -1},
};

// The barcode layouts BCDFMT 0 to 8 names.
const std::vector<std::string> BarcodeLayoutNames = {"FFCCCCCXXXXXS",      "FCCCCCCXXXXXS",      "FFCCCCCCCCCCS",
                                                     "FFCCCCCPPPPPWWWWWS", "FFCCCCCWWWWWPPPPPS", "FCCCCCCPPPPPWWWWWS",
                                                     "FCCCCCCWWWWWPPPPPS", "SPEC DEFINE",        "NONE"};

} // namespace

const std::vector<TCommodityFieldRow>& CommodityFieldRows()
{
    static const std::vector<TCommodityFieldRow> rows = {
        {"DPTID", "部门", 5, true, "", false},
        {"PLU", "秤码", 6, true, "", false},
        {"PLUNO", "店内码", 7, true, "", false},
        {"PLUNAME", "品名", 20, true, "", false},
        {"SLPRC", "零售单价", 9, true, "0.00", false},
        {"F1F2", "F1F2", 5, true, "", false},
        {"BCD", "条型码", 14, true, "", false},
        {"MARK", "商品性质", 15, true, "", true},
        {"LFMT", "标签格式", 16, true, "", true},
        {"BCDFMT", "条码格式", 20, true, "", true},
        {"BCDTYP", "条码类型", 16, true, "", true},
        {"PACK", "预包装数", 9, true, "", false},
        {"VDAY", "保质期天", 9, true, "", false},
        {"PDAY", "包装期天", 9, true, "", false},
        {"TARE", "皮重", 8, true, "", false},
        {"INGRE", "配料", 20, true, "", false},
        {"DSC", "特殊信息", 20, true, "", false},
        {"IS_OPENPRC", "单价开放", 9, true, "", false},
        {"IS_PRINT_PDAT", "印包装日期", 11, true, "", false},
        {"IS_PRINT_PTIM", "印包装时间", 0, true, "", false},
        {"IS_PRINT_VDAT", "印保质日期", 11, true, "", false},
        {"IS_PRINT_SDAT", "印出售日期", 0, true, "", false},
        {"IS_PRINT_STIM", "印出售时间", 0, true, "", false},
        {"IS_PRINT_TRACE", "印追溯码", 9, true, "", false},
        {"RVER", "时间戳", 0, false, "", false},
        {"CSPRC", "成本单价", 0, true, "0.00", false},
        {"ADDR", "产地编号", 0, true, "", false},
        {"TRACE", "追溯编号", 0, true, "", false},
        {"SDAY", "出售日期", 0, true, "", false},
        {"STIM", "出售时间", 0, true, "", false},
        {"PTIM", "包装时间", 0, true, "", false},
        {"LFMT2", "标签格式2", 0, true, "", false},
        {"ID", "ID", 0, true, "", false},
    };
    return rows;
}

void ApplyCommodityFields(TDataSet& DataSet)
{
    for (const TCommodityFieldRow& row : CommodityFieldRows()) {
        TField* field = DataSet.FindField(row.Name);
        if (!field)
            continue;
        field->SetDisplayLabel(row.Label);
        if (row.Width > 0)
            field->SetDisplayWidth(row.Width);
        field->SetVisible(row.Visible);
        if (*row.DisplayFormat)
            field->SetDisplayFormat(row.DisplayFormat);
        if (row.LeftAligned)
            field->SetAlignment(taLeftJustify);
    }
}

void FillPickList(TXColumn& Column, int High)
{
    TStringList list;
    for (int i = 0; i <= High; ++i)
        list.Add(IntToStr(i));
    Column.SetPickList(&list);
}

void InitGridColumns(TXDBGridColumns& Columns, const TStrings& InVisibleColumns)
{
    Columns.BeginUpdate();
    try {
        Columns.Clear();
        for (const TCommodityColumnRow& row : ColumnRows) {
            TXColumn* column = Columns.Add();
            column->SetFieldName(row.Field);
            column->Title()->SetTitleButton(row.Sortable);
            if (row.Width > 0)
                column->SetWidth(row.Width);
            if (row.Alignment >= 0)
                column->SetAlignment(static_cast<TAlignment>(row.Alignment));
            if (SameText(row.Field, "MARK") || SameText(row.Field, "BCDTYP"))
                FillPickList(*column, 2);
            else if (SameText(row.Field, "BCDFMT"))
                FillPickList(*column, 8);
            else if (SameText(row.Field, "PLUNAME"))
                column->Footer()->SetValueType(fvtCount); // the rows the list shows
        }
    } catch (...) {
        Columns.EndUpdate();
        throw;
    }
    Columns.EndUpdate();
    ApplyColumnVisibility(Columns, InVisibleColumns);
}

void ApplyColumnVisibility(TXDBGridColumns& Columns, const TStrings& InVisibleColumns)
{
    Columns.BeginUpdate();
    for (int i = 0; i < Columns.Count(); ++i) {
        TXColumn* column = Columns.Items(i);
        column->SetVisible(InVisibleColumns.IndexOf(column->Title()->Caption()) < 0);
    }
    Columns.EndUpdate();
}

std::string GetIndexedText(const std::vector<std::string>& Items, int Index, bool Wrap)
{
    const int count = static_cast<int>(Items.size());
    if (Wrap && count > 0)
        Index %= count;
    if (Index < 0 || Index >= count)
        return "";
    return Format("[%d] %s", Index, Items[static_cast<std::size_t>(Index)]);
}

std::vector<std::string> CodeTextsOf(std::string_view FieldName)
{
    if (SameText(FieldName, "MARK"))
        return {LanguageTexts.MarkWeightCaption, LanguageTexts.MarkNoneWeightCaption, LanguageTexts.MarkNormalCaption};
    if (SameText(FieldName, "BCDTYP"))
        return {LanguageTexts.BarCodeTypeAmtCaption, LanguageTexts.BarCodeTypeWgtCaption,
                LanguageTexts.BarCodeTypeQtyCaption};
    if (SameText(FieldName, "BCDFMT"))
        return BarcodeLayoutNames;
    return {};
}

std::string CodeCellText(const TField& Field)
{
    if (Field.IsNull())
        return "";
    return GetIndexedText(CodeTextsOf(Field.FieldName()), Field.AsInteger(), true);
}

std::string FindFilterText(const std::string& Text)
{
    const std::string literal = LikeLiteral(Text);
    return "PLUNO like '" + literal + "%' escape '\\' or PLUNAME like '%" + literal + "%' escape '\\'";
}

std::string SortTextOf(const TXColumnsList& SortMarked)
{
    std::string sort;
    for (TXColumn* column : SortMarked.List()) {
        if (!sort.empty())
            sort += ", ";
        sort += column->FieldName();
        if (column->Title()->SortMarker() == smDownEh)
            sort += " DESC";
        else if (column->Title()->SortMarker() == smUpEh)
            sort += " ASC";
    }
    return sort;
}
