#pragma once
// The options window's scale table and departments: two grids that write
// each row to the local database when it is posted, and the LAN scan and
// network test asked of the main window.
#include <memory>

class TComponent;
class TDataSource;
class TXADODataSet;
class TXButton;
class TXDBGrid;
class TXGrpPage;
class TMainRequests;

class TSetupScalesPage {
public:
    TSetupScalesPage(TComponent* Form, TXGrpPage* Page, TMainRequests& Requests);
    ~TSetupScalesPage();
    void Open();
    // Posts a pending edit of either grid.
    void PostEdits();
    void btn_AddPortClick();
    void btn_DeletePortClick();
    void btn_AddDptClick();
    void btn_DeleteDptClick();

    TXADODataSet& PortList() { return *ads_PortList; }
    TXADODataSet& DptPort() { return *ads_DptPort; }
    TXDBGrid* grd_Port = nullptr;
    TXDBGrid* grd_Dpt = nullptr;

private:
    // A new scale number proposes the address LocalIPBase + number.
    void PortChanged();
    std::unique_ptr<TXADODataSet> ads_PortList;
    std::unique_ptr<TXADODataSet> ads_DptPort;
    std::unique_ptr<TDataSource> ds_PortList;
    std::unique_ptr<TDataSource> ds_DptPort;
};
