#include "core/config_users.h"

#include "core/password_hash.h"
#include "platform/rtl/published.h"

const std::array<TPurviewDef, TUserItem::PurviewCount> PurviewDefs = {{
    {"CanImport", "数据导入"},
    {"CanImportSetup", "数据导入设置"},
    {"CanDownload", "商品下传到电子秤"},
    {"CanModify", "增删改商品资料"},
    {"CanLabelDesign", "标签设计"},
    {"CanExport", "数据导出"},
    {"CanRecvPLU", "从电子秤回收商品资料"},
    {"CanZeroPLU", "清空电子秤商品资料"},
    {"CanPurview", "权限管理"},
    {"CanSetup", "系统设置-基本信息"},
    {"CanScaleSetup", "系统设置-秤设置"},
    {"CanScaleIPSetup", "系统设置-秤IP设置"},
    {"CanTextSetup", "系统设置-店名文本"},
    {"CanTraceCode", "系统设置-追溯码"},
    {"CanLabelSetup", "系统设置-预设标签"},
    {"CanKeyDefineSetup", "系统设置-预设键"},
    {"CanScrollMSG", "系统设置-滚动消息"},
}};

const TClassInfo& TPurviewItem::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TPurviewItem>()
                                     .String("Name", &TPurviewItem::Name, &TPurviewItem::SetName)
                                     .Boolean("Valid", &TPurviewItem::Valid, &TPurviewItem::SetValid));
    return info;
}

TPurviewItem::TPurviewItem(TUserItem* User, int Index, std::string Caption)
    : FName(Caption), FCaption(std::move(Caption)), FIndex(Index), FUser(User)
{
}

void TPurviewItem::SetValid(bool Value)
{
    if (Value == FValid)
        return;
    FValid = Value;
    if (FUser)
        FUser->NotifyChanged();
}

TPersistent* TPurviewItem::GetOwner() const { return FUser; }

const TClassInfo& TUserItem::StaticClassInfo()
{
    static const TClassInfo info([] {
        TPublished<TUserItem> p;
        p.String("Name", &TUserItem::Name, &TUserItem::SetName).String("Pwd", &TUserItem::Pwd, &TUserItem::SetPwd);
        for (int i = 0; i < PurviewCount; ++i)
            p.Object(std::string(PurviewDefs[static_cast<std::size_t>(i)].Property),
                     [i](const TUserItem& u) { return u.Purview(i); });
        return TClassInfoData(std::move(p));
    }());
    return info;
}

TUserItem::TUserItem()
{
    for (int i = 0; i < PurviewCount; ++i)
        FPurviews[static_cast<std::size_t>(i)] =
            std::make_unique<TPurviewItem>(this, i, std::string(PurviewDefs[static_cast<std::size_t>(i)].Caption));
}

TUserItem::~TUserItem() = default;

TPurviewItem* TUserItem::Purview(int Index) const
{
    if (Index < 0 || Index >= PurviewCount)
        return nullptr;
    return FPurviews[static_cast<std::size_t>(Index)].get();
}

void TUserItem::SetPwd(std::string Value)
{
    if (Value == FPwd)
        return;
    if (!Value.empty() && !IsPasswordHash(Value)) {
        if (VerifyPassword(Value, FPwd))
            return;
        Value = HashPassword(Value);
    }
    FPwd = std::move(Value);
    Changed(false);
}

bool TUserItem::CheckPassword(std::string_view Password) const
{
    if (FPwd.empty())
        return Password.empty();
    return VerifyPassword(Password, FPwd);
}

const TClassInfo& TUserItems::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TUserItems>{});
    return info;
}

TUserItems::TUserItems() : TCollection(TUserItem::StaticClassInfo()) { Add()->SetName("admin"); }
