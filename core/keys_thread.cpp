#include "core/keys_thread.h"

#include "core/config_presets.h"
#include "core/language_texts.h"
#include "core/scale_protocol.h"
#include "core/text_records.h"

namespace {

const TScalePresetItems& PresetsParam(const TThreadParam& Param)
{
    if (auto p = std::any_cast<TScalePresetItems*>(&Param); p && *p)
        return **p;
    if (auto p = std::any_cast<const TScalePresetItems*>(&Param); p && *p)
        return **p;
    throw Exception("Invalid worker parameter");
}

constexpr std::array<std::uint8_t, 3> PageProgress = {33, 66, 100};

} // namespace

TDownloadKeysThread::TDownloadKeysThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                                         const TThreadParam& Param)
    : TDownloadThread(Host, Port, Depts, Param)
{
    const TScalePresetItems& presets = PresetsParam(Param);
    const int scaleID = Port - 2000;
    for (int i = 0; i < presets.Count(); ++i) {
        const TScalePresetItem* item = presets.GetItem(i);
        if (item->ScaleID() != scaleID)
            continue;
        FHasPreset = true;
        FPages[0] = PresetKeyValues(*item->PresetKeys()->Layer1());
        FPages[1] = PresetKeyValues(*item->PresetKeys()->Layer2());
        FPages[2] = PresetKeyValues(*item->PresetKeys()->Layer3());
        break;
    }
}

std::string TDownloadKeysThread::GetCaption() const { return Texts().DownloadKeysThreadCaption; }

void TDownloadKeysThread::Prepare()
{
    if (!FHasPreset)
        throw Exception(Texts().NoDefineScaleCaption);
    for (std::size_t page = 0; page < FPages.size(); ++page)
        FRecords[page] = BuildPresetKeyRecord(PresetKeyFirstPage + static_cast<std::uint32_t>(page), FPages[page]);
}

void TDownloadKeysThread::Work()
{
    for (std::size_t page = 0; page < FRecords.size(); ++page) {
        WriteRecord(*Client(), ScaleFilePresetKey, static_cast<int>(FRecords[page].size()), FRecords[page].data(),
                    true);
        SetProgress(PageProgress[page]);
    }
}

bool TDownloadKeysThread::NeedRetry(std::uint8_t Stage) { return StandardNeedRetry(Stage, FErrCount); }
