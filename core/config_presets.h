#pragma once
// Preset keys: per scale three pages (layers) of keys, each key a commodity
// number, name and price.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/rtl/collection.h"
#include "platform/rtl/currency.h"

class TKeyItem : public TCollectionItem {
    PUBLISHED_CLASS(TKeyItem, TCollectionItem)
public:
    std::int32_t Plu() const { return FPlu; }
    void SetPlu(std::int32_t Value) { FPlu = Value; }
    const std::string& Name() const { return FName; }
    void SetName(std::string Value) { FName = std::move(Value); }
    Currency Price() const { return FPrice; }
    void SetPrice(Currency Value) { FPrice = Value; }

    // From another key: Plu, Name and Price.
    void Assign(const TPersistent& Source) override;

private:
    std::int32_t FPlu = 0;
    std::string FName;
    Currency FPrice;
};

// One page of keys in key order: key k (from 1) is item k - 1.
class TKeyItems : public TCollection {
    PUBLISHED_CLASS(TKeyItems, TCollection)
public:
    TKeyItems();
    TKeyItem* Add() { return static_cast<TKeyItem*>(TCollection::Add()); }
    TKeyItem* GetItem(int Index) const { return static_cast<TKeyItem*>(Items(Index)); }
    // Clears the page and adds Count empty keys.
    void SetCount(int Count);
};

class TPresetKeys : public TPersistent {
    PUBLISHED_CLASS(TPresetKeys, TPersistent)
public:
    TKeyItems* Layer1() const { return FLayer1.get(); }
    TKeyItems* Layer2() const { return FLayer2.get(); }
    TKeyItems* Layer3() const { return FLayer3.get(); }
    // Clears the three pages and fills each with Count empty keys.
    void SetKeyCount(std::uint8_t Count);
    // Each page from the same page of the source.
    void Assign(const TPersistent& Source) override;

private:
    std::unique_ptr<TKeyItems> FLayer1 = std::make_unique<TKeyItems>();
    std::unique_ptr<TKeyItems> FLayer2 = std::make_unique<TKeyItems>();
    std::unique_ptr<TKeyItems> FLayer3 = std::make_unique<TKeyItems>();
};

class TScalePresetItem : public TCollectionItem {
    PUBLISHED_CLASS(TScalePresetItem, TCollectionItem)
public:
    std::uint8_t ScaleID() const { return FScaleID; }
    void SetScaleID(std::uint8_t Value) { FScaleID = Value; }
    TPresetKeys* PresetKeys() const { return FPresetKeys.get(); }
    // Copies only the keys: the target keeps its own ScaleID.
    void Assign(const TPersistent& Source) override;

private:
    std::uint8_t FScaleID = 0;
    std::unique_ptr<TPresetKeys> FPresetKeys = std::make_unique<TPresetKeys>();
};

class TScalePresetItems : public TCollection {
    PUBLISHED_CLASS(TScalePresetItems, TCollection)
public:
    TScalePresetItems();
    TScalePresetItem* Add() { return static_cast<TScalePresetItem*>(TCollection::Add()); }
    TScalePresetItem* GetItem(int Index) const { return static_cast<TScalePresetItem*>(Items(Index)); }
    // The index of the first item with that ScaleID, or -1.
    int IndexOfScaleID(std::uint8_t ScaleID) const;
};
