#include "app/options_window.h"

#include "app/options_columns_page.h"
#include "app/options_controls.h"
#include "app/options_import_page.h"
#include "app/options_language_page.h"
#include "app/options_scales_page.h"
#include "app/options_settings_page.h"
#include "app/options_texts_page.h"
#include "app/options_toledo_page.h"
#include "app/preset_key_page.h"
#include "controls/x_page_group.h"
#include "core/config.h"
#include "core/language.h"
#include "core/main_requests.h"
#include "core/resource_routines.h"
#include "platform/rtl/published.h"

static void InitOptionsTexts() { Q_INIT_RESOURCE(options_texts); }

namespace {
// The change history's link to where new versions are published: none
// exists, so the link holds no address rather than an invented one.
constexpr const char* DownloadForum = "";
constexpr int HiddenClicks = 5;
} // namespace

const TClassInfo& Tfrm_Setup::StaticClassInfo()
{
    static const TClassInfo info{TPublished<Tfrm_Setup>()};
    return info;
}

Tfrm_Setup::Tfrm_Setup(TComponent* AOwner, TMainRequests& Requests) : TForm(AOwner)
{
    InitOptionsTexts();
    SetName("frm_Setup");
    SetCaption("系统设置");
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetClientSize(640, 621);
    SetKeyPreview(true);
    Font().SetName("宋体");
    Font().SetHeight(-12);

    pgp_Main = PlaceControl<TXPageGroup>(this, this, "pgp_Main", "", {0, 0, 640, 585});
    pgp_Main->SetTabWidth(75);
    FSettings = std::make_unique<TSetupSettingsPage>(this, AddPage("XGrpPage1", "基本设置"), Requests);
    FScales = std::make_unique<TSetupScalesPage>(this, AddPage("pag_PortConfig", "秤号设置"), Requests);
    FTexts = std::make_unique<TSetupTextsPage>(this, AddPage("XGrpPage4", "店名及文本"), Requests);
    FKeys = std::make_unique<TPresetKeyEditor>(this, AddPage("XGrpPage5", "预设键"), Requests);
    FImport = std::make_unique<TSetupImportPage>(this, AddPage("pag_ImportConfig", "导入设置"));
    FToledo = std::make_unique<TSetupToledoPage>(this, AddPage("XGrpPage3", "电子秤兼容"));
    FColumns = std::make_unique<TSetupColumnsPage>(this, AddPage("XGrpPage10", "表格可视性"), Requests);
    FLanguage = std::make_unique<TSetupLanguagePage>(this, AddPage("XGrpPage9", "多语言"));
    BuildUpgradePage();

    btn_Close = PlaceControl<TXButton>(this, this, "btn_Close", "关闭", {380, 591, 80, 25});
    btn_OK = PlaceControl<TXButton>(this, this, "btn_OK", "确定", {466, 591, 80, 25});
    btn_Apply = PlaceControl<TXButton>(this, this, "btn_Apply", "立即保存", {552, 591, 80, 25});
    btn_Close->OnClick = [this](TObject*) { btn_CloseClick(); };
    btn_OK->OnClick = [this](TObject*) { btn_OKClick(); };
    btn_Apply->OnClick = [this](TObject*) { btn_ApplyClick(); };

    FScales->Open();
    FKeys->pgp_KeysPage->SetPageIndex(0);
    FSettings->Load();
    FToledo->Load();
    FImport->Load();
    FTexts->Load();
    FKeys->Load();
    TStringList history;
    LoadResourceStrings("Upgrade", history);
    mem_Upgrade->SetLines(history);
    FColumns->Load();
    FLanguage->Load();
    pgp_Main->SetPageIndex(pgSettings);
    ApplyLanguage(*this);
}

Tfrm_Setup::~Tfrm_Setup() = default;

TXGrpPage* Tfrm_Setup::AddPage(const char* Name, const char* Caption)
{
    auto* page = new TXGrpPage(this);
    page->SetName(Name);
    page->SetCaption(Caption);
    page->SetParent(pgp_Main);
    return page;
}

TXGrpPage* Tfrm_Setup::Page(TPage Index) const { return pgp_Main->Pages(Index); }

void Tfrm_Setup::BuildUpgradePage()
{
    TXGrpPage* page = AddPage("pag_Upgrade", "升级历史");
    page->SetTabVisible(false);
    PlaceNote(this, page, "下载最新版本敬请关注：", {10, 10, 140, 16});
    auto* link = PlaceControl<TXURLLabel>(this, page, "lbl_Forum", DownloadForum, {150, 10, 400, 16});
    link->SetAutoSize(false);
    mem_Upgrade = PlaceControl<TXMemo>(this, page, "mem_Upgrade", "", {10, 32, 610, 512});
    mem_Upgrade->SetReadOnly(true);
    mem_Upgrade->SetScrollBars(ssVertical);
}

void Tfrm_Setup::StorePages()
{
    FSettings->CheckNumbers();
    FToledo->CheckNumbers();
    FScales->PostEdits();
    FSettings->Store();
    FToledo->Store();
    FImport->Store();
    FColumns->Store();
    FLanguage->Store();
    Config->SaveToFile("", true);
}

void Tfrm_Setup::btn_OKClick()
{
    StorePages();
    SetModalResult(mrOk);
}

void Tfrm_Setup::btn_ApplyClick() { StorePages(); }

void Tfrm_Setup::btn_CloseClick() { Close(); }

void Tfrm_Setup::FormDblClick(TShiftState Shift)
{
    if (++FDblClickCount >= HiddenClicks)
        Page(pgUpgrade)->SetTabVisible(true);
    if (Shift.Contains(ssCtrl) && Shift.Contains(ssAlt) && Shift.Contains(ssShift)) {
        if (++FFontDblClickCount >= HiddenClicks)
            FSettings->box_FontData->SetVisible(true);
    } else {
        FFontDblClickCount = 0;
    }
}

void Tfrm_Setup::WMLButtonDblClk(TMessage& Message)
{
    FormDblClick(TWMMouse(Message).Shift());
    TForm::WMLButtonDblClk(Message);
}

bool ShowSetup(int PageIndex)
{
    Tfrm_Setup form(nullptr, MainRequests());
    form.pgp_Main->SetPageIndex(PageIndex);
    form.ShowModal();
    return true;
}
