// The main window's menus, tool bar and the commands behind them.
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMenuBar>

#include <map>
#include <string_view>

#include "app/local_database.h"
#include "app/main_window.h"
#include "app/program_paths.h"
#include "controls/x_buttons.h"
#include "controls/x_panels.h"
#include "core/config.h"
#include "core/data_module.h"
#include "core/delete_file_thread.h"
#include "core/download_plu_thread.h"
#include "core/keys_thread.h"
#include "core/language_texts.h"
#include "core/network_test_thread.h"
#include "core/text_threads.h"
#include "core/xado_dataset.h"
#include "platform/ui/prompter.h"
#include "platform/ui/qt_bridge.h"

namespace {
// The tool bar in its order; "-" is a separator.
constexpr const char* ToolBarActions[] = {"act_ImportSetup",
                                          "act_Import",
                                          "-",
                                          "act_Detect",
                                          "act_Test",
                                          "-",
                                          "act_DownloadPartial",
                                          "act_IncDownload",
                                          "act_Download",
                                          "act_DownloadMerge",
                                          "act_FetchBackAsFile",
                                          "act_FetchData",
                                          "-",
                                          "act_EditMode",
                                          "act_FindFilter",
                                          "btn_Print",
                                          "-",
                                          "act_LabelDesigner",
                                          "act_Setup",
                                          "-",
                                          "act_Quit"};

struct TMenuRow {
    const char* Caption;
    std::vector<const char*> Actions; // "-": separator
};
const std::vector<TMenuRow>& MenuRows()
{
    static const std::vector<TMenuRow> rows = {
        {"文件(&F)", {"act_New", "act_Zip", "-", "act_Quit"}},
        {"商品(&D)",
         {"act_EditMode", "act_FindFilter", "-", "act_AddRecord", "act_Delete", "act_DeleteAll", "-", "act_Sort", "-",
          "act_Import", "act_Export", "act_CreatePLUData", "-", "act_Refresh"}},
        {"通讯(&C)",
         {"act_DownloadPartial",
          "act_IncDownload",
          "act_Download",
          "act_DownloadMerge",
          "act_DownloadPLUFile",
          "act_DownTLDFile",
          "-",
          "act_FetchBackAsFile",
          "act_FetchBackToDataBase",
          "act_FetchData",
          "-",
          "act_DeleteData",
          "act_EmptyData",
          "-",
          "act_DownloadShopName",
          "act_DownloadTextFile",
          "act_DownloadKeys",
          "-",
          "act_Detect",
          "act_Test"}},
        {"交易(&T)", {"act_TranMGR"}},
        {"设置(&S)",
         {"act_AutoDownload", "-", "act_ImportSetup", "act_ShopNameAndText", "act_BMSetup", "act_PresetKey", "-",
          "act_LabelDesigner", "act_Setup"}},
        {"帮助(&H)", {"act_About"}},
    };
    return rows;
}

const std::map<std::string_view, std::string> MenuCaptions = {};

// Commands whose window comes with a later issue: shown, disabled, and
// failing plainly should they be reached.
struct TMissingWindow {
    const char* Action;
    const char* Window;
};
constexpr TMissingWindow MissingWindows[] = {
    {"act_Import", "commodity import"}, {"act_TranMGR", "transaction manager"},  {"act_AutoDownload", "options"},
    {"act_ImportSetup", "options"},     {"act_ShopNameAndText", "options"},      {"act_BMSetup", "options"},
    {"act_PresetKey", "options"},       {"act_LabelDesigner", "label designer"}, {"act_Setup", "options"},
    {"act_About", "about box"},
};

// The panel that carries the menu bar's Qt widget.
class TMenuBarHost : public TPanel {
public:
    using TPanel::TPanel;
    QWidget* HostWidget()
    {
        HandleNeeded();
        return Widget();
    }
};

// "Ctrl+Alt+D" as Qt reads it; "Ins" and "Del" are Qt's "Insert", "Delete".
QKeySequence KeyOf(const std::string& shortCut)
{
    QString text = ToQString(shortCut);
    text.replace("Ins", "Insert").replace("Del", "Delete");
    return QKeySequence(text);
}
} // namespace

void Tfrm_Main::BuildMenus()
{
    auto* host = new TMenuBarHost(this);
    pan_Menu = host;
    pan_Menu->SetName("pan_Menu");
    pan_Menu->SetCaption("");
    pan_Menu->SetBevelOuter(bvNone);
    pan_Menu->SetHeight(22);
    pan_Menu->SetParent(this);
    PlaceNext(pan_Menu, alTop);
    FMenuBar = new QMenuBar(host->HostWidget());
    FMenuBar->setObjectName("men_Main");
    pan_Menu->OnResize = [this](TObject*) { FMenuBar->setGeometry(0, 0, pan_Menu->Width(), pan_Menu->Height()); };
    for (const TMenuRow& row : MenuRows()) {
        QMenu* menu = FMenuBar->addMenu(ToQString(row.Caption));
        for (const char* name : row.Actions) {
            if (std::string_view(name) == "-") {
                menu->addSeparator();
                continue;
            }
            TAction* action = ActionByName(name);
            QAction* entry = menu->addAction(ToQString(action->Caption()));
            entry->setObjectName(name);
            entry->setShortcut(KeyOf(ShortCutOf(name)));
            entry->setShortcutContext(Qt::ApplicationShortcut);
            // The fetch-back entries read differently in the menu than on the bar.
            const auto own = MenuCaptions.find(name);
            const std::string menuCaption = own == MenuCaptions.end() ? "" : own->second;
            Follow(action, [entry, menuCaption](const TAction& a) {
                entry->setText(ToQString(menuCaption.empty() ? a.Caption() : menuCaption));
                entry->setEnabled(a.Enabled());
            });
            GuardedConnect(entry, &QAction::triggered, FMenuBar, [action] { action->Execute(); });
        }
    }
}

void Tfrm_Main::BuildToolBar()
{
    tlb_Main = new TXPanel(this);
    tlb_Main->SetName("tlb_Main");
    tlb_Main->SetCaption("");
    tlb_Main->SetHeight(46);
    tlb_Main->SetParent(this);
    PlaceNext(tlb_Main, alTop);
    int left = 2;
    int index = 0;
    for (const char* name : ToolBarActions) {
        if (std::string_view(name) == "-") {
            left += 6;
            continue;
        }
        auto* button = new TXSpeedButton(this);
        button->SetName("ToolButton" + std::to_string(++index));
        button->SetFlat(true);
        button->SetShowHint(true);
        button->SetBounds(left, 2, 48, 40);
        button->SetParent(tlb_Main);
        left += 49;
        if (std::string_view(name) == "btn_Print") {
            button->SetCaption("打印预览");
            button->SetEnabled(false); // the report menu comes with its issue
            continue;
        }
        TAction* action = ActionByName(name);
        Follow(action, [button](const TAction& a) {
            button->SetCaption(a.Caption());
            button->SetHint(a.Hint());
            button->SetEnabled(a.Enabled());
        });
        button->OnClick = [action](TObject*) { action->Execute(); };
    }
}

void Tfrm_Main::WireCommands()
{
    for (const TMissingWindow& missing : MissingWindows) {
        TAction* action = ActionByName(missing.Action);
        const std::string window = missing.Window;
        action->OnExecute = [window](TObject*) { throw Exception("The " + window + " window is not built yet"); };
        action->SetEnabled(false);
    }
    auto on = [this](const char* name, std::function<void()> work) {
        ActionByName(name)->OnExecute = [work = std::move(work)](TObject*) { work(); };
    };
    on("act_Quit", [this] { Close(); });
    on("act_ClearLog", [this] { mem_Log->Clear(); });
    on("act_New", [this] { act_NewExecute(this); });
    on("act_Zip", [this] { act_ZipExecute(this); });
    on("act_Detect", [this] { act_DetectExecute(this); });
    on("act_Test", [this] { RunOnChosenScales(&CreateDownloadThread<TNetworkTestThread>, 0); });
    on("act_EmptyData", [this] { RunOnChosenScales(&CreateDownloadThread<TDeleteFileThread>, 37); });
    on("act_DownloadShopName",
       [this] { RunOnChosenScales(&CreateDownloadThread<TDownloadShopNameThread>, Config->ShopNameConfig()); });
    on("act_DownloadTextFile",
       [this] { RunOnChosenScales(&CreateDownloadThread<TDownloadTextFileThread>, Config->TextConfig()); });
    on("act_DownloadKeys",
       [this] { RunOnChosenScales(&CreateDownloadThread<TDownloadKeysThread>, Config->ScalePresets()); });
    on("act_DownloadPLUFile", [this] {
        const QString file =
            QFileDialog::getOpenFileName(nullptr, ToQString(ActionByName("act_DownloadPLUFile")->Caption()));
        if (!file.isEmpty())
            RunOnChosenScales(&CreateDownloadThread<TDownloadPLUFileThread>, FromQString(file));
    });
    on("act_Suspend", [this] { SuspendAllThreads(true); });
    on("act_Resume", [this] { SuspendAllThreads(false); });
    on("act_Stop", [this] { StopAllThreads(false); });
}

void Tfrm_Main::act_NewExecute(TObject*)
{
    if (Prompter().AskMessage(
            {.Msg = LanguageTexts.ResetDatabaseCaption, .DlgType = mtConfirmation, .Buttons = {mbYes, mbNo}}) != mrYes)
        return;
    dm_Main->adc_Main.Close();
    CreateDatabaseFile(DBFile);
    ads_Main->Open();
    Prompter().AskMessage({.Msg = LanguageTexts.ResetDatabaseCompleteCaption});
}

void Tfrm_Main::act_ZipExecute(TObject*)
{
    ads_Main->Close();
    try {
        CompactDatabaseFile(dm_Main->adc_Main, DBFile);
    } catch (...) {
        ads_Main->Open();
        throw;
    }
    ads_Main->Open();
    Prompter().AskMessage({.Msg = LanguageTexts.CompressDatabaseCompleteCaption});
}
