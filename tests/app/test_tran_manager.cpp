// The sales transaction manager over an embedded sales database filled by
// the collection workers from simulated scales 91 to 98: the four views
// (sums, counts, the inclusive date range, the filters), their exports and
// reports, the hidden set-up page and its checks.
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/tran_database_setup.h"
#include "app/tran_manager.h"
#include "app/tran_queries.h"
#include "controls/x_buttons.h"
#include "controls/x_label_controls.h"
#include "controls/x_menus.h"
#include "controls/x_page_group.h"
#include "core/config.h"
#include "core/language.h"
#include "core/sales_database.h"
#include "core/xado_dataset.h"
#include "grid/x_column.h"
#include "grid/x_column_footer.h"
#include "grid/x_db_grid.h"
#include "platform/db/field.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/menu_window.h"
#include "tests/app/app_fixture.h"
#include "tests/app/pdf_report_viewer.h"
#include "tests/support/sales_table.h"
#include "tests/support/simulated_scale.h"

namespace {
SalesRecordFields Sale(std::uint16_t huid, std::uint16_t duid, std::uint32_t plu, int dpt, int cid, int pieces,
                       std::uint32_t price, int day, std::uint32_t hhmmss)
{
    SalesRecordFields f;
    f.huid = huid;
    f.duid = duid;
    f.plu = plu;
    f.dptid = static_cast<std::uint16_t>(dpt);
    f.cid = static_cast<std::uint8_t>(cid);
    f.pieces = static_cast<std::uint16_t>(pieces);
    f.price = price;
    f.amount = price * static_cast<std::uint32_t>(pieces);
    f.day = static_cast<std::uint8_t>(day);
    f.month = 3;
    f.year = 2024;
    f.hhmmss = hhmmss;
    f.name = Utf8ToGbk(plu == 1001 ? "苹果" : "香蕉");
    return f;
}

class TranManagerTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        OpenMainWindow();
        Config->SetPluDownErrCount(1);
        Config->SetErrTimeOut(0);
    }
    // Two scales' sales (scales First and First + 1, one pair per test)
    // collected through the window's start button.
    void CollectSales(Tfrm_QnTranMGR& manager, int First)
    {
        SimulatedScale one(First), two(First + 1);
        for (SalesRecordFields s : {
                 Sale(1, 1, 1001, 1, 5, 1, 1250, 5, 90000),  // 12.50
                 Sale(1, 2, 1002, 2, 5, 2, 400, 5, 120000),  // 8.00
                 Sale(2, 1, 1001, 1, 6, 1, 1250, 5, 235930), // 23:59, the range's last minute
                 Sale(3, 1, 1001, 1, 6, 1, 1250, 6, 0),      // the next day
                 Sale(4, 1, 1001, 1, 6, 1, 1250, 4, 235959), // the day before
             }) {
            s.pid = 1;
            one.Sim().PutRecord(0x51, MakeSalesRecord(s));
        }
        SalesRecordFields other = Sale(1, 1, 1001, 1, 6, 1, 1250, 5, 100000);
        other.pid = 2;
        two.Sim().PutRecord(0x51, MakeSalesRecord(other));
        FWindow->SetScaleChooser([First](TStrings& list) {
            for (int n : {First, First + 1})
                list.Add(std::to_string(n) + "=127.0.0." + std::to_string(n));
            return true;
        });
        manager.btn_StartClick(nullptr);
        ASSERT_TRUE(PumpUntil([&] { return FWindow->ThreadListCount() == 0; }));
        ASSERT_EQ(one.Sim().RecordCount(0x51), 0u) << FWindow->LogLines().Text();
        ASSERT_EQ(two.Sim().RecordCount(0x51), 0u) << FWindow->LogLines().Text();
    }
    static void SetRange(Tfrm_QnTranMGR& manager)
    {
        manager.edt_BDAT->SetDate(EncodeDate(2024, 3, 5));
        manager.edt_EDAT->SetDate(EncodeDate(2024, 3, 5) + EncodeTime(23, 59, 0, 0));
    }
    static void Query(Tfrm_QnTranMGR& manager, TTranView view)
    {
        manager.pgp_TranData->SetPageIndex(static_cast<int>(view));
        manager.btn_QueryClick(nullptr);
    }
    // "key=QTY/AMT" per row of a summary view.
    static std::vector<std::string> Rows(TXADODataSet& view, const char* key)
    {
        std::vector<std::string> out;
        for (view.First(); !view.Eof(); view.Next())
            out.push_back(view.FieldByName(key).AsString() + "=" + view.FieldByName("QTY").DisplayText() + "/" +
                          view.FieldByName("AMT").DisplayText());
        return out;
    }
    using Lines = std::vector<std::string>;
};

TEST(TranQueries, EachFilterCombinationBindsItsValues)
{
    struct Case {
        int pid, plu, dptid;
        const char* where;
        std::vector<std::string> params;
    } const cases[] = {
        {0, 0, 0, "between :BDAT and :EDAT and 1=1 and 1=1 and 1=1", {"BDAT", "EDAT"}},
        {0, 1001, 0, "between :BDAT and :EDAT and 1=1 and PLU = :PLU and 1=1", {"BDAT", "EDAT", "PLU"}},
        {12, 0, 3, "and PID = :PID and 1=1 and DPTID = :DPTID", {"BDAT", "EDAT", "PID", "DPTID"}},
        {12, 1001, 3, "and PID = :PID and PLU = :PLU and DPTID = :DPTID", {"BDAT", "EDAT", "PID", "PLU", "DPTID"}},
    };
    const TDateTime day = EncodeDate(2024, 3, 5);
    for (const Case& c : cases)
        for (int v = 0; v < TranViewCount; ++v) {
            const TTranQuery q = PrepareTranQueryText(TranViewCommandText(static_cast<TTranView>(v)),
                                                      {day, day + EncodeTime(23, 59, 0, 0), c.pid, c.plu, c.dptid});
            EXPECT_NE(q.CommandText.find(c.where), std::string::npos) << q.CommandText;
            EXPECT_EQ(q.CommandText.find("[S_"), std::string::npos) << q.CommandText;
            std::vector<std::string> names;
            for (const auto& [name, value] : q.Params)
                names.push_back(name);
            EXPECT_EQ(names, c.params);
            for (const auto& [name, value] : q.Params) {
                if (name == "PLU") {
                    EXPECT_EQ(value.AsInt64(), 1001);
                }
                if (name == "EDAT") {
                    EXPECT_NEAR(value.AsDateTime(), day + EncodeTime(23, 59, 0, 0), 1e-9);
                }
            }
        }
    // Placeholders in any case, every occurrence.
    const TTranQuery q = PrepareTranQueryText("[s_pid] or [S_Pid]", {0, 0, 7, 0, 0});
    EXPECT_EQ(q.CommandText, "PID = :PID or PID = :PID");
    EXPECT_NE(TranViewCommandText(TTranView::PLU).find("group by PLU\r\norder by PLU"), std::string::npos);
}

TEST_F(TranManagerTest, TheFourViewsSumAndCountTheCollectedSalesOfTheDay)
{
    Tfrm_QnTranMGR manager(nullptr, FWindow->Reports(), [this] { FWindow->UploadTranData(); });
    CollectSales(manager, 91);
    SetRange(manager);
    for (int v = 0; v < TranViewCount; ++v)
        Query(manager, static_cast<TTranView>(v));
    TXADODataSet& serial = manager.View(TTranView::Serial);
    EXPECT_EQ(serial.RecordCount(), 4) << "the day's sales, 23:59 included, the days around it not";
    EXPECT_EQ(Rows(manager.View(TTranView::PID), "PID"), (Lines{"1=4/33.00", "2=1/12.50"}));
    EXPECT_EQ(Rows(manager.View(TTranView::CID), "CID"), (Lines{"5=3/20.50", "6=2/25.00"}));
    EXPECT_EQ(Rows(manager.View(TTranView::PLU), "PLU"), (Lines{"1001=3/37.50", "1002=2/8.00"}));
    // Each grid's footer row: the counted key column and the summed amounts.
    struct FooterCase {
        TTranView View;
        int CountColumn;
        int AmountColumn;
        int Count;
    } footers[] = {
        {TTranView::Serial, 11, 9, 4}, {TTranView::PID, 0, 2, 2}, {TTranView::CID, 0, 2, 2}, {TTranView::PLU, 0, 4, 2}};
    for (const FooterCase& f : footers) {
        TXDBGrid* grid = manager.Grids[static_cast<std::size_t>(f.View)];
        const TXColumnFooter* count = grid->Columns().Items(f.CountColumn)->Footer();
        const TXColumnFooter* amount = grid->Columns().Items(f.AmountColumn)->Footer();
        ASSERT_TRUE(PumpUntil([&] { return count->Calculated() && amount->Calculated(); }, 5000))
            << static_cast<int>(f.View);
        EXPECT_EQ(count->SumValue(), Currency::FromInt(f.Count)) << static_cast<int>(f.View);
        EXPECT_EQ(amount->SumValue(), Currency::FromString("45.50")) << static_cast<int>(f.View);
    }
    if (const char* shots = std::getenv("SCALEMGR_SHOTS"))
        for (int v : {0, 3}) {
            manager.pgp_TranData->SetPageIndex(v);
            manager.Show();
            QApplication::processEvents();
            manager.Handle()->grab().save(QString("%1/tran-view-%2.png").arg(shots).arg(v));
        }
    TXADODataSet& plu = manager.View(TTranView::PLU);
    plu.First();
    EXPECT_EQ(plu.FieldByName("PLUNAME").AsString(), "苹果");
    EXPECT_EQ(serial.FieldByName("DAT").DisplayLabel(), "交易日期");
    serial.First();
    EXPECT_EQ(serial.FieldByName("DAT").DisplayText().size(), 16u) << serial.FieldByName("DAT").DisplayText();

    // The filters: one commodity, then all of them again; a scale and a department.
    manager.edt_PLU->SetValue(1001);
    Query(manager, TTranView::Serial);
    EXPECT_EQ(serial.RecordCount(), 3);
    manager.edt_PLU->SetValue(0);
    Query(manager, TTranView::Serial);
    EXPECT_EQ(serial.RecordCount(), 4);
    manager.edt_PID->SetValue(1);
    manager.edt_DPTID->SetValue(2);
    Query(manager, TTranView::PLU);
    EXPECT_EQ(Rows(plu, "PLU"), (Lines{"1002=2/8.00"}));
    EXPECT_EQ(Rows(manager.View(TTranView::PID), "PID"), (Lines{"1=4/33.00", "2=1/12.50"}))
        << "only its view requeried";
}

TEST_F(TranManagerTest, TheViewsRunThroughOdbcToo)
{
    // The road to SQL Server as far as this machine goes: the same texts
    // and bound values through the ODBC driver manager (SQLite's driver).
    const std::string conStr = "Driver=SQLite3;Database=" + Home() + "/odbc-sales.db";
    CreateSalesTable(conStr);
    Config->SetTranDBConStr(conStr);
    Tfrm_QnTranMGR manager(nullptr, FWindow->Reports(), [this] { FWindow->UploadTranData(); });
    ASSERT_EQ(manager.TranConnection().Engine(), TDbEngine::Odbc);
    CollectSales(manager, 97);
    SetRange(manager);
    for (int v = 0; v < TranViewCount; ++v)
        Query(manager, static_cast<TTranView>(v));
    EXPECT_EQ(manager.View(TTranView::Serial).RecordCount(), 4);
    EXPECT_EQ(Rows(manager.View(TTranView::PID), "PID"), (Lines{"1=4/33.00", "2=1/12.50"}));
    EXPECT_EQ(Rows(manager.View(TTranView::CID), "CID"), (Lines{"5=3/20.50", "6=2/25.00"}));
    manager.edt_PLU->SetValue(1002);
    Query(manager, TTranView::PLU);
    EXPECT_EQ(Rows(manager.View(TTranView::PLU), "PLU"), (Lines{"1002=2/8.00"}));
}

TEST_F(TranManagerTest, EachViewIsExportedAndReadBack)
{
    Tfrm_QnTranMGR manager(nullptr, FWindow->Reports(), [this] { FWindow->UploadTranData(); });
    CollectSales(manager, 93);
    SetRange(manager);
    std::string target;
    const TFileDialogHandler old = SetFileDialogHandler([&](TFileDialogRequest& r) {
        r.FileName = target;
        return true;
    });
    const std::pair<TTranView, std::vector<const char*>> expected[] = {
        {TTranView::Serial, {"2024-03-05 23:59:00,1,6,1,1001,1,0,苹果,1,12.5,12.5,0", ",香蕉,2,4,8,0"}},
        {TTranView::PID, {"1,4,33,0", "2,1,12.5,0"}},
        {TTranView::CID, {"5,3,20.5,0", "6,2,25,0"}},
        {TTranView::PLU, {"1001,", ",苹果,3,37.5,0", "1002,"}},
    };
    for (const auto& [view, texts] : expected) {
        Query(manager, view);
        manager.btn_ExportClick(nullptr);
        ASSERT_EQ(manager.pop_Export->Items().Count(), 5);
        manager.pop_Export->Window()->Close();
        target = Home() + "/" + TranViewDataSetName(view) + ".csv";
        manager.ExportMenuClick(manager.pop_Export->Items().Items(1)); // CSV
        QFile file(QString::fromStdString(target));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << target;
        const std::string text = GbkToUtf8(file.readAll().toStdString());
        for (const char* t : texts)
            EXPECT_NE(text.find(t), std::string::npos) << t << " in " << text;
        const auto lines = std::count(text.begin(), text.end(), '\n');
        EXPECT_EQ(lines, 1 + manager.View(view).RecordCount()) << text;
    }
    SetFileDialogHandler(old);
}

TEST_F(TranManagerTest, EachReportIsPreviewedAndPrinted)
{
    Tfrm_QnTranMGR manager(nullptr, FWindow->Reports(), [this] { FWindow->UploadTranData(); });
    manager.pgp_TranData->SetPageIndex(2);
    EXPECT_THROW(
        {
            try {
                manager.btn_PrintClick(nullptr);
            } catch (const Exception& e) {
                EXPECT_STREQ(e.what(), "数据集未打开。");
                throw;
            }
        },
        Exception);
    CollectSales(manager, 95);
    SetRange(manager);
    TPdfReportViewer viewer(Home() + "/sales.pdf");
    const std::pair<TTranView, std::vector<const char*>> expected[] = {
        {TTranView::Serial, {"交易流水报表", "2024-03-0523:59", "香蕉", "8.00"}},
        {TTranView::PID, {"按电子秤销售汇总表", "33.00", "12.50"}},
        {TTranView::CID, {"按收银员销售汇总表", "20.50", "25.00"}},
        {TTranView::PLU, {"按商品销售汇总表", "苹果", "37.50"}},
    };
    for (const auto& [view, texts] : expected) {
        Query(manager, view);
        manager.btn_PrintClick(nullptr);
        manager.pop_Print->Window()->Close();
        manager.men_PreviewClick(nullptr);
        std::string previewed;
        for (const std::string& t : viewer.PreviewTexts())
            previewed += t;
        previewed.erase(std::remove(previewed.begin(), previewed.end(), ' '), previewed.end());
        manager.men_PrintClick(nullptr);
        const std::string printed = viewer.PrintedText();
        for (const char* t : texts) {
            EXPECT_NE(previewed.find(t), std::string::npos) << t << " in " << previewed;
            EXPECT_NE(printed.find(t), std::string::npos) << t << " in " << printed;
        }
    }
    EXPECT_FALSE(manager.men_Design->Visible());
}

TEST_F(TranManagerTest, TheSetupPageShowsOnTheFifthDoubleClickOfEachWindow)
{
    for (int round = 0; round < 2; ++round) {
        Tfrm_QnTranMGR manager(nullptr, FWindow->Reports(), [] {});
        for (int i = 1; i <= 5; ++i) {
            EXPECT_FALSE(manager.pag_TranSetup->TabVisible()) << i;
            manager.XPanel1DblClick(nullptr);
        }
        EXPECT_TRUE(manager.pag_TranSetup->TabVisible());
    }
}

TEST_F(TranManagerTest, TheWindowIsTranslated)
{
    LoadLanguage("English");
    {
        Tfrm_QnTranMGR manager(nullptr, FWindow->Reports(), [] {});
        EXPECT_EQ(manager.Caption(), "Sales transactions");
        EXPECT_EQ(manager.btn_Query->Caption(), "Query");
        EXPECT_EQ(manager.pgp_TranData->Pages(3)->Caption(), "By commodity");
    }
    LoadLanguage("Chiness");
}

TEST_F(TranManagerTest, TheConnectionPasswordIsNeverShown)
{
    const std::string stored = "Provider=SQLOLEDB.1;Data Source=127.0.0.1;Initial Catalog=DBPOS;User ID=sa;"
                               "Password=S3cret;x";
    Config->SetTranDBConStr(stored);
    Tfrm_QnTranMGR manager(nullptr, FWindow->Reports(), [] {});
    EXPECT_EQ(manager.edt_ConStr->Text().find("S3cret"), std::string::npos) << manager.edt_ConStr->Text();
    // The editor shows it masked; a masked password keeps the stored one.
    FPrompter->AnswerInput(std::string("Provider=SQLOLEDB.1;Data Source=127.0.0.2;Initial Catalog=DBPOS;"
                                       "User ID=sa;Password=***"));
    manager.edt_ConStrButtonClick(nullptr);
    ASSERT_EQ(FPrompter->Asked().size(), 1u);
    EXPECT_EQ(std::get<std::string>(FPrompter->Asked()[0].InputValue).find("S3cret"), std::string::npos);
    EXPECT_EQ(manager.edt_ConStr->Text().find("S3cret"), std::string::npos);
    EXPECT_NE(manager.edt_ConStr->Text().find("127.0.0.2"), std::string::npos);
    // Saving: the stored string keeps the password; the failing connection says so without it.
    try {
        manager.btn_SaveConStrClick(nullptr);
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()).find("S3cret"), std::string::npos) << e.what();
    }
    EXPECT_NE(Config->TranDBConStr().find("Password=S3cret"), std::string::npos) << Config->TranDBConStr();
    EXPECT_NE(Config->TranDBConStr().find("127.0.0.2"), std::string::npos);
    EXPECT_EQ(EnteredConnectionText("A=1;Password=new", stored), "A=1;Password=new") << "a typed one is taken";
    EXPECT_EQ(EnteredConnectionText("A=1;PWD=***", "PWD=\"a;b\""), "A=1;PWD=\"a;b\"");
}

TEST_F(TranManagerTest, DatabaseCreationChecksBeforeAnyScriptRuns)
{
    struct Case {
        const char* name;
        const char* path;
        bool allowed;
    } const cases[] = {
        {"DBPOS", "D:\\Data", true},    {"Sales_2024", "/var/opt/mssql", true}, {"", "D:\\Data", false},
        {"DB POS", "D:\\Data", false},  {"x];drop", "D:\\Data", false},         {"销售", "D:\\Data", false},
        {"DBPOS", "D:\\O'Neil", false},
    };
    for (const Case& c : cases) {
        if (c.allowed)
            EXPECT_NO_THROW(CheckNewSalesDatabase(c.name, c.path)) << c.name << " " << c.path;
        else
            EXPECT_THROW(CheckNewSalesDatabase(c.name, c.path), Exception) << c.name << " " << c.path;
    }
    const std::string script = CreateDatabaseScript("Sales_2024", "D:\\Data");
    EXPECT_EQ(script.find("@DB"), std::string::npos);
    EXPECT_NE(script.find("drop database [Sales_2024]"), std::string::npos);
    EXPECT_NE(script.find("N'D:\\Data\\MAIN_Data.MDF'"), std::string::npos);
    EXPECT_EQ(script.find("sp_dboption"), std::string::npos) << "gone from current servers";

    // Without a server: a master connection naming another database is
    // refused, a bad name is refused, and No in the confirmation runs nothing.
    Tfrm_QnTranMGR manager(nullptr, FWindow->Reports(), [] {});
    manager.edt_MasterConStr->SetText("Provider=SQLite;Data Source=" + Home() + "/other.db");
    try {
        manager.btn_CreateDBClick(nullptr);
        FAIL() << "not master";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "请选中 master 数据库。");
    }
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(Home()));
    manager.edt_MasterConStr->SetText("Driver=SQLite3;Database=master");
    manager.edt_DBName->SetText("x]; drop database y; --");
    EXPECT_THROW(manager.btn_CreateDBClick(nullptr), Exception);
    manager.edt_DBName->SetText(" DBPOS ");
    FPrompter->AnswerMessage(mrNo);
    manager.btn_CreateDBClick(nullptr);
    ASSERT_EQ(FPrompter->Asked().size(), 1u);
    EXPECT_NE(FPrompter->Asked()[0].Text.find("DBPOS"), std::string::npos);
    TADOConnection master;
    master.SetConnectionString("Driver=SQLite3;Database=master");
    master.Open();
    TXADODataSet tables;
    tables.SetConnection(&master);
    tables.SetCommandText("select count(*) as N from sqlite_master");
    tables.Open();
    EXPECT_EQ(tables.FieldByName("N").AsInteger(), 0) << "nothing ran on the server";
    // Yes: the first batch this server does not understand stops the script with its message.
    FPrompter->AnswerMessage(mrYes);
    EXPECT_THROW(manager.btn_CreateDBClick(nullptr), Exception);
    master.Close();
    QDir::setCurrent(cwd);
}

TEST_F(TranManagerTest, TheMainWindowsCommandShowsItOverTheGridArea)
{
    TAction* command = FWindow->ActionByName("act_TranMGR");
    ASSERT_TRUE(command->Enabled());
    bool seen = false;
    QTimer::singleShot(0, [&] {
        for (TForm* form : Screen->Forms())
            if (auto* manager = dynamic_cast<Tfrm_QnTranMGR*>(form)) {
                seen = true;
                EXPECT_TRUE(manager->Modal());
                EXPECT_GT(manager->Width(), 500);
                if (const char* shots = std::getenv("SCALEMGR_SHOTS")) {
                    manager->edt_PLU->SetValue(1001);
                    QApplication::processEvents();
                    manager->Handle()->grab().save(QString("%1/tran-data.png").arg(shots));
                    for (int i = 0; i < 5; ++i)
                        manager->XPanel1DblClick(nullptr);
                    manager->pgp_Main->SetPageIndex(1);
                    QApplication::processEvents();
                    manager->Handle()->grab().save(QString("%1/tran-setup.png").arg(shots));
                }
                manager->Close();
            }
    });
    EXPECT_TRUE(command->Execute());
    EXPECT_TRUE(seen);
}
} // namespace
