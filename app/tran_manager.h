#pragma once
// The sales transaction manager: starts the collection of the scales'
// sales, queries the sales database by date, scale, commodity and
// department in four views (the journal and three summaries), exports a
// view and previews or prints its report. A page unlocked by five
// double-clicks on the top panel holds the sales connection string and
// creates the sales database on a SQL Server.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/tran_queries.h"
#include "platform/db/connection.h"
#include "platform/ui/forms.h"
#include "reports/report_owner.h"

class TDataSource;
class TMenuItem;
class TReportData;
class TXADODataSet;
class TXButton;
class TXDBGrid;
class TXGrpPage;
class TXLabelBtnEdit;
class TXLabelDateEdit;
class TXLabelIntEdit;
class TXPageGroup;
class TXPanel;
class TXPopupMenu;

class Tfrm_QnTranMGR : public TForm, public TReportOwner {
    PUBLISHED_CLASS(Tfrm_QnTranMGR, TForm)
public:
    // StartCollection asks the main window for the scales and starts one
    // collection worker each; Store holds the four reports.
    Tfrm_QnTranMGR(TComponent* AOwner, TReportData& Store, std::function<void()> StartCollection);
    ~Tfrm_QnTranMGR() override;

    void XPanel1DblClick(TObject* Sender);
    void btn_StartClick(TObject* Sender);
    void btn_QueryClick(TObject* Sender);
    void btn_ExportClick(TObject* Sender);
    void btn_PrintClick(TObject* Sender);
    void men_PreviewClick(TObject* Sender);
    void men_PrintClick(TObject* Sender);
    void men_DesignClick(TObject* Sender);
    void btn_SaveConStrClick(TObject* Sender);
    void edt_ConStrButtonClick(TObject* Sender);
    void edt_MasterConStrButtonClick(TObject* Sender);
    void btn_CreateDBClick(TObject* Sender);
    // The chosen export entry: the kind's file asked for, then the view of
    // the current page written to it.
    void ExportMenuClick(TObject* Sender);
    // Closes View, fills its text and parameters from the five fields, opens it.
    void PrepareTranQuery(TXADODataSet& View);

    TComponent& ReportComponentOwner() override { return *this; }
    // Data sets (2037, 2039): the four views; data sources (2038): theirs.
    void ReportDispatch(TReportOwnerMessage& Message) override;

    TXADODataSet& View(TTranView Which) const { return *FViews.at(static_cast<std::size_t>(Which)); }
    TXADODataSet& CurrentView() const;
    TADOConnection& TranConnection() { return adc_DBTran; }

    TXPageGroup* pgp_Main = nullptr;
    TXGrpPage* pag_TranSetup = nullptr;
    TXPanel* XPanel1 = nullptr;
    TXButton* btn_Start = nullptr;
    TXLabelDateEdit* edt_BDAT = nullptr;
    TXLabelDateEdit* edt_EDAT = nullptr;
    TXLabelIntEdit* edt_PID = nullptr;
    TXLabelIntEdit* edt_PLU = nullptr;
    TXLabelIntEdit* edt_DPTID = nullptr;
    TXButton* btn_Query = nullptr;
    TXButton* btn_Export = nullptr;
    TXButton* btn_Print = nullptr;
    TXPageGroup* pgp_TranData = nullptr;
    std::array<TXDBGrid*, TranViewCount> Grids{};
    TXLabelBtnEdit* edt_ConStr = nullptr;
    TXButton* btn_SaveConStr = nullptr;
    TXLabelBtnEdit* edt_MasterConStr = nullptr;
    TXLabelBtnEdit* edt_DBName = nullptr;
    TXLabelBtnEdit* edt_Path = nullptr;
    TXButton* btn_CreateDB = nullptr;
    TXPopupMenu* pop_Export = nullptr;
    TXPopupMenu* pop_Print = nullptr;
    TMenuItem* men_Design = nullptr;

private:
    void BuildDataPage(TXGrpPage* Page);
    void BuildSetupPage(TXGrpPage* Page);
    TXGrpPage* AddPage(TXPageGroup* Group, const char* Name, const char* Caption);
    // The connection editor on adc_Test: the edit gets its new string.
    void EditConnectionText(TXLabelBtnEdit& Edit);
    TReportData& FStore;
    std::function<void()> FStartCollection;
    TADOConnection adc_DBTran;
    TADOConnection adc_Test;
    std::array<std::unique_ptr<TXADODataSet>, TranViewCount> FViews;
    std::array<std::unique_ptr<TDataSource>, TranViewCount> FSources;
    std::vector<TObject*> FExportEntries; // pop_Export's entries, in the provider's order
    int FDblClickCount = 0;
};

// Shows the manager modally over Bounds (screen coordinates) and frees it.
void ShowTranMGR(const TRect& Bounds, TReportData& Store, std::function<void()> StartCollection);
