#include "app/preset_key_page.h"

#include "app/options_controls.h"
#include "app/preset_key_drag_source.h"
#include "app/preset_key_layout.h"
#include "controls/x_button_group.h"
#include "controls/x_menus.h"
#include "controls/x_page_group.h"
#include "core/config.h"
#include "core/data_module.h"
#include "core/main_requests.h"
#include "core/xado_dataset.h"
#include "grid/x_db_grid.h"
#include "platform/db/data_source.h"
#include "platform/db/field.h"
#include "platform/db/filter_expression.h"
#include "platform/rtl/sys_utils.h"
#include "platform/ui/forms.h"

namespace {
// On the page the board is drawn wider and flatter than on paper.
constexpr double PageWidthScale = 1.21;
constexpr double PageHeightScale = 0.6;
constexpr TColor KeyGridColor = 0xCF9030; // red 48, green 144, blue 207

} // namespace

TPresetKeyEditor::TPresetKeyEditor(TComponent* Form, TXGrpPage* Page, TMainRequests& Requests)
    : FRequests(Requests),
      ads_PLUSelect(std::make_unique<TXADODataSet>()),
      ds_PLUSelect(std::make_unique<TDataSource>(ads_PLUSelect.get()))
{
    ads_PLUSelect->SetName("ads_PLUSelect");
    ads_PLUSelect->SetConnection(&dm_Main->adc_Main);
    ads_PLUSelect->SetCommandText("select A.PLU, PLUNO, A.PLUNAME, A.SLPRC \n"
                                  "from BAS_PLU_MAIN A inner join BAS_DPT_PORT B on A.DPTID = B.DPTID\n"
                                  "where B.PORT = :PORT\n"
                                  "order by PLU");
    BuildControls(Form, Page);
}

TPresetKeyEditor::~TPresetKeyEditor() { grd_PLUSelect->SetDataSource(nullptr); }

void TPresetKeyEditor::BuildControls(TComponent* Form, TXGrpPage* Page)
{
    edt_ScaleList = PlaceList(Form, Page, "edt_ScaleList", "电子秤选择", {6, 6, 150, 20}, 64);
    edt_ScaleList->OnChange() = [this](TObject*) { ChooseScale(edt_ScaleList->ItemIndex()); };
    struct Button {
        const char* Name;
        const char* Caption;
        void (TPresetKeyEditor::*Click)();
    };
    const Button buttons[] = {
        {"btn_Copy", "复制", &TPresetKeyEditor::btn_CopyClick},
        {"btn_Delete", "删除", &TPresetKeyEditor::btn_DeleteClick},
        {"btn_DeleteAll", "全删", &TPresetKeyEditor::btn_DeleteAllClick},
        {"btn_SendKeys", "下传", &TPresetKeyEditor::btn_SendKeysClick},
        {"btn_RecvKeys", "回收", &TPresetKeyEditor::btn_RecvKeysClick},
        {"btn_PrintKeys", "打印", &TPresetKeyEditor::btn_PrintKeysClick},
        {"btn_Refresh", "刷新", &TPresetKeyEditor::Load},
        {"btn_Open", "打开", &TPresetKeyEditor::btn_OpenClick},
        {"btn_SaveAs", "另存", &TPresetKeyEditor::btn_SaveAsClick},
        {"btn_AutoDist", "分配", &TPresetKeyEditor::btn_AutoDistClick},
    };
    int left = 162;
    for (const Button& b : buttons) {
        auto* button = PlaceControl<TXButton>(Form, Page, b.Name, b.Caption, {left, 4, 44, 24});
        button->OnClick = [this, click = b.Click](TObject*) { (this->*click)(); };
        left += 46;
    }

    pop_DeleteKeys = std::make_unique<TXPopupMenu>(nullptr);
    TMenuItem* deleteKey = AddMenuItem(pop_DeleteKeys.get(), "删除单品键 (&Delete)", nullptr, -1);
    deleteKey->SetName("mem_DeleteKey");
    deleteKey->OnClick = [this](TObject*) { DeleteKey(); };

    pgp_KeysPage = PlaceControl<TXPageGroup>(Form, Page, "pgp_KeysPage", "", {6, 32, 622, 320});
    pgp_KeysPage->SetTabWidth(100);
    const char* captions[] = {"第一页预设键", "第二页预设键", "第三页预设键"};
    const char* names[] = {"bgp_Key1", "bgp_Key2", "bgp_Key3"};
    for (int page = 0; page < 3; ++page) {
        pgp_KeysPage->PageCaptions().Add(captions[page]);
        auto* box = PlaceControl<TXScrollBox>(Form, pgp_KeysPage->Pages(page), "", "", {0, 0, 10, 10});
        box->SetAlign(alClient);
        box->SetBorderStyle(bsNone);
        TXButtonGroup* group = PlaceControl<TXButtonGroup>(Form, box, names[page], "", {0, 0, 10, 10});
        group->SetBorderStyle(bsNone);
        group->SetGradientFill(false);
        group->SetGridColor(KeyGridColor);
        group->SetImagePostion(ipLeft);
        group->SetButtonOptions({gboShowCaptions, gboCaptionWordBreak});
        group->OnDragOver = [this, group](TControl* Source, TPoint, TDragState) { return CanDrop(group, Source); };
        group->OnDragDrop = [this, group](TControl*, TPoint Pos) { Drop(group, Pos); };
        group->OnMouseUp = [this, group](TObject*, TMouseButton Button, TShiftState, int X, int Y) {
            if (Button == mbRight) {
                const TPoint at = group->ClientToScreen({X, Y});
                pop_DeleteKeys->Popup(at.X, at.Y);
            }
        };
        bgp_Key[static_cast<std::size_t>(page)] = group;
    }

    PlaceNote(Form, Page, "可选商品列表", {6, 358, 200, 16});
    grd_PLUSelect = PlaceControl<TXDBGrid>(Form, Page, "grd_PLUSelect", "", {6, 376, 420, 168});
    grd_PLUSelect->SetOptions(grd_PLUSelect->Options() + TDBGridOptions{dgRowSelect, dgMultiSelect});
    grd_PLUSelect->SetReadOnly(true);
    grd_PLUSelect->SetDragMode(dmAutomatic);
    grd_PLUSelect->BeginLayout();
    for (auto [field, title, width] : {std::tuple{"PLU", "秤码", 60},
                                       {"PLUNO", "店内码", 90},
                                       {"PLUNAME", "品名", 150},
                                       {"SLPRC", "零售单价", 70}}) {
        TXColumn* column = grd_PLUSelect->Columns().Add();
        column->SetFieldName(field);
        column->Title()->SetCaption(title);
        column->SetWidth(width);
    }
    grd_PLUSelect->EndLayout();
    grd_PLUSelect->SetDataSource(ds_PLUSelect.get());
    FDragSource = std::make_unique<TAutoDragSource>(grd_PLUSelect);

    auto* filter = PlaceControl<TXGroupBox>(Form, Page, "", " 可选商品列表过滤 ", {432, 358, 196, 90});
    edt_PLUNO = PlaceLabelled<TXLabelBtnEdit>(Form, filter, "edt_PLUNO", "店内码", {8, 22, 180, 20}, 50);
    edt_PLUNAME = PlaceLabelled<TXLabelBtnEdit>(Form, filter, "edt_PLUNAME", "品名", {8, 52, 180, 20}, 50);
    edt_PLUNO->OnChange() = [this](TObject*) { ApplyFilter(); };
    edt_PLUNAME->OnChange() = [this](TObject*) { ApplyFilter(); };
    PlaceNote(
        Form, Page,
        "直接选中表格中的商品，拖拽到预设键上即可。您甚至可以用鼠标及CTRL键进行多选，然后将选中的商品拖拽到您要设置"
        "的第一个预设键上，进行快速的批量设置。",
        {432, 454, 196, 90});
}

TKeyItems* TPresetKeyEditor::Layer(int Page) const
{
    TScalePresetItem* scale = SelectedScale();
    if (!scale)
        return nullptr;
    TPresetKeys& keys = *scale->PresetKeys();
    return Page == 0 ? keys.Layer1() : Page == 1 ? keys.Layer2() : keys.Layer3();
}

void TPresetKeyEditor::Load()
{
    for (TXButtonGroup* group : bgp_Key)
        BuildKeyGrid(*group, Screen->PixelsPerInch(), PageWidthScale, PageHeightScale, true);
    ads_PLUSelect->Close();
    ads_PLUSelect->SetCommandText(ads_PLUSelect->BaseCommandText());

    TStringList lines;
    FRequests.GetScaleList(lines);
    edt_ScaleList->Items().Clear();
    edt_ScaleList->SetItemIndex(-1);
    FScaleNumbers.clear();
    std::vector<int> numbers;
    for (int i = 0; i < lines.Count(); ++i)
        numbers.push_back(StrToIntDef(Trim(lines.Names(i)), 0) & 0xFF);

    TScalePresetItems& presets = *Config->ScalePresets();
    for (int i = presets.Count() - 1; i >= 0; --i)
        if (std::find(numbers.begin(), numbers.end(), presets.GetItem(i)->ScaleID()) == numbers.end())
            presets.Delete(i);
    for (int number : numbers) {
        if (number == 0)
            continue;
        if (presets.IndexOfScaleID(static_cast<std::uint8_t>(number)) < 0) {
            TScalePresetItem* item = presets.Add();
            item->SetScaleID(static_cast<std::uint8_t>(number));
            item->PresetKeys()->SetKeyCount(KeyCount);
        }
        TPresetKeys& keys = *presets.GetItem(presets.IndexOfScaleID(static_cast<std::uint8_t>(number)))->PresetKeys();
        // A set read from a file may hold fewer keys than the board has.
        for (TKeyItems* layer : {keys.Layer1(), keys.Layer2(), keys.Layer3()})
            while (layer->Count() < KeyCount)
                layer->Add();
        edt_ScaleList->Items().Add(std::to_string(number));
        FScaleNumbers.push_back(number);
    }
}

TScalePresetItem* TPresetKeyEditor::SelectedScale() const
{
    const int index = edt_ScaleList->ItemIndex();
    if (index < 0 || index >= static_cast<int>(FScaleNumbers.size()))
        return nullptr;
    TScalePresetItems& presets = *Config->ScalePresets();
    const int at = presets.IndexOfScaleID(static_cast<std::uint8_t>(FScaleNumbers[static_cast<std::size_t>(index)]));
    return at < 0 ? nullptr : presets.GetItem(at);
}

void TPresetKeyEditor::ChooseScale(int Index)
{
    edt_ScaleList->SetItemIndex(Index);
    ShowPages();
    if (Index >= 0)
        OpenCommodities(FScaleNumbers[static_cast<std::size_t>(Index)]);
}

void TPresetKeyEditor::OpenCommodities(int Scale)
{
    ads_PLUSelect->Close();
    ads_PLUSelect->Parameters().ParamByName("PORT").SetValue(TFieldValue::Integer(Scale));
    ads_PLUSelect->Open();
    ads_PLUSelect->FieldByName("PLU").SetDisplayLabel("秤码");
    ads_PLUSelect->FieldByName("PLUNAME").SetDisplayLabel("品名");
    ads_PLUSelect->FieldByName("SLPRC").SetDisplayLabel("零售单价");
    ads_PLUSelect->FieldByName("SLPRC").SetDisplayFormat("0.00");
    ads_PLUSelect->FieldByName("PLUNO").SetDisplayLabel("店内码");
    ApplyFilter();
}

void TPresetKeyEditor::ShowPages()
{
    for (int page = 0; page < 3; ++page) {
        TGrpButtonItems& items = bgp_Key[static_cast<std::size_t>(page)]->Items();
        const TKeyItems* keys = Layer(page);
        for (int button = 0; button < items.Count(); ++button) {
            const int key = KeyButtonIndex(button);
            const TKeyItem* item = keys && key < keys->Count() ? keys->GetItem(key) : nullptr;
            items.Items(button)->SetCaption(item ? KeyCaption(key, *item) : std::to_string(key + 1) + ".");
        }
    }
}

void TPresetKeyEditor::ApplyFilter()
{
    if (!ads_PLUSelect->Active())
        return;
    const std::string code = Trim(edt_PLUNO->Text());
    const std::string name = edt_PLUNAME->Text();
    std::string filter;
    if (!code.empty())
        filter = "PLUNO like '" + LikeLiteral(code) + "%' escape '\\'";
    if (!IsBlank(name))
        filter +=
            (filter.empty() ? "" : " or ") + std::string("PLUNAME like '%") + LikeLiteral(name) + "%' escape '\\'";
    ads_PLUSelect->SetFilterText(filter);
    ads_PLUSelect->SetFiltered(!filter.empty());
}
