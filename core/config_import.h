#pragma once
// The layout of the commodity import file: which commodity column each
// value fills, where it stands in a line, and how lines are split.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/rtl/persistent.h"

class TImportItem : public TPersistent {
    PUBLISHED_CLASS(TImportItem, TPersistent)
public:
    TImportItem(std::string Caption, bool Required, std::string Column);

    // A required column always reads as enabled.
    bool Enabled() const { return FRequired || FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    std::int32_t Sequence() const { return FSequence; }
    void SetSequence(std::int32_t Value) { FSequence = Value; }
    std::int32_t Start() const { return FStart; }
    void SetStart(std::int32_t Value) { FStart = Value; }
    std::int32_t Width() const { return FWidth; }
    void SetWidth(std::int32_t Value) { FWidth = Value; }

    bool Required() const { return FRequired; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(std::string Value) { FCaption = std::move(Value); }
    const std::string& Column() const { return FColumn; }
    int Index() const { return FIndex; }

private:
    friend class TImportSetting;
    bool FEnabled = false;
    std::int32_t FSequence = -1;
    std::int32_t FStart = 0;
    std::int32_t FWidth = 0;
    bool FRequired;
    std::string FCaption;
    std::string FColumn;
    int FIndex = -1;
};

// The field separators, index = SplitterIndex.
struct TSplitterDef {
    std::string_view Shown;
    char Character;
};
extern const std::array<TSplitterDef, 15> Splitters;

class TImportSetting : public TPersistent {
    PUBLISHED_CLASS(TImportSetting, TPersistent)
public:
    static constexpr int ItemCount = 29;
    explicit TImportSetting(TPersistent* AOwner);
    ~TImportSetting() override;
    TPersistent* GetOwner() const override { return FOwner; }

    const std::string& ImportFileName() const { return FImportFileName; }
    void SetImportFileName(std::string Value) { FImportFileName = std::move(Value); }
    bool PriceM100() const { return FPriceM100; }
    void SetPriceM100(bool Value) { FPriceM100 = Value; }
    std::int32_t SplitterIndex() const { return FSplitterIndex; }
    void SetSplitterIndex(std::int32_t Value) { FSplitterIndex = Value; }
    bool SourceIsWidthed() const { return FSourceIsWidthed; }
    void SetSourceIsWidthed(bool Value) { FSourceIsWidthed = Value; }
    const std::string& IngreSplitter() const { return FIngreSplitter; }
    void SetIngreSplitter(std::string Value) { FIngreSplitter = std::move(Value); }
    const std::string& DscSplitter() const { return FDscSplitter; }
    void SetDscSplitter(std::string Value) { FDscSplitter = std::move(Value); }
    const std::string& IngreStart() const { return FIngreStart; }
    void SetIngreStart(std::string Value) { FIngreStart = std::move(Value); }
    const std::string& DscStart() const { return FDscStart; }
    void SetDscStart(std::string Value) { FDscStart = std::move(Value); }

    // The item of that index for 0 to 28, nullptr otherwise.
    TImportItem* GetItem(int Index) const;
    int Count() const { return ItemCount; }
    // Takes every caption anew from the current language texts.
    void RefreshCaptions();

    TImportItem* BM() const { return GetItem(0); }
    TImportItem* PLU() const { return GetItem(1); }
    TImportItem* PLUNAME() const { return GetItem(2); }
    TImportItem* PRICE() const { return GetItem(3); }
    TImportItem* CSPRC() const { return GetItem(4); }
    TImportItem* OpenPrice() const { return GetItem(5); }
    TImportItem* ItemNo() const { return GetItem(6); }
    TImportItem* BCDFlag() const { return GetItem(7); }
    TImportItem* WGHFlag() const { return GetItem(8); }
    TImportItem* LFmt() const { return GetItem(9); }
    TImportItem* BCD() const { return GetItem(10); }
    TImportItem* BCDFormat() const { return GetItem(11); }
    TImportItem* BCDKind() const { return GetItem(12); }
    TImportItem* SDay() const { return GetItem(13); }
    TImportItem* STIM() const { return GetItem(14); }
    TImportItem* VldDay() const { return GetItem(15); }
    TImportItem* PackDay() const { return GetItem(16); }
    TImportItem* PackTim() const { return GetItem(17); }
    TImportItem* PWGH() const { return GetItem(18); }
    TImportItem* PLTable() const { return GetItem(19); }
    TImportItem* Spec() const { return GetItem(20); }
    TImportItem* QTY() const { return GetItem(21); }
    TImportItem* TraceCode() const { return GetItem(22); }
    TImportItem* EnableSDay() const { return GetItem(23); }
    TImportItem* EnableSTim() const { return GetItem(24); }
    TImportItem* EnablePackDate() const { return GetItem(25); }
    TImportItem* EnablePackTime() const { return GetItem(26); }
    TImportItem* EnableVldTime() const { return GetItem(27); }
    TImportItem* EnableTraceCode() const { return GetItem(28); }

private:
    TPersistent* FOwner;
    std::string FImportFileName;
    bool FPriceM100 = false;
    std::int32_t FSplitterIndex = 0;
    bool FSourceIsWidthed = false;
    std::string FIngreSplitter = ";";
    std::string FDscSplitter = ";";
    std::string FIngreStart = "@";
    std::string FDscStart = "@";
    std::array<std::unique_ptr<TImportItem>, ItemCount> FItems;
};
