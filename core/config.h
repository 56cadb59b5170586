#pragma once
// The program's settings that are not kept in the local database, stored in
// "config.dat" (the property stream in the compressed container, in
// declaration order).
#include <cstdint>
#include <memory>
#include <string>

#include "core/config_import.h"
#include "core/config_presets.h"
#include "core/config_texts.h"
#include "core/config_types.h"
#include "core/config_users.h"
#include "core/serial_component.h"
#include "platform/rtl/string_list.h"

class TQuendraConfig : public TSerialComponent {
    PUBLISHED_CLASS(TQuendraConfig, TSerialComponent)
public:
    explicit TQuendraConfig(TComponent* AOwner = nullptr);
    ~TQuendraConfig() override;

    // A deep, independent copy of every setting: what a worker takes when it
    // is created (on the main thread), so the original may change meanwhile.
    std::unique_ptr<TQuendraConfig> Clone() const;

    // Increments CurRVer and returns the new value.
    std::int32_t NextRVer();

    std::int32_t DBVer() const { return FDBVer; }
    void SetDBVer(std::int32_t Value) { FDBVer = Value; }
    std::uint8_t WeightFlag() const { return FWeightFlag; }
    void SetWeightFlag(std::uint8_t Value) { FWeightFlag = Value; }
    std::uint8_t Qty() const { return FQty; }
    void SetQty(std::uint8_t Value) { FQty = Value; }
    char F1() const { return FF1; }
    void SetF1(char Value) { FF1 = Value; }
    char F2() const { return FF2; }
    void SetF2(char Value) { FF2 = Value; }
    std::uint8_t LabelFmt() const { return FLabelFmt; }
    void SetLabelFmt(std::uint8_t Value) { FLabelFmt = Value; }
    TBCDFormat BCDFormat() const { return FBCDFormat; }
    void SetBCDFormat(TBCDFormat Value) { FBCDFormat = Value; }
    std::uint8_t BCDTYP() const { return FBCDTYP; }
    void SetBCDTYP(std::uint8_t Value) { FBCDTYP = Value; }
    std::uint8_t BCDTYP2() const { return FBCDTYP2; }
    void SetBCDTYP2(std::uint8_t Value) { FBCDTYP2 = Value; }
    TFontSize PluNameFont() const { return FPluNameFont; }
    void SetPluNameFont(TFontSize Value) { FPluNameFont = Value; }
    TFontSize IngreFont() const { return FIngreFont; }
    void SetIngreFont(TFontSize Value) { FIngreFont = Value; }
    TFontSize DscFont() const { return FDscFont; }
    void SetDscFont(TFontSize Value) { FDscFont = Value; }
    TShopNameConfig* ShopNameConfig() const { return FShopNameConfig.get(); }
    TTextConfig* TextConfig() const { return FTextConfig.get(); }
    TScalePresetItems* ScalePresets() const { return FScalePresets.get(); }
    TImportSetting* ImportSetting() const { return FImportSetting.get(); }
    bool IsPrintPDate() const { return FIsPrintPDate; }
    void SetIsPrintPDate(bool Value) { FIsPrintPDate = Value; }
    bool IsPrintPTime() const { return FIsPrintPTime; }
    void SetIsPrintPTime(bool Value) { FIsPrintPTime = Value; }
    bool IsPrintVDate() const { return FIsPrintVDate; }
    void SetIsPrintVDate(bool Value) { FIsPrintVDate = Value; }
    bool AutoPluDown() const { return FAutoPluDown; }
    void SetAutoPluDown(bool Value) { FAutoPluDown = Value; }
    std::int32_t PluDownInterval() const { return FPluDownInterval; }
    void SetPluDownInterval(std::int32_t Value) { FPluDownInterval = Value; }
    std::int32_t ImportFileAge() const { return FImportFileAge; }
    void SetImportFileAge(std::int32_t Value) { FImportFileAge = Value; }
    const std::string& LocalIPBase() const { return FLocalIPBase; }
    // Stores only a different value; the object held in Config also keeps
    // the program-wide copy (GlobalLocalIPBase) equal to it.
    void SetLocalIPBase(std::string Value);
    bool ShowLogTime() const { return FShowLogTime; }
    void SetShowLogTime(bool Value) { FShowLogTime = Value; }
    std::uint8_t ThreadCount() const { return FThreadCount; }
    void SetThreadCount(std::uint8_t Value) { FThreadCount = Value; }
    std::int32_t PluDownErrCount() const { return FPluDownErrCount; }
    void SetPluDownErrCount(std::int32_t Value) { FPluDownErrCount = Value; }
    std::int32_t ErrTimeOut() const { return FErrTimeOut; }
    void SetErrTimeOut(std::int32_t Value) { FErrTimeOut = Value; }
    TUserItems* Users() const { return FUsers.get(); }
    double MinRVer() const { return FMinRVer; }
    void SetMinRVer(double Value) { FMinRVer = Value; }
    double MaxRVer() const { return FMaxRVer; }
    void SetMaxRVer(double Value) { FMaxRVer = Value; }
    std::int32_t CurRVer() const { return FCurRVer; }
    void SetCurRVer(std::int32_t Value) { FCurRVer = Value; }
    bool TLDAutoPluDown() const { return FTLDAutoPluDown; }
    void SetTLDAutoPluDown(bool Value) { FTLDAutoPluDown = Value; }
    std::int32_t TLDPluDownInterval() const { return FTLDPluDownInterval; }
    void SetTLDPluDownInterval(std::int32_t Value) { FTLDPluDownInterval = Value; }
    std::int32_t TLDImportFileAge() const { return FTLDImportFileAge; }
    void SetTLDImportFileAge(std::int32_t Value) { FTLDImportFileAge = Value; }
    const std::string& TLDFileName() const { return FTLDFileName; }
    void SetTLDFileName(std::string Value) { FTLDFileName = std::move(Value); }
    TStringList* InVisibleColumns() const { return FInVisibleColumns.get(); }
    std::uint8_t ProgressBarColumns() const { return FProgressBarColumns; }
    void SetProgressBarColumns(std::uint8_t Value) { FProgressBarColumns = Value; }
    const std::string& Language() const { return FLanguage; }
    void SetLanguage(std::string Value) { FLanguage = std::move(Value); }
    const std::string& TranDBConStr() const { return FTranDBConStr; }
    void SetTranDBConStr(std::string Value) { FTranDBConStr = std::move(Value); }

private:
    std::int32_t FDBVer = 0;
    std::uint8_t FWeightFlag = 0;
    std::uint8_t FQty = 0;
    char FF1 = '2';
    char FF2 = '4';
    std::uint8_t FLabelFmt = 17;
    TBCDFormat FBCDFormat = TBCDFormat::bfFF5C5XS;
    std::uint8_t FBCDTYP = 0;
    std::uint8_t FBCDTYP2 = 0;
    TFontSize FPluNameFont = TFontSize::fsG04;
    TFontSize FIngreFont = TFontSize::fsG03;
    TFontSize FDscFont = TFontSize::fsG03;
    std::unique_ptr<TShopNameConfig> FShopNameConfig;
    std::unique_ptr<TTextConfig> FTextConfig;
    std::unique_ptr<TScalePresetItems> FScalePresets;
    std::unique_ptr<TImportSetting> FImportSetting;
    bool FIsPrintPDate = true;
    bool FIsPrintPTime = true;
    bool FIsPrintVDate = true;
    bool FAutoPluDown = false;
    std::int32_t FPluDownInterval = 1;
    std::int32_t FImportFileAge = 0;
    std::string FLocalIPBase;
    bool FShowLogTime = true;
    std::uint8_t FThreadCount = 20;
    std::int32_t FPluDownErrCount = 0;
    std::int32_t FErrTimeOut = 1;
    std::unique_ptr<TUserItems> FUsers;
    double FMinRVer = 0;
    double FMaxRVer = 0;
    std::int32_t FCurRVer = 50000;
    bool FTLDAutoPluDown = false;
    std::int32_t FTLDPluDownInterval = 1;
    std::int32_t FTLDImportFileAge = 0;
    std::string FTLDFileName;
    std::unique_ptr<TStringList> FInVisibleColumns;
    std::uint8_t FProgressBarColumns = 2;
    std::string FLanguage = "Chiness";
    std::string FTranDBConStr;
};

// The sales database of a new configuration: the embedded engine.
inline constexpr const char* DefaultTranDBConStr = "Provider=SQLite;Data Source=DB/DBPOS.db";

// The one configuration while the program runs (created by the main window).
extern TQuendraConfig* Config;

// The program-wide copy of Config's LocalIPBase (safe to read from any
// thread); set Config before giving it its LocalIPBase.
std::string GlobalLocalIPBase();
