#pragma once
// The stored user list: each user a name, a password kept only as a salted
// hash, and seventeen rights flags.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/rtl/collection.h"

class TUserItem;

class TPurviewItem : public TPersistent {
    PUBLISHED_CLASS(TPurviewItem, TPersistent)
public:
    TPurviewItem(TUserItem* User, int Index, std::string Caption);

    const std::string& Name() const { return FName; }
    void SetName(std::string Value) { FName = std::move(Value); }
    bool Valid() const { return FValid; }
    // A change flags the owning user as changed.
    void SetValid(bool Value);

    const std::string& Caption() const { return FCaption; }
    int Index() const { return FIndex; }
    TUserItem* User() const { return FUser; }
    TPersistent* GetOwner() const override;

private:
    std::string FName;
    bool FValid = false;
    std::string FCaption;
    int FIndex;
    TUserItem* FUser;
};

class TUserItem : public TCollectionItem {
    PUBLISHED_CLASS(TUserItem, TCollectionItem)
public:
    static constexpr int PurviewCount = 17;
    static constexpr int OtherPropertyCount = 2; // Name and Pwd

    TUserItem();
    ~TUserItem() override;

    const std::string& Name() const { return FName; }
    void SetName(std::string Value) { FName = std::move(Value); }
    // The stored form: "" (no password) or the hash of the password.
    const std::string& Pwd() const { return FPwd; }
    // Takes a stored hash as it stands and any other value as the password
    // itself, which is hashed (so a plain value from an old file is never
    // kept); the current value, or the password it hashes, changes nothing.
    void SetPwd(std::string Value);
    bool CheckPassword(std::string_view Password) const;

    // Right i (0 to 16) in the order of the rights table.
    TPurviewItem* Purview(int Index) const;
    TPurviewItem* CanImport() const { return Purview(0); }
    TPurviewItem* CanImportSetup() const { return Purview(1); }
    TPurviewItem* CanDownload() const { return Purview(2); }
    TPurviewItem* CanModify() const { return Purview(3); }
    TPurviewItem* CanLabelDesign() const { return Purview(4); }
    TPurviewItem* CanExport() const { return Purview(5); }
    TPurviewItem* CanRecvPLU() const { return Purview(6); }
    TPurviewItem* CanZeroPLU() const { return Purview(7); }
    TPurviewItem* CanPurview() const { return Purview(8); }
    TPurviewItem* CanSetup() const { return Purview(9); }
    TPurviewItem* CanScaleSetup() const { return Purview(10); }
    TPurviewItem* CanScaleIPSetup() const { return Purview(11); }
    TPurviewItem* CanTextSetup() const { return Purview(12); }
    TPurviewItem* CanTraceCode() const { return Purview(13); }
    TPurviewItem* CanLabelSetup() const { return Purview(14); }
    TPurviewItem* CanKeyDefineSetup() const { return Purview(15); }
    TPurviewItem* CanScrollMSG() const { return Purview(16); }

private:
    friend class TPurviewItem;
    void NotifyChanged() { Changed(false); }

    std::string FName;
    std::string FPwd;
    std::array<std::unique_ptr<TPurviewItem>, PurviewCount> FPurviews;
};

// The rights: property name and caption, in index order.
struct TPurviewDef {
    std::string_view Property;
    std::string_view Caption;
};
extern const std::array<TPurviewDef, TUserItem::PurviewCount> PurviewDefs;

class TUserItems : public TCollection {
    PUBLISHED_CLASS(TUserItems, TCollection)
public:
    // Holds one user "admin" without password or rights.
    TUserItems();
    TUserItem* Add() { return static_cast<TUserItem*>(TCollection::Add()); }
    TUserItem* GetItem(int Index) const { return static_cast<TUserItem*>(Items(Index)); }
};
