// The automatic timed work of the main window: the import file imported
// and the changed commodities sent to every scale, and the Toledo-format
// file sent to every scale, each when its file has changed. Failures are
// logged: nobody watches the screen when a timer fires.
#include <algorithm>

#include "app/main_window.h"
#include "controls/x_graph_util.h"
#include "controls/x_panels.h"
#include "controls/x_progress_group.h"
#include "core/auto_plu_download_thread.h"
#include "core/config.h"
#include "core/download_plu_dataset_threads.h"
#include "core/download_plu_file_tld_thread.h"
#include "core/language_texts.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/format.h"
#include "platform/rtl/scoped_flag.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/guarded_call.h"

namespace {
constexpr std::uint32_t MSecsPerHour = 3600000u;
}

void Tfrm_Main::StartAutoTimers()
{
    struct TTimerSetting {
        bool On;
        int Hours;
        TXPanel* Panel;
        std::unique_ptr<TAutoPluDownloadThread>& Thread;
        void (Tfrm_Main::*Handler)(TThread*);
    };
    TTimerSetting settings[] = {
        {Config->AutoPluDown(), Config->PluDownInterval(), pan_AutoPluDown, FAutoThread, &Tfrm_Main::AutoPluDownTimer},
        {Config->TLDAutoPluDown(), Config->TLDPluDownInterval(), pan_TLDAutoPluDown, FTLDAutoThread,
         &Tfrm_Main::TLDAutoPluDownTimer}};
    for (TTimerSetting& setting : settings) {
        if (!setting.On)
            continue;
        // Right under the progress group (the Toledo panel first), above the
        // log: the alignment places a shown panel by its top.
        setting.Panel->SetTop(bar_Group->Top() + bar_Group->Height() - 1);
        setting.Panel->Show();
        FitProgressGroup();
        setting.Thread =
            std::make_unique<TAutoPluDownloadThread>(static_cast<std::uint32_t>(setting.Hours) * MSecsPerHour);
        setting.Thread->OnTimer = [this, handler = setting.Handler](TThread* Sender) {
            GuardedCall([&] { (this->*handler)(Sender); });
        };
        setting.Thread->Resume();
    }
}

void Tfrm_Main::ShowNextRun(TXPanel* Panel, const std::string& Text, const TAutoPluDownloadThread* Timer)
{
    // The timer's own period: a period changed in the options applies only
    // from the next start.
    const double hours = Timer ? Timer->Interval() / static_cast<double>(MSecsPerHour) : 0;
    Panel->SetCaption(Format(Text + "\r\n%s", FormatDateTime("yyyy-mm-dd hh:nn:ss", FClock() + hours / 24)));
    // As tall as the wrapped text needs in the panel's width.
    TBitmap measure(1, 1);
    measure.Canvas().SetFont(Panel->Font());
    TRect text = Rect(0, 0, Panel->ClientWidth() - 4, 0);
    DrawTextFormatConst(measure.Canvas(), text, Panel->Caption(), {tfWordBreak, tfExpandTabs, tfCalcRect});
    Panel->SetHeight(RectHeight(text) + 8);
    FitProgressGroup();
}

void Tfrm_Main::FitProgressGroup()
{
    int panels = 0;
    for (const TXPanel* panel : {pan_TLDAutoPluDown, pan_AutoPluDown})
        if (panel->Visible())
            panels += panel->Height();
    bar_Group->SetHeight(std::max(bar_Group->ItemHeight(), ProgressGroupHeight - panels));
}

void Tfrm_Main::AutoPluDownTimer(TThread*)
{
    ShowNextRun(pan_AutoPluDown, LanguageTexts.AutoPluDown, FAutoThread.get());
    const std::string file = Config->ImportSetting()->ImportFileName();
    if (!FileExists(file))
        return;
    // A manual import between its lines or another bulk write owns the
    // list now; the next tick looks again.
    if (FImporting)
        return;
    const std::int32_t previousAge = Config->ImportFileAge();
    try {
        const std::int32_t age = FileAge(file);
        bool changed = age != Config->ImportFileAge();
        if (changed) {
            // Held like a manual import: no other import or bulk write
            // starts meanwhile, and "config.dat" is saved once below.
            TScopedFlag importing(FImporting);
            std::string errorText; // the failed lines are in the log already
            ImportFromFile(errorText);
        } else {
            // Commodities changed by hand since the last download.
            changed = Config->MaxRVer() != Config->CurRVer();
        }
        if (!changed)
            return;
        Config->SetImportFileAge(age);
        Config->SaveToFile("", true);
        TStringList lines;
        FillScaleList(lines);
        StartCommodityDownload(&CreateDownloadThread<TDownloadPLUUpdatedThread>, Config->MaxRVer(), lines);
    } catch (const std::exception& E) {
        // Not done: the next tick imports and sends again.
        Config->SetImportFileAge(previousAge);
        AddLog(LanguageTexts.ImportCaption + ": " + E.what());
    }
}

void Tfrm_Main::TLDAutoPluDownTimer(TThread*)
{
    ShowNextRun(pan_TLDAutoPluDown, LanguageTexts.AutoPluDownTLD, FTLDAutoThread.get());
    const std::string file = Config->TLDFileName();
    if (!FileExists(file))
        return;
    const std::int32_t previousAge = Config->TLDImportFileAge();
    try {
        const std::int32_t age = FileAge(file);
        if (age == previousAge)
            return;
        Config->SetTLDImportFileAge(age);
        Config->SaveToFile("", true);
        TStringList lines;
        FillScaleList(lines);
        StartThreads(&CreateDownloadThread<TDownloadPLUFileTLDThread>, lines, file);
    } catch (const std::exception& E) {
        Config->SetTLDImportFileAge(previousAge); // not sent: the next tick tries again
        AddLog(LanguageTexts.DownloadPLUFileTLDThreadCaption + ": " + E.what());
    }
}
