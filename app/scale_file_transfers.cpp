// The one-scale reads and deletes of the main window: they run on the main
// thread with a connection of their own, closed before they return.
#include "app/scale_file_transfers.h"

#include <functional>

#include "app/main_window.h"
#include "controls/x_dialog_routines.h"
#include "core/config.h"
#include "core/language_texts.h"
#include "core/scale_protocol.h"
#include "core/tcp_client.h"
#include "platform/rtl/file_utils.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/forms.h"

namespace {
constexpr int FirstScale = 1, LastScale = 254;

// Asks an integer; false when cancelled.
bool AskInteger(const std::string& Prompt, int& Value)
{
    TInputValue value;
    if (!XInputBox(Prompt, value, idInteger))
        return false;
    const int* number = std::get_if<int>(&value);
    Value = number ? *number : 0;
    return true;
}

// Connects to scale n at the network prefix and runs Work on the client;
// the hint shows the transfer meanwhile.
void WithScale(int n, const std::function<void(TTCPClient&)>& Work)
{
    Application->SetHint(LanguageTexts.FetchDataHintCaption);
    Application->ProcessMessages();
    try {
        TTCPClient client(nullptr);
        SetRemote(client, GlobalLocalIPBase() + std::to_string(n), static_cast<std::uint16_t>(2000 + n));
        ConnectScale(client, LanguageTexts.SocketConnectErrorCaption);
        Work(client);
    } catch (...) {
        Application->SetHint("");
        throw;
    }
    Application->SetHint("");
}
} // namespace

int CheckedScaleNumber(int ScaleNo)
{
    if (ScaleNo < FirstScale || ScaleNo > LastScale)
        throw Exception(LanguageTexts.InputScaleNoErrorCaption);
    return ScaleNo;
}

int AskScaleNumber()
{
    int n = 0;
    if (!AskInteger(LanguageTexts.InputScaleNoCaption, n))
        throw Exception(LanguageTexts.InputScaleNoErrorCaption);
    return CheckedScaleNumber(n);
}

std::uint8_t AskFileNumber()
{
    int n = 0;
    if (!AskInteger(LanguageTexts.InputFileCaption, n))
        throw Exception(LanguageTexts.InputFileEmptyCaption);
    // A file number is one byte: 300 must not quietly become file 44.
    if (n < 1 || n > 255)
        throw Exception(LanguageTexts.InputFileErrorCaption);
    return static_cast<std::uint8_t>(n);
}

int Tfrm_Main::FetchScaleFile(TMemoryStream& Stream, std::uint8_t FileNo, int ScaleNo)
{
    const int n = ScaleNo == 0 ? AskScaleNumber() : CheckedScaleNumber(ScaleNo);
    WithScale(n, [&](TTCPClient& client) { ReadFileRecords(client, FileNo, Stream, true); });
    Stream.SetPosition(0);
    return n;
}

int Tfrm_Main::FetchScaleRecord(TMemoryStream& Stream, std::uint8_t FileNo, std::uint32_t Key)
{
    const int n = AskScaleNumber();
    WithScale(n, [&](TTCPClient& client) { ReadRecordToStream(client, FileNo, Key, Stream, true); });
    Stream.SetPosition(0);
    return n;
}

int Tfrm_Main::FetchFileByNumber(TMemoryStream& Stream) { return FetchScaleFile(Stream, AskFileNumber(), 0); }

namespace {
// The save dialog for a fetched file; the stream is written when confirmed.
void SaveFetched(TSaveDialog& Dialog, const TMemoryStream& Stream, const std::string& Done)
{
    Dialog.DefaultExt = "DAT";
    Dialog.FilterIndex = 3;
    if (!Dialog.Execute())
        return;
    WriteFileAtomic(Dialog.FileName, Stream.Bytes());
    XMessageDlg(Done, mtInformation, {mbOK});
}
} // namespace

void Tfrm_Main::act_FetchDataExecute()
{
    TMemoryStream stream;
    FetchFileByNumber(stream);
    SaveFetched(*SaveDialog, stream, LanguageTexts.FetchDataCompleteCaption);
}

void Tfrm_Main::act_FetchBackAsFileExecute()
{
    TMemoryStream stream;
    FetchScaleFile(stream, ScaleFilePLU, 0);
    SaveFetched(*SaveDialog, stream, LanguageTexts.FetchBackAsCompleteCaption);
}

void Tfrm_Main::act_DeleteDataExecute()
{
    const std::uint8_t file = AskFileNumber();
    const int n = AskScaleNumber();
    WithScale(n, [&](TTCPClient& client) { ClearScaleFile(client, file, true); });
    XMessageDlg(LanguageTexts.DeleteDataCompleteCaption, mtInformation, {mbOK});
}
