// The scale jobs the other windows ask the main window for.
#include "app/main_window.h"
#include "core/font_data_thread.h"
#include "core/upload_tran_data_thread.h"
#include "core/xado_dataset.h"
#include "labels/ui/label_workers.h"

bool Tfrm_Main::DownloadLabel(TQnPrintLabelComponent* Label, bool WithShopTexts)
{
    return WithShopTexts ? RunOnChosenScales(&CreateDownloadThread<TDownloadPrintLabelShopTextThread>, Label) :
                           RunOnChosenScales(&CreateDownloadThread<TDownloadPrintLabelThread>, Label);
}

bool Tfrm_Main::DownloadFont(const std::string& FileName)
{
    return RunOnChosenScales(&CreateDownloadThread<TDownloadFontDataThread>, FileName);
}

bool Tfrm_Main::UploadTranData()
{
    return RunOnChosenScales(&CreateDownloadThread<TUploadTranDataThread>, ads_Main.get());
}
