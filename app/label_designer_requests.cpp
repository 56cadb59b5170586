#include "app/label_designer_requests.h"

#include "app/main_window.h"
#include "labels/ui/label_designer.h"
#include "labels/ui/label_format.h"

void TMainWindowLabelRequests::DownloadLabel(TQnPrintLabelComponent& Label, bool WithShopTexts)
{
    if (WithShopTexts)
        FMain.Requests().DownloadLabelShopText(Label);
    else
        FMain.Requests().DownloadLabel(Label);
}

void TMainWindowLabelRequests::RecvLabel(TMemoryStream& Stream, int LabelNo, bool WithShopTexts)
{
    if (WithShopTexts)
        FMain.Requests().RecvLabelShopText(LabelNo, Stream);
    else
        FMain.Requests().RecvLabel(LabelNo, Stream);
}

void ShowMainLabelDesigner(Tfrm_Main& Main)
{
    TMainWindowLabelRequests requests(Main);
    ShowLabelDesigner(requests);
}
