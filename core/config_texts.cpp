#include "core/config_texts.h"

#include "platform/rtl/format.h"
#include "platform/rtl/published.h"

const TClassInfo& TTextItem::StaticClassInfo()
{
    static const TClassInfo info(
        TPublished<TTextItem>()
            .Enumeration("CharSize", &TTextItem::CharSize, &TTextItem::SetCharSize, TFontSizeInfo, TFontSize::fsG03)
            .Strings("Context", &TTextItem::Context));
    return info;
}

TTextItem::TTextItem(std::string DisplayName) : FDisplayName(std::move(DisplayName)) {}

TTextItem::TTextItem(std::string DisplayName, std::string_view Text) : FDisplayName(std::move(DisplayName))
{
    FContext->SetCommaText(Text);
}

const TClassInfo& TTextConfigBasic::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TTextConfigBasic>{});
    return info;
}

TTextConfigBasic::~TTextConfigBasic() = default;

TTextItem* TTextConfigBasic::GetItem(int Index) const
{
    if (Index < 0 || Index >= Count)
        return nullptr;
    return FItems[static_cast<std::size_t>(Index)].get();
}

void TTextConfigBasic::InitItems()
{
    FItems = CreateItems();
    for (int i = 0; i < Count; ++i)
        FItems[static_cast<std::size_t>(i)]->FIndex = i;
}

namespace {

// The 32 slot properties named Prefix00..Prefix31.
template <class T>
TPublished<T> SlotProperties(const char* prefix)
{
    TPublished<T> p;
    for (int i = 0; i < TTextConfigBasic::Count; ++i)
        p.Object(Format("%s%.2d", prefix, i), [i](const T& c) { return c.GetItem(i); });
    return p;
}

} // namespace

const TClassInfo& TShopNameConfig::StaticClassInfo()
{
    static const TClassInfo info(SlotProperties<TShopNameConfig>("ShopName"));
    return info;
}

TShopNameConfig::TShopNameConfig() { InitItems(); }

std::array<std::unique_ptr<TTextItem>, TTextConfigBasic::Count> TShopNameConfig::CreateItems() const
{
    std::array<std::unique_ptr<TTextItem>, Count> items;
    items[0] = std::make_unique<TTextItem>("ShopName01(default)", "ABC");
    for (int i = 1; i < Count; ++i)
        items[static_cast<std::size_t>(i)] = std::make_unique<TTextItem>(Format("ShopName%.2d", i + 1));
    return items;
}

const TClassInfo& TTextConfig::StaticClassInfo()
{
    static const TClassInfo info(SlotProperties<TTextConfig>("Text"));
    return info;
}

TTextConfig::TTextConfig() { InitItems(); }

std::array<std::unique_ptr<TTextItem>, TTextConfigBasic::Count> TTextConfig::CreateItems() const
{
    static constexpr std::string_view Defaults[6] = {"包装日期", "保质日期", "单价:元/KG",
                                                     "重量(KG)", "金额",     "数量(个)"};
    std::array<std::unique_ptr<TTextItem>, Count> items;
    for (int i = 0; i < Count; ++i) {
        const std::string name = Format("Text%.2d", i + 1);
        items[static_cast<std::size_t>(i)] =
            i < 6 ? std::make_unique<TTextItem>(name, Defaults[i]) : std::make_unique<TTextItem>(name);
    }
    return items;
}
