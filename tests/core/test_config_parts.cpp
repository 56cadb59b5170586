#include <gtest/gtest.h>

#include <string>

#include "core/config.h"
#include "core/language_texts.h"
#include "core/password_hash.h"
#include "tests/core/config_test_support.h"

namespace {

class TCountingUsers : public TUserItems {
public:
    int Updates = 0;

protected:
    void Update(TCollectionItem*) override { ++Updates; }
};

} // namespace

TEST(ConfigImport, TheTwentyNineColumns)
{
    // The import items table: property, commodity column, required, caption text.
    struct Case {
        int index;
        const char* column;
        bool required;
        const std::string* caption;
    } const cases[] = {
        {0, "DPTID", false, &LanguageTexts.BMImportCaption},
        {1, "PLU", true, &LanguageTexts.PLUImportCaption},
        {2, "PLUNAME", true, &LanguageTexts.PLUNameImportCaption},
        {3, "SLPRC", true, &LanguageTexts.PriceImportCaption},
        {8, "MARK", false, &LanguageTexts.WGHFlagIMportCaption},
        {14, "STIM", false, &LanguageTexts.STimImportCaption},
        {18, "TARE", false, &LanguageTexts.PWGHImportCaption},
        {22, "TRACE", false, &LanguageTexts.TraceCodeImportCaption},
        {28, "IS_PRINT_TRACE", false, &LanguageTexts.EnableTraceCodeImportCaption},
    };
    TImportSetting s(nullptr);
    EXPECT_EQ(s.Count(), 29);
    for (const auto& c : cases) {
        const TImportItem* item = s.GetItem(c.index);
        ASSERT_NE(item, nullptr) << c.index;
        EXPECT_EQ(item->Index(), c.index);
        EXPECT_EQ(item->Column(), c.column) << c.index;
        EXPECT_EQ(item->Required(), c.required) << c.index;
        EXPECT_EQ(item->Enabled(), c.required) << c.index;
        EXPECT_EQ(item->Caption(), *c.caption) << c.index;
        EXPECT_EQ(item->Sequence(), -1);
        EXPECT_EQ(item->Start(), 0);
        EXPECT_EQ(item->Width(), 0);
    }
    EXPECT_EQ(s.GetItem(29), nullptr);
    EXPECT_EQ(s.GetItem(-1), nullptr);
    EXPECT_EQ(s.EnableTraceCode(), s.GetItem(28));
    EXPECT_EQ(s.IngreSplitter(), ";");
    EXPECT_EQ(s.DscSplitter(), ";");
    EXPECT_EQ(s.IngreStart(), "@");
    EXPECT_EQ(s.DscStart(), "@");
    EXPECT_EQ(s.SplitterIndex(), 0);
}

TEST(ConfigImport, RequiredColumnsStayEnabled)
{
    TQuendraConfig c;
    c.ImportSetting()->PLU()->SetEnabled(false);
    EXPECT_TRUE(c.ImportSetting()->PLU()->Enabled());
    c.ImportSetting()->BM()->SetEnabled(true);
    TQuendraConfig d;
    Reload(d, c);
    EXPECT_TRUE(d.ImportSetting()->BM()->Enabled());
    EXPECT_TRUE(d.ImportSetting()->PLU()->Enabled());
    EXPECT_FALSE(d.ImportSetting()->CSPRC()->Enabled());
    // Written True whatever the stored flag: the stream shows it.
    EXPECT_NE(StreamOf(c).find(Path("ImportSetting.PLU.Enabled") + "\x09"), std::string::npos);
}

TEST(ConfigImport, SeparatorTable)
{
    struct Case {
        int index;
        const char* shown;
        char character;
    } const cases[] = {{0, ",", ','}, {1, "@", '@'}, {9, "|", '|'}, {11, "\\", '\\'}, {13, "TAB", 9}, {14, "空格", 32}};
    ASSERT_EQ(Splitters.size(), 15u);
    for (const auto& c : cases) {
        EXPECT_EQ(Splitters[c.index].Shown, c.shown) << c.index;
        EXPECT_EQ(Splitters[c.index].Character, c.character) << c.index;
    }
}

TEST(ConfigTexts, ShopNamesAndTexts)
{
    TShopNameConfig shops;
    const TTextItem* first = shops.GetItem(0);
    EXPECT_EQ(first->DisplayName(), "ShopName01(default)");
    ASSERT_EQ(first->Context()->Count(), 1);
    EXPECT_EQ((*first->Context())[0], "ABC");
    const TTextItem* last = shops.GetItem(31);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->DisplayName(), "ShopName32");
    EXPECT_EQ(last->Index(), 31);
    EXPECT_EQ(last->Context()->Count(), 0);
    EXPECT_EQ(last->CharSize(), TFontSize::fsG03);
    EXPECT_EQ(shops.GetItem(32), nullptr);
    EXPECT_EQ(shops.ClassInfo().Properties()[31]->Name, "ShopName31");

    struct Case {
        int index;
        const char* display;
        const char* text; // "" for an empty slot
    } const texts[] = {
        {0, "Text01", "包装日期"}, {1, "Text02", "保质日期"}, {2, "Text03", "单价:元/KG"}, {3, "Text04", "重量(KG)"},
        {4, "Text05", "金额"},     {5, "Text06", "数量(个)"}, {6, "Text07", ""},           {31, "Text32", ""},
    };
    TTextConfig config;
    for (const auto& c : texts) {
        const TTextItem* item = config.GetItem(c.index);
        EXPECT_EQ(item->DisplayName(), c.display);
        if (*c.text) {
            ASSERT_EQ(item->Context()->Count(), 1) << c.index;
            EXPECT_EQ((*item->Context())[0], c.text);
        } else {
            EXPECT_EQ(item->Context()->Count(), 0) << c.index;
        }
    }
    EXPECT_EQ(config.ClassInfo().Properties()[5]->Name, "Text05");
}

TEST(ConfigTexts, StreamPathsAndRoundTrip)
{
    TQuendraConfig c;
    c.ShopNameConfig()->GetItem(0)->SetCharSize(TFontSize::fsG04);
    c.TextConfig()->GetItem(7)->Context()->Add("产地: 本地");
    const std::string s = StreamOf(c);
    EXPECT_NE(s.find(Path("ShopNameConfig.ShopName00.CharSize") + "\x07" + Path("fsG04")), std::string::npos);
    EXPECT_NE(s.find(Path("TextConfig.Text07.Context.Strings") + "\x01\x06"), std::string::npos);
    TQuendraConfig d;
    Reload(d, c);
    EXPECT_EQ(d.ShopNameConfig()->GetItem(0)->CharSize(), TFontSize::fsG04);
    EXPECT_EQ((*d.TextConfig()->GetItem(7)->Context())[0], "产地: 本地");
}

TEST(ConfigPresets, ScaleIdsKeyCountsAndAssignment)
{
    TScalePresetItems presets;
    EXPECT_EQ(presets.IndexOfScaleID(1), -1);
    presets.Add()->SetScaleID(4);
    presets.Add()->SetScaleID(9);
    presets.Add()->SetScaleID(9);
    EXPECT_EQ(presets.IndexOfScaleID(9), 1); // the first of two
    EXPECT_EQ(presets.IndexOfScaleID(5), -1);

    TPresetKeys* keys = presets.GetItem(0)->PresetKeys();
    keys->Layer1()->Add()->SetPlu(3);
    keys->SetKeyCount(56);
    for (TKeyItems* layer : {keys->Layer1(), keys->Layer2(), keys->Layer3()}) {
        ASSERT_EQ(layer->Count(), 56);
        for (int i = 0; i < 56; ++i) {
            EXPECT_EQ(layer->GetItem(i)->Plu(), 0);
            EXPECT_EQ(layer->GetItem(i)->Name(), "");
            EXPECT_EQ(layer->GetItem(i)->Price().Raw(), 0);
        }
    }
    keys->Layer3()->GetItem(55)->SetName("苹果");
    keys->Layer3()->GetItem(55)->SetPrice(Currency::FromString("4.35"));
    keys->Layer1()->GetItem(0)->SetPlu(101);

    // Copying one scale's keys to another keeps the target's ScaleID.
    TScalePresetItem* target = presets.GetItem(1);
    target->Assign(*presets.GetItem(0));
    EXPECT_EQ(target->ScaleID(), 9);
    EXPECT_EQ(target->PresetKeys()->Layer1()->GetItem(0)->Plu(), 101);
    EXPECT_EQ(target->PresetKeys()->Layer3()->GetItem(55)->Name(), "苹果");
    EXPECT_EQ(target->PresetKeys()->Layer2()->Count(), 56);
    keys->Layer1()->GetItem(0)->SetPlu(1);
    EXPECT_EQ(target->PresetKeys()->Layer1()->GetItem(0)->Plu(), 101);
}

TEST(ConfigPresets, StreamForm)
{
    TQuendraConfig c;
    TScalePresetItem* item = c.ScalePresets()->Add();
    item->SetScaleID(12);
    TKeyItem* key = item->PresetKeys()->Layer1()->Add();
    key->SetPlu(0); // Plu has no default: written even when 0
    TKeyItem* priced = item->PresetKeys()->Layer1()->Add();
    priced->SetPlu(7);
    priced->SetName("梨");
    priced->SetPrice(Currency::FromString("2.5"));
    const std::string s = StreamOf(c);
    const std::string expected = Path("ScalePresets") + "\x0E\x01" + Path("ScaleID") + "\x02\x0C" +
                                 Path("PresetKeys.Layer1") + "\x0E\x01" + Path("Plu") + std::string("\x02\x00\x00", 3) +
                                 "\x01" + Path("Plu") + "\x02\x07" + Path("Name") + "\x06\x02\xC0\xE6" + Path("Price") +
                                 std::string("\x10\xA8\x61\x00\x00\x00\x00\x00\x00", 9) + std::string(1, '\0') +
                                 std::string(1, '\0') + Path("PresetKeys.Layer2") + std::string("\x0E\x00", 2) +
                                 Path("PresetKeys.Layer3") + std::string("\x0E\x00\x00\x00", 4);
    // 梨 is C0 E6 in GBK; 2.5 is 25000 = 0x61A8.
    EXPECT_NE(s.find(expected), std::string::npos);
    TQuendraConfig d;
    Reload(d, c);
    ASSERT_EQ(d.ScalePresets()->Count(), 1);
    const TKeyItems* layer = d.ScalePresets()->GetItem(0)->PresetKeys()->Layer1();
    ASSERT_EQ(layer->Count(), 2);
    EXPECT_EQ(layer->GetItem(1)->Name(), "梨");
    EXPECT_EQ(layer->GetItem(1)->Price(), Currency::FromString("2.5"));
}

TEST(ConfigUsers, TheDefaultUserAndItsRights)
{
    TQuendraConfig c;
    ASSERT_EQ(c.Users()->Count(), 1);
    const TUserItem* admin = c.Users()->GetItem(0);
    EXPECT_EQ(admin->Name(), "admin");
    EXPECT_EQ(admin->Pwd(), "");
    EXPECT_TRUE(admin->CheckPassword(""));
    // The rights table: index, property, caption.
    struct Case {
        int index;
        const char* property;
        const char* caption;
    } const rights[] = {
        {0, "CanImport", "数据导入"},
        {2, "CanDownload", "商品下传到电子秤"},
        {8, "CanPurview", "权限管理"},
        {11, "CanScaleIPSetup", "系统设置-秤IP设置"},
        {16, "CanScrollMSG", "系统设置-滚动消息"},
    };
    for (const auto& r : rights) {
        const TPurviewItem* p = admin->Purview(r.index);
        EXPECT_EQ(p->Index(), r.index);
        EXPECT_EQ(p->Name(), r.caption);
        EXPECT_EQ(p->Caption(), r.caption);
        EXPECT_EQ(PurviewDefs[r.index].Property, r.property);
        EXPECT_EQ(admin->ClassInfo().Properties()[TUserItem::OtherPropertyCount + r.index]->Name, r.property);
    }
    for (int i = 0; i < TUserItem::PurviewCount; ++i)
        EXPECT_FALSE(admin->Purview(i)->Valid()) << i;
    EXPECT_EQ(admin->Purview(17), nullptr);
    EXPECT_EQ(admin->CanScrollMSG(), admin->Purview(16));
    const std::string s = StreamOf(c);
    EXPECT_NE(s.find(Path("CanImport.Name") + "\x06\x08"), std::string::npos);
    EXPECT_NE(s.find(Path("CanImport.Valid") + "\x08"), std::string::npos); // no default: written False
    EXPECT_EQ(s.find(Path("Pwd")), std::string::npos);
}

TEST(ConfigUsers, AnEmptyStoredListKeepsTheDefaultUser)
{
    TQuendraConfig c;
    c.Users()->Clear();
    TQuendraConfig d;
    Reload(d, c);
    ASSERT_EQ(d.Users()->Count(), 1);
    EXPECT_EQ(d.Users()->GetItem(0)->Name(), "admin");

    TQuendraConfig e;
    e.Users()->GetItem(0)->SetName("clerk");
    e.Users()->Add()->SetName("boss");
    e.Users()->GetItem(1)->CanExport()->SetValid(true);
    TQuendraConfig f;
    Reload(f, e);
    ASSERT_EQ(f.Users()->Count(), 2);
    EXPECT_EQ(f.Users()->GetItem(0)->Name(), "clerk");
    EXPECT_TRUE(f.Users()->GetItem(1)->CanExport()->Valid());
    EXPECT_FALSE(f.Users()->GetItem(1)->CanImport()->Valid());
}

TEST(ConfigUsers, ChangesNotifyOnlyWhenTheValueChanges)
{
    TCountingUsers users;
    TUserItem* u = users.GetItem(0);
    users.Updates = 0;
    u->CanModify()->SetValid(false);
    EXPECT_EQ(users.Updates, 0);
    u->CanModify()->SetValid(true);
    EXPECT_EQ(users.Updates, 1);
    u->CanModify()->SetValid(true);
    EXPECT_EQ(users.Updates, 1);
    u->SetPwd("s3cret");
    EXPECT_EQ(users.Updates, 2);
    const std::string stored = u->Pwd();
    u->SetPwd("s3cret"); // the same password
    u->SetPwd(stored);   // the same stored value
    EXPECT_EQ(users.Updates, 2);
    EXPECT_EQ(u->Pwd(), stored);
}

TEST(ConfigUsers, PasswordsAreKeptOnlyAsSaltedHashes)
{
    TUserItem a;
    a.SetPwd("s3cret");
    const std::string& stored = a.Pwd();
    EXPECT_EQ(stored.rfind("pbkdf2-sha256$100000$", 0), 0u) << stored;
    EXPECT_EQ(stored.find("s3cret"), std::string::npos);
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_TRUE(a.CheckPassword("s3cret"));
    EXPECT_FALSE(a.CheckPassword("s3cre"));
    EXPECT_FALSE(a.CheckPassword(""));
    TUserItem b;
    b.SetPwd("s3cret");
    EXPECT_NE(b.Pwd(), stored); // a fresh salt each time

    struct Case {
        const char* value;
        bool isHash;
    } const forms[] = {
        {"pbkdf2-sha256$1000$c2FsdHNhbHRzYWx0c2FsdA==$AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=", true},
        {"pbkdf2-sha256$0$c2FsdA==$AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=", false}, // no iterations
        {"pbkdf2-sha256$1000$c2FsdA==$AAAA", false},                                      // short hash
        {"pbkdf2-sha256$1000$!!$AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=", false},    // bad base64
        {"plain password", false},
    };
    for (const auto& f : forms)
        EXPECT_EQ(IsPasswordHash(f.value), f.isHash) << f.value;
}

TEST(ConfigUsers, APlainStoredPasswordIsReadAndSavedAsItsHash)
{
    // A file written before passwords were hashed: Pwd "1234" in clear.
    TQuendraConfig c;
    TMemoryStream m;
    c.SaveToStream(m, false);
    std::string s = m.Bytes();
    const std::string name = Path("Name") + "\x06\x05"
                                            "admin";
    const std::size_t at = s.find(name);
    ASSERT_NE(at, std::string::npos);
    s.insert(at + name.size(), Path("Pwd") + "\x06\x04"
                                             "1234");
    TMemoryStream old(s);
    TQuendraConfig d;
    d.LoadFromStream(old, false);
    const TUserItem* admin = d.Users()->GetItem(0);
    EXPECT_TRUE(IsPasswordHash(admin->Pwd()));
    EXPECT_TRUE(admin->CheckPassword("1234"));
    TMemoryStream saved;
    d.SaveToStream(saved, false);
    EXPECT_EQ(saved.Bytes().find("1234"), std::string::npos);
    TMemoryStream again(saved.Bytes());
    TQuendraConfig e;
    e.LoadFromStream(again, false);
    EXPECT_EQ(e.Users()->GetItem(0)->Pwd(), admin->Pwd());
}
