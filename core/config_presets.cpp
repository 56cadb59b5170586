#include "core/config_presets.h"

#include "platform/rtl/published.h"

const TClassInfo& TKeyItem::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TKeyItem>()
                                     .Integer("Plu", &TKeyItem::Plu, &TKeyItem::SetPlu)
                                     .String("Name", &TKeyItem::Name, &TKeyItem::SetName)
                                     .CurrencyProp("Price", &TKeyItem::Price, &TKeyItem::SetPrice));
    return info;
}

void TKeyItem::Assign(const TPersistent& Source)
{
    const auto* key = dynamic_cast<const TKeyItem*>(&Source);
    if (!key) {
        TCollectionItem::Assign(Source);
        return;
    }
    FPlu = key->FPlu;
    FName = key->FName;
    FPrice = key->FPrice;
}

const TClassInfo& TKeyItems::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TKeyItems>{});
    return info;
}

TKeyItems::TKeyItems() : TCollection(TKeyItem::StaticClassInfo()) {}

void TKeyItems::SetCount(int Count)
{
    BeginUpdate();
    Clear();
    for (int i = 0; i < Count; ++i)
        Add();
    EndUpdate();
}

const TClassInfo& TPresetKeys::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TPresetKeys>()
                                     .Object("Layer1", &TPresetKeys::Layer1)
                                     .Object("Layer2", &TPresetKeys::Layer2)
                                     .Object("Layer3", &TPresetKeys::Layer3));
    return info;
}

void TPresetKeys::SetKeyCount(std::uint8_t Count)
{
    FLayer1->SetCount(Count);
    FLayer2->SetCount(Count);
    FLayer3->SetCount(Count);
}

void TPresetKeys::Assign(const TPersistent& Source)
{
    const auto* keys = dynamic_cast<const TPresetKeys*>(&Source);
    if (!keys) {
        TPersistent::Assign(Source);
        return;
    }
    FLayer1->Assign(*keys->FLayer1);
    FLayer2->Assign(*keys->FLayer2);
    FLayer3->Assign(*keys->FLayer3);
}

const TClassInfo& TScalePresetItem::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TScalePresetItem>()
                                     .Integer("ScaleID", &TScalePresetItem::ScaleID, &TScalePresetItem::SetScaleID)
                                     .Object("PresetKeys", &TScalePresetItem::PresetKeys));
    return info;
}

void TScalePresetItem::Assign(const TPersistent& Source)
{
    const auto* item = dynamic_cast<const TScalePresetItem*>(&Source);
    if (!item) {
        TCollectionItem::Assign(Source);
        return;
    }
    FPresetKeys->Assign(*item->FPresetKeys);
}

const TClassInfo& TScalePresetItems::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TScalePresetItems>{});
    return info;
}

TScalePresetItems::TScalePresetItems() : TCollection(TScalePresetItem::StaticClassInfo()) {}

int TScalePresetItems::IndexOfScaleID(std::uint8_t ScaleID) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->ScaleID() == ScaleID)
            return i;
    return -1;
}
