#include "app/report_menu.h"

#include "controls/x_menus.h"
#include "core/xado_dataset.h"
#include "reports/report_data.h"

const char* const CommodityListReportGuid = "{54AA01B8-9C8E-4489-8195-4B4119138A2C}";

TMainReportMenu::TMainReportMenu(TComponent& Window, TXADODataSet& Commodities, TDataSource& Source, TReportData& Store)
    : FWindow(Window), ads_Main(Commodities), ds_Main(Source), FStore(Store)
{
    pop_Main = new TXPopupMenu(&Window);
    pop_Main->SetName("pop_Main");
    men_Preview = AddMenuItem(pop_Main, "预览", nullptr, -1);
    men_Preview->SetName("men_Preview");
    men_Preview->OnClick = [this](TObject* Sender) { men_PreviewClick(Sender); };
    men_Print = AddMenuItem(pop_Main, "打印", nullptr, -1);
    men_Print->SetName("men_Print");
    men_Print->OnClick = [this](TObject* Sender) { men_PrintClick(Sender); };
    men_Design = AddMenuItem(pop_Main, "设计", nullptr, -1);
    men_Design->SetName("men_Design");
    men_Design->OnClick = [this](TObject* Sender) { men_DesignClick(Sender); };
    // The designer is not offered from the main window.
    men_Design->SetVisible(false);
}

TMainReportMenu::~TMainReportMenu() = default;

void TMainReportMenu::men_PreviewClick(TObject*) { FStore.GetReport(CommodityListReportGuid)->Preview(this); }

void TMainReportMenu::men_PrintClick(TObject*) { FStore.GetReport(CommodityListReportGuid)->Print(this); }

void TMainReportMenu::men_DesignClick(TObject*) { FStore.GetReport(CommodityListReportGuid)->Design(this); }

void TMainReportMenu::ReportDispatch(TReportOwnerMessage& Message)
{
    TDataSet* const sets[] = {&ads_Main};
    TDataSource* const sources[] = {&ds_Main};
    AnswerReportDataSets(Message, sets, sources);
}
