#include "app/label_designer_requests.h"

#include "app/main_window.h"
#include "app/program_paths.h"
#include "core/config.h"
#include "core/config_texts.h"
#include "labels/ui/label_designer.h"
#include "labels/ui/label_format.h"

namespace {
void TakeElementText(TTextItem* Item, const TQnLabelElement* Element)
{
    if (!Item || !Element)
        return;
    Item->Context()->SetText(Element->Caption());
    Item->SetCharSize(static_cast<TFontSize>(Element->FontData()));
}
} // namespace

void TMainWindowLabelRequests::DownloadLabel(TQnPrintLabelComponent& Label, bool WithShopTexts)
{
    if (WithShopTexts) {
        // The label's shop name and texts become the configured ones, which
        // the workers send (and stay so even when no scale is chosen).
        TakeElementText(Config->ShopNameConfig()->GetItem(0), Label.ShopName());
        for (int i = 0; i < Label.TextElementCount(); ++i)
            TakeElementText(Config->TextConfig()->GetItem(i), Label.GetTextElement(i));
        Config->SaveToFile(ConfigFile, true);
    }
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
