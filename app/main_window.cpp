#include "app/main_window.h"

#include "app/local_database.h"
#include "app/program_paths.h"
#include "app/report_menu.h"
#include "controls/x_buttons.h"
#include "controls/x_dialog_routines.h"
#include "controls/x_form_wizard.h"
#include "controls/x_panels.h"
#include "controls/x_progress_group.h"
#include "core/auto_plu_download_thread.h"
#include "core/config.h"
#include "core/data_module.h"
#include "core/language.h"
#include "core/language_texts.h"
#include "core/resource_routines.h"
#include "core/utility.h"
#include "core/xado_dataset.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/format.h"
#include "platform/rtl/published.h"
#include "platform/ui/splitter.h"
#include "reports/report_data.h"

const char* const ProductTitle = "上海沛岳电子秤管理系统";
Tfrm_Main* frm_Main = nullptr;
std::string LocalIP;

namespace {
// The configuration outlives the window while a detached worker still runs.
std::unique_ptr<TQuendraConfig> OwnedConfig;

constexpr TColor ColorMaroon = 0x000080;
constexpr const char* LogTimeFormat = "YYYY-MM-DD HH:MM:SS";
} // namespace

const TClassInfo& Tfrm_Main::StaticClassInfo()
{
    static const TClassInfo info{TPublished<Tfrm_Main>()};
    return info;
}

Tfrm_Main::Tfrm_Main(TComponent* AOwner) : TForm(AOwner)
{
    SetName("frm_Main");
    SetCaption(ProductTitle);
    SetBounds(0, 0, 1010, 599);
    SetKeyPreview(true);
    if (!frm_Main)
        frm_Main = this;
    ads_Main = std::make_unique<TXADODataSet>();
    ads_Main->SetName("ads_Main");
    BuildActions();
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    BuildProgressPanel();
    pan_BkGround = new TXPanel(this);
    pan_BkGround->SetName("pan_BkGround");
    pan_BkGround->SetCaption("");
    pan_BkGround->SetParent(this);
    pan_BkGround->SetAlign(alClient);
    tim_Clock = new TTimer(this);
    tim_Clock->SetName("tim_Clock");
    tim_Clock->SetInterval(1000);
    tim_Clock->OnTimer = [this](TObject*) { StatusPanel(1)->SetCaption(FormatDateTime(LogTimeFormat, Now())); };
    tim_Clear = new TTimer(this);
    tim_Clear->SetName("tim_Clear");
    tim_Clear->SetEnabled(false);
    tim_Clear->SetInterval(1000);
    tim_Clear->OnTimer = [this](TObject* Sender) { tim_ClearTimer(Sender); };
    WireCommands();
    SetUpCommodities();
    PlaceDescriptionSplitter();
    auto* wizard = new TXFormWizard(this);
    wizard->SetName("XFormWizard1");
    // The designed 1010 x 599 gives way to the desktop's work area.
    wizard->SetFullScreen(true);
    FormCreate();
}

void Tfrm_Main::PlaceDescriptionSplitter()
{
    // Between the commodity grid above and the description panel below.
    auto* description = dynamic_cast<TControl*>(FindComponent("pan_Description"));
    if (!description || description->Parent() != pan_BkGround)
        throw Exception("The commodity description panel is missing from the grid area");
    auto* splitter = new TSplitter(this);
    splitter->SetName("Splitter2");
    splitter->SetAlign(alBottom);
    splitter->SetBounds(0, description->Top() - 3, pan_BkGround->Width(), 3);
    splitter->SetParent(pan_BkGround);
}

void Tfrm_Main::PlaceNext(TControl* Control, TAlign Align)
{
    FNextPlace += 10;
    if (Align == alLeft)
        Control->SetLeft(FNextPlace);
    if (Align == alTop)
        Control->SetTop(FNextPlace);
    Control->SetAlign(Align);
}

TAction* Tfrm_Main::NewAction(const char* Name, const char* Caption, const char* ShortCut)
{
    auto* action = new TAction(this);
    action->SetName(Name);
    action->SetCaption(Caption);
    action->SetHint(Caption);
    FShortCuts[Name] = ShortCut;
    FActions[Name] = action;
    return action;
}

std::string Tfrm_Main::ShortCutOf(const std::string& Name) const
{
    auto found = FShortCuts.find(Name);
    return found == FShortCuts.end() ? "" : found->second;
}

void Tfrm_Main::Follow(TAction* Action, std::function<void(const TAction&)> Client)
{
    FFollowers.push_back(std::make_unique<TActionFollower>(Action, std::move(Client)));
}

TAction* Tfrm_Main::ActionByName(const std::string& Name) const
{
    auto found = FActions.find(Name);
    return found == FActions.end() ? nullptr : found->second;
}

void Tfrm_Main::BuildActions()
{
    struct TActionRow {
        const char* Name;
        const char* Caption;
        const char* ShortCut;
    };
    static constexpr TActionRow rows[] = {
        {"act_New", "新建本地数据库", "Ctrl+N"},
        {"act_Zip", "压缩数据库", ""},
        {"act_Quit", "退出系统", "Alt+X"},
        {"act_EditMode", "编辑模式", "Ctrl+E"},
        {"act_FindFilter", "查找过滤", "Ctrl+F"},
        {"act_AddRecord", "添加记录", "Ins"},
        {"act_Delete", "删除记录", "Shift+Del"},
        {"act_DeleteAll", "全部删除", "Ctrl+Del"},
        {"act_Sort", "排序", ""},
        {"act_Import", "数据导入", "Ctrl+I"},
        {"act_Export", "数据导出", "Ctrl+O"},
        {"act_CreatePLUData", "生成电子秤格式的商品文件", ""},
        {"act_Refresh", "刷新", "F5"},
        {"act_DownloadPartial", "选中下传", "Ctrl+P"},
        {"act_IncDownload", "增量下传", "Ctrl+Alt+C"},
        {"act_Download", "下传", "Ctrl+D"},
        {"act_DownloadMerge", "合并全传", ""},
        {"act_DownloadPLUFile", "下传商品主档文件", ""},
        {"act_DownTLDFile", "托利多电子秤商品格式文件下传", ""},
        {"act_FetchBackAsFile", "回收另存", ""},
        {"act_FetchBackToDataBase", "回收资料写入数据库", "Ctrl+B"},
        {"act_FetchData", "通用回收", ""},
        {"act_DeleteData", "通用删除", ""},
        {"act_EmptyData", "清空电子秤商品资料", ""},
        {"act_DownloadShopName", "下传店名", ""},
        {"act_DownloadTextFile", "下传文本", ""},
        {"act_DownloadKeys", "下传预设键", ""},
        {"act_Detect", "自动搜索", ""},
        {"act_Test", "网络测试", "Ctrl+T"},
        {"act_TranMGR", "交易数据管理", ""},
        {"act_AutoDownload", "自动下传设置...", "Ctrl+A"},
        {"act_ImportSetup", "导入设置", "Ctrl+S"},
        {"act_ShopNameAndText", "店名及文本设置", ""},
        {"act_BMSetup", "秤设置", "Ctrl+M"},
        {"act_PresetKey", "预设键设置", "Ctrl+K"},
        {"act_LabelDesigner", "标签设计", "Ctrl+Alt+D"},
        {"act_Setup", "系统选项", "Ctrl+G"},
        {"act_About", "关于...", ""},
        {"act_Suspend", "全部暂停", ""},
        {"act_Stop", "全部停止", ""},
        {"act_Resume", "全部继续", ""},
        {"act_ClearLog", "清除日志", ""},
    };
    for (const TActionRow& row : rows)
        NewAction(row.Name, row.Caption, row.ShortCut);
    act_EditMode = ActionByName("act_EditMode");
    act_EditMode->SetChecked(true); // as designed: the window's first showing toggles it off
    act_FindFilter = ActionByName("act_FindFilter");
}

void Tfrm_Main::BuildStatusBar()
{
    bar_Status = new TPanel(this);
    bar_Status->SetName("bar_Status");
    bar_Status->SetCaption("");
    bar_Status->SetBevelOuter(bvNone);
    bar_Status->SetHeight(20);
    bar_Status->SetParent(this);
    bar_Status->SetAlign(alBottom);
    const int widths[] = {120, 130, 0};
    for (int i = 0; i < 3; ++i) {
        auto* panel = new TPanel(this);
        panel->SetCaption("");
        panel->SetBevelOuter(bvLowered);
        panel->SetWidth(widths[i]);
        panel->SetParent(bar_Status);
        PlaceNext(panel, i < 2 ? alLeft : alClient);
        panel->SetAlignment(i < 2 ? taCenter : taRightJustify);
        FStatusPanels.push_back(panel);
    }
}

void Tfrm_Main::BuildProgressPanel()
{
    pan_Progress = new TXPanel(this);
    pan_Progress->SetName("pan_Progress");
    pan_Progress->SetCaption("");
    pan_Progress->SetWidth(228);
    pan_Progress->SetParent(this);
    pan_Progress->SetAlign(alRight);
    auto* splitter = new TSplitter(this);
    splitter->SetName("Splitter1");
    splitter->SetAlign(alRight);
    // Left of the panel, so that the panel stays at the window's edge.
    splitter->SetBounds(pan_Progress->Left() - 3, 0, 3, pan_Progress->Height());
    splitter->SetParent(this);

    XPanel2 = new TXPanel(this);
    XPanel2->SetName("XPanel2");
    XPanel2->SetCaption("数据传输进度区域(双击可拓宽)");
    XPanel2->SetHeight(22);
    XPanel2->SetParent(pan_Progress);
    PlaceNext(XPanel2, alTop);
    XPanel2->OnDblClick = [this](TObject* Sender) { XPanel2DblClick(Sender); };

    auto* legend = new TXPanel(this);
    legend->SetName("pan_Legend");
    legend->SetCaption("");
    legend->SetHeight(22);
    legend->SetParent(pan_Progress);
    PlaceNext(legend, alTop);
    struct TLegendRow {
        const char* Name;
        const char* Caption;
        TColor Color;
    };
    static constexpr TLegendRow legendRows[] = {{"lbl_Wait", "等待", clBlack},
                                                {"lbl_Test", "测试", 0xFF0000},
                                                {"lbl_Error", "错误", 0x0000FF},
                                                {"lbl_Normal", "正常", 0x008000}};
    int left = 4;
    for (const TLegendRow& row : legendRows) {
        auto* box = new TPanel(this);
        box->SetCaption("");
        box->SetBevelOuter(bvNone);
        box->SetColor(row.Color);
        box->SetBounds(left, 5, 12, 12);
        box->SetParent(legend);
        auto* label = new TLabel(this);
        label->SetName(row.Name);
        label->SetCaption(row.Caption);
        label->SetBounds(left + 15, 4, 36, 14);
        label->SetParent(legend);
        left += 55;
    }
    FLegend = legend;

    auto* buttons = new TXPanel(this);
    buttons->SetName("pan_ThreadButtons");
    buttons->SetCaption("");
    buttons->SetHeight(28);
    buttons->SetParent(pan_Progress);
    PlaceNext(buttons, alTop);
    left = 4;
    for (const char* name : {"act_Suspend", "act_Stop", "act_Resume"}) {
        TAction* action = ActionByName(name);
        auto* button = new TXSpeedButton(this);
        button->SetCaption(action->Caption());
        button->SetBounds(left, 3, 70, 22);
        button->SetParent(buttons);
        button->OnClick = [action](TObject*) { action->Execute(); };
        Follow(action, [button](const TAction& a) {
            button->SetCaption(a.Caption());
            button->SetEnabled(a.Enabled());
        });
        left += 73;
    }

    bar_Group = new TXProgressBarGroup(this);
    bar_Group->SetName("bar_Group");
    bar_Group->SetItemHeight(45);
    bar_Group->SetShowHint(true);
    bar_Group->SetHeight(ProgressGroupHeight);
    bar_Group->SetParent(pan_Progress);
    PlaceNext(bar_Group, alTop);

    for (TXPanel** timerPanel : {&pan_TLDAutoPluDown, &pan_AutoPluDown}) {
        *timerPanel = new TXPanel(this);
        (*timerPanel)->SetName(timerPanel == &pan_AutoPluDown ? "pan_AutoPluDown" : "pan_TLDAutoPluDown");
        (*timerPanel)->SetCaption("");
        (*timerPanel)->Font().SetColor(ColorMaroon);
        (*timerPanel)->SetHeight(22);
        (*timerPanel)->SetParent(pan_Progress);
        PlaceNext((*timerPanel), alTop);
    }

    auto* logHeader = new TXPanel(this);
    logHeader->SetName("pan_LogHeader");
    logHeader->SetCaption(" 运行日志");
    logHeader->SetAlignment(taLeftJustify);
    logHeader->SetHeight(24);
    logHeader->SetParent(pan_Progress);
    PlaceNext(logHeader, alTop);
    TAction* clearLog = ActionByName("act_ClearLog");
    auto* clearButton = new TXSpeedButton(this);
    clearButton->SetCaption(clearLog->Caption());
    clearButton->SetBounds(150, 2, 70, 20);
    clearButton->SetParent(logHeader);
    clearButton->OnClick = [clearLog](TObject*) { clearLog->Execute(); };
    Follow(clearLog, [clearButton](const TAction& a) { clearButton->SetCaption(a.Caption()); });

    mem_Log = new TXMemo(this);
    mem_Log->SetName("mem_Log");
    mem_Log->SetReadOnly(true);
    mem_Log->SetScrollBars(ssVertical);
    mem_Log->SetParent(pan_Progress);
    mem_Log->SetAlign(alClient);
}

void Tfrm_Main::AddLog(const std::string& Line)
{
    std::string line = Line;
    if (Config && Config->ShowLogTime())
        line = FormatDateTime(LogTimeFormat, Now()) + "|" + Line;
    mem_Log->AddLine(line);
}

TStringList Tfrm_Main::LogLines() const { return mem_Log->Lines(); }

void Tfrm_Main::AppHint(TObject*)
{
    const std::string& hint = Application->Hint();
    StatusPanel(2)->SetCaption(hint.empty() ? LanguageTexts.CopyRightCaption : hint);
}

void Tfrm_Main::AppException(TObject*, const std::exception& E) { ShowErrorDialog(E.what()); }

void Tfrm_Main::XPanel2DblClick(TObject*)
{
    if (pan_Progress->Width() != FProgressWidth)
        pan_Progress->SetWidth(FProgressWidth);
    else
        pan_Progress->SetWidth(ClientWidth() / 2);
}

void Tfrm_Main::FormCreate()
{
    Application->OnHint = [this](TObject* Sender) { AppHint(Sender); };
    Application->OnException = [this](TObject* Sender, const std::exception& E) { AppException(Sender, E); };
    if (!OwnedConfig)
        OwnedConfig = std::make_unique<TQuendraConfig>();
    Config = OwnedConfig.get();
    FReportData = std::make_unique<TReportData>(nullptr);
    FReportMenu = std::make_unique<TMainReportMenu>(*this, *ads_Main, *ds_Main, *FReportData);
    pan_AutoPluDown->Hide();
    pan_TLDAutoPluDown->Hide();
    tim_Clock->SetEnabled(true);
    bar_Group->BarItems().Clear();
    mem_Log->Clear();
    EnableThreadActions(false);
    try {
        dm_Main->adc_Main.Close();
        dm_Main->adc_Main.SetConnectionString(LocalConnectionString(DBFile));
        if (!DirectoryExists(DBDir) && !ForceDirectories(DBDir))
            throw Exception(Format(OwnText("无法创建文件夹 %s。", "Cannot create the folder %s."), DBDir));
        if (!FileExists(DBFile))
            CreateDatabaseFile(DBFile);
        try {
            Config->LoadFromFile(ConfigFile, true);
        } catch (const ESerialFileDamaged& E) {
            // The defaults stay; the user hears of the damaged file, which
            // is kept aside, and the window sets itself up on the defaults.
            HandleApplicationException(E);
        }
        bar_Group->SetColumns(Config->ProgressBarColumns());
        LoadResourceSerial(ReportDataResource, *FReportData);
        StartAutoTimers();
        LoadLanguage(Config->Language());
        ApplyLanguage(*this);
    } catch (const std::exception& E) {
        FStartupError = E.what();
        HandleApplicationException(E);
    }
    LayoutLegend();
    ShowVersion();
}

void Tfrm_Main::LayoutLegend()
{
    // Each colour box, then its text as wide as the language makes it.
    const std::vector<TControl*> items = FLegend->ControlList();
    int left = 4;
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
        items[i]->SetLeft(left);
        items[i + 1]->SetLeft(left + 15);
        left += 15 + items[i + 1]->Width() + 8;
    }
}

void Tfrm_Main::ShowVersion()
{
    StatusPanel(0)->SetCaption(LanguageTexts.VersionCaption + ": " + GetFileVersionText(ApplicationExeName()));
    StatusPanel(1)->SetCaption("");
    AppHint(this);
}

void Tfrm_Main::DoShow()
{
    TForm::DoShow();
    if (FShown)
        return;
    FShown = true;
    GuardedCall([this] { FormShow(); });
}

void Tfrm_Main::FormShow()
{
    try {
        LocalIP = GetLocalIP();
        if (Config->LocalIPBase().empty() && !LocalIP.empty())
            Config->SetLocalIPBase(LocalIP.substr(0, LocalIP.rfind('.') + 1));
    } catch (const std::exception&) {
        // Finding the local address is best effort: the prefix stays as it was.
    }
    FProgressWidth = pan_Progress->Width();
    ads_Main->DisableControls();
    try {
        ads_Main->Close();
        ads_Main->SetConnection(&dm_Main->adc_Main);
        ads_Main->SetExecuteOptions({});
        ads_Main->SetCommandText("select * from BAS_PLU_MAIN order by PLU");
        ads_Main->Open();
    } catch (...) {
        ads_Main->EnableControls();
        throw;
    }
    ads_Main->EnableControls();
    ShowCommodities();
}

Tfrm_Main::~Tfrm_Main()
{
    tim_Clock->SetEnabled(false);
    tim_Clear->SetEnabled(false);
    Application->OnHint = nullptr;
    Application->OnException = nullptr;
    ads_Main->Close();
    const bool workersLeft = !FThreads.empty();
    StopAllThreads(true);
    for (auto* thread : {&FAutoThread, &FTLDAutoThread}) {
        if (!*thread)
            continue;
        (*thread)->Stop();
        (*thread)->WaitFor();
        thread->reset();
    }
    // Detached workers that still run may read the configuration until they
    // end: it is then left to the end of the process.
    if (!workersLeft) {
        Config = nullptr;
        OwnedConfig.reset();
    } else {
        OwnedConfig.release();
    }
    if (frm_Main == this)
        frm_Main = nullptr;
}
