#pragma once
// The options window's shop names and label texts: the 32 slots of each
// set, edited in place in the configuration, sent to chosen scales and
// read back from one scale through the main window.
class TComponent;
class TTextConfigBasic;
class TTextItem;
class TXGrpPage;
class TXLabelComboBox;
class TXListBox;
class TXMemo;
class TMainRequests;

// One half of the page: a list of the slots, the selected slot's font and lines.
struct TTextSetEditor {
    TXListBox* List = nullptr;
    TXLabelComboBox* Font = nullptr;
    TXMemo* Memo = nullptr;
    // The set shown (the configuration's, taken at each loading).
    TTextConfigBasic* Set = nullptr;
    TTextItem* Selected() const;
    void Load(TTextConfigBasic* Source);
    void ShowSelected();
    bool Showing = false; // filling the memo writes nothing back
};

class TSetupTextsPage {
public:
    TSetupTextsPage(TComponent* Form, TXGrpPage* Page, TMainRequests& Requests);
    void Load();
    void btn_RecvShopClick();
    void btn_RecvTextClick();

    TTextSetEditor Shop;  // lst_ShopName, edt_ShopFont, edt_ShopName
    TTextSetEditor Texts; // lst_TextFile, edt_TextFont, edt_TextFile

private:
    TMainRequests& FRequests;
};
