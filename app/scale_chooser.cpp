#include "app/scale_chooser.h"

#include "controls/x_buttons.h"
#include "controls/x_list_boxes.h"
#include "core/data_module.h"
#include "core/language.h"
#include "core/language_texts.h"
#include "core/xado_dataset.h"
#include "platform/rtl/published.h"
#include "platform/rtl/sys_utils.h"
#include "platform/ui/std_controls.h"

TStringList& LastSelection()
{
    static TStringList selection;
    return selection;
}

const TClassInfo& Tfrm_QnSelect::StaticClassInfo()
{
    static const TClassInfo info{TPublished<Tfrm_QnSelect>()};
    return info;
}

namespace {
TXCheckListBox* NewList(Tfrm_QnSelect* form, const char* name, const char* label, const char* labelName, int left)
{
    auto* caption = new TLabel(form);
    caption->SetName(labelName);
    caption->SetCaption(label);
    caption->SetBounds(left, 8, 170, 14);
    caption->SetParent(form);
    auto* list = new TXCheckListBox(form);
    list->SetName(name);
    list->SetBounds(left, 24, 170, 400);
    list->SetParent(form);
    return list;
}
} // namespace

Tfrm_QnSelect::Tfrm_QnSelect(TComponent* AOwner) : TForm(AOwner)
{
    SetName("frm_QnSelect");
    SetCaption("选择电子秤(自动应用最后一次的选择)");
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetBounds(0, 0, 440, 429);
    lst_AllDpt = NewList(this, "lst_AllDpt", "所有部门：", "lbl_AllDpt", 8);
    lst_AllScale = NewList(this, "lst_AllScale", "所有电子秤：", "lbl_AllScale", 184);
    btn_OK = new TXButton(this);
    btn_OK->SetName("btn_OK");
    btn_OK->SetCaption("确定");
    btn_OK->SetBounds(362, 24, 70, 25);
    btn_OK->SetParent(this);
    btn_OK->OnClick = [this](TObject*) { SetModalResult(mrOk); };
    btn_Close = new TXButton(this);
    btn_Close->SetName("btn_Close");
    btn_Close->SetCaption("取消");
    btn_Close->SetBounds(362, 56, 70, 25);
    btn_Close->SetParent(this);
    btn_Close->OnClick = [this](TObject*) { Close(); };
    lst_AllDpt->OnClickCheck = [this](TObject* Sender) { lst_AllDptClickCheck(Sender); };

    TXADODataSet query;
    query.SetConnection(&dm_Main->adc_Main);
    query.SetCommandText("select distinct DPTID from BAS_DPT_PORT order by DPTID");
    query.Open();
    lst_AllDpt->Clear();
    for (; !query.Eof(); query.Next())
        lst_AllDpt->Items().Add(query.FieldByName("DPTID").AsString());
    query.Close();
    query.SetCommandText("select distinct A.PORT, A.ADDR from BAS_PORT_ADDR as A order by A.PORT");
    query.Open();
    lst_AllScale->Clear();
    const TStringList& last = LastSelection();
    for (; !query.Eof(); query.Next()) {
        const std::string line = query.FieldByName("PORT").AsString() + "=" + query.FieldByName("ADDR").AsString();
        const int index = lst_AllScale->Items().Add(line);
        for (int i = 0; i < last.Count(); ++i)
            if (SameText(last[i], line))
                lst_AllScale->SetChecked(index, true);
    }
    ApplyLanguage(*this);
}

void Tfrm_QnSelect::lst_AllDptClickCheck(TObject*)
{
    TXADODataSet query;
    query.SetConnection(&dm_Main->adc_Main);
    query.SetCommandText("select distinct PORT from BAS_DPT_PORT where DPTID = :DPTID order by PORT");
    for (int d = 0; d < lst_AllDpt->Items().Count(); ++d) {
        const bool checked = lst_AllDpt->Checked(d);
        query.Parameters().ParamByName("DPTID").SetValue(TFieldValue::Integer(StrToInt(lst_AllDpt->Items()[d])));
        query.Open();
        for (; !query.Eof(); query.Next()) {
            const std::string port = query.FieldByName("PORT").AsString();
            for (int s = 0; s < lst_AllScale->Items().Count(); ++s) {
                const std::string& line = lst_AllScale->Items()[s];
                if (line.substr(0, line.find('=')) == port) {
                    lst_AllScale->SetChecked(s, checked);
                    break;
                }
            }
        }
        query.Close();
    }
}

void Tfrm_QnSelect::TakeChoice(TStrings& List) const
{
    List.Clear();
    for (int i = 0; i < lst_AllScale->Items().Count(); ++i)
        if (lst_AllScale->Checked(i))
            List.Add(lst_AllScale->Items()[i]);
    if (List.Count() == 0)
        throw Exception(LanguageTexts.NoSelectScaleErrorCaption);
    LastSelection().Clear();
    LastSelection().AddStrings(List);
}

bool SelectScales(TStrings& List)
{
    Tfrm_QnSelect form(nullptr);
    if (form.ShowModal() != mrOk)
        return false;
    TStringList chosen;
    form.TakeChoice(chosen);
    List.Clear();
    List.AddStrings(chosen);
    return true;
}
