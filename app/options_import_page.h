#pragma once
// The options window's import settings: the source file, how its lines
// split, and one row per import column (used, source column, start and
// width), written into the configuration's import map as they are edited.
#include <vector>

class TComponent;
class TImportItem;
class TXCheckBox;
class TXComboBox;
class TXGrpPage;
class TXIntEdit;
class TXLabelBtnEdit;
class TXLabelComboBox;
class TXListBox;
class TXScrollBox;

class TSetupImportPage {
public:
    TSetupImportPage(TComponent* Form, TXGrpPage* Page);
    void Load();
    void Store() const;
    // Enables the controls of the chosen file kind (fixed-width or split).
    void ApplyFileKind();
    // The lines of the file named in edt_FileName into the preview.
    void btn_PreviewClick();

    struct TColumnRow {
        TImportItem* Item;
        TXCheckBox* Used;
        TXComboBox* Sequence;
        TXIntEdit* Start;
        TXIntEdit* Width;
    };
    const std::vector<TColumnRow>& Rows() const { return FRows; }

    TXLabelBtnEdit* edt_FileName = nullptr;
    TXListBox* mem_Preview = nullptr;
    TXCheckBox* chk_Price100 = nullptr;
    TXScrollBox* pan_Config = nullptr;
    TXLabelComboBox* edt_SplitterIndex = nullptr;
    TXCheckBox* chk_SourceWidthed = nullptr;
    TXLabelBtnEdit* edt_IngreStart = nullptr;
    TXLabelBtnEdit* edt_IngreSplitter = nullptr;
    TXLabelBtnEdit* edt_DSCStart = nullptr;
    TXLabelBtnEdit* edt_DSCSplitter = nullptr;

private:
    void BuildRows();
    TComponent* FForm;
    std::vector<TColumnRow> FRows;
};
