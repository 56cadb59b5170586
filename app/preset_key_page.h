#pragma once
// The options window's preset-key editor: per scale of the scale table
// three pages of 56 keys, shown as button grids laid out like the scale's
// key board, filled by dragging commodities of the scale's departments
// onto keys; sent to and read back from scales through the main window,
// saved to and opened from preset-key files, printed as a key sheet.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/controls.h"

class QPrinter;
class TComponent;
class TAutoDragSource;
class TDataSource;
class TKeyItems;
class TScalePresetItem;
class TMainRequests;
class TXADODataSet;
class TXButton;
class TXButtonGroup;
class TXDBGrid;
class TXGrpPage;
class TXLabelBtnEdit;
class TXLabelComboBox;
class TXPageGroup;
class TXPopupMenu;

// Asks where to print (the print dialog); false when cancelled.
using TPrintChooser = std::function<bool(QPrinter& Printer)>;
// The system's print dialog, offering page 1 only.
bool ChoosePrinterByDialog(QPrinter& Printer);

class TPresetKeyEditor {
public:
    TPresetKeyEditor(TComponent* Form, TXGrpPage* Page, TMainRequests& Requests);
    ~TPresetKeyEditor();

    // The key grids anew, the commodity list closed, the key sets made to
    // follow the scale table; no scale chosen ("刷新" does the same).
    void Load();
    // Chooses the scale of that entry of edt_ScaleList (-1: none).
    void ChooseScale(int Index);
    // The chosen scale's key sets, or null.
    TScalePresetItem* SelectedScale() const;
    // Captions every key of the chosen scale's three pages.
    void ShowPages();
    // The commodity list filtered by the two filter edits.
    void ApplyFilter();

    // Dropping from the commodity list onto a key of a page's group.
    bool CanDrop(TXButtonGroup* Group, const TControl* Source) const;
    void Drop(TXButtonGroup* Group, TPoint Pos);
    // Empties the current key of the page shown.
    void DeleteKey();

    void btn_DeleteClick();
    void btn_DeleteAllClick();
    void btn_CopyClick();
    void btn_AutoDistClick();
    void btn_SendKeysClick();
    void btn_RecvKeysClick();
    void btn_PrintKeysClick();
    void btn_SaveAsClick();
    void btn_OpenClick();

    TXADODataSet& PLUSelect() { return *ads_PLUSelect; }
    TKeyItems* Layer(int Page) const;

    TXLabelComboBox* edt_ScaleList = nullptr;
    TXPageGroup* pgp_KeysPage = nullptr;
    std::array<TXButtonGroup*, 3> bgp_Key{};
    TXDBGrid* grd_PLUSelect = nullptr;
    TXLabelBtnEdit* edt_PLUNO = nullptr;
    TXLabelBtnEdit* edt_PLUNAME = nullptr;
    TPrintChooser PrintChooser = ChoosePrinterByDialog;

private:
    void BuildControls(TComponent* Form, TXGrpPage* Page);
    void OpenCommodities(int Scale);
    // Page (0..2) and button of a key group, or -1 when Group is none of them.
    int PageOf(const TXButtonGroup* Group) const;
    void AssignRow(int Page, int Button);
    void RequireScale(const std::string& Message) const;
    TMainRequests& FRequests;
    std::unique_ptr<TXADODataSet> ads_PLUSelect;
    std::unique_ptr<TDataSource> ds_PLUSelect;
    std::unique_ptr<TXPopupMenu> pop_DeleteKeys;
    // The scale number of each entry of edt_ScaleList.
    std::vector<int> FScaleNumbers;
    std::unique_ptr<TAutoDragSource> FDragSource;
};
