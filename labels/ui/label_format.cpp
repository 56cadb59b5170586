#include "labels/ui/label_format.h"

#include "core/language_texts.h"
#include "labels/ui/label_snapshot.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/published.h"

namespace {

using TCaptionKey = std::string TLanguageTexts::*;

// The display names' language texts, in block order.
const std::array<TCaptionKey, LabelElementCount> CaptionKeys = {
    &TLanguageTexts::LabelParamCaption,    &TLanguageTexts::PluNoCaption,       &TLanguageTexts::AmountCaption,
    &TLanguageTexts::SlprcCaption,         &TLanguageTexts::WeightCaption,      &TLanguageTexts::QtyCaption,
    &TLanguageTexts::PackDateCaption,      &TLanguageTexts::PackTimeCaption,    &TLanguageTexts::PluNameCaption,
    &TLanguageTexts::SaleDateCaption,      &TLanguageTexts::SaleTimeCaption,    &TLanguageTexts::BarCodeCaption,
    &TLanguageTexts::ShopNameCaption,      &TLanguageTexts::ValidDateCaption,   &TLanguageTexts::DptIDCaption,
    &TLanguageTexts::ScaleIDCaption,       &TLanguageTexts::IngreCaption,       &TLanguageTexts::DscCaption,
    &TLanguageTexts::TareCaption,          &TLanguageTexts::Text1Caption,       &TLanguageTexts::Text2Caption,
    &TLanguageTexts::Text3Caption,         &TLanguageTexts::Text4Caption,       &TLanguageTexts::Text5Caption,
    &TLanguageTexts::Text6Caption,         &TLanguageTexts::Text7Caption,       &TLanguageTexts::Text8Caption,
    &TLanguageTexts::Text9Caption,         &TLanguageTexts::Text10Caption,      &TLanguageTexts::Text11Caption,
    &TLanguageTexts::Text12Caption,        &TLanguageTexts::Text13Caption,      &TLanguageTexts::Text14Caption,
    &TLanguageTexts::Text15Caption,        &TLanguageTexts::Text16Caption,      &TLanguageTexts::AddrCaption,
    &TLanguageTexts::TraceNoCaption,       &TLanguageTexts::TotalPluNoCaption,  &TLanguageTexts::TotalPackDateCaption,
    &TLanguageTexts::TotalWeightCaption,   &TLanguageTexts::TotalQtyCaption,    &TLanguageTexts::TotalQtyUnitCaption,
    &TLanguageTexts::TotalPackTimeCaption, &TLanguageTexts::TotalAmountCaption, &TLanguageTexts::TotalBarCodeCaption,
    &TLanguageTexts::Text17Caption,        &TLanguageTexts::Text18Caption,      &TLanguageTexts::Text19Caption,
    &TLanguageTexts::Text20Caption,
};

} // namespace

const TClassInfo& TQnPrintLabelComponent::StaticClassInfo()
{
    using T = TQnPrintLabelComponent;
    static const TClassInfo info([] {
        TPublished<T> p;
        p.Integer("LabelNo", &T::LabelNo, &T::SetLabelNo, 17);
        for (int i = 0; i < LabelElementCount; ++i)
            p.Object(LabelElementTable[static_cast<std::size_t>(i)].Name,
                     [i](const T& label) { return label.FElements[static_cast<std::size_t>(i)].get(); });
        return p;
    }());
    return info;
}

TQnPrintLabelComponent::TQnPrintLabelComponent()
{
    CreateElements();
    CountElements();
}

TQnPrintLabelComponent::~TQnPrintLabelComponent() = default;

void TQnPrintLabelComponent::CreateElements()
{
    for (int i = 0; i < LabelElementCount; ++i) {
        const auto& entry = LabelElementTable[static_cast<std::size_t>(i)];
        const std::string& name = LanguageTexts.*CaptionKeys[static_cast<std::size_t>(i)];
        const std::string sample = entry.Sample ? entry.Sample : name;
        std::unique_ptr<TQnLabelElement> e;
        switch (entry.Class) {
        case TLabelElementClass::Element1: e = std::make_unique<TQnLabelElement1>(this, sample, name); break;
        case TLabelElementClass::Element2X: e = std::make_unique<TQnLabelElement2X>(this, sample, name); break;
        case TLabelElementClass::Element2: e = std::make_unique<TQnLabelElement2>(this, sample, name); break;
        case TLabelElementClass::ShopName: e = std::make_unique<TQnLabelElementShopName>(this, sample, name); break;
        case TLabelElementClass::Element3: e = std::make_unique<TQnLabelElement3>(this, sample, name); break;
        case TLabelElementClass::Element4: e = std::make_unique<TQnLabelElement4>(this, name); break;
        case TLabelElementClass::Element5: e = std::make_unique<TQnLabelElement5>(this, name); break;
        }
        FElements[static_cast<std::size_t>(i)] = std::move(e);
    }
    LabelParam()->SetXWidth(MaxLabelXMM);
    LabelParam()->SetYHeight(42);
}

void TQnPrintLabelComponent::CountElements()
{
    FElementCount = 0;
    FPropOffset = 0;
    for (const TPropInfo* prop : ClassInfo().Properties()) {
        const bool element =
            prop->Kind == TPropKind::Object && dynamic_cast<TQnLabelElement*>(prop->GetObject(*this)) != nullptr;
        ++(element ? FElementCount : FPropOffset);
    }
}

void TQnPrintLabelComponent::SetLabelNo(int value)
{
    if (value == FLabelNo || value < MinLabelNo || value > MaxLabelNo)
        return;
    FLabelNo = value;
    LabelParam()->FFields.LabelFmt = static_cast<std::uint8_t>(value);
}

TQnLabelElement* TQnPrintLabelComponent::GetElement(int Index) const
{
    const auto& props = ClassInfo().Properties();
    const long pos = static_cast<long>(FPropOffset) + Index;
    if (pos < 0 || pos >= static_cast<long>(props.size()) ||
        props[static_cast<std::size_t>(pos)]->Kind != TPropKind::Object)
        return nullptr;
    return dynamic_cast<TQnLabelElement*>(props[static_cast<std::size_t>(pos)]->GetObject(*this));
}

int TQnPrintLabelComponent::TextElementCount() const
{
    int n = 0;
    for (const auto& e : FElements)
        if (dynamic_cast<const TQnLabelElement2*>(e.get()))
            ++n;
    return n;
}

TQnLabelElement2* TQnPrintLabelComponent::GetTextElement(int Index) const
{
    if (Index < 0)
        return nullptr;
    for (const auto& e : FElements)
        if (auto* text = dynamic_cast<TQnLabelElement2*>(e.get()); text && Index-- == 0)
            return text;
    return nullptr;
}

TQnLabelElementShopName* TQnPrintLabelComponent::ShopName() const
{
    for (const auto& e : FElements)
        if (auto* shop = dynamic_cast<TQnLabelElementShopName*>(e.get()))
            return shop;
    return nullptr;
}

TLabelBlock TQnPrintLabelComponent::Block() const
{
    TLabelBlock block;
    block.LabelNo = static_cast<std::uint32_t>(FLabelNo);
    for (std::size_t i = 0; i < FElements.size(); ++i)
        block.Elements[i] = FElements[i]->RecordFields();
    return block;
}

void TQnPrintLabelComponent::SaveToStream(TStream& Stream, bool WithText) const
{
    Block().SaveToStream(Stream, WithText);
}

void TQnPrintLabelComponent::ApplyBlock(const TLabelBlock& Block, bool WithText)
{
    FLabelNo = static_cast<int>(Block.LabelNo);
    for (std::size_t i = 0; i < FElements.size(); ++i)
        FElements[i]->ApplyRecord(Block.Elements[i], WithText);
}

void TQnPrintLabelComponent::LoadFromStream(TStream& Stream, bool WithText)
{
    TLabelBlock block = Block();
    block.LoadFromStream(Stream, WithText);
    ApplyBlock(block, WithText);
}

void TQnPrintLabelComponent::SaveToFile(bool WithText, const std::string& FileName)
{
    if (!FileName.empty())
        FFileName = FileName;
    if (FFileName.empty())
        throw EFCreateError("Cannot create file \"\".");
    SaveLabelFile(FFileName, Block(), WithText);
}

void TQnPrintLabelComponent::LoadFromFile(bool WithText, const std::string& FileName)
{
    if (!FileName.empty())
        FFileName = FileName;
    TMemoryStream stream(ReadFileBytes(FFileName));
    LoadFromStream(stream, WithText);
}

TLabelSnapshot LabelSnapshotOf(const TQnPrintLabelComponent& Label)
{
    return {Label.Block().Bytes(false), Label.TextElementCount()};
}
