#include "core/text_threads.h"

#include "core/language_texts.h"
#include "core/scale_protocol.h"

namespace {

const TTextConfigBasic& TextConfigParam(const TThreadParam& Param)
{
    const TTextConfigBasic* config = nullptr;
    if (auto p = std::any_cast<TTextConfigBasic*>(&Param))
        config = *p;
    else if (auto p = std::any_cast<const TTextConfigBasic*>(&Param))
        config = *p;
    else if (auto p = std::any_cast<TShopNameConfig*>(&Param))
        config = *p;
    else if (auto p = std::any_cast<const TShopNameConfig*>(&Param))
        config = *p;
    else if (auto p = std::any_cast<TTextConfig*>(&Param))
        config = *p;
    else if (auto p = std::any_cast<const TTextConfig*>(&Param))
        config = *p;
    if (!config)
        throw Exception("Invalid worker parameter");
    return *config;
}

} // namespace

TDownloadTextThread::TDownloadTextThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                                         const TThreadParam& Param, std::uint8_t FileNo)
    : TDownloadThread(Host, Port, Depts, Param), FFileNo(FileNo), FItems(TextRecordItemsOf(TextConfigParam(Param)))
{
}

void TDownloadTextThread::Work()
{
    ClearScaleFile(*Client(), FFileNo, true);
    TMemoryStream& record = WorkStream();
    const std::size_t count = FItems.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (BuildTextRecord(FItems[i], record))
            WriteRecord(*Client(), FFileNo, static_cast<int>(record.Size()), record.Memory(), true);
        SetProgress(static_cast<std::uint8_t>((i + 1) * 100 / count));
    }
}

bool TDownloadTextThread::NeedRetry(std::uint8_t Stage) { return StandardNeedRetry(Stage, FErrCount); }

TDownloadShopNameThread::TDownloadShopNameThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                                                 const TThreadParam& Param)
    : TDownloadTextThread(Host, Port, Depts, Param, ScaleFileShopName)
{
}

std::string TDownloadShopNameThread::GetCaption() const { return Texts().DownloadShopNameThreadCaption; }

TDownloadTextFileThread::TDownloadTextFileThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                                                 const TThreadParam& Param)
    : TDownloadTextThread(Host, Port, Depts, Param, ScaleFileText)
{
}

std::string TDownloadTextFileThread::GetCaption() const { return Texts().DownloadTextFileThreadCaption; }
