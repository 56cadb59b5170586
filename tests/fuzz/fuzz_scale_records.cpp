// The decoders of records fetched from a scale's files, on any bytes: the
// first byte picks the file (label texts, shop names, preset keys, version,
// sales), the rest is what the fetch gave. (Font pieces are only sent, and
// the PLU and label files have harnesses of their own.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/config_presets.h"
#include "core/config_texts.h"
#include "core/download_plu_thread.h"
#include "core/text_records.h"
#include "core/tran_record.h"

namespace {

void ReadSales(TMemoryStream& stream)
{
    // As the collection walks a fetched file: a bad record is reported and
    // the walk goes on after it while the position moves.
    while (stream.Position() < stream.Size()) {
        const std::int64_t before = stream.Position();
        TTranRecord record;
        try {
            ReadTranRecord(stream, record);
            double dateTime = 0;
            TranRecordDateTime(record, dateTime);
        } catch (const ETranRecordError&) {
        }
        if (stream.Position() <= before)
            break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    TMemoryStream stream(bytes);
    try {
        switch (data[0] % 5) {
        case 0: {
            TTextConfig texts;
            ReadTextRecords(texts, stream);
            break;
        }
        case 1: {
            TShopNameConfig shopNames;
            ReadTextRecords(shopNames, stream);
            break;
        }
        case 2: {
            TScalePresetItems presets;
            TScalePresetItem* preset = presets.Add();
            preset->PresetKeys()->SetKeyCount(static_cast<std::uint8_t>(data[0] >> 3));
            ReadPresetKeyRecords(stream, *preset);
            break;
        }
        case 3: IsNewScaleVersion(bytes); break;
        default: ReadSales(stream); break;
        }
    } catch (const Exception&) {
        // Refused with a message: what the worker reports.
    }
    return 0;
}
