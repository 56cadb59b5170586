#include <gtest/gtest.h>

#include <string>

#include "core/config.h"
#include "platform/rtl/published.h"
#include "tests/core/config_test_support.h"
#include "tests/support/golden_file.h"

namespace {

bool Names(const std::string& stream, std::string_view property)
{
    return stream.find(Path(property)) != std::string::npos;
}

} // namespace

TEST(ConfigObject, DefaultsOfEverySetting)
{
    // The "new object" column of the configuration's property table.
    struct Case {
        const char* property;
        std::int64_t value;
    } const ordinals[] = {
        {"DBVer", 0},
        {"WeightFlag", 0},
        {"Qty", 0},
        {"F1", '2'},
        {"F2", '4'},
        {"LabelFmt", 17},
        {"BCDFormat", 0},
        {"BCDTYP", 0},
        {"BCDTYP2", 0},
        {"PluNameFont", 4},
        {"IngreFont", 3},
        {"DscFont", 3},
        {"IsPrintPDate", 1},
        {"IsPrintPTime", 1},
        {"IsPrintVDate", 1},
        {"AutoPluDown", 0},
        {"PluDownInterval", 1},
        {"ImportFileAge", 0},
        {"ShowLogTime", 1},
        {"ThreadCount", 20},
        {"PluDownErrCount", 0},
        {"ErrTimeOut", 1},
        {"CurRVer", 50000},
        {"TLDAutoPluDown", 0},
        {"TLDPluDownInterval", 1},
        {"TLDImportFileAge", 0},
        {"ProgressBarColumns", 2},
    };
    TQuendraConfig c;
    for (const auto& row : ordinals)
        EXPECT_EQ(GetOrdProp(c, row.property), row.value) << row.property;
    struct Text {
        const char* property;
        const char* value;
    } const texts[] = {
        {"LocalIPBase", ""},
        {"TLDFileName", ""},
        {"Language", "Chiness"},
        // The embedded engine in place of the local SQL Server sign-on.
        {"TranDBConStr", "Provider=SQLite;Data Source=DB/DBPOS.db"},
    };
    for (const auto& row : texts)
        EXPECT_EQ(GetStrProp(c, row.property), row.value) << row.property;
    EXPECT_EQ(GetEnumProp(c, "PluNameFont"), "fsG04");
    EXPECT_EQ(GetEnumProp(c, "BCDFormat"), "bfFF5C5XS");
    EXPECT_EQ(c.MinRVer(), 0.0);
    EXPECT_EQ(c.MaxRVer(), 0.0);
    EXPECT_EQ(c.InVisibleColumns()->Count(), 0);
    EXPECT_EQ(c.ScalePresets()->Count(), 0);
    EXPECT_EQ(c.Users()->Count(), 1);
    EXPECT_EQ(c.ImportSetting()->GetOwner(), &c);
}

TEST(ConfigObject, FreshStreamLeavesDefaultsOutAndKeepsCollections)
{
    const std::string s = StreamOf(TQuendraConfig());
    EXPECT_EQ(s.substr(0, 4), "TPF0");
    EXPECT_EQ(s.substr(4, 16), Path("TQuendraConfig") + std::string(1, '\0'));
    // DBVer declares no default, so even 0 is written.
    EXPECT_EQ(s.substr(20, 8), Path("DBVer") + std::string("\x02\x00", 2));
    for (const char* absent :
         {"WeightFlag", "Qty", "F1", "F2", "LabelFmt", "BCDFormat", "PluNameFont", "ThreadCount", "CurRVer",
          "IsPrintPDate", "ShowLogTime", "MinRVer", "LocalIPBase", "InVisibleColumns.Strings", "ProgressBarColumns",
          "ImportSetting.BM.Enabled", "ImportSetting.PLU.Sequence", "ShopNameConfig.ShopName00.CharSize",
          "ShopNameConfig.ShopName01.Context.Strings"})
        EXPECT_FALSE(Names(s, absent)) << absent;
    for (const char* present :
         {"Language", "TranDBConStr", "ImportSetting.PLU.Enabled", "ImportSetting.PLUNAME.Enabled",
          "ImportSetting.PRICE.Enabled", "ImportSetting.IngreSplitter", "ShopNameConfig.ShopName00.Context.Strings",
          "TextConfig.Text05.Context.Strings"})
        EXPECT_TRUE(Names(s, present)) << present;
    // Collections are always written: the empty preset list as 14 0.
    EXPECT_NE(s.find(Path("ScalePresets") + std::string("\x0E\x00", 2)), std::string::npos);
    EXPECT_NE(s.find(Path("Users") + std::string("\x0E\x01", 2) + Path("Name") +
                     "\x06\x05"
                     "admin"),
              std::string::npos);
    EXPECT_TRUE(MatchesGolden("config_fresh.stream", s));
}

TEST(ConfigObject, ChangeStampCounterStartsAt50000)
{
    TQuendraConfig c;
    EXPECT_EQ(c.NextRVer(), 50001);
    for (int i = 0; i < 9; ++i)
        c.NextRVer();
    EXPECT_EQ(c.CurRVer(), 50010);
}

TEST(ConfigObject, StoredCounterSurvivesAndAMissingOneIsTheDefault)
{
    TQuendraConfig c;
    c.SetCurRVer(60000);
    TQuendraConfig d;
    Reload(d, c);
    EXPECT_EQ(d.CurRVer(), 60000);
    TMemoryStream again;
    d.SaveToStream(again, false);
    again.SetPosition(0);
    TQuendraConfig e;
    e.LoadFromStream(again, false);
    EXPECT_EQ(e.CurRVer(), 60000);

    TQuendraConfig f;
    TMemoryStream fresh(StreamOf(TQuendraConfig()));
    f.LoadFromStream(fresh, false);
    EXPECT_EQ(f.CurRVer(), 50000);
}

TEST(ConfigObject, EverySettingRoundTrips)
{
    TQuendraConfig c;
    c.SetDBVer(3);
    c.SetWeightFlag(1);
    c.SetQty(2);
    c.SetF1('2');
    c.SetF2('7');
    c.SetLabelFmt(5);
    c.SetBCDFormat(TBCDFormat::bfNone);
    c.SetPluNameFont(TFontSize::fsG07);
    c.SetIsPrintVDate(false);
    c.SetAutoPluDown(true);
    c.SetPluDownInterval(24);
    c.SetImportFileAge(0x5A3C2B1E);
    c.SetLocalIPBase("127.0.0.");
    c.SetThreadCount(1);
    c.SetErrTimeOut(30);
    c.SetMinRVer(50001);
    c.SetMaxRVer(50123.5);
    c.SetTLDFileName("/data/plu.txt");
    c.InVisibleColumns()->Add("单价");
    c.SetProgressBarColumns(5);
    c.SetLanguage("English");
    c.SetTranDBConStr("Provider=SQLOLEDB.1;Data Source=127.0.0.1;Initial Catalog=DBPOS");
    c.ImportSetting()->SetSplitterIndex(13);
    c.ImportSetting()->BM()->SetSequence(4);
    c.ShopNameConfig()->GetItem(3)->Context()->Add("分店");
    c.ShopNameConfig()->GetItem(3)->SetCharSize(TFontSize::fsG05);
    c.ScalePresets()->Add()->SetScaleID(12);

    TQuendraConfig d;
    Reload(d, c);
    EXPECT_EQ(StreamOf(d), StreamOf(c));
    EXPECT_EQ(d.F2(), '7');
    EXPECT_EQ(d.MaxRVer(), 50123.5);
    EXPECT_EQ(d.ImportSetting()->BM()->Sequence(), 4);
    EXPECT_EQ(d.ShopNameConfig()->GetItem(3)->CharSize(), TFontSize::fsG05);
}

TEST(ConfigObject, LocalIPBaseKeepsTheProgramWideCopy)
{
    TQuendraConfig c;
    Config = &c;
    c.SetLocalIPBase("127.0.0.");
    EXPECT_EQ(GlobalLocalIPBase(), "127.0.0.");
    // Copies leave the program-wide value alone.
    auto copy = c.Clone();
    copy->SetLocalIPBase("127.0.1.");
    EXPECT_EQ(GlobalLocalIPBase(), "127.0.0.");
    c.SetLocalIPBase("127.0.0.");
    EXPECT_EQ(c.LocalIPBase(), "127.0.0.");
    Config = nullptr;
}

TEST(ConfigObject, CloneIsIndependent)
{
    TQuendraConfig c;
    c.SetErrTimeOut(9);
    c.TextConfig()->GetItem(0)->Context()->Add("second line");
    TScalePresetItem* preset = c.ScalePresets()->Add();
    preset->SetScaleID(7);
    preset->PresetKeys()->SetKeyCount(2);
    preset->PresetKeys()->Layer2()->GetItem(1)->SetPlu(88);

    auto copy = c.Clone();
    EXPECT_EQ(StreamOf(*copy), StreamOf(c));
    EXPECT_EQ(copy->ScalePresets()->GetItem(0)->ScaleID(), 7); // copied whole, not by the item's Assign
    c.SetErrTimeOut(1);
    c.ScalePresets()->Clear();
    c.TextConfig()->GetItem(0)->Context()->Clear();
    EXPECT_EQ(copy->ErrTimeOut(), 9);
    EXPECT_EQ(copy->ScalePresets()->GetItem(0)->PresetKeys()->Layer2()->GetItem(1)->Plu(), 88);
    EXPECT_EQ(copy->TextConfig()->GetItem(0)->Context()->Count(), 2);
}
