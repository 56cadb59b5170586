// Compacting and re-creating the local database from the main window.
#include <QtCore/QDir>

#include "app/local_database.h"
#include "app/program_paths.h"
#include "core/xado_dataset.h"
#include "platform/rtl/file_utils.h"
#include "tests/app/app_fixture.h"

namespace {
class DatabaseMaintenanceTest : public AppFixture {
protected:
    void AddCommodities(int count)
    {
        Sql("insert into BAS_PLU_MAIN (PLU, PLUNAME, SLPRC) with recursive n(i) as (select 1 union all select i + 1 "
            "from n where i < " +
            std::to_string(count) + ") select i, 'item ' || i, 1.25 from n");
        Sql("insert into BAS_PORT_ADDR (PORT, ADDR) values (3, '127.0.0.3')");
        Sql("insert into BAS_DPT_PORT (DPTID, PORT) values (7, 3)");
    }
    int Count(const std::string& table)
    {
        TXADODataSet query;
        query.SetConnection(&FDataModule->adc_Main);
        query.SetCommandText("select count(*) as N from " + table);
        query.Open();
        return query.FieldByName("N").AsInteger();
    }
    std::string Temp() const { return Home() + "DB/maindata.CX!"; }
};
} // namespace

TEST_F(DatabaseMaintenanceTest, CompactingKeepsEveryRowAndLeavesNoCopyBehind)
{
    Tfrm_Main& window = OpenMainWindow();
    AddCommodities(300);
    Sql("delete from BAS_PLU_MAIN where PLU > 100");
    window.CommodityData().Requery();
    const std::int64_t before = FileSize(DBFile);
    FPrompter->AnswerMessage(mrOk);
    window.ActionByName("act_Zip")->Execute();
    ASSERT_TRUE(FPrompter->Errors().empty()) << FPrompter->Errors()[0];
    EXPECT_EQ(FPrompter->Asked().back().Text, "数据库压缩完成。");
    EXPECT_FALSE(FileExists(Temp()));
    EXPECT_LT(FileSize(DBFile), before);
    EXPECT_EQ(Count("BAS_PLU_MAIN"), 100);
    EXPECT_EQ(Count("BAS_PORT_ADDR"), 1);
    EXPECT_EQ(Count("BAS_DPT_PORT"), 1);
    EXPECT_TRUE(window.CommodityData().Active());
    EXPECT_EQ(window.CommodityData().RecordCount(), 100);
}

TEST_F(DatabaseMaintenanceTest, AStaleCopyFromAnInterruptedRunIsDeletedFirst)
{
    Tfrm_Main& window = OpenMainWindow();
    AddCommodities(5);
    WriteFileAtomic(Temp(), "left over");
    FPrompter->AnswerMessage(mrOk);
    window.ActionByName("act_Zip")->Execute();
    EXPECT_TRUE(FPrompter->Errors().empty());
    EXPECT_FALSE(FileExists(Temp()));
    EXPECT_EQ(Count("BAS_PLU_MAIN"), 5);
}

TEST_F(DatabaseMaintenanceTest, AFailedCompactionReopensTheDatabaseAsItWas)
{
    Tfrm_Main& window = OpenMainWindow();
    AddCommodities(5);
    // A folder under the copy's name can be neither deleted as a file nor
    // written over by the engine.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Temp() + "/x")));
    const std::string before = ReadFileBytes(DBFile);
    EXPECT_ANY_THROW(CompactDatabaseFile(FDataModule->adc_Main, DBFile));
    EXPECT_EQ(ReadFileBytes(DBFile), before);
    EXPECT_TRUE(FDataModule->adc_Main.Connected());
    EXPECT_EQ(Count("BAS_PLU_MAIN"), 5);
    (void)window;
}

TEST_F(DatabaseMaintenanceTest, RecreatingEmptiesTheDatabaseOnlyWhenConfirmed)
{
    Tfrm_Main& window = OpenMainWindow();
    AddCommodities(20);
    FPrompter->AnswerMessage(mrNo);
    window.ActionByName("act_New")->Execute();
    EXPECT_EQ(Count("BAS_PLU_MAIN"), 20);

    FPrompter->AnswerMessage(mrYes).AnswerMessage(mrOk);
    window.ActionByName("act_New")->Execute();
    EXPECT_EQ(FPrompter->Asked().back().Text, "数据库初始化完成。");
    EXPECT_EQ(Count("BAS_PLU_MAIN"), 0);
    EXPECT_EQ(Count("BAS_PORT_ADDR"), 0);
    EXPECT_TRUE(window.CommodityData().Active());
}

TEST_F(DatabaseMaintenanceTest, ADeletedDatabaseIsCreatedAgainAtTheNextStart)
{
    OpenMainWindow();
    AddCommodities(3);
    CloseMainWindow();
    FDataModule->adc_Main.Close();
    ASSERT_TRUE(DeleteFile(DBFile));
    OpenMainWindow();
    EXPECT_TRUE(FileExists(DBFile));
    EXPECT_EQ(Count("BAS_PLU_MAIN"), 0);
}
