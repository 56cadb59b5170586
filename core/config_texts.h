#pragma once
// The 32 shop names and 32 label texts the scales take from the program,
// each slot a font and some lines.
#include <array>
#include <memory>
#include <string>

#include "core/config_types.h"
#include "platform/rtl/persistent.h"
#include "platform/rtl/string_list.h"

class TTextItem : public TPersistent {
    PUBLISHED_CLASS(TTextItem, TPersistent)
public:
    explicit TTextItem(std::string DisplayName);
    // Text is comma-separated: each item becomes one line.
    TTextItem(std::string DisplayName, std::string_view Text);

    TFontSize CharSize() const { return FCharSize; }
    void SetCharSize(TFontSize Value) { FCharSize = Value; }
    TStringList* Context() const { return FContext.get(); }

    const std::string& DisplayName() const { return FDisplayName; }
    int Index() const { return FIndex; }

private:
    friend class TTextConfigBasic;
    TFontSize FCharSize = TFontSize::fsG03;
    std::unique_ptr<TStringList> FContext = std::make_unique<TStringList>();
    std::string FDisplayName;
    int FIndex = -1;
};

class TTextConfigBasic : public TPersistent {
    PUBLISHED_CLASS(TTextConfigBasic, TPersistent)
public:
    static constexpr int Count = 32;
    ~TTextConfigBasic() override;

    // The slot of that index for 0 to 31, nullptr otherwise.
    TTextItem* GetItem(int Index) const;

protected:
    TTextConfigBasic() = default;
    // The descendant's 32 slots, in property order.
    virtual std::array<std::unique_ptr<TTextItem>, Count> CreateItems() const = 0;
    // Called by each descendant's constructor: creates and numbers the slots.
    void InitItems();

private:
    std::array<std::unique_ptr<TTextItem>, Count> FItems;
};

// ShopName00..ShopName31, shown as "ShopName01(default)", "ShopName02".."ShopName32".
class TShopNameConfig : public TTextConfigBasic {
    PUBLISHED_CLASS(TShopNameConfig, TTextConfigBasic)
public:
    TShopNameConfig();

protected:
    std::array<std::unique_ptr<TTextItem>, Count> CreateItems() const override;
};

// Text00..Text31, shown as "Text01".."Text32".
class TTextConfig : public TTextConfigBasic {
    PUBLISHED_CLASS(TTextConfig, TTextConfigBasic)
public:
    TTextConfig();

protected:
    std::array<std::unique_ptr<TTextItem>, Count> CreateItems() const override;
};
