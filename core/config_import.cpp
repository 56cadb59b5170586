#include "core/config_import.h"

#include "core/language_texts.h"
#include "platform/rtl/published.h"

const std::array<TSplitterDef, 15> Splitters = {{
    {",", ','},
    {"@", '@'},
    {"#", '#'},
    {"$", '$'},
    {"&", '&'},
    {"!", '!'},
    {"%", '%'},
    {"^", '^'},
    {"*", '*'},
    {"|", '|'},
    {"/", '/'},
    {"\\", '\\'},
    {"~", '~'},
    {"TAB", '\t'},
    {"空格", ' '},
}};

namespace {

struct TImportItemDef {
    std::string_view Property;
    std::string_view Column;
    bool Required;
    std::string TLanguageTexts::*Caption;
};

const std::array<TImportItemDef, TImportSetting::ItemCount> ImportItemDefs = {{
    {"BM", "DPTID", false, &TLanguageTexts::BMImportCaption},
    {"PLU", "PLU", true, &TLanguageTexts::PLUImportCaption},
    {"PLUNAME", "PLUNAME", true, &TLanguageTexts::PLUNameImportCaption},
    {"PRICE", "SLPRC", true, &TLanguageTexts::PriceImportCaption},
    {"CSPRC", "CSPRC", false, &TLanguageTexts::CsprcImportCaption},
    {"OpenPrice", "IS_OPENPRC", false, &TLanguageTexts::OpenPriceImportCaption},
    {"ItemNo", "PLUNO", false, &TLanguageTexts::ItemNoImportCaption},
    {"BCDFlag", "F1F2", false, &TLanguageTexts::BCDFlagImportCaption},
    {"WGHFlag", "MARK", false, &TLanguageTexts::WGHFlagIMportCaption},
    {"LFmt", "LFMT", false, &TLanguageTexts::LFmtImportCaption},
    {"BCD", "BCD", false, &TLanguageTexts::BCDImportCaption},
    {"BCDFormat", "BCDFMT", false, &TLanguageTexts::BCDFormatImportCaption},
    {"BCDKind", "BCDTYP", false, &TLanguageTexts::BCDKindImportCaption},
    {"SDay", "SDAY", false, &TLanguageTexts::SDayImportCaption},
    {"STIM", "STIM", false, &TLanguageTexts::STimImportCaption},
    {"VldDay", "VDAY", false, &TLanguageTexts::VldDayImportCaption},
    {"PackDay", "PDAY", false, &TLanguageTexts::PackDayImportCaption},
    {"PackTim", "PTIM", false, &TLanguageTexts::PackTimImportCaption},
    {"PWGH", "TARE", false, &TLanguageTexts::PWGHImportCaption},
    {"PLTable", "INGRE", false, &TLanguageTexts::PLTableImportCaption},
    {"Spec", "DSC", false, &TLanguageTexts::SpecImportCaption},
    {"QTY", "PACK", false, &TLanguageTexts::QTYImportCaption},
    {"TraceCode", "TRACE", false, &TLanguageTexts::TraceCodeImportCaption},
    {"EnableSDay", "IS_PRINT_SDAT", false, &TLanguageTexts::EnableSDayImportCaption},
    {"EnableSTim", "IS_PRINT_STIM", false, &TLanguageTexts::EnableSTimImportCaption},
    {"EnablePackDate", "IS_PRINT_PDAT", false, &TLanguageTexts::EnablePackDateImportCaption},
    {"EnablePackTime", "IS_PRINT_PTIM", false, &TLanguageTexts::EnablePackTimeImportCaption},
    {"EnableVldTime", "IS_PRINT_VDAT", false, &TLanguageTexts::EnableVldTimeImportCaption},
    {"EnableTraceCode", "IS_PRINT_TRACE", false, &TLanguageTexts::EnableTraceCodeImportCaption},
}};

} // namespace

const TClassInfo& TImportItem::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TImportItem>()
                                     .Boolean("Enabled", &TImportItem::Enabled, &TImportItem::SetEnabled, false)
                                     .Integer("Sequence", &TImportItem::Sequence, &TImportItem::SetSequence, -1)
                                     .Integer("Start", &TImportItem::Start, &TImportItem::SetStart, 0)
                                     .Integer("Width", &TImportItem::Width, &TImportItem::SetWidth, 0));
    return info;
}

TImportItem::TImportItem(std::string Caption, bool Required, std::string Column)
    : FRequired(Required), FCaption(std::move(Caption)), FColumn(std::move(Column))
{
}

const TClassInfo& TImportSetting::StaticClassInfo()
{
    static const TClassInfo info([] {
        TPublished<TImportSetting> p;
        p.String("ImportFileName", &TImportSetting::ImportFileName, &TImportSetting::SetImportFileName)
            .Boolean("PriceM100", &TImportSetting::PriceM100, &TImportSetting::SetPriceM100, false)
            .Integer("SplitterIndex", &TImportSetting::SplitterIndex, &TImportSetting::SetSplitterIndex, 0)
            .Boolean("SourceIsWidthed", &TImportSetting::SourceIsWidthed, &TImportSetting::SetSourceIsWidthed, false)
            .String("IngreSplitter", &TImportSetting::IngreSplitter, &TImportSetting::SetIngreSplitter)
            .String("DscSplitter", &TImportSetting::DscSplitter, &TImportSetting::SetDscSplitter)
            .String("IngreStart", &TImportSetting::IngreStart, &TImportSetting::SetIngreStart)
            .String("DscStart", &TImportSetting::DscStart, &TImportSetting::SetDscStart);
        for (int i = 0; i < ItemCount; ++i)
            p.Object(std::string(ImportItemDefs[static_cast<std::size_t>(i)].Property),
                     [i](const TImportSetting& s) { return s.GetItem(i); });
        return TClassInfoData(std::move(p));
    }());
    return info;
}

TImportSetting::TImportSetting(TPersistent* AOwner) : FOwner(AOwner)
{
    for (int i = 0; i < ItemCount; ++i) {
        const TImportItemDef& def = ImportItemDefs[static_cast<std::size_t>(i)];
        auto item = std::make_unique<TImportItem>(LanguageTexts.*def.Caption, def.Required, std::string(def.Column));
        item->FIndex = i;
        FItems[static_cast<std::size_t>(i)] = std::move(item);
    }
}

TImportSetting::~TImportSetting() = default;

TImportItem* TImportSetting::GetItem(int Index) const
{
    if (Index < 0 || Index >= ItemCount)
        return nullptr;
    return FItems[static_cast<std::size_t>(Index)].get();
}

void TImportSetting::RefreshCaptions()
{
    for (int i = 0; i < ItemCount; ++i)
        FItems[static_cast<std::size_t>(i)]->SetCaption(LanguageTexts.*
                                                        ImportItemDefs[static_cast<std::size_t>(i)].Caption);
}
