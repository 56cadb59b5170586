#pragma once
// The main window's report commands: the commodity list report previewed,
// printed or designed over the window's commodity data set as it stands
// (its filter and sort order), and the window's answers to the report's
// questions for its data.
#include <string>

#include "platform/rtl/notify_event.h"
#include "reports/report_owner.h"

class TComponent;
class TDataSource;
class TMenuItem;
class TReportData;
class TXADODataSet;
class TXPopupMenu;

// The report store's item of the commodity list.
extern const char* const CommodityListReportGuid;

class TMainReportMenu : public TReportOwner {
public:
    // Window owns the menu and the report's data sources; Commodities and
    // Source are the window's ads_Main and ds_Main.
    TMainReportMenu(TComponent& Window, TXADODataSet& Commodities, TDataSource& Source, TReportData& Store);
    ~TMainReportMenu() override;

    void men_PreviewClick(TObject* Sender);
    void men_PrintClick(TObject* Sender);
    void men_DesignClick(TObject* Sender);

    TComponent& ReportComponentOwner() override { return FWindow; }
    // Data sets (2037, 2039): ads_Main; data sources (2038): ds_Main.
    void ReportDispatch(TReportOwnerMessage& Message) override;

    TXPopupMenu* pop_Main = nullptr;
    TMenuItem* men_Preview = nullptr;
    TMenuItem* men_Print = nullptr;
    TMenuItem* men_Design = nullptr;

private:
    TComponent& FWindow;
    TXADODataSet& ads_Main;
    TDataSource& ds_Main;
    TReportData& FStore;
};
