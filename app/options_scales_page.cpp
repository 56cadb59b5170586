#include "app/options_scales_page.h"

#include "app/options_controls.h"
#include "controls/x_page_group.h"
#include "core/config.h"
#include "core/data_module.h"
#include "core/main_requests.h"
#include "core/xado_dataset.h"
#include "grid/x_db_grid.h"
#include "platform/db/data_source.h"
#include "platform/db/field.h"

namespace {
struct TColumnDef {
    const char* Field;
    const char* Title;
    int Width;
};

TXDBGrid* NewGrid(TComponent* form, TWinControl* page, const char* name, TDataSource* source, TPlace at,
                  std::initializer_list<TColumnDef> columns)
{
    auto* grid = PlaceControl<TXDBGrid>(form, page, name, "", at);
    grid->SetColor(clBtnFace);
    grid->SetOptionsEh({dghHighlightFocus, dghClearSelection, dghEnterAsTab});
    grid->BeginLayout();
    for (const TColumnDef& def : columns) {
        TXColumn* column = grid->Columns().Add();
        column->SetFieldName(def.Field);
        column->Title()->SetCaption(def.Title);
        column->SetWidth(def.Width);
    }
    grid->EndLayout();
    grid->SetDataSource(source);
    return grid;
}

void PostPending(TXADODataSet& data)
{
    if (data.Active())
        data.CheckBrowseMode();
}

// Eof is also set on the last row after Last or a step past it: the row
// shown is still current then and is the one deleted.
void DeleteCurrent(TXADODataSet& data)
{
    PostPending(data);
    if (data.Active() && data.RecordCount() > 0 && data.RecNo() > 0)
        data.Delete();
}
} // namespace

TSetupScalesPage::TSetupScalesPage(TComponent* Form, TXGrpPage* Page, TMainRequests& Requests)
    : ads_PortList(std::make_unique<TXADODataSet>()),
      ads_DptPort(std::make_unique<TXADODataSet>()),
      ds_PortList(std::make_unique<TDataSource>(ads_PortList.get())),
      ds_DptPort(std::make_unique<TDataSource>(ads_DptPort.get()))
{
    ads_PortList->SetName("ads_PortList");
    ads_PortList->SetConnection(&dm_Main->adc_Main);
    ads_PortList->SetCommandText("select * from BAS_PORT_ADDR");
    ads_DptPort->SetName("ads_DptPort");
    ads_DptPort->SetConnection(&dm_Main->adc_Main);
    ads_DptPort->SetCommandText("select * from BAS_DPT_PORT");

    PlaceNote(Form, Page, "电子秤设置（秤号、IP地址及描述）：", {10, 8, 400, 16});
    grd_Port = NewGrid(Form, Page, "grd_Port", ds_PortList.get(), {10, 26, 520, 270},
                       {{"PORT", "秤号", 60}, {"ADDR", "IP地址", 160}, {"DSC", "描述", 250}});
    PlaceNote(Form, Page, "秤号与部门对应关系设置：", {10, 306, 400, 16});
    grd_Dpt = NewGrid(Form, Page, "grd_Dpt", ds_DptPort.get(), {10, 324, 520, 218},
                      {{"DPTID", "部门", 80}, {"PORT", "秤号", 80}});

    struct Button {
        const char* Name;
        const char* Caption;
        int Top;
        std::function<void()> Click;
    };
    const Button buttons[] = {
        {"btn_AddPort", "添加", 26, [this] { btn_AddPortClick(); }},
        {"btn_DeletePort", "删除", 56, [this] { btn_DeletePortClick(); }},
        {"btn_Detect", "自动收索", 100, [&Requests] { Requests.Detect(); }},
        {"btn_Test", "网络测试", 130, [&Requests] { Requests.Test(); }},
        {"btn_AddDpt", "添加", 324, [this] { btn_AddDptClick(); }},
        {"btn_DeleteDpt", "删除", 354, [this] { btn_DeleteDptClick(); }},
    };
    for (const Button& b : buttons) {
        auto* button = PlaceControl<TXButton>(Form, Page, b.Name, b.Caption, {540, b.Top, 80, 25});
        button->OnClick = [click = b.Click](TObject*) { click(); };
    }
}

TSetupScalesPage::~TSetupScalesPage()
{
    // The grids go with the window, after this page: unhook them first.
    grd_Port->SetDataSource(nullptr);
    grd_Dpt->SetDataSource(nullptr);
}

void TSetupScalesPage::Open()
{
    ads_PortList->Open();
    ads_PortList->FieldByName("PORT").SetDisplayLabel("秤号");
    ads_PortList->FieldByName("ADDR").SetDisplayLabel("IP地址");
    ads_PortList->FieldByName("DSC").SetDisplayLabel("描述");
    ads_PortList->FieldByName("PORT").OnChange = [this](TField&) { PortChanged(); };
    ads_DptPort->Open();
    ads_DptPort->FieldByName("DPTID").SetDisplayLabel("部门");
    ads_DptPort->FieldByName("PORT").SetDisplayLabel("秤号");
}

void TSetupScalesPage::PostEdits()
{
    PostPending(*ads_PortList);
    PostPending(*ads_DptPort);
}

void TSetupScalesPage::PortChanged()
{
    TField& port = ads_PortList->FieldByName("PORT");
    TField& addr = ads_PortList->FieldByName("ADDR");
    if (addr.IsNull() && !port.IsNull())
        addr.SetAsString(Config->LocalIPBase() + std::to_string(port.AsInteger()));
}

void TSetupScalesPage::btn_AddPortClick()
{
    PostPending(*ads_PortList);
    ads_PortList->Append();
    grd_Port->SetFocus();
}

void TSetupScalesPage::btn_AddDptClick()
{
    PostPending(*ads_DptPort);
    ads_DptPort->Append();
    grd_Dpt->SetFocus();
}

void TSetupScalesPage::btn_DeletePortClick() { DeleteCurrent(*ads_PortList); }
void TSetupScalesPage::btn_DeleteDptClick() { DeleteCurrent(*ads_DptPort); }
