#pragma once
// The label designer: one label format on screen at 8 pixels per mm. The
// user drags elements from the button list onto the label panel, moves and
// sizes them with the mouse (kept on whole millimetres inside the label),
// edits their properties in the right-hand column, stores the format in a
// file, and sends it to scales or fetches one through the main window.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/file_dialogs.h"
#include "platform/ui/forms.h"

class TAction;
class TDesignHandle;
class TLabelDrawPanel;
class TLabelRequests;
class TLabelRulerX;
class TLabelRulerY;
class TQnLabelElement;
class TQnPrintLabelComponent;
class TXButtonGroup;
class TXFlowPanel;
class TXFormWizard;
class TXLabelBtnEdit;
class TXLabelComboBox;
class TXLabelIntEdit;
class TXMemo;
class TXPanel;
class TXRadioButtonGroup;

// The print conditions of the four print-status items, in item order.
constexpr std::uint8_t PrintStatusValues[4] = {0, 3, 4, 7};

class Tfrm_LabelDesigner : public TForm {
    PUBLISHED_CLASS(Tfrm_LabelDesigner, TForm)
public:
    // Requests go to the main window; it outlives the designer.
    Tfrm_LabelDesigner(TComponent* AOwner, TLabelRequests& Requests);
    ~Tfrm_LabelDesigner() override;

    const std::string& Title() const { return FTitle; }
    TQnPrintLabelComponent* CurrentLabel() const { return FCurrentLabel.get(); }
    TDesignHandle* DesignHandle() const { return FDesignHandle; }
    bool Modified() const { return FModified; }
    TPoint CrossHair() const;
    TAction* ActionByName(const std::string& Name) const;
    // The shortcut of an action as the platform writes it ("" for none).
    std::string ShortCutOf(const std::string& Name) const;

    TXButtonGroup* ToolBar() const { return XButtonGroup1; }
    TXButtonGroup* ElementButtons() const { return bgp_Elements; }
    TLabelDrawPanel* LabelPanel() const { return pan_DrawLabel; }
    TXLabelComboBox* ElementList() const { return lst_Element; }
    // The element behind a button or a list entry (null: the parameters).
    TQnLabelElement* ButtonElement(int Index) const;
    TQnLabelElement* ListElement(int Index) const;
    int ButtonIndexOf(const TQnLabelElement* Element) const;

    TXLabelIntEdit* LabelFormatEdit() const { return edt_LabelFormat; }
    TXLabelIntEdit* XCoordEdit() const { return edt_XCoord; }
    TXLabelIntEdit* YCoordEdit() const { return edt_YCoord; }
    TXLabelIntEdit* XWidthEdit() const { return edt_XWidth; }
    TXLabelIntEdit* YHeightEdit() const { return edt_YHeight; }
    TXLabelIntEdit* AngleEdit() const { return edt_Angle; }
    TXLabelBtnEdit* BarCodeEdit() const { return edt_BarCode; }
    TXLabelComboBox* FontDataEdit() const { return edt_FontData; }
    TXPanel* TextPanel() const { return pan_Text; }
    TXMemo* TextMemo() const { return mem_Text; }
    TXRadioButtonGroup* PrintStatusGroup() const { return grp_PrintStatus; }

    // Replaces the label by a new one and sizes the panel to it.
    void NewLabel();
    // The lists and the label panel from the label format.
    void BuildElements();
    // Shows the handles on the element (null: none, the parameters) and
    // loads the property editors from it.
    void SelectElement(TQnLabelElement* Element);
    void ElementPropChanged(TQnLabelElement* Element, const std::string& PropName);
    // The pixel bounds to keep for dragged ones: whole millimetres, and
    // with an element, inside the label (its fields follow).
    void AlignElementRect(TQnLabelElement* Element, const TRect& InRect, TRect& OutRect);
    // R in mm kept inside the label; unless NoStore the element takes it.
    void ClampRect(TQnLabelElement* Element, const TRect& R, bool NoStore, TRect& OutRect);
    // Writes the named property of the element selected in the list (or of
    // the parameters), then reacts as to any change of it.
    void SetElementOrdProp(std::int64_t Value, const std::string& PropName);
    void SetElementStrProp(const std::string& Value, const std::string& PropName);
    // Whether button Index may be dropped with its top-left corner at the
    // panel point P, and the drop itself.
    bool CanDropElement(int Index, TPoint P) const;
    void DropElement(int Index, TPoint P);

    // False when the user cancelled the save question.
    bool CheckSave();
    void SetModified(bool Flag);
    void UpdateCaption();

    void act_NewExecute(TObject* Sender);
    void act_OpenExecute(TObject* Sender);
    void act_SaveExecute(TObject* Sender);
    void act_SaveAsExecute(TObject* Sender);
    void act_DeleteExecute(TObject* Sender);
    void act_QuitExecute(TObject* Sender);
    void act_DownloadExecute(TObject* Sender);
    void act_DownloadAndShopTextExecute(TObject* Sender);
    void act_RecvExecute(TObject* Sender);
    void act_RecvAndShopTextExecute(TObject* Sender);

    bool CloseQuery() override;
    // The designer's action shortcuts, before any control sees the key.
    bool IsShortCut(unsigned short Key, TShiftState Shift) override;

protected:
    void DoShow() override;

private:
    void BuildActions();
    void BuildToolBar();
    void BuildElementColumn();
    void BuildPropertyColumn();
    void BuildLabelArea();
    void SizeLabelPanel(int W, int H);
    // The element selected in the list, else the parameters.
    TQnLabelElement* EditTarget() const;
    void HookElement(TQnLabelElement* Element);
    void PutOnPanel(TQnLabelElement* Element, const TRect& Bounds);
    void TakeOffPanel(TQnLabelElement* Element);
    // Every element on the panel at the pixels of its millimetres.
    void PlaceAllElements();
    void LoadEditors(TQnLabelElement* Target);
    // Fetches a label (with the shop texts) into a new label.
    void FetchLabel(bool WithShopTexts);
    void SaveAs(const std::string& FileName);

    TLabelRequests& FRequests;
    std::string FTitle;
    std::unique_ptr<TQnPrintLabelComponent> FCurrentLabel;
    TDesignHandle* FDesignHandle = nullptr;
    bool FModified = false;
    // Set while the editors are loaded, so that their change events do
    // not write the values back.
    bool FLoading = false;
    // The elements behind lst_Element's entries (null: the parameters).
    std::vector<TQnLabelElement*> FListElements;
    std::vector<std::pair<TAction*, std::uint16_t>> FShortCuts;
    TOpenDialog OpenDialog1;
    TSaveDialog SaveDialog1;

    TXButtonGroup* XButtonGroup1 = nullptr;
    TXPanel* pan_Left = nullptr;
    TXPanel* pan_ElementTitle = nullptr;
    TXButtonGroup* bgp_Elements = nullptr;
    TXPanel* pan_Right = nullptr;
    TXLabelComboBox* lst_Element = nullptr;
    TXPanel* pan_ElementProp = nullptr;
    TXFlowPanel* pan_Props = nullptr;
    TXLabelIntEdit* edt_LabelFormat = nullptr;
    TXLabelIntEdit* edt_XCoord = nullptr;
    TXLabelIntEdit* edt_YCoord = nullptr;
    TXLabelIntEdit* edt_XWidth = nullptr;
    TXLabelIntEdit* edt_YHeight = nullptr;
    TXLabelIntEdit* edt_Angle = nullptr;
    TXLabelBtnEdit* edt_BarCode = nullptr;
    TXLabelComboBox* edt_FontData = nullptr;
    TXPanel* pan_Text = nullptr;
    TXMemo* mem_Text = nullptr;
    TXRadioButtonGroup* grp_PrintStatus = nullptr;
    TXPanel* pan_Center = nullptr;
    TLabelRulerY* pan_Y = nullptr;
    TLabelRulerX* pan_X = nullptr;
    TXPanel* pan_LabelArea = nullptr;
    TLabelDrawPanel* pan_DrawLabel = nullptr;
    TXFormWizard* XFormWizard1 = nullptr;
};

// Opens the designer modally on the main window's requests.
void ShowLabelDesigner(TLabelRequests& Requests);
