#pragma once
// The options window's column visibility: a box per commodity grid column,
// ticked for the columns to hide; storing applies them to the grid at once.
class TComponent;
class TXCheckListBox;
class TXGrpPage;
class TMainRequests;

class TSetupColumnsPage {
public:
    TSetupColumnsPage(TComponent* Form, TXGrpPage* Page, TMainRequests& Requests);
    void Load();
    // InVisibleColumns becomes the ticked titles in list order.
    void Store() const;

    TXCheckListBox* lst_Columns = nullptr;

private:
    TMainRequests& FRequests;
};
