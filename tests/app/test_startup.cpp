// Start-up on a fresh program folder, on a damaged configuration, and the
// window's own small behaviours (log lines, the progress header).
#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <map>
#include <vector>

#include "app/program_paths.h"
#include "app/scale_chooser.h"
#include "controls/x_panels.h"
#include "controls/x_progress_group.h"
#include "core/config.h"
#include "core/language.h"
#include "core/language_texts.h"
#include "core/xado_dataset.h"
#include "platform/rtl/file_utils.h"
#include "tests/app/app_fixture.h"

namespace {
// The columns of each table in table order, as the database reports them.
std::map<std::string, std::vector<std::string>> TableColumns(const std::string& file)
{
    std::map<std::string, std::vector<std::string>> out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "startup-columns");
        db.setDatabaseName(QString::fromStdString(file));
        EXPECT_TRUE(db.open());
        for (const char* table : {"BAS_PLU_MAIN", "BAS_PORT_ADDR", "BAS_DPT_PORT"}) {
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QString("pragma table_info(%1)").arg(table)));
            while (q.next())
                out[table].push_back(q.value(1).toString().toStdString());
        }
    }
    QSqlDatabase::removeDatabase("startup-columns");
    return out;
}

class StartupTest : public AppFixture {};
} // namespace

TEST_F(StartupTest, FirstStartOnAnEmptyFolderCreatesTheDatabaseAndRunsOnDefaults)
{
    Tfrm_Main& window = OpenMainWindow();
    EXPECT_EQ(window.StartupError(), "");
    EXPECT_TRUE(FPrompter->Errors().empty());
    EXPECT_EQ(DBFile, Home() + "DB/maindata.mdb");
    ASSERT_TRUE(FileExists(DBFile));
    EXPECT_FALSE(FileExists(Home() + "config.dat")) << "written only at the first save";

    // Every table and column of the local database, in table order.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"BAS_PLU_MAIN",
         {"DPTID",
          "PLU",
          "PLUNAME",
          "SLPRC",
          "CSPRC",
          "PLUNO",
          "F1F2",
          "BCD",
          "MARK",
          "IS_OPENPRC",
          "PACK",
          "ADDR",
          "TRACE",
          "BCDFMT",
          "BCDTYP",
          "SDAY",
          "STIM",
          "VDAY",
          "PDAY",
          "PTIM",
          "TARE",
          "INGRE",
          "DSC",
          "IS_PRINT_SDAT",
          "IS_PRINT_STIM",
          "IS_PRINT_PDAT",
          "IS_PRINT_PTIM",
          "IS_PRINT_VDAT",
          "IS_PRINT_TRACE",
          "LFMT",
          "LFMT2",
          "RVER",
          "ID"}},
        {"BAS_PORT_ADDR", {"PORT", "ADDR", "DSC"}},
        {"BAS_DPT_PORT", {"DPTID", "PORT"}},
    };
    EXPECT_EQ(TableColumns(DBFile), expected);

    // Defaults: two progress columns, the commodity list open and empty,
    // the prefix taken from the local address, the thread commands off.
    EXPECT_EQ(window.ProgressGroup()->Columns(), 2);
    EXPECT_TRUE(window.CommodityData().Active());
    EXPECT_EQ(window.CommodityData().RecordCount(), 0);
    EXPECT_EQ(Config->LocalIPBase(), "127.0.0.");
    for (const char* name : {"act_Suspend", "act_Stop", "act_Resume"})
        EXPECT_FALSE(window.ActionByName(name)->Enabled()) << name;
    EXPECT_TRUE(window.ActionByName("act_Test")->Enabled());
    EXPECT_EQ(window.StatusPanel(0)->Caption().rfind("版本: ", 0), 0u) << window.StatusPanel(0)->Caption();
    EXPECT_EQ(window.Caption(), "上海沛岳电子秤管理系统");
}

TEST_F(StartupTest, StoredSettingsAreUsedAndAStoredPrefixStays)
{
    {
        TQuendraConfig stored;
        stored.SetProgressBarColumns(3);
        stored.SetLocalIPBase("10.1.2.");
        stored.SaveToFile(Home() + "config.dat", true);
    }
    Tfrm_Main& window = OpenMainWindow();
    EXPECT_EQ(window.ProgressGroup()->Columns(), 3);
    EXPECT_EQ(Config->LocalIPBase(), "10.1.2.");
}

TEST_F(StartupTest, ADamagedConfigurationIsReportedAndTheWindowRunsOnDefaults)
{
    WriteFileAtomic(Home() + "config.dat", "this is no configuration");
    Tfrm_Main& window = OpenMainWindow();
    ASSERT_EQ(FPrompter->Errors().size(), 1u);
    EXPECT_NE(FPrompter->Errors()[0].find("config.dat"), std::string::npos) << FPrompter->Errors()[0];
    EXPECT_EQ(window.StartupError(), "") << "the rest of the start-up ran";
    EXPECT_EQ(Config->ThreadCount(), 20);
    EXPECT_TRUE(window.CommodityData().Active());
    EXPECT_TRUE(FileExists(DBFile));
}

TEST_F(StartupTest, ADatabaseThatCannotBeOpenedIsReported)
{
    ForceDirectories(Home() + "DB");
    WriteFileAtomic(Home() + "DB/maindata.mdb", std::string(4096, 'x'));
    Tfrm_Main& window = OpenMainWindow();
    EXPECT_FALSE(window.CommodityData().Active());
    EXPECT_EQ(FPrompter->Errors().size(), 1u);
}

TEST_F(StartupTest, LogLinesCarryTheTimeWhenAsked)
{
    Tfrm_Main& window = OpenMainWindow();
    Config->SetShowLogTime(false);
    window.AddLog("plain");
    Config->SetShowLogTime(true);
    window.AddLog("timed");
    TStringList lines = window.LogLines();
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines[0], "plain");
    const QRegularExpression timed("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\|timed$");
    EXPECT_TRUE(timed.match(QString::fromStdString(lines[1])).hasMatch()) << lines[1];
    window.ActionByName("act_ClearLog")->Execute();
    EXPECT_EQ(window.LogLines().Count(), 0);
}

TEST_F(StartupTest, DoubleClickingTheProgressHeaderWidensAndRestoresTheArea)
{
    Tfrm_Main& window = OpenMainWindow();
    const int first = window.ProgressPanel()->Width();
    window.XPanel2DblClick(&window);
    EXPECT_EQ(window.ProgressPanel()->Width(), window.ClientWidth() / 2);
    window.XPanel2DblClick(&window);
    EXPECT_EQ(window.ProgressPanel()->Width(), first);
}

TEST_F(StartupTest, TheConfiguredLanguageTranslatesTheWindowsAndTheirCommands)
{
    {
        TQuendraConfig stored;
        stored.SetLanguage("English");
        stored.SaveToFile(Home() + "config.dat", true);
    }
    Tfrm_Main& window = OpenMainWindow();
    EXPECT_EQ(window.Caption(), "Scale Manager");
    EXPECT_EQ(window.ActionByName("act_Test")->Caption(), "Network test");
    EXPECT_EQ(window.ActionByName("act_Stop")->Caption(), "Stop all");
    EXPECT_EQ(window.ProgressHeader()->Caption(), "Progress (double-click to widen)");
    EXPECT_EQ(LanguageTexts.NoSelectScaleErrorCaption.empty(), false);
    Tfrm_QnSelect chooser(nullptr);
    EXPECT_EQ(chooser.Caption(), "Choose scales (the last choice is offered again)");
    LoadLanguage("Chiness");
}
