#include <gtest/gtest.h>

#include "platform/rtl/ini_file.h"
#include "platform/rtl/string_list.h"
#include "tests/support/ini_lines.h"

TEST(RtlIniFile, SectionsKeysAndValues)
{
    const TMemIniFile ini = IniOf({
        "; a comment",
        "orphan=before any section",
        "[frm_Main]",
        "  frm_Main.Caption = 主窗口  ",
        "ToolButton3.Hint=Send",
        "toolbutton3.hint=second of two equal keys",
        "Empty=",
        "A=b=c",
        "no value line",
        "",
        "[ Other-Main ]",
        "Key=x",
        "[FRM_MAIN]",
        "Late=continues the first section",
    });
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
        const char* why;
    } const cases[] = {
        {"frm_Main", "frm_Main.Caption", "主窗口", "trimmed around the key and value"},
        {"FRM_MAIN", "TOOLBUTTON3.HINT", "Send", "case ignored, the first of equal keys"},
        {"frm_Main", "Empty", "", "an empty value"},
        {"frm_Main", "A", "b=c", "split at the first '='"},
        {"frm_Main", "Missing", "def", "the default"},
        {"Other-Main", "Key", "x", "a section name is trimmed"},
        {"frm_Main", "Late", "continues the first section", "a repeated section"},
        {"NoSuch", "Key", "def", "a missing section"},
        {"frm_Main", "orphan", "def", "lines before any section are dropped"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.ReadString(c.section, c.key, "def"), c.expected) << c.why;
    EXPECT_TRUE(ini.SectionExists("other-main"));
    EXPECT_FALSE(ini.SectionExists("Nothing"));
    EXPECT_TRUE(ini.ValueExists("frm_Main", "Empty"));
    EXPECT_FALSE(ini.ValueExists("frm_Main", "no value line"));

    TStringList names;
    ini.ReadSections(names);
    EXPECT_EQ(names.Text(), "frm_Main\r\nOther-Main\r\n");
    ini.ReadSection("frm_main", names);
    ASSERT_EQ(names.Count(), 6);
    EXPECT_EQ(names[0], "frm_Main.Caption");
    EXPECT_EQ(names[5], "Late");
    ini.ReadSectionValues("Other-Main", names);
    EXPECT_EQ(names.Text(), "Key=x\r\n");
}
