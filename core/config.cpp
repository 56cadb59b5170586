#include "core/config.h"

#include <mutex>

#include "platform/rtl/published.h"

TQuendraConfig* Config = nullptr;

namespace {

std::mutex LocalIPBaseLock;
std::string LocalIPBaseCopy;

} // namespace

std::string GlobalLocalIPBase()
{
    std::lock_guard lock(LocalIPBaseLock);
    return LocalIPBaseCopy;
}

const TClassInfo& TQuendraConfig::StaticClassInfo()
{
    using C = TQuendraConfig;
    static const TClassInfo info(
        TPublished<C>()
            .Integer("DBVer", &C::DBVer, &C::SetDBVer)
            .Integer("WeightFlag", &C::WeightFlag, &C::SetWeightFlag, 0)
            .Integer("Qty", &C::Qty, &C::SetQty, 0)
            .Char("F1", &C::F1, &C::SetF1, '2')
            .Char("F2", &C::F2, &C::SetF2, '4')
            .Integer("LabelFmt", &C::LabelFmt, &C::SetLabelFmt, 17)
            .Enumeration("BCDFormat", &C::BCDFormat, &C::SetBCDFormat, TBCDFormatInfo, TBCDFormat::bfFF5C5XS)
            .Integer("BCDTYP", &C::BCDTYP, &C::SetBCDTYP, 0)
            .Integer("BCDTYP2", &C::BCDTYP2, &C::SetBCDTYP2, 0)
            .Enumeration("PluNameFont", &C::PluNameFont, &C::SetPluNameFont, TFontSizeInfo, TFontSize::fsG04)
            .Enumeration("IngreFont", &C::IngreFont, &C::SetIngreFont, TFontSizeInfo, TFontSize::fsG03)
            .Enumeration("DscFont", &C::DscFont, &C::SetDscFont, TFontSizeInfo, TFontSize::fsG03)
            .Object("ShopNameConfig", &C::ShopNameConfig)
            .Object("TextConfig", &C::TextConfig)
            .Object("ScalePresets", &C::ScalePresets)
            .Object("ImportSetting", &C::ImportSetting)
            .Boolean("IsPrintPDate", &C::IsPrintPDate, &C::SetIsPrintPDate, true)
            .Boolean("IsPrintPTime", &C::IsPrintPTime, &C::SetIsPrintPTime, true)
            .Boolean("IsPrintVDate", &C::IsPrintVDate, &C::SetIsPrintVDate, true)
            .Boolean("AutoPluDown", &C::AutoPluDown, &C::SetAutoPluDown, false)
            .Integer("PluDownInterval", &C::PluDownInterval, &C::SetPluDownInterval, 1)
            .Integer("ImportFileAge", &C::ImportFileAge, &C::SetImportFileAge, 0)
            .String("LocalIPBase", &C::LocalIPBase, &C::SetLocalIPBase)
            .Boolean("ShowLogTime", &C::ShowLogTime, &C::SetShowLogTime, true)
            .Integer("ThreadCount", &C::ThreadCount, &C::SetThreadCount, 20)
            .Integer("PluDownErrCount", &C::PluDownErrCount, &C::SetPluDownErrCount, 0)
            .Integer("ErrTimeOut", &C::ErrTimeOut, &C::SetErrTimeOut, 1)
            .Object("Users", &C::Users)
            .Float("MinRVer", &C::MinRVer, &C::SetMinRVer)
            .Float("MaxRVer", &C::MaxRVer, &C::SetMaxRVer)
            .Integer("CurRVer", &C::CurRVer, &C::SetCurRVer, 50000)
            .Boolean("TLDAutoPluDown", &C::TLDAutoPluDown, &C::SetTLDAutoPluDown, false)
            .Integer("TLDPluDownInterval", &C::TLDPluDownInterval, &C::SetTLDPluDownInterval, 1)
            .Integer("TLDImportFileAge", &C::TLDImportFileAge, &C::SetTLDImportFileAge, 0)
            .String("TLDFileName", &C::TLDFileName, &C::SetTLDFileName)
            .Strings("InVisibleColumns", &C::InVisibleColumns)
            .Integer("ProgressBarColumns", &C::ProgressBarColumns, &C::SetProgressBarColumns, 2)
            .String("Language", &C::Language, &C::SetLanguage)
            .String("TranDBConStr", &C::TranDBConStr, &C::SetTranDBConStr));
    return info;
}

TQuendraConfig::TQuendraConfig(TComponent* AOwner)
    : TSerialComponent(AOwner),
      FShopNameConfig(std::make_unique<TShopNameConfig>()),
      FTextConfig(std::make_unique<TTextConfig>()),
      FScalePresets(std::make_unique<TScalePresetItems>()),
      FImportSetting(std::make_unique<TImportSetting>(this)),
      FUsers(std::make_unique<TUserItems>()),
      FInVisibleColumns(std::make_unique<TStringList>()),
      FTranDBConStr(DefaultTranDBConStr)
{
    // It can hold the sales database's password.
    SetFileMode(0600);
}

TQuendraConfig::~TQuendraConfig() = default;

std::unique_ptr<TQuendraConfig> TQuendraConfig::Clone() const
{
    auto copy = std::make_unique<TQuendraConfig>();
    AssignProperties(*copy, *this);
    return copy;
}

std::int32_t TQuendraConfig::NextRVer() { return ++FCurRVer; }

void TQuendraConfig::SetLocalIPBase(std::string Value)
{
    if (Value == FLocalIPBase)
        return;
    FLocalIPBase = std::move(Value);
    // Copies and load scratch objects leave the program-wide value alone.
    if (this != Config)
        return;
    std::lock_guard lock(LocalIPBaseLock);
    LocalIPBaseCopy = FLocalIPBase;
}
