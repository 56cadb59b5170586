#include "labels/ui/label_workers.h"

#include "core/config.h"
#include "core/language_texts.h"
#include "core/scale_protocol.h"
#include "labels/ui/label_snapshot.h"

namespace {

const TQuendraConfig& RequireConfig()
{
    if (!Config)
        throw Exception("The configuration is not loaded.");
    return *Config;
}

void SendRecord(TTCPClient& client, std::uint8_t file, TMemoryStream& record)
{
    WriteRecord(client, file, static_cast<int>(record.Size()), record.Memory(), true);
}

} // namespace

TDownloadPrintLabelThread::TDownloadPrintLabelThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                                                     const TThreadParam& Param)
    : TDownloadThread(Host, Port, Depts, Param)
{
    const TQnPrintLabelComponent* label = ParamAs<TQnPrintLabelComponent*>();
    if (!label)
        throw Exception("Invalid worker parameter");
    const TLabelSnapshot snapshot = LabelSnapshotOf(*label);
    FBlock = snapshot.Block;
    FTextElementCount = snapshot.TextElementCount;
}

std::string TDownloadPrintLabelThread::GetCaption() const { return Texts().DownloadPrintLabelThreadCaption; }

void TDownloadPrintLabelThread::SendLabel(std::uint8_t Before, std::uint8_t After)
{
    TMemoryStream block(FBlock);
    SetProgress(Before);
    SendRecord(*Client(), LabelFileNo, block);
    SetProgress(After);
}

void TDownloadPrintLabelThread::Work() { SendLabel(50, 100); }

TDownloadPrintLabelShopTextThread::TDownloadPrintLabelShopTextThread(const std::string& Host, std::uint16_t Port,
                                                                     const TStrings* Depts, const TThreadParam& Param)
    : TDownloadPrintLabelThread(Host, Port, Depts, Param)
{
    const TQuendraConfig& config = RequireConfig();
    FShopName = TextRecordItemOf(*config.ShopNameConfig()->GetItem(0));
    const int n = TextElementCount();
    for (int i = 0; i < n; ++i)
        if (const TTextItem* item = config.TextConfig()->GetItem(i))
            FTexts.push_back(TextRecordItemOf(*item));
    SetStatus(Texts().DownloadPrintLabelShopTextThreadCaption);
}

void TDownloadPrintLabelShopTextThread::Work()
{
    SetStatus(Texts().DownloadPrintLabelShopTextThreadSendLabelCaption);
    SendLabel(25, 50);

    SetStatus(Texts().DownloadPrintLabelShopTextThreadSendShopNameCaption);
    TMemoryStream& record = WorkStream();
    if (BuildTextRecord(FShopName, record))
        SendRecord(*Client(), ShopNameFileNo, record);
    SetProgress(55);

    const int n = static_cast<int>(FTexts.size());
    SetStatus(Texts().DownloadPrintLabelShopTextThreadSendTextCaption);
    for (int i = 0; i < n; ++i) {
        if (BuildTextRecord(FTexts[static_cast<std::size_t>(i)], record))
            SendRecord(*Client(), TextFileNo, record);
        SetProgress(static_cast<std::uint8_t>(55 + (i + 1) * 45 / n));
    }
}
