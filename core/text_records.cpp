#include "core/text_records.h"

#include "core/language.h"
#include "core/plu_record.h"
#include "core/stream_primitives.h"
#include "platform/rtl/format.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/sys_utils.h"

namespace {

std::string JoinLines(const std::vector<std::string>& Lines)
{
    std::string text;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += Lines[i];
    }
    return text;
}

// The head of every record; a total length below it means the data is broken.
void CheckRecordLength(std::uint16_t Length)
{
    if (Length < 6)
        throw EReadError("Stream read error");
}

TKeyItems* PageOf(TScalePresetItem& Preset, std::uint32_t Page)
{
    switch (Page) {
    case 2: return Preset.PresetKeys()->Layer1();
    case 3: return Preset.PresetKeys()->Layer2();
    case 4: return Preset.PresetKeys()->Layer3();
    default: return nullptr;
    }
}

} // namespace

TTextRecordItem TextRecordItemOf(const TTextItem& Item)
{
    TTextRecordItem result;
    result.Index = Item.Index();
    result.CharSize = static_cast<std::uint8_t>(Item.CharSize());
    result.Lines = Item.Context()->Items();
    return result;
}

std::vector<TTextRecordItem> TextRecordItemsOf(const TTextConfigBasic& Config)
{
    std::vector<TTextRecordItem> items;
    for (int i = 0; i < TTextConfigBasic::Count; ++i)
        items.push_back(TextRecordItemOf(*Config.GetItem(i)));
    return items;
}

bool BuildTextRecord(const TTextRecordItem& Item, TStream& Stream)
{
    const std::string text = JoinLines(Item.Lines);
    if (Trim(text).empty())
        return false;
    Stream.SetPosition(0);
    WriteU32(static_cast<std::uint32_t>(Item.Index + 1), Stream);
    WriteU16(0, Stream);
    std::string encoded;
    EncodeScaleText(Utf8ToGbk(text), encoded, Item.CharSize);
    WriteTextBlocks(encoded, Stream, false);
    const std::int64_t length = Stream.Position();
    Stream.SetSize(length);
    Stream.SetPosition(4);
    WriteU16(static_cast<std::uint16_t>(length), Stream);
    Stream.SetPosition(length);
    return true;
}

bool BuildTextRecord(const TTextItem& Item, TStream& Stream) { return BuildTextRecord(TextRecordItemOf(Item), Stream); }

void ReadTextRecords(TTextConfigBasic& Config, TStream& Stream)
{
    while (Stream.Position() < Stream.Size()) {
        // Any record number may come from a scale: count it in 64 bits.
        const std::int64_t index = static_cast<std::int64_t>(ReadU32(Stream)) - 1;
        const std::uint16_t length = ReadU16(Stream);
        CheckRecordLength(length);
        TTextItem* item =
            index >= 0 && index < TTextConfigBasic::Count ? Config.GetItem(static_cast<int>(index)) : nullptr;
        std::uint8_t font = item ? static_cast<std::uint8_t>(item->CharSize()) : 0;
        std::string text;
        ReadTextBlocks(length - 6u, Stream, font, text, false);
        if (!item)
            continue;
        item->Context()->SetText(GbkToUtf8(text));
        // Only the scale's eight font numbers are kept.
        if (font < TFontSizeNames.size())
            item->SetCharSize(static_cast<TFontSize>(font));
    }
}

std::vector<std::uint32_t> PresetKeyValues(const TKeyItems& Keys)
{
    std::vector<std::uint32_t> values;
    for (int i = 0; i < Keys.Count(); ++i)
        values.push_back(static_cast<std::uint32_t>(Keys.GetItem(i)->Plu() % PLUKeyModulus));
    return values;
}

std::string BuildPresetKeyRecord(std::uint32_t Page, const std::vector<std::uint32_t>& Keys)
{
    if (Keys.size() > PresetKeyMaxKeys)
        throw Exception(Format(OwnText("预设键太多：每页最多 %d 个，此页有 %d 个。",
                                       "Too many preset keys: at most %d a page, this page has %d."),
                               static_cast<int>(PresetKeyMaxKeys), static_cast<int>(Keys.size())));
    TMemoryStream stream;
    WriteU32(Page, stream);
    WriteU16(static_cast<std::uint16_t>(PresetKeyRecordSize), stream);
    WriteU32(0, stream);
    for (std::uint32_t key : Keys)
        WriteU32(key, stream);
    WriteFill(PresetKeyRecordSize - static_cast<std::size_t>(stream.Size()), stream, 0xFF);
    return stream.Bytes();
}

void ReadPresetKeyRecords(TStream& Stream, TScalePresetItem& Preset)
{
    while (Stream.Position() < Stream.Size()) {
        const std::int64_t start = Stream.Position();
        const std::uint32_t page = ReadU32(Stream);
        const std::uint16_t length = ReadU16(Stream);
        CheckRecordLength(length);
        const std::int64_t end = start + length;
        if (TKeyItems* keys = PageOf(Preset, page)) {
            Stream.SetPosition(start + 10);
            // Keys beyond the record's own length are left as they are.
            for (int i = 0; i < keys->Count() && Stream.Position() + 4 <= end; ++i)
                keys->GetItem(i)->SetPlu(static_cast<std::int32_t>(ReadU32(Stream)));
        }
        Stream.SetPosition(end);
    }
}
