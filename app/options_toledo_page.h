#pragma once
// The options window's page for the Toledo-format PLU file: its automatic
// sending and the description of the file.
class TComponent;
class TXCheckBox;
class TXGrpPage;
class TXLabelBtnEdit;
class TXLabelIntEdit;
class TXMemo;

class TSetupToledoPage {
public:
    TSetupToledoPage(TComponent* Form, TXGrpPage* Page);
    void Load();
    // Raises when the interval box holds no number (see CheckIntegerBox).
    void CheckNumbers() const;
    void Store() const;
    // The embedded description into the memo.
    void btn_DescClick();

    TXCheckBox* chk_TLDAutoPluDown = nullptr;
    TXLabelIntEdit* edt_TLDPluDownInterval = nullptr;
    TXLabelBtnEdit* edt_TLDFileName = nullptr;
    TXMemo* mem_Desc = nullptr;
};
