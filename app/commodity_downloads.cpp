// The commodity download commands of the main window: all, merge,
// incremental and selected rows, and the Toledo-format file.
#include <memory>

#include "app/commodity_download_window.h"
#include "app/main_window.h"
#include "app/scale_chooser.h"
#include "core/config.h"
#include "core/download_plu_dataset_threads.h"
#include "core/download_plu_file_tld_thread.h"
#include "core/language_texts.h"
#include "core/xado_dataset.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/format.h"

bool Tfrm_Main::ChooseScales(TStrings& Lines) { return FChooser ? FChooser(Lines) : SelectScales(Lines); }

void Tfrm_Main::DownloadCommodities(TDownloadThreadClass ThreadClass, double FromRVer)
{
    TStringList lines;
    if (ChooseScales(lines))
        StartCommodityDownload(ThreadClass, FromRVer, lines);
}

void Tfrm_Main::StartCommodityDownload(TDownloadThreadClass ThreadClass, double FromRVer, const TStrings& Lines)
{
    // The window is one for all scales: it moves only once every scale has
    // taken its rows (the workers copy FromRVer when made).
    auto move = [](double MinRVer, double MaxRVer) {
        if (!Config || MaxRVer < Config->MaxRVer())
            return; // a later job has moved it further
        Config->SetMinRVer(MinRVer);
        Config->SetMaxRVer(MaxRVer);
        Config->SaveToFile("", true);
    };
    const double toRVer = static_cast<double>(Config->CurRVer());
    TPLUDownloadParam param;
    param.DataSet = ads_Main.get();
    param.FromRVer = FromRVer;
    const std::size_t first = FThreads.size();
    StartThreads(ThreadClass, Lines, &param);
    if (FThreads.size() == first) {
        move(FromRVer, toRVer); // no scale to wait for
        return;
    }
    auto job = std::make_shared<TDownloadWindowJob>(FromRVer, toRVer, move);
    for (std::size_t i = first; i < FThreads.size(); ++i) {
        TDownloadThread* worker = FThreads[i];
        job->Add(worker);
        // Chained after the window's own handlers; the hand-over takes them
        // on this thread, so none of these workers has fired them yet.
        auto finished = worker->OnFinished.Get();
        worker->OnFinished = [finished, job](TDownloadThread* Sender, const std::string& Host, std::uint16_t Port) {
            if (finished)
                finished(Sender, Host, Port);
            job->Finished(Sender);
        };
        auto terminated = worker->OnTerminate.Get();
        worker->OnTerminate = [terminated, job](TThread* Sender) {
            if (terminated)
                terminated(Sender);
            job->Ended(Sender);
        };
    }
}

void Tfrm_Main::act_DownloadPartialExecute()
{
    TStringList bookmarks;
    SelectedCommodities(bookmarks);
    if (bookmarks.Count() == 0)
        throw Exception(LanguageTexts.DownloadPartialCaption);
    TPLUDownloadParam param;
    param.DataSet = ads_Main.get();
    param.Bookmarks = &bookmarks;
    RunOnChosenScales(&CreateDownloadThread<TDownloadPLUSelectedThread>, &param);
}

void Tfrm_Main::act_DownTLDFileExecute()
{
    const std::string file = Config->TLDFileName();
    if (!FileExists(file))
        throw Exception(Format(LanguageTexts.FileNotFoundCaption + " [%s]", file));
    RunOnChosenScales(&CreateDownloadThread<TDownloadPLUFileTLDThread>, file);
}

void Tfrm_Main::act_DownloadPLUFileExecute()
{
    OpenDialog->DefaultExt = "DPF";
    OpenDialog->FilterIndex = 2;
    if (OpenDialog->Execute())
        RunOnChosenScales(&CreateDownloadThread<TDownloadPLUFileThread>, OpenDialog->FileName);
}
