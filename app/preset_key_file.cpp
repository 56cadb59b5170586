#include "app/preset_key_file.h"

#include "core/config_presets.h"
#include "core/serial_component.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/streams.h"

void SavePresetKeyFile(const TScalePresetItems& Presets, const std::string& FileName)
{
    TMemoryStream stream;
    TXWriter(stream).WriteCollection(Presets);
    WriteFileAtomic(FileName, std::string_view(reinterpret_cast<const char*>(stream.Memory()),
                                               static_cast<std::size_t>(stream.Size())));
}

void LoadPresetKeyFile(const std::string& FileName, TScalePresetItems& Presets)
{
    TMemoryStream stream(ReadFileBytes(FileName));
    TScalePresetItems read;
    TXReader reader(stream);
    ReadCollectionChecked(reader, read);
    if (read.Count() == 0)
        return;
    Presets.BeginUpdate();
    Presets.Clear();
    for (int i = 0; i < read.Count(); ++i) {
        TScalePresetItem* item = Presets.Add();
        item->SetScaleID(read.GetItem(i)->ScaleID());
        item->Assign(*read.GetItem(i));
    }
    Presets.EndUpdate();
}
