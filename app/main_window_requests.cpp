// The requests of the other windows, answered by the main window at once
// on the main thread.
#include "app/main_window_requests.h"

#include "app/commodity_list_view.h"
#include "app/main_window.h"
#include "core/byte_view.h"
#include "core/config.h"
#include "core/detect_thread.h"
#include "core/font_data_thread.h"
#include "core/keys_thread.h"
#include "core/language_texts.h"
#include "core/network_test_thread.h"
#include "core/scale_protocol.h"
#include "core/text_records.h"
#include "core/text_threads.h"
#include "core/upload_tran_data_thread.h"
#include "core/xado_dataset.h"
#include "grid/x_db_grid.h"
#include "labels/ui/label_elements.h"
#include "labels/ui/label_format.h"
#include "labels/ui/label_workers.h"
#include "platform/rtl/file_utils.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/forms.h"

namespace {
class TMainWindowRequests : public TMainRequests {
public:
    explicit TMainWindowRequests(Tfrm_Main& Window) : FWindow(Window) { SetMainRequests(this); }
    ~TMainWindowRequests() override { ClearMainRequests(this); }

    void Detect() override { FWindow.act_DetectExecute(&FWindow); }
    void Test() override { FWindow.RunOnChosenScales(&CreateDownloadThread<TNetworkTestThread>, 0); }
    void DownloadShopName() override
    {
        FWindow.RunOnChosenScales(&CreateDownloadThread<TDownloadShopNameThread>, Config->ShopNameConfig());
    }
    void DownloadTextFile() override
    {
        FWindow.RunOnChosenScales(&CreateDownloadThread<TDownloadTextFileThread>, Config->TextConfig());
    }
    void RecvShopName(int ScaleNo, TMemoryStream& Stream) override
    {
        FWindow.FetchScaleFile(Stream, ScaleFileShopName, ScaleNo);
    }
    void RecvTextFile(int ScaleNo, TMemoryStream& Stream) override
    {
        FWindow.FetchScaleFile(Stream, ScaleFileText, ScaleNo);
    }
    void GetScaleList(TStrings& List) override { FWindow.FillScaleList(List); }
    void DownloadKeys() override
    {
        FWindow.RunOnChosenScales(&CreateDownloadThread<TDownloadKeysThread>, Config->ScalePresets());
    }
    int RecvKeys(TMemoryStream& Stream) override { return FWindow.FetchScaleFile(Stream, ScaleFilePresetKey, 0); }
    void DownloadLabel(const TQnPrintLabelComponent& Label) override
    {
        // The workers only read the label, taking their copy when they are made.
        FWindow.DownloadLabel(const_cast<TQnPrintLabelComponent*>(&Label), false);
    }
    void DownloadLabelShopText(const TQnPrintLabelComponent& Label) override;
    void RecvLabel(int LabelNo, TMemoryStream& Stream) override
    {
        FWindow.FetchScaleRecord(Stream, ScaleFileLabel, static_cast<std::uint32_t>(LabelNo));
    }
    void RecvLabelShopText(int LabelNo, TMemoryStream& Stream) override;
    void GetColumnTitles(TStrings& List) override
    {
        TXDBGridColumns& columns = FWindow.CommodityGrid()->Columns();
        List.Clear();
        for (int i = 0; i < columns.Count(); ++i)
            List.Add(columns.Items(i)->Title()->Caption());
    }
    void ApplyColumnVisibility() override
    {
        ::ApplyColumnVisibility(FWindow.CommodityGrid()->Columns(), *Config->InVisibleColumns());
    }
    void UploadTranData() override { FWindow.UploadTranData(); }
    void DownloadFont() override;
    void RecvFont() override;

private:
    Tfrm_Main& FWindow;
};

void TMainWindowRequests::DownloadLabelShopText(const TQnPrintLabelComponent& Label)
{
    TStringList lines;
    // Cancelled in the chooser: the configuration stays as it was.
    if (!FWindow.ChooseScales(lines))
        return;
    TTextItem* shopName = Config->ShopNameConfig()->GetItem(0);
    shopName->Context()->SetText(Label.ShopName()->Text());
    shopName->SetCharSize(static_cast<TFontSize>(Label.ShopName()->FontData()));
    for (int i = 0; i < Label.TextElementCount(); ++i) {
        TTextItem* item = Config->TextConfig()->GetItem(i);
        const TQnLabelElement2* element = Label.GetTextElement(i);
        if (!item || !element)
            continue;
        item->Context()->SetText(element->Text());
        item->SetCharSize(static_cast<TFontSize>(element->FontData()));
    }
    Config->SaveToFile("", true);
    FWindow.StartThreads(&CreateDownloadThread<TDownloadPrintLabelShopTextThread>, lines,
                         const_cast<TQnPrintLabelComponent*>(&Label));
}

void TMainWindowRequests::RecvLabelShopText(int LabelNo, TMemoryStream& Stream)
{
    const int scale = FWindow.FetchScaleRecord(Stream, ScaleFileLabel, static_cast<std::uint32_t>(LabelNo));
    Application->SetHint(LanguageTexts.FetchShopTextHintCaption);
    // Both files are read before either set changes, so a failed read
    // leaves the configuration as it was.
    TMemoryStream shopNames;
    TMemoryStream texts;
    try {
        RecvShopName(scale, shopNames);
        RecvTextFile(scale, texts);
    } catch (...) {
        Application->SetHint("");
        throw;
    }
    Application->SetHint("");
    ReadTextRecords(*Config->ShopNameConfig(), shopNames);
    ReadTextRecords(*Config->TextConfig(), texts);
}

void TMainWindowRequests::DownloadFont()
{
    TOpenDialog& dialog = FWindow.FileOpenDialog();
    if (dialog.Execute())
        FWindow.DownloadFont(dialog.FileName);
}

void TMainWindowRequests::RecvFont()
{
    TMemoryStream records;
    FWindow.FetchScaleFile(records, ScaleFileFont, 0);
    TSaveDialog& dialog = FWindow.FileSaveDialog();
    if (!dialog.Execute())
        return;
    WriteFileAtomic(dialog.FileName, FontDataOf(records.Bytes()));
}
} // namespace

std::string FontDataOf(const std::string& Records)
{
    std::string out;
    std::size_t pos = 0;
    while (pos < Records.size()) {
        if (Records.size() - pos < 6)
            throw EReadError("Stream read error");
        const std::size_t length = TByteView(Records).U16(pos + 4);
        if (length < 6 || length > Records.size() - pos)
            throw EReadError("Stream read error");
        out.append(Records, pos + 6, length - 6);
        pos += length;
    }
    return out;
}

std::unique_ptr<TMainRequests> NewMainWindowRequests(Tfrm_Main& Window)
{
    return std::make_unique<TMainWindowRequests>(Window);
}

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
