#include "app/options_toledo_page.h"

#include "app/options_controls.h"
#include "app/options_settings_page.h"
#include "controls/x_page_group.h"
#include "core/config.h"
#include "core/resource_routines.h"

TSetupToledoPage::TSetupToledoPage(TComponent* Form, TXGrpPage* Page)
{
    auto* box =
        PlaceControl<TXGroupBox>(Form, Page, "", " “托利多”电子秤商品资料文件兼容自动下传 ", {10, 10, 610, 120});
    chk_TLDAutoPluDown =
        PlaceControl<TXCheckBox>(Form, box, "chk_TLDAutoPluDown", "允许自动执行商品资料传送", {10, 20, 300, 18});
    edt_TLDPluDownInterval =
        PlaceLabelled<TXLabelIntEdit>(Form, box, "edt_TLDPluDownInterval", "执行时间隔", {10, 46, 140, 20}, 70);
    PlaceNote(Form, box, "单位为“小时”。每隔该时间间隔将自动检查是否存在新的商品资料需要传送。取值范围为：1~24。",
              {160, 42, 440, 30});
    edt_TLDFileName = PlaceLabelled<TXLabelBtnEdit>(Form, box, "edt_TLDFileName", "文件名", {10, 84, 590, 20}, 70);
    AttachOpenButton(edt_TLDFileName);
    auto* desc = PlaceControl<TXButton>(Form, Page, "btn_Desc", "文件结构说明", {10, 140, 100, 25});
    desc->OnClick = [this](TObject*) { btn_DescClick(); };
    mem_Desc = PlaceControl<TXMemo>(Form, Page, "mem_Desc", "", {10, 172, 610, 370});
    mem_Desc->SetReadOnly(true);
    mem_Desc->SetScrollBars(ssBoth);
    mem_Desc->SetWordWrap(false);
}

void TSetupToledoPage::Load()
{
    chk_TLDAutoPluDown->SetChecked(Config->TLDAutoPluDown());
    edt_TLDPluDownInterval->SetValue(Config->TLDPluDownInterval());
    edt_TLDFileName->SetText(Config->TLDFileName());
}

void TSetupToledoPage::CheckNumbers() const { CheckIntegerBox(edt_TLDPluDownInterval); }

void TSetupToledoPage::Store() const
{
    Config->SetTLDAutoPluDown(chk_TLDAutoPluDown->Checked());
    Config->SetTLDPluDownInterval(Limited(edt_TLDPluDownInterval->Value(), 1, 24));
    Config->SetTLDFileName(edt_TLDFileName->Text());
}

void TSetupToledoPage::btn_DescClick()
{
    TStringList lines;
    LoadResourceStrings("tldReadme", lines);
    mem_Desc->SetLines(lines);
}
