#pragma once
// The options window's basic settings: the defaults of imported commodities,
// the automatic import, the transfer limits, the address prefix and the
// progress columns; and the hidden font send and receive group.
class TComponent;
class TXCheckBox;
class TXCheckBoxGroup;
class TXGroupBox;
class TXGrpPage;
class TXLabelBtnEdit;
class TXLabelComboBox;
class TXLabelIntEdit;
class TXRadioButtonGroup;
class TMainRequests;

class TSetupSettingsPage {
public:
    TSetupSettingsPage(TComponent* Form, TXGrpPage* Page, TMainRequests& Requests);
    void Load();
    // Raises for the first number box that holds no number (see CheckIntegerBox).
    void CheckNumbers() const;
    // Writes the controls into the configuration with their limits.
    void Store() const;

    TXLabelIntEdit* edt_QTY = nullptr;
    TXLabelIntEdit* edt_LabelFmt = nullptr;
    TXLabelIntEdit* edt_WeightFlag = nullptr;
    TXLabelBtnEdit* edt_F1 = nullptr;
    TXLabelBtnEdit* edt_F2 = nullptr;
    TXLabelComboBox* edt_PluNameFont = nullptr;
    TXLabelComboBox* edt_DscFont = nullptr;
    TXLabelComboBox* edt_IngreFont = nullptr;
    TXLabelComboBox* edt_BCDFormat = nullptr;
    TXRadioButtonGroup* edt_BCDTYP1 = nullptr;
    TXRadioButtonGroup* edt_BCDTYP2 = nullptr;
    TXCheckBoxGroup* cbg_PrintDefault = nullptr;
    TXCheckBox* chk_AutoPluDown = nullptr;
    TXLabelIntEdit* edt_PluDownInterval = nullptr;
    TXLabelIntEdit* edt_PluDownErrorCount = nullptr;
    TXLabelIntEdit* edt_ErrorTimeOut = nullptr;
    TXLabelIntEdit* edt_ThreadCount = nullptr;
    TXLabelBtnEdit* edt_LocalIPBase = nullptr;
    TXLabelIntEdit* edt_ProgressBarColumns = nullptr;
    TXCheckBox* chk_ShowLogTime = nullptr;
    TXGroupBox* box_FontData = nullptr;
};

// The eight scale font names ("G00" .. "G07(96*96)") into a list.
void FillFontList(TXLabelComboBox* List);
// Value limited to Low..High.
int Limited(int Value, int Low, int High);
