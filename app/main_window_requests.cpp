// The scale jobs the other windows ask the main window for.
#include "app/main_window.h"
#include "controls/x_dialog_routines.h"
#include "core/config.h"
#include "core/font_data_thread.h"
#include "core/language_texts.h"
#include "core/scale_protocol.h"
#include "core/tcp_client.h"
#include "core/text_records.h"
#include "core/upload_tran_data_thread.h"
#include "core/xado_dataset.h"
#include "labels/ui/label_workers.h"
#include "platform/ui/forms.h"

bool Tfrm_Main::DownloadLabel(TQnPrintLabelComponent* Label, bool WithShopTexts)
{
    return WithShopTexts ? RunOnChosenScales(&CreateDownloadThread<TDownloadPrintLabelShopTextThread>, Label) :
                           RunOnChosenScales(&CreateDownloadThread<TDownloadPrintLabelThread>, Label);
}

namespace {
constexpr int MaxScaleNo = 254;

int AskScaleNo()
{
    TInputValue value;
    const int* n = nullptr;
    if (XInputBox(LanguageTexts.InputScaleNoCaption, value, idInteger))
        n = std::get_if<int>(&value);
    // The number becomes the address's last part: 1 to 254 only.
    if (!n || *n < 1 || *n > MaxScaleNo)
        throw Exception(LanguageTexts.InputScaleNoErrorCaption);
    return *n;
}

// One record (Key) or, without a key, the whole file FileNo of scale n,
// with Hint shown meanwhile.
void ReadFromScale(TMemoryStream& Stream, std::uint8_t FileNo, std::optional<std::uint32_t> Key, int n,
                   const std::string& Hint)
{
    Application->SetHint(Hint);
    try {
        TTCPClient client;
        SetRemote(client, Config->LocalIPBase() + std::to_string(n), static_cast<std::uint16_t>(2000 + n));
        ConnectScale(client);
        if (Key)
            ReadRecordToStream(client, FileNo, *Key, Stream, true);
        else
            ReadFileRecords(client, FileNo, Stream, true);
    } catch (...) {
        Application->SetHint("");
        throw;
    }
    Application->SetHint("");
    Stream.SetPosition(0);
}
} // namespace

void Tfrm_Main::RecvLabel(TMemoryStream& Stream, int LabelNo, bool WithShopTexts)
{
    const int n = AskScaleNo();
    ReadFromScale(Stream, LabelFileNo, static_cast<std::uint32_t>(LabelNo), n, LanguageTexts.FetchDataHintCaption);
    if (!WithShopTexts)
        return;
    // The shop names and texts of the same scale, without asking again.
    TMemoryStream texts;
    ReadFromScale(texts, ShopNameFileNo, std::nullopt, n, LanguageTexts.FetchShopTextHintCaption);
    ReadTextRecords(*Config->ShopNameConfig(), texts);
    texts.SetSize(0);
    ReadFromScale(texts, TextFileNo, std::nullopt, n, LanguageTexts.FetchShopTextHintCaption);
    ReadTextRecords(*Config->TextConfig(), texts);
}

bool Tfrm_Main::DownloadFont(const std::string& FileName)
{
    return RunOnChosenScales(&CreateDownloadThread<TDownloadFontDataThread>, FileName);
}

bool Tfrm_Main::UploadTranData()
{
    return RunOnChosenScales(&CreateDownloadThread<TUploadTranDataThread>, ads_Main.get());
}
