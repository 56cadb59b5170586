#include "grid/grid_gallery.h"

#include <QPainter>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "controls/control_gallery.h"
#include "grid/sample_commodities.h"
#include "grid/x_column_footer.h"
#include "grid/x_db_grid.h"
#include "grid/x_grid_inplace_edit.h"
#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/rtl/string_list.h"
#include "platform/thread/thread.h"
#include "platform/ui/forms.h"
#include "platform/ui/hint_window.h"

namespace {

constexpr int Margin = 6;
constexpr int CommodityCount = 1000;
constexpr int FooterWaitSteps = 300;
constexpr int FooterWaitStepMs = 10;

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

// A thousand commodities, as the commodity list shows them, with their
// department's name looked up in the departments.
struct Commodities {
    std::unique_ptr<TDataSet> Data;
    TDataSet Departments;
    TDataSource Source;
};

constexpr const char* DepartmentNames[] = {"水果 Fruit", "肉类 Meat", "粮油 Grain", "蔬菜 Greens", "熟食 Deli"};

enum class CommodityState { Rows, PressedTitle, Sorted, Block, Columns, Editing, Count };

// The record with a long name the editing picture edits.
constexpr int LongNameRecord = 7;

// Each sample has its own, as its sorting and position are its own.
Commodities& CommoditySource(CommodityState state)
{
    static Commodities all[static_cast<int>(CommodityState::Count)];
    Commodities& c = all[static_cast<int>(state)];
    if (c.Data)
        return c;
    TFieldDefs defs;
    defs.Add({"DPTNO", TFieldType::ftInteger});
    defs.Add({"DPTNAME", TFieldType::ftString, 12});
    c.Departments.CreateDataSet(defs);
    int number = 1;
    for (const char* name : DepartmentNames) {
        c.Departments.Append();
        c.Departments.FieldByName("DPTNO").SetAsInteger(number++);
        c.Departments.FieldByName("DPTNAME").SetAsString(name);
        c.Departments.Post();
    }
    c.Departments.First();
    c.Data = SampleCommodityDataSet(CommodityCount);
    c.Data->AddLookupField({"DPTNAME", TFieldType::ftString, 12, "DPTNO", &c.Departments, "DPTNO", "DPTNAME"});
    // Long names wrap in the name column's two lines.
    c.Data->First();
    c.Data->MoveBy(LongNameRecord - 1);
    for (const char* name : {"红富士苹果 特级 礼盒装", "海南香蕉 散装 称重"}) {
        c.Data->Edit();
        c.Data->FieldByName("PLUNAME").SetAsString(name);
        c.Data->Post();
        c.Data->MoveBy(2);
    }
    c.Data->First();
    c.Data->MoveBy(5);
    c.Source.SetDataSet(c.Data.get());
    return c;
}

// Each kind of cell editor: the name with an ellipsis button, the unit from
// a pick list, the department stepped with an up-down button or chosen by
// name from a lookup list; the buttons show in every row.
void UseEditStyles(TXDBGrid* grid)
{
    TXColumn* name = grid->Columns().Items(1);
    name->SetButtonStyle(cbsEllipsis);
    name->SetAlwaysShowEditButton(true);
    TStringList units;
    for (const char* u : {"kg", "个", "盒", "袋"})
        units.Add(u);
    TXColumn* unit = grid->Columns().Items(4);
    unit->SetPickList(&units);
    unit->SetAlwaysShowEditButton(true);
    unit->SetDropDownSizing(true);
    TXColumn* department = grid->Columns().Items(5);
    department->SetButtonStyle(cbsUpDown);
    department->SetAlwaysShowEditButton(true);
    grid->Columns().Items(6)->SetAlwaysShowEditButton(true);
}

// The sort the commodity list builds from the title markers: in marking
// order, down descending, up ascending.
void SortByMarkers(TXDBGrid& grid, TDataSet& data)
{
    std::string sort;
    const TXColumnsList& marked = grid.SortMarkedColumns();
    for (int i = 0; i < marked.Count(); ++i) {
        TXColumn* c = marked.Items(i);
        if (!sort.empty())
            sort += ", ";
        sort += c->FieldName();
        if (c->Title()->SortMarker() == smDownEh)
            sort += " DESC";
        else if (c->Title()->SortMarker() == smUpEh)
            sort += " ASC";
    }
    data.SetSort(sort);
}

TPoint TitleCentre(TXDBGrid* grid, int dataCol)
{
    const TRect r = grid->CellRect(dataCol + grid->IndicatorOffset(), 0);
    return {(r.Left + r.Right) / 2, r.Bottom - 12};
}

TPoint CellCentre(TXDBGrid* grid, int dataCol, int dataRow)
{
    const TRect r = grid->CellRect(dataCol + grid->IndicatorOffset(), dataRow + grid->TitleOffset());
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// The commodity list's grid: titles sort (Ctrl for several levels), rows,
// columns and blocks are selected with the mouse and the keys; rows of two
// lines, in which the names wrap and are edited on two lines. State is the
// picture: three rows selected, or a title held down, two sort levels, a
// block of cells, two columns, or a long name being edited.
TXDBGrid* CommodityGrid(TWinControl* host, int width, int height, CommodityState state)
{
    Commodities& data = CommoditySource(state);
    TXDBGrid* grid = TitledGrid(host, width, height,
                                {{"PLUNO", "商品|编号", 48},
                                 {"PLUNAME", "商品|品名", 84},
                                 {"PRICE", "价格|单价", 58},
                                 {"MEMBERPRICE", "价格|会员价", 58},
                                 {"UNIT", "价格|单位", 40},
                                 {"DPTNO", "管理|部门", 44},
                                 {"DPTNAME", "管理|部门名", 84},
                                 {"WEIGHED", "管理|称重", 40},
                                 {"SHELFDAYS", "管理|保质期", 52}});
    grid->SetFooterRowCount(1);
    grid->SetFrozenCols(2);
    grid->SetRowLines(2);
    grid->SetRowHeight(4);
    grid->Columns().Items(1)->SetWordWrap(true);
    grid->SetOptions(grid->Options() + TDBGridOptions{dgMultiSelect});
    grid->SetOptionsEh(grid->OptionsEh() + TDBGridEhOptions{dghAutoSortMarking, dghMultiSortMarking});
    grid->SetEditActions({geaSelectAllEh});
    UseEditStyles(grid);
    for (int i = 0; i < grid->Columns().Count(); ++i)
        grid->Columns().Items(i)->Title()->SetTitleButton(true);
    grid->OnSortMarkingChanged = [grid, &data](TObject*) { SortByMarkers(*grid, *data.Data); };
    // The frozen columns keep their own shade.
    grid->Columns().Items(0)->SetColor(0xF4F0EC);
    grid->Columns().Items(1)->SetColor(0xF4F0EC);
    // A count and a sum, computed by the grid's footer thread.
    grid->Columns().Items(0)->Footer()->SetValueType(fvtCount);
    grid->Columns().Items(3)->Footer()->SetValueType(fvtSum);
    grid->SetDataSource(&data.Source);
    // The picture's clicks need no focus (an unshown host has none to give).
    grid->SetAcquireFocusFlag(false);
    switch (state) {
    case CommodityState::Rows:
        grid->Columns().Items(2)->Title()->SetSortMarker(smDownEh);
        // Three records selected, and the view scrolled right past the
        // frozen columns.
        for (int step : {2, 1, 1}) {
            data.Data->MoveBy(step);
            grid->SelectedRows().SetCurrentRowSelected(true);
        }
        data.Data->MoveBy(-4);
        grid->SetLeftCol(grid->FixedCols() + 1);
        break;
    case CommodityState::PressedTitle: SimulateMousePress(grid, TitleCentre(grid, 1)); break;
    case CommodityState::Sorted:
        // Department descending, then price ascending: Ctrl-clicks.
        for (auto [column, clicks] : {std::pair{5, 1}, std::pair{2, 2}})
            for (int i = 0; i < clicks; ++i) {
                grid->Perform(MouseMessage(WM_LBUTTONDOWN, {ssLeft, ssCtrl}, TitleCentre(grid, column)));
                grid->Perform(MouseMessage(WM_LBUTTONUP, {ssCtrl}, TitleCentre(grid, column)));
            }
        grid->Perform(KeyMessage(WM_KEYUP, VK_CONTROL, {}));
        data.Data->First();
        break;
    case CommodityState::Block:
        SimulateMousePress(grid, CellCentre(grid, 1, 1));
        SimulateMouseMove(grid, CellCentre(grid, 3, 4), true);
        SimulateMouseRelease(grid, CellCentre(grid, 3, 4));
        break;
    case CommodityState::Columns:
        for (int column : {2, 3}) {
            const TRect r = grid->CellRect(column + grid->IndicatorOffset(), 0);
            const TPoint bottom{(r.Left + r.Right) / 2, r.Bottom - 2};
            grid->Perform(
                MouseMessage(WM_LBUTTONDOWN, column == 2 ? TShiftState{ssLeft} : TShiftState{ssLeft, ssShift}, bottom));
            grid->Perform(MouseMessage(WM_LBUTTONUP, {}, bottom));
        }
        break;
    case CommodityState::Editing:
        data.Data->First();
        data.Data->MoveBy(LongNameRecord - 1);
        grid->SetSelectedIndex(1);
        // Shown without the focus, which the picture's host cannot give.
        grid->SetOptions(grid->Options() + TDBGridOptions{dgAlwaysShowEditor});
        grid->SetEditorMode(true);
        // The second line's first word selected.
        if (auto* editor = dynamic_cast<TXDBGridInplaceEdit*>(grid->InplaceEditor())) {
            editor->SetSelStart(6);
            editor->SetSelLength(2);
        }
        break;
    case CommodityState::Count: break;
    }
    grid->SetAcquireFocusFlag(true);
    // The picture shows the footers' results, not "...".
    const TXColumnFooter* sum = grid->Columns().Items(3)->Footer();
    for (int i = 0; i < FooterWaitSteps && !sum->Calculated(); ++i)
        CheckSynchronize(FooterWaitStepMs);
    return grid;
}

// A form with a grid over sample commodities that searches by typing in
// its read-only name column and shows cut-off names in tool tips.
class TSearchPage : public TForm {
public:
    TSearchPage(int Width, int Height) : TForm(nullptr), FData(SampleCommodityDataSet(CommodityCount))
    {
        FSource.SetDataSet(FData.get());
        SetBounds(0, 0, Width, Height);
        SetCaption("XDBGrid");
        Grid = new TXDBGrid(this);
        Grid->SetParent(this);
        Grid->SetAlign(alClient);
        Grid->SetColor(clWindow);
        Grid->SetShowHint(true);
        Grid->SetShowSerialNo(true);
        Grid->SetOptionsEh(Grid->OptionsEh() + TDBGridEhOptions{dghIncSearch});
        Grid->SetOptions(Grid->Options() + TDBGridOptions{dgAlwaysShowSelection});
        Grid->BeginLayout();
        for (const ColumnDef& d : {ColumnDef{"PLUNO", "编号", 48}, ColumnDef{"PLUNAME", "品名 (type to search)", 56},
                                   ColumnDef{"PRICE", "单价", 58}, ColumnDef{"UNIT", "单位", 40}}) {
            TXColumn* c = Grid->Columns().Add();
            c->SetFieldName(d.Field);
            c->Title()->SetCaption(d.Caption);
            c->Title()->SetToolTips(true);
            c->SetToolTips(true);
            c->SetWidth(d.Width);
        }
        Grid->EndLayout();
        Grid->Columns().Items(1)->SetReadOnly(true);
        Grid->SetDataSource(&FSource);
        Grid->SetSelectedIndex(1);
        SetActiveControl(Grid);
    }
    // The grid lets go of the data before the data goes.
    ~TSearchPage() override { Grid->SetDataSource(nullptr); }
    // The form as it is now, with the tool tip shown over it when one is.
    QImage Render()
    {
        QImage image = RenderControl(this);
        if (THintWindow* tip = ActiveHintWindow()) {
            const TPoint origin = ClientToScreen({0, 0});
            QPainter p(&image);
            p.drawImage(tip->Left() - origin.X, tip->Top() - origin.Y, RenderControl(tip));
        }
        return image;
    }
    TXDBGrid* Grid = nullptr;

private:
    std::unique_ptr<TDataSet> FData;
    TDataSource FSource;
};

QImage SearchPicture()
{
    TSearchPage page(330, 200);
    RenderControl(&page); // the first layout
    page.Grid->DoIncSearch("番茄 2", 1500, 0);
    return page.Render();
}

QImage ToolTipPicture()
{
    TSearchPage page(330, 200);
    RenderControl(&page);
    TXDBGrid& grid = *page.Grid;
    grid.Columns().Items(1)->SetWidth(32);
    grid.Columns().Items(1)->SetWordWrap(false);
    const TRect cell = grid.CellRect(2, 3);
    THintInfo info;
    info.HintControl = &grid;
    info.CursorPos = {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
    info.CursorRect = grid.ClientRect();
    grid.Perform(HintShowMessage(info));
    if (!info.HintStr.empty())
        ShowHintWindow(info);
    const QImage image = page.Render();
    CancelHintWindow();
    return image;
}

} // namespace

std::unique_ptr<TForm> NewLiveGridForm()
{
    auto page = std::make_unique<TSearchPage>(480, 360);
    page->SetCaption("XDBGrid: type in the name column to search; rest on a cut name for its tool tip");
    return page;
}

void RegisterGridGallerySamples()
{
    AddGallerySample("XDBGrid-multi-title", {440, 150},
                     [](TWinControl* host) { return MultiTitleGrid(host, 440, 150); });
    const std::pair<const char*, CommodityState> commodities[] = {
        {"XDBGrid-commodities", CommodityState::Rows},
        {"XDBGrid-commodities-title-pressed", CommodityState::PressedTitle},
        {"XDBGrid-commodities-sorted", CommodityState::Sorted},
        {"XDBGrid-commodities-block", CommodityState::Block},
        {"XDBGrid-commodities-columns", CommodityState::Columns},
        {"XDBGrid-commodities-editing", CommodityState::Editing},
    };
    for (auto [name, state] : commodities)
        AddGallerySample(name, {560, 260}, [state](TWinControl* host) { return CommodityGrid(host, 560, 260, state); });
    AddGalleryWindow("XDBGrid-search", SearchPicture);
    AddGalleryWindow("XDBGrid-tooltip", ToolTipPicture);
}
