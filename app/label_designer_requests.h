#pragma once
// The label designer's requests, answered by the main window.
#include "labels/ui/label_requests.h"

class Tfrm_Main;

class TMainWindowLabelRequests : public TLabelRequests {
public:
    explicit TMainWindowLabelRequests(Tfrm_Main& Main) : FMain(Main) {}
    void DownloadLabel(TQnPrintLabelComponent& Label, bool WithShopTexts) override;
    void RecvLabel(TMemoryStream& Stream, int LabelNo, bool WithShopTexts) override;

private:
    Tfrm_Main& FMain;
};

// The main window's label-designer command: the designer, modally.
void ShowMainLabelDesigner(Tfrm_Main& Main);
