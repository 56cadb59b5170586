// Change stamps and the commodity download commands against simulated
// scales 60-66: exactly the expected rows reach each scale, and the
// incremental window moves only when every chosen scale took its rows.
#include "app/program_paths.h"
#include "core/config.h"
#include "core/language_texts.h"
#include "core/plu_record.h"
#include "platform/rtl/file_utils.h"
#include "tests/app/commodity_window_fixture.h"
#include "tests/support/commodity_fixture.h"

namespace {
double StoredRVer(const char* which)
{
    TQuendraConfig stored;
    stored.LoadFromFile(ConfigFile, true);
    return std::string(which) == "Cur" ? stored.CurRVer() :
           std::string(which) == "Min" ? stored.MinRVer() :
                                         stored.MaxRVer();
}
// One PLU record as a scale holds it.
std::string PLURecordOf(const TestCommodity& row)
{
    auto data = MakeCommodityDataSet({CommodityRow(row.PLU, row.DPTID, row.RVER, row.Name)});
    TMemoryStream stream;
    BuildPLURecord(*data, stream, 4, 3, 3);
    return stream.Bytes();
}
} // namespace

TEST_F(CommodityWindowTest, EveryPostIsStampedFrom50001AndTheCounterIsSaved)
{
    AddCommodities({{1, 1, 0, "a"}, {2, 1, 0, "b"}});
    EXPECT_FALSE(FileExists(ConfigFile));
    Rename(1, "apple");
    EXPECT_EQ(Data().FieldByName("RVER").AsFloat(), 50001);
    EXPECT_EQ(StoredRVer("Cur"), 50001);
    Rename(2, "pear");
    EXPECT_EQ(Data().FieldByName("RVER").AsFloat(), 50002);
    EXPECT_EQ(StoredRVer("Cur"), 50002);

    // The stamps are in the database, not only in the window's rows.
    Data().Requery();
    ASSERT_TRUE(Data().Locate("PLU", TFieldValue::Integer(1)));
    EXPECT_EQ(Data().FieldByName("RVER").AsFloat(), 50001);
}

TEST_F(CommodityWindowTest, AllDownloadSendsEachScaleTheRowsOfItsDepartments)
{
    AddCommodities({{1, 1, 0, "a"}, {2, 2, 0, "b"}, {3, 1, 0, "c"}, {4, 3, 0, "d"}});
    Sql("insert into BAS_DPT_PORT (DPTID, PORT) values (2, 61)");
    Sql("insert into BAS_DPT_PORT (DPTID, PORT) values (3, 61)");
    NewScale(60).Sim().PutRecord(ScaleFilePLU, PLURecordOf({99, 1, 0, "kept"}));
    // Scale 61 answers without a version record: an old scale, cleared first.
    NewScale(61).Sim().ClearFiles();
    Scale(61).Sim().PutRecord(ScaleFilePLU, PLURecordOf({98, 2, 0, "cleared"}));
    Config->SetCurRVer(50007);
    ASSERT_TRUE(Run("act_Download", {60, 61}));
    EXPECT_EQ(Held(Scale(60)), (Keys{1, 3, 99})) << "no departments: department 1; a new scale is not cleared";
    EXPECT_EQ(Held(Scale(61)), (Keys{2, 4}));
    EXPECT_EQ(Config->MinRVer(), 0);
    EXPECT_EQ(Config->MaxRVer(), 50007);
    EXPECT_EQ(StoredRVer("Max"), 50007);
}

TEST_F(CommodityWindowTest, IncrementalDownloadSendsTheRowsChangedSinceTheLastOne)
{
    AddCommodities({{1, 1, 0, "a"}, {2, 1, 0, "b"}, {3, 1, 0, "c"}});
    NewScale(62);
    NewScale(63);
    ASSERT_TRUE(Run("act_Download", {62, 63}));
    EXPECT_EQ(Held(Scale(62)), (Keys{1, 2, 3}));

    struct Step {
        const char* Why;
        std::vector<int> Renamed;
        Keys Expected;
    };
    const Step steps[] = {
        {"right after the all download nothing is new", {}, {}},
        {"one row changed", {2}, {2}},
        {"twice in a row with no change: the second sends nothing", {}, {}},
        {"two rows changed", {1, 3}, {1, 3}},
    };
    for (const Step& step : steps) {
        for (int plu : step.Renamed)
            Rename(plu, "new");
        Scale(62).Sim().ClearRequestLog();
        Scale(63).Sim().ClearRequestLog();
        ASSERT_TRUE(Run("act_IncDownload", {62, 63})) << step.Why;
        EXPECT_EQ(Written(Scale(62)), step.Expected) << step.Why;
        EXPECT_EQ(Written(Scale(63)), step.Expected) << step.Why;
        EXPECT_EQ(Config->MaxRVer(), Config->CurRVer()) << step.Why;
    }
}

TEST_F(CommodityWindowTest, CancelledOrFailedIncrementalDownloadLeavesTheWindowWhereItWas)
{
    AddCommodities({{1, 1, 0, "a"}, {2, 1, 0, "b"}});
    NewScale(64);
    ASSERT_TRUE(Run("act_Download", {64}));
    Rename(2, "changed");
    const double min = Config->MinRVer(), max = Config->MaxRVer();

    // Cancelled in the chooser: nothing starts, nothing moves.
    Choose({});
    EXPECT_TRUE(FWindow->ActionByName("act_IncDownload")->Execute());
    EXPECT_EQ(FWindow->ThreadListCount(), 0);
    EXPECT_EQ(Config->MinRVer(), min);
    EXPECT_EQ(Config->MaxRVer(), max);

    // Scale 65 is not there yet: 64 takes the row, the window stays.
    Scale(64).Sim().ClearRequestLog();
    ASSERT_TRUE(Run("act_IncDownload", {64, 65}));
    EXPECT_EQ(Written(Scale(64)), (Keys{2}));
    EXPECT_EQ(Config->MaxRVer(), max) << "scale 65 failed";
    EXPECT_EQ(StoredRVer("Max"), max);

    // The next incremental download sends the row again, to both.
    NewScale(65);
    Scale(64).Sim().ClearRequestLog();
    ASSERT_TRUE(Run("act_IncDownload", {64, 65}));
    EXPECT_EQ(Written(Scale(64)), (Keys{2}));
    EXPECT_EQ(Written(Scale(65)), (Keys{2}));
    EXPECT_EQ(Config->MinRVer(), max);
    EXPECT_EQ(Config->MaxRVer(), Config->CurRVer());
}

TEST_F(CommodityWindowTest, MergeDownloadKeepsTheScalesOwnCommodities)
{
    AddCommodities({{1, 1, 0, "a"}, {2, 1, 0, "b"}});
    NewScale(66).Sim().PutRecord(ScaleFilePLU, PLURecordOf({9, 1, 0, "scale only"}));
    Rename(1, "changed");
    ASSERT_TRUE(Run("act_DownloadMerge", {66}));
    EXPECT_EQ(Held(Scale(66)), (Keys{1, 2, 9}));
    EXPECT_EQ(Data().RecordCount(), 2) << "the local list is not changed";
    EXPECT_EQ(Config->MinRVer(), 0);
    EXPECT_EQ(Config->MaxRVer(), Config->CurRVer());
}

TEST_F(CommodityWindowTest, TheToledoFileDownloadNeedsItsFile)
{
    Config->SetTLDFileName(Home() + "missing.csv");
    Choose({67});
    try {
        FWindow->ActionByName("act_DownTLDFile")->Execute();
        FAIL() << "a missing file must be refused";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), LanguageTexts.FileNotFoundCaption + " [" + Home() + "missing.csv]");
    }
    EXPECT_EQ(FWindow->ThreadListCount(), 0);
}
