#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/language.h"
#include "core/language_texts.h"
#include "core/resource_routines.h"
#include "platform/rtl/component.h"
#include "platform/rtl/ini_file.h"
#include "platform/rtl/published.h"
#include "platform/rtl/string_list.h"
#include "tests/support/ini_lines.h"

namespace {

// A component with the three translated properties.
class TLabelled : public TComponent {
    PUBLISHED_CLASS(TLabelled, TComponent)
public:
    explicit TLabelled(TComponent* owner, std::string name = {}, std::string caption = {}) : TComponent(owner)
    {
        SetName(name);
        Caption = std::move(caption);
    }
    std::string Caption;
    std::string Hint;
    std::string DisplayLabel;
};

// One without any of them.
class TPlain : public TComponent {
    PUBLISHED_CLASS(TPlain, TComponent)
public:
    using TComponent::TComponent;
    std::int32_t Caption = 0; // not a string property
};

class Language : public ::testing::Test {
protected:
    void TearDown() override
    {
        LanguageTexts = TLanguageTexts{};
        LanguageIni().Clear();
    }
};

} // namespace

const TClassInfo& TLabelled::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TLabelled>()
                                     .String("Caption", &TLabelled::Caption, &TLabelled::Caption)
                                     .String("Hint", &TLabelled::Hint, &TLabelled::Hint)
                                     .String("DisplayLabel", &TLabelled::DisplayLabel, &TLabelled::DisplayLabel));
    return info;
}

const TClassInfo& TPlain::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TPlain>().Integer("Caption", &TPlain::Caption, &TPlain::Caption));
    return info;
}

TEST_F(Language, BothLanguagesFillEveryText)
{
    // Texts of section Other-Main, by key, from the language table.
    struct Case {
        const std::string* text;
        const char* chinese;
        const char* english;
    } const cases[] = {
        {&LanguageTexts.SocketConnectErrorCaption, "网络连接失败", "Internet connection failed"},
        {&LanguageTexts.AutoPluDownTLD, "已经启用自动传送“托利多电子秤商品资料格式文件”到电子秤。下次执行时间为:",
         "Already started automatically transmit\"Toledo scale commodity material format document\"to scale。Next time is :"},
        {&LanguageTexts.MarkWeightCaption, "秤重", "Weighing"},
        {&LanguageTexts.DeleteRecordsCaption, "删除当前选中的 [ %d ] 条记录吗？",
         "Delete the chosen [ %d ] items record？"},
        {&LanguageTexts.ComponentStatusAllPrint, "&7.全打印", "&7.Print"},
        {&LanguageTexts.FuncNotSupport, "此功能不被支持！", "Function not be supported."},
        {&LanguageTexts.UploadTranDataCaption, "正在采集交易数据", "Recieving tran data"},
        {&LanguageTexts.DownloadFontDataThreadCaption, "传送字库文件", "Send Font Data"},
        // Spaces around a value are trimmed as the INI reader does.
        {&LanguageTexts.AutoDetectScaleCaption, "自动搜索电子秤", "Searching the scale automatically"},
    };
    LoadLanguage("English");
    for (const auto& c : cases)
        EXPECT_EQ(*c.text, c.english) << c.chinese;
    LoadLanguage("Chiness");
    for (const auto& c : cases)
        EXPECT_EQ(*c.text, c.chinese) << c.english;

    for (const char* name : {"Chiness", "English"}) {
        LoadLanguage(name);
        for (const TLanguageTextKey& key : LanguageTextKeys) {
            EXPECT_TRUE(LanguageIni().ValueExists("Other-Main", key.Key)) << name << " " << key.Key;
            EXPECT_FALSE((LanguageTexts.*key.Member).empty()) << name << " " << key.Key;
        }
    }
    EXPECT_EQ(LanguageTextKeys.size(), 170u);
    EXPECT_EQ(LanguageTextKeys.front().Key, "MarkWeightCaption");
    EXPECT_EQ(LanguageTextKeys.back().Key, "DownloadFontDataThreadCaption");
}

TEST_F(Language, BuiltInTextsBeforeAnyFile)
{
    // The built-in Chinese texts, with the listed differences from the file.
    const TLanguageTexts builtIn;
    EXPECT_EQ(builtIn.SocketConnectErrorCaption, "网络连接失败");
    EXPECT_EQ(builtIn.InputFileCaption, "请输入文件号(10 进制):");
    EXPECT_EQ(builtIn.InputScaleNoErrorCaption, "请输入正确的秤号(1 ~254)！");
    EXPECT_EQ(builtIn.DeleteRecordsCaption, "删除当前选中的[%d]条记录吗？");
    EXPECT_EQ(builtIn.DeleteRecordCaption, "删除当前[1]条记录吗？");
    EXPECT_EQ(builtIn.FuncNotSupport, "功能不被支持！");
    EXPECT_EQ(builtIn.UploadTranDataCaption, "正在采集交易数据...");
    EXPECT_NE(builtIn.ImportErrorCaption.find("[秤码]"), std::string::npos);
    LoadLanguage("chiness"); // names are matched without regard to case
    EXPECT_EQ(LanguageTexts.InputFileCaption, "请输入文件号(10进制):");
}

TEST_F(Language, MissingKeysGiveEmptyTextsAndAMissingLanguageChangesNothing)
{
    TStringList lines;
    lines.Add("[Other-Main]");
    lines.Add("MarkWeightCaption=W");
    LanguageIni().SetStrings(lines);
    LoadTexts();
    EXPECT_EQ(LanguageTexts.MarkWeightCaption, "W");
    EXPECT_EQ(LanguageTexts.SocketConnectErrorCaption, "");

    LoadLanguage("English");
    EXPECT_THROW(LoadLanguage("Klingon"), EResNotFound);
    EXPECT_EQ(LanguageTexts.SocketConnectErrorCaption, "Internet connection failed");
    EXPECT_EQ(LanguageIni().ReadString("Other-Main", "MarkWeightCaption", ""), "Weighing");
}

TEST_F(Language, LanguageListResource)
{
    TStringList names;
    InitLanguageResources();
    ASSERT_TRUE(LoadResourceStrings("LanguageReadme", names));
    ASSERT_EQ(names.Count(), 2);
    EXPECT_EQ(names[0], "Chiness");
    EXPECT_EQ(names[1], "English");
}

TEST_F(Language, TranslatesASmallComponentTree)
{
    TLabelled form(nullptr, "frm_Test", "原标题");
    auto* panel = new TLabelled(&form, "XPanel2", "面板");
    auto* separator = new TLabelled(&form, "N3", "-");
    auto* unnamed = new TLabelled(&form, "", "无名");
    auto* button = new TLabelled(&form, "ToolButton3", "按钮");
    button->Hint = "提示";
    auto* field = new TLabelled(&form, "Field1", "");
    field->DisplayLabel = "字段";
    auto* empty = new TLabelled(&form, "Label1", "");
    auto* keep = new TLabelled(&form, "Label2", "保留");
    auto* plain = new TPlain(&form);
    plain->SetName("Timer1");
    plain->Caption = 5;

    const TMemIniFile ini = IniOf({
        "[frm_Other]",
        "XPanel2.Caption=Wrong window",
        "[frm_Test]",
        "frm_Test.Caption=Title",
        "XPanel2.Caption = Panel ",
        "XPanel2.Caption=Second key ignored",
        "N3.Caption=Separator",
        ".Caption=Unnamed",
        "ToolButton3.Hint=Hint text",
        "Field1.DisplayLabel=Field",
        "Label1.Caption=Was empty",
        "Label2.Caption=",
        "Timer1.Caption=Not a string",
    });
    TranslateComponent(form, ini);
    struct Case {
        const std::string* value;
        const char* expected;
        const char* why;
    } const cases[] = {
        {&form.Caption, "Title", "the window's own title"},
        {&panel->Caption, "Panel", "its window's section, first key, trimmed"},
        {&separator->Caption, "-", "a menu separator keeps its text"},
        {&unnamed->Caption, "无名", "a component without a name is not translated"},
        {&button->Caption, "按钮", "no key for this property"},
        {&button->Hint, "Hint text", "hints are translated"},
        {&field->DisplayLabel, "Field", "display labels are translated"},
        {&empty->Caption, "", "an empty text stays empty"},
        {&keep->Caption, "保留", "an empty file value leaves the text"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(*c.value, c.expected) << c.why;
    EXPECT_EQ(plain->Caption, 5);
}

TEST_F(Language, ApplyLanguageUsesTheLoadedFile)
{
    TStringList lines;
    lines.Add("[frm_About]");
    lines.Add("frm_About.Caption=About");
    LanguageIni().SetStrings(lines);
    TLabelled form(nullptr, "frm_About", "关于");
    ApplyLanguage(form);
    EXPECT_EQ(form.Caption, "About");
}
