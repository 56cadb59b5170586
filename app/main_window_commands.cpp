// The commands behind the main window's menus and tool bar.

#include "app/about_box.h"
#include "app/label_designer_requests.h"
#include "app/local_database.h"
#include "app/main_window.h"
#include "app/options_window.h"
#include "app/program_paths.h"
#include "app/tran_manager.h"
#include "controls/x_buttons.h"
#include "controls/x_dialog_routines.h"
#include "controls/x_panels.h"
#include "controls/x_progress_group.h"
#include "core/config.h"
#include "core/data_module.h"
#include "core/delete_file_thread.h"
#include "core/download_plu_thread.h"
#include "core/keys_thread.h"
#include "core/language_texts.h"
#include "core/network_test_thread.h"
#include "core/text_threads.h"
#include "core/xado_dataset.h"
#include "platform/ui/qt_bridge.h"

void Tfrm_Main::WireCommands()
{
    auto on = [this](const char* name, std::function<void()> work) {
        ActionByName(name)->OnExecute = [work = std::move(work)](TObject*) { work(); };
    };
    on("act_Quit", [this] { Close(); });
    on("act_About", [] { ShowAbout(); });
    on("act_TranMGR", [this] {
        // Exactly over the grid area, so the progress area stays in view.
        const TPoint topLeft = pan_BkGround->ClientToScreen({0, 0});
        const TPoint bottomRight =
            pan_BkGround->ClientToScreen({pan_BkGround->ClientWidth(), pan_BkGround->ClientHeight()});
        ShowTranMGR(Rect(topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y), *FReportData,
                    [this] { UploadTranData(); });
    });
    on("act_LabelDesigner", [this] { ShowMainLabelDesigner(*this); });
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
    // The options window on its page; a changed column count shows at once.
    for (const auto& [name, page] : {std::pair{"act_Setup", 0},
                                     {"act_AutoDownload", 0},
                                     {"act_BMSetup", 1},
                                     {"act_ShopNameAndText", 2},
                                     {"act_PresetKey", 3},
                                     {"act_ImportSetup", 4}})
        on(name, [this, page] {
            ShowSetup(page);
            bar_Group->SetColumns(Config->ProgressBarColumns());
        });
    on("act_Suspend", [this] { SuspendAllThreads(true); });
    on("act_Resume", [this] { SuspendAllThreads(false); });
    on("act_Stop", [this] { StopAllThreads(false); });
}

void Tfrm_Main::act_NewExecute(TObject*)
{
    if (XMessageDlg(LanguageTexts.ResetDatabaseCaption, mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    dm_Main->adc_Main.Close();
    CreateDatabaseFile(DBFile);
    ads_Main->Open();
    XMessageDlg(LanguageTexts.ResetDatabaseCompleteCaption, mtInformation, {mbOK});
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
    XMessageDlg(LanguageTexts.CompressDatabaseCompleteCaption, mtInformation, {mbOK});
}
