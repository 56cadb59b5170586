#include "app/label_designer_requests.h"

#include "app/main_window.h"
#include "labels/ui/label_designer.h"

void TMainWindowLabelRequests::DownloadLabel(TQnPrintLabelComponent& Label, bool WithShopTexts)
{
    FMain.DownloadLabel(&Label, WithShopTexts);
}

void TMainWindowLabelRequests::RecvLabel(TMemoryStream& Stream, int LabelNo, bool WithShopTexts)
{
    FMain.RecvLabel(Stream, LabelNo, WithShopTexts);
}

void ShowMainLabelDesigner(Tfrm_Main& Main)
{
    TMainWindowLabelRequests requests(Main);
    ShowLabelDesigner(requests);
}
