#include "app/options_settings_page.h"

#include <algorithm>

#include "app/options_controls.h"
#include "controls/x_page_group.h"
#include "core/config.h"
#include "core/language_texts.h"
#include "core/main_requests.h"

namespace {
constexpr int LabelWidth = 70;

template <class T>
T* HintedEdit(TComponent* form, TWinControl* page, const char* name, const char* caption, TPlace at, const char* hint)
{
    auto* edit = PlaceLabelled<T>(form, page, name, caption, at, LabelWidth);
    edit->SetHint(hint);
    edit->SetShowHint(*hint != '\0');
    return edit;
}
constexpr auto IntEdit = HintedEdit<TXLabelIntEdit>;
constexpr auto TextEdit = HintedEdit<TXLabelBtnEdit>;

std::uint8_t AsByte(const TXLabelIntEdit* edit) { return static_cast<std::uint8_t>(edit->Value()); }

// The first character of a non-blank edit; otherwise the value stays.
char FirstCharOr(const TXLabelBtnEdit* edit, char current)
{
    return IsBlank(edit->Text()) ? current : edit->Text().front();
}
} // namespace

int Limited(int Value, int Low, int High) { return std::clamp(Value, Low, High); }

void FillFontList(TXLabelComboBox* List)
{
    List->Items().Clear();
    for (std::string_view name : TFontSizeDisplayNames)
        List->Items().Add(std::string(name));
}

TSetupSettingsPage::TSetupSettingsPage(TComponent* Form, TXGrpPage* Page, TMainRequests& Requests)
{
    TWinControl* p = Page;
    edt_QTY = IntEdit(Form, p, "edt_QTY", "预包装数", {10, 12, 160, 20}, "导入商品资料时“预包装数”的默认值");
    edt_QTY->SetEnabled(false);
    edt_LabelFmt = IntEdit(Form, p, "edt_LabelFmt", "标签格式", {210, 12, 160, 20}, "导入商品资料时“标签格式”的默认值");
    edt_WeightFlag = IntEdit(Form, p, "edt_WeightFlag", "秤重标识值", {410, 12, 160, 20},
                             "导入商品资料时，当“商品性质”等于该值时为秤重商品");
    edt_F1 = TextEdit(Form, p, "edt_F1", "F1", {10, 40, 160, 20}, "导入商品资料时“F1”的默认值");
    edt_F2 = TextEdit(Form, p, "edt_F2", "F2", {210, 40, 160, 20}, "导入商品资料时“F2”的默认值");
    edt_BCDFormat = PlaceList(Form, p, "edt_BCDFormat", "条码格式", {410, 40, 210, 20}, LabelWidth);
    edt_BCDFormat->SetHint("导入商品资料时“条码格式”的默认值");
    edt_PluNameFont = PlaceList(Form, p, "edt_PluNameFont", "品名字形", {10, 68, 180, 20}, LabelWidth);
    edt_DscFont = PlaceList(Form, p, "edt_DscFont", "特殊信息字形", {210, 68, 180, 20}, 80);
    edt_DscFont->SetHint("特殊信息字体");
    edt_IngreFont = PlaceList(Form, p, "edt_IngreFont", "配料表字形", {410, 68, 210, 20}, LabelWidth);

    edt_BCDTYP1 = PlaceControl<TXRadioButtonGroup>(Form, p, "edt_BCDTYP1", " 导入秤重商品时“条码类型”的默认值 ",
                                                   {10, 98, 300, 46});
    edt_BCDTYP2 = PlaceControl<TXRadioButtonGroup>(Form, p, "edt_BCDTYP2", " 导入非秤重商品时“条码类型”的默认值 ",
                                                   {320, 98, 300, 46});
    cbg_PrintDefault = PlaceControl<TXCheckBoxGroup>(
        Form, p, "cbg_PrintDefault", " 导入商品资料时“打印包装日期、打印包装时间、打印保质日期”的默认值 ",
        {10, 150, 610, 46});
    for (auto* group : {static_cast<TXCustomButtonGroup*>(edt_BCDTYP1), static_cast<TXCustomButtonGroup*>(edt_BCDTYP2)})
        group->SetColumns(2);
    cbg_PrintDefault->SetColumns(3);

    auto* autoBox = PlaceControl<TXGroupBox>(Form, p, "", " 自动导入及传送商品资料 ", {10, 204, 610, 76});
    chk_AutoPluDown =
        PlaceControl<TXCheckBox>(Form, autoBox, "chk_AutoPluDown", "允许自动执行导入及传送商品资料", {10, 18, 300, 18});
    edt_PluDownInterval = IntEdit(Form, autoBox, "edt_PluDownInterval", "执行时间隔", {10, 44, 140, 20}, "");
    PlaceNote(Form, autoBox,
              "单位为“小时”。每隔该时间间隔将自动检查是否存在新的商品资料需要导入，导入成功后自动执行全部商品传送功能。"
              "取值范围为：1~24。",
              {160, 40, 440, 30});

    struct Limit {
        TXLabelIntEdit** Edit;
        const char* Name;
        const char* Caption;
        const char* Note;
    };
    const Limit limits[] = {
        {&edt_PluDownErrorCount, "edt_PluDownErrorCount", "错误控制",
         "（传送资料到电子秤时，如果遇到网络错误传送中断后，需要重试的次数。0值表示重试次数无限制。）"},
        {&edt_ErrorTimeOut, "edt_ErrorTimeOut", "重试延时",
         "（单位“秒”。传送资料到电子秤过程中，如果出现异常错误，则在延迟该时间后自动重试。）"},
        {&edt_ThreadCount, "edt_ThreadCount", "最大线程",
         "（传送数据到电子秤时允许的最大线程数，每个线程独立完成向一台电子秤的数据传送任务。允许多个线程同时传送数据可以"
         "大大提高传送效率。）"},
    };
    int top = 290;
    for (const Limit& limit : limits) {
        *limit.Edit = IntEdit(Form, p, limit.Name, limit.Caption, {10, top, 150, 20}, "");
        PlaceNote(Form, p, limit.Note, {170, top, 450, 30});
        top += 36;
    }
    edt_LocalIPBase = TextEdit(Form, p, "edt_LocalIPBase", "本地网段", {10, top, 200, 20}, "");
    PlaceNote(Form, p, "（本电脑及电子秤所在局域网IP网段）", {220, top + 3, 400, 16});
    top += 30;
    edt_ProgressBarColumns = IntEdit(Form, p, "edt_ProgressBarColumns", "进度条列数", {10, top, 150, 20}, "");
    PlaceNote(Form, p, "（数据传输进度条的列数。）", {170, top + 3, 400, 16});
    top += 30;
    chk_ShowLogTime = PlaceControl<TXCheckBox>(Form, p, "chk_ShowLogTime", "日志中显示时间", {10, top, 200, 18});
    top += 28;

    box_FontData = PlaceControl<TXGroupBox>(Form, p, "box_FontData", " 字库的发送与回收 ", {10, top, 300, 56});
    box_FontData->SetVisible(false);
    auto* send = PlaceControl<TXButton>(Form, box_FontData, "btn_SendFont", "字库发送", {12, 20, 80, 25});
    auto* recv = PlaceControl<TXButton>(Form, box_FontData, "btn_RecvFont", "字库回收", {100, 20, 80, 25});
    send->OnClick = [&Requests](TObject*) { Requests.DownloadFont(); };
    recv->OnClick = [&Requests](TObject*) { Requests.RecvFont(); };

    FillFontList(edt_PluNameFont);
    FillFontList(edt_IngreFont);
    FillFontList(edt_DscFont);
    edt_BCDFormat->Items().Clear();
    for (std::string_view name : TBCDFormatDisplayNames)
        edt_BCDFormat->Items().Add(std::string(name));
}

void TSetupSettingsPage::Load()
{
    const TQuendraConfig& c = *Config;
    edt_PluNameFont->SetItemIndex(static_cast<int>(c.PluNameFont()));
    edt_IngreFont->SetItemIndex(static_cast<int>(c.IngreFont()));
    edt_DscFont->SetItemIndex(static_cast<int>(c.DscFont()));
    edt_BCDFormat->SetItemIndex(static_cast<int>(c.BCDFormat()));
    edt_QTY->SetValue(c.Qty());
    edt_LabelFmt->SetValue(c.LabelFmt());
    edt_WeightFlag->SetValue(c.WeightFlag());
    edt_F1->SetText(std::string(1, c.F1()));
    edt_F2->SetText(std::string(1, c.F2()));
    edt_BCDTYP1->Items().Clear();
    edt_BCDTYP1->Items().Add(LanguageTexts.BarCodeTypeAmtCaption);
    edt_BCDTYP1->Items().Add(LanguageTexts.BarCodeTypeWgtCaption);
    edt_BCDTYP2->Items().Clear();
    edt_BCDTYP2->Items().Add(LanguageTexts.BarCodeTypeAmtCaption);
    edt_BCDTYP2->Items().Add(LanguageTexts.BarCodeTypeQtyCaption);
    edt_BCDTYP1->SetItemIndex(c.BCDTYP());
    edt_BCDTYP2->SetItemIndex(c.BCDTYP2());
    cbg_PrintDefault->Items().Clear();
    cbg_PrintDefault->Items().Add(LanguageTexts.EnablePackDateImportCaption);
    cbg_PrintDefault->Items().Add(LanguageTexts.EnablePackTimeImportCaption);
    cbg_PrintDefault->Items().Add(LanguageTexts.EnableVldTimeImportCaption);
    cbg_PrintDefault->SetChecked(0, c.IsPrintPDate());
    cbg_PrintDefault->SetChecked(1, c.IsPrintPTime());
    cbg_PrintDefault->SetChecked(2, c.IsPrintVDate());
    chk_AutoPluDown->SetChecked(c.AutoPluDown());
    edt_PluDownInterval->SetValue(c.PluDownInterval());
    edt_PluDownErrorCount->SetValue(c.PluDownErrCount());
    edt_ErrorTimeOut->SetValue(c.ErrTimeOut());
    edt_ThreadCount->SetValue(c.ThreadCount());
    edt_LocalIPBase->SetText(c.LocalIPBase());
    edt_ProgressBarColumns->SetValue(c.ProgressBarColumns());
    chk_ShowLogTime->SetChecked(c.ShowLogTime());
}

void TSetupSettingsPage::CheckNumbers() const
{
    for (TXLabelIntEdit* box : {edt_QTY, edt_LabelFmt, edt_WeightFlag, edt_PluDownInterval, edt_PluDownErrorCount,
                                edt_ErrorTimeOut, edt_ThreadCount, edt_ProgressBarColumns})
        CheckIntegerBox(box);
}

void TSetupSettingsPage::Store() const
{
    TQuendraConfig& c = *Config;
    c.SetQty(AsByte(edt_QTY));
    c.SetLabelFmt(AsByte(edt_LabelFmt));
    c.SetWeightFlag(AsByte(edt_WeightFlag));
    c.SetF1(FirstCharOr(edt_F1, c.F1()));
    c.SetF2(FirstCharOr(edt_F2, c.F2()));
    if (edt_PluNameFont->ItemIndex() >= 0)
        c.SetPluNameFont(static_cast<TFontSize>(edt_PluNameFont->ItemIndex()));
    if (edt_DscFont->ItemIndex() >= 0)
        c.SetDscFont(static_cast<TFontSize>(edt_DscFont->ItemIndex()));
    if (edt_IngreFont->ItemIndex() >= 0)
        c.SetIngreFont(static_cast<TFontSize>(edt_IngreFont->ItemIndex()));
    if (edt_BCDFormat->ItemIndex() >= 0)
        c.SetBCDFormat(static_cast<TBCDFormat>(edt_BCDFormat->ItemIndex()));
    if (edt_BCDTYP1->ItemIndex() >= 0)
        c.SetBCDTYP(static_cast<std::uint8_t>(edt_BCDTYP1->ItemIndex()));
    if (edt_BCDTYP2->ItemIndex() >= 0)
        c.SetBCDTYP2(static_cast<std::uint8_t>(edt_BCDTYP2->ItemIndex()));
    c.SetIsPrintPDate(cbg_PrintDefault->Checked(0));
    c.SetIsPrintPTime(cbg_PrintDefault->Checked(1));
    c.SetIsPrintVDate(cbg_PrintDefault->Checked(2));
    c.SetAutoPluDown(chk_AutoPluDown->Checked());
    c.SetPluDownInterval(Limited(edt_PluDownInterval->Value(), 1, 24));
    c.SetPluDownErrCount(std::max(edt_PluDownErrorCount->Value(), 0));
    c.SetErrTimeOut(std::max(edt_ErrorTimeOut->Value(), 1));
    c.SetThreadCount(static_cast<std::uint8_t>(Limited(edt_ThreadCount->Value(), 1, 20)));
    c.SetLocalIPBase(edt_LocalIPBase->Text());
    c.SetProgressBarColumns(static_cast<std::uint8_t>(Limited(edt_ProgressBarColumns->Value(), 1, 5)));
    c.SetShowLogTime(chk_ShowLogTime->Checked());
}
