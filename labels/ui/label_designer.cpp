// The designer's window: its controls, actions and keys, and its life.
#include "labels/ui/label_designer.h"

#include "controls/x_arrange_panels.h"
#include "controls/x_button_group.h"
#include "controls/x_check_groups.h"
#include "controls/x_form_wizard.h"
#include "controls/x_graph_util.h"
#include "controls/x_label_controls.h"
#include "controls/x_panels.h"
#include "core/language.h"
#include "core/language_texts.h"
#include "labels/ui/design_handle.h"
#include "labels/ui/label_draw_panel.h"
#include "labels/ui/label_format.h"
#include "labels/ui/label_rulers.h"
#include "platform/rtl/ini_file.h"
#include "platform/rtl/published.h"
#include "platform/ui/actions.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/image_list.h"
#include "platform/ui/menus.h"

// The images are compiled into this static library (outside any namespace,
// as Qt's resource initializer requires).
static void InitDesignerGlyphs() { Q_INIT_RESOURCE(label_designer_glyphs); }

namespace {

constexpr const char* DesignerCaption = "标签格式设计";
constexpr const char* LabelFileFilter = "标签格式源文件(*.DAT)|*.DAT|所有文件(*.*)|*.*";
constexpr TColor PropertyColor = 5158607;
constexpr TColor ElementGridColor = 13612943;
constexpr int EditorWidth = 140;
constexpr int ToolBarHeight = 56;

struct TActionRow {
    const char* Name;
    const char* Caption;
    TShortCut Key;
    void (Tfrm_LabelDesigner::*Execute)(TObject*);
};
// In tool-bar order.
const TActionRow ActionRows[] = {
    {"act_New", "新建", scCtrl | 'N', &Tfrm_LabelDesigner::act_NewExecute},
    {"act_Open", "打开", scCtrl | 'O', &Tfrm_LabelDesigner::act_OpenExecute},
    {"act_Save", "保存", scCtrl | 'S', &Tfrm_LabelDesigner::act_SaveExecute},
    {"act_SaveAs", "另存", 0, &Tfrm_LabelDesigner::act_SaveAsExecute},
    {"act_Delete", "删除", scCtrl | VK_DELETE, &Tfrm_LabelDesigner::act_DeleteExecute},
    {"act_DownloadAndShopText", "全传", 0, &Tfrm_LabelDesigner::act_DownloadAndShopTextExecute},
    {"act_RecvAndShopText", "全收", 0, &Tfrm_LabelDesigner::act_RecvAndShopTextExecute},
    {"act_Download", "下传", scCtrl | 'D', &Tfrm_LabelDesigner::act_DownloadExecute},
    {"act_Recv", "回收", scCtrl | 'R', &Tfrm_LabelDesigner::act_RecvExecute},
    {"act_Quit", "退出", scAlt | 'X', &Tfrm_LabelDesigner::act_QuitExecute},
};

// The tool bar's 32-pixel images, in its order.
TImageList* ToolBarImages()
{
    static const std::unique_ptr<TImageList> images = [] {
        InitDesignerGlyphs();
        auto list = std::make_unique<TImageList>(32, 32);
        TBitmap strip, work;
        strip.LoadFromFile(":/glyphs/LabelDesignerToolBar");
        LoadImageStrip(*list, work, strip);
        return list;
    }();
    return images.get();
}

template <class T>
T* Named(TComponent* owner, const char* name)
{
    auto* c = new T(owner);
    c->SetName(name);
    return c;
}

TXPanel* NewPanel(TComponent* owner, const char* name, TWinControl* parent, TAlign align, const std::string& caption)
{
    auto* p = Named<TXPanel>(owner, name);
    p->SetCaption(caption);
    p->SetBevelOuter(bvNone);
    p->SetParent(parent);
    p->SetAlign(align);
    return p;
}

} // namespace

const TClassInfo& Tfrm_LabelDesigner::StaticClassInfo()
{
    static const TClassInfo info{TPublished<Tfrm_LabelDesigner>()};
    return info;
}

Tfrm_LabelDesigner::Tfrm_LabelDesigner(TComponent* AOwner, TLabelRequests& Requests)
    : TForm(AOwner), FRequests(Requests)
{
    SetName("frm_LabelDesigner");
    SetCaption(DesignerCaption);
    SetBounds(0, 0, 860, 690);
    OpenDialog1.Filter = SaveDialog1.Filter = LabelFileFilter;
    OpenDialog1.DefaultExt = SaveDialog1.DefaultExt = "DAT";
    OpenDialog1.FileMustExist = true;

    BuildActions();
    BuildToolBar();
    BuildElementColumn();
    BuildPropertyColumn();
    BuildLabelArea();
    XFormWizard1 = Named<TXFormWizard>(this, "XFormWizard1");

    pan_ElementTitle->SetCaption("组件列表 (拖拽组件至标签面板)");
    pan_ElementProp->SetCaption("组件对象属性 (分辨率为8像素点/毫米)");
    FDesignHandle = new TDesignHandle(this);
    NewLabel();
    BuildElements();
    for (const std::string* text :
         {&LanguageTexts.ComponentStatusNoPrint, &LanguageTexts.ComponentStatusPrintWhenWeight,
          &LanguageTexts.ComponentStatusPrintWhenNotWeight, &LanguageTexts.ComponentStatusAllPrint})
        grp_PrintStatus->Items().Add(*text);
    ApplyLanguage(*this);
    // The translated caption, so that the file part follows the language.
    FTitle = Caption();
    UpdateCaption();
    SetModified(false);
}

Tfrm_LabelDesigner::~Tfrm_LabelDesigner()
{
    FDesignHandle->Attach(nullptr);
    // The elements leave the panel before the label that owns them goes.
    for (int i = 0; i < LabelElementCount; ++i)
        if (TQnLabelElement* e = FCurrentLabel->GetElement(i))
            e->SetParent(nullptr);
}

void Tfrm_LabelDesigner::BuildActions()
{
    int image = 0;
    for (const TActionRow& row : ActionRows) {
        auto* action = Named<TAction>(this, row.Name);
        action->SetImageIndex(image++);
        action->SetCaption(row.Caption);
        action->SetHint(row.Caption);
        action->OnExecute = [this, execute = row.Execute](TObject* Sender) { (this->*execute)(Sender); };
        if (row.Key)
            FShortCuts.emplace_back(action, row.Key);
    }
}

TAction* Tfrm_LabelDesigner::ActionByName(const std::string& Name) const
{
    return dynamic_cast<TAction*>(FindComponent(Name));
}

std::string Tfrm_LabelDesigner::ShortCutOf(const std::string& Name) const
{
    for (const auto& [action, key] : FShortCuts)
        if (action->Name() == Name)
            return ShortCutToText(key);
    return "";
}

bool Tfrm_LabelDesigner::IsShortCut(unsigned short Key, TShiftState Shift)
{
    const TShortCut pressed = ShortCut(Key, Shift);
    for (const auto& [action, key] : FShortCuts)
        if (key == pressed) {
            action->Execute();
            return true;
        }
    return TForm::IsShortCut(Key, Shift);
}

void Tfrm_LabelDesigner::BuildToolBar()
{
    XButtonGroup1 = Named<TXButtonGroup>(this, "XButtonGroup1");
    XButtonGroup1->SetParent(this);
    XButtonGroup1->SetAlign(alTop);
    // Taller than the 40 pixels of old: a 32-pixel image and a caption
    // below it do not fit in 40.
    XButtonGroup1->SetHeight(ToolBarHeight);
    XButtonGroup1->SetButtonWidth(80);
    XButtonGroup1->SetButtonHeight(ToolBarHeight - 2);
    XButtonGroup1->SetImagePostion(ipTop);
    XButtonGroup1->SetImages(ToolBarImages());
    XButtonGroup1->SetShowHint(true);
    for (const TActionRow& row : ActionRows)
        XButtonGroup1->Items().Add()->SetAction(ActionByName(row.Name));
}

void Tfrm_LabelDesigner::BuildElementColumn()
{
    pan_Left = NewPanel(this, "pan_Left", this, alLeft, "");
    pan_Left->SetWidth(170);
    pan_ElementTitle = NewPanel(this, "pan_ElementTitle", pan_Left, alTop, "");
    pan_ElementTitle->SetHeight(20);
    bgp_Elements = Named<TXButtonGroup>(this, "bgp_Elements");
    bgp_Elements->SetParent(pan_Left);
    bgp_Elements->SetAlign(alClient);
    bgp_Elements->SetColumns(2);
    bgp_Elements->SetButtonHeight(24);
    bgp_Elements->SetButtonOptions({gboFullSize, gboGroupStyle, gboShowCaptions, gboAllowReorder});
    bgp_Elements->SetGridColor(ElementGridColor);
    bgp_Elements->SetShowHint(true);
}

void Tfrm_LabelDesigner::BuildPropertyColumn()
{
    pan_Right = NewPanel(this, "pan_Right", this, alRight, "");
    pan_Right->SetWidth(150);
    lst_Element = Named<TXLabelComboBox>(this, "lst_Element");
    lst_Element->SetCaption("组件对象");
    lst_Element->SetLabelAlign(laTop);
    lst_Element->SetStyle(csDropDownList);
    lst_Element->SetParent(pan_Right);
    lst_Element->SetAlign(alTop);
    lst_Element->OnChange() = [this](TObject*) { SelectElement(ListElement(lst_Element->ItemIndex())); };
    pan_ElementProp = NewPanel(this, "pan_ElementProp", pan_Right, alTop, "");
    pan_ElementProp->SetTop(lst_Element->Height());
    pan_ElementProp->SetHeight(36);
    pan_ElementProp->SetParentColor(false);
    pan_ElementProp->SetColor(PropertyColor);
    pan_Props = Named<TXFlowPanel>(this, "pan_Props");
    pan_Props->SetParent(pan_Right);
    pan_Props->SetAlign(alClient);
    pan_Props->SetParentColor(false);
    pan_Props->SetColor(PropertyColor);

    auto intEdit = [this](const char* name, const char* caption, const char* prop, auto adjust) {
        auto* e = Named<TXLabelIntEdit>(this, name);
        e->SetCaption(caption);
        e->SetLabelAlign(laTop);
        e->SetWidth(EditorWidth);
        e->SetParent(pan_Props);
        e->OnExit() = [this, e, prop, adjust](TObject*) {
            const int value = adjust(e->Value());
            if (value != e->Value())
                e->SetValue(value);
            SetElementOrdProp(value, prop);
        };
        return e;
    };
    auto asTyped = [](int v) { return v; };
    edt_LabelFormat = intEdit("edt_LabelFormat", "标签格式号", "LabelFmt",
                              [](int v) { return std::clamp<int>(v, MinLabelNo, MaxLabelNo); });
    edt_XCoord = intEdit("edt_XCoord", "X坐标(mm)", "XCoord", [](int v) { return std::clamp<int>(v, 0, MaxLabelXMM); });
    edt_YCoord = intEdit("edt_YCoord", "Y坐标(mm)", "YCoord", [](int v) { return std::max(v, 0); });
    edt_XWidth = intEdit("edt_XWidth", "宽度(mm)", "XWidth", asTyped);
    edt_YHeight = intEdit("edt_YHeight", "高度(mm)", "YHeight", asTyped);
    edt_Angle = intEdit("edt_Angle", "角度", "Angle", asTyped);
    edt_Angle->OnChange() = [this](TObject*) { SetElementOrdProp(edt_Angle->Value(), "Angle"); };

    edt_BarCode = Named<TXLabelBtnEdit>(this, "edt_BarCode");
    edt_BarCode->SetCaption("条型码");
    edt_BarCode->SetLabelAlign(laTop);
    edt_BarCode->SetWidth(EditorWidth);
    edt_BarCode->SetParent(pan_Props);
    edt_BarCode->OnExit() = [this](TObject*) { SetElementStrProp(edt_BarCode->Text(), "BarCode"); };

    edt_FontData = Named<TXLabelComboBox>(this, "edt_FontData");
    edt_FontData->SetCaption("字形");
    edt_FontData->SetLabelAlign(laTop);
    edt_FontData->SetStyle(csDropDownList);
    edt_FontData->SetWidth(EditorWidth);
    edt_FontData->SetParent(pan_Props);
    edt_FontData->OnChange() = [this](TObject*) { SetElementOrdProp(edt_FontData->ItemIndex(), "FontData"); };

    pan_Text = NewPanel(this, "pan_Text", pan_Props, alNone, "");
    pan_Text->SetBounds(0, 0, EditorWidth, 96);
    pan_Text->SetParentColor(true);
    auto* title = Named<TXPanel>(this, "lbl_Text");
    title->SetCaption("文本内容");
    title->SetBevelOuter(bvNone);
    title->SetAlignment(taLeftJustify);
    title->SetParentColor(true);
    title->SetParent(pan_Text);
    title->SetAlign(alTop);
    title->SetHeight(18);
    mem_Text = Named<TXMemo>(this, "mem_Text");
    mem_Text->SetParent(pan_Text);
    mem_Text->SetAlign(alClient);
    mem_Text->OnChange = [this](TObject*) { SetElementStrProp(mem_Text->Text(), "Text"); };

    grp_PrintStatus = Named<TXRadioButtonGroup>(this, "grp_PrintStatus");
    grp_PrintStatus->SetCaption(" 打印状态 ");
    grp_PrintStatus->SetBounds(0, 0, EditorWidth, 112);
    grp_PrintStatus->SetParent(pan_Props);
    grp_PrintStatus->OnItemClick = [this](TObject*, int Index) {
        if (Index >= 0 && Index < 4)
            SetElementOrdProp(PrintStatusValues[Index], "PrintStatus");
    };
}

void Tfrm_LabelDesigner::BuildLabelArea()
{
    pan_Center = NewPanel(this, "pan_Center", this, alClient, "");
    pan_X = Named<TLabelRulerX>(this, "pan_X");
    pan_X->SetParent(pan_Center);
    pan_X->SetAlign(alBottom);
    pan_X->SetHeight(20);
    pan_Y = Named<TLabelRulerY>(this, "pan_Y");
    pan_Y->SetParent(pan_Center);
    pan_Y->SetAlign(alLeft);
    pan_Y->SetWidth(20);
    pan_X->SetRulerY(pan_Y);
    pan_LabelArea = NewPanel(this, "pan_LabelArea", pan_Center, alClient, "");
    pan_LabelArea->SetParentColor(false);
    pan_LabelArea->SetColor(clSilver);
    pan_DrawLabel = Named<TLabelDrawPanel>(this, "pan_DrawLabel");
    pan_DrawLabel->SetParent(pan_LabelArea);
    pan_DrawLabel->SetAnchors({akLeft, akBottom});
    pan_DrawLabel->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { SelectElement(nullptr); };
    pan_DrawLabel->OnLabelDragOver = [this](TControl* Source, TPoint P, TDragState State) {
        return Source == bgp_Elements && State != dsDragLeave && CanDropElement(bgp_Elements->DragIndex(), P);
    };
    pan_DrawLabel->OnLabelDragDrop = [this](TControl* Source, TPoint P) {
        if (Source == bgp_Elements)
            DropElement(bgp_Elements->DragIndex(), P);
    };
}

void Tfrm_LabelDesigner::SizeLabelPanel(int W, int H)
{
    const int height = H + LabelMarginMM * LabelDotsPerMM;
    pan_DrawLabel->SetBounds(0, pan_LabelArea->ClientHeight() - height, W, height);
}

void Tfrm_LabelDesigner::DoShow()
{
    SetBounds(0, 0, 860, 690);
    TForm::DoShow();
}

bool Tfrm_LabelDesigner::CloseQuery()
{
    if (!TForm::CloseQuery() || !CheckSave())
        return false;
    FDesignHandle->Attach(nullptr);
    return true;
}

TPoint Tfrm_LabelDesigner::CrossHair() const { return pan_DrawLabel->CrossHair(); }

void ShowLabelDesigner(TLabelRequests& Requests)
{
    Tfrm_LabelDesigner designer(nullptr, Requests);
    designer.ShowModal();
}
