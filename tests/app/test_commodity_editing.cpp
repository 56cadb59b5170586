// Browse and edit mode, adding and deleting rows, the selected download,
// and the journey "edit commodities, send to scales, fetch back" against
// simulated scales 84-89.
#include "app/program_paths.h"
#include "controls/db/x_db_memo.h"
#include "core/language_texts.h"
#include "grid/x_db_grid.h"
#include "platform/rtl/file_utils.h"
#include "tests/app/commodity_window_fixture.h"

namespace {
class EditingTest : public CommodityWindowTest {
protected:
    void Select(std::initializer_list<int> plus)
    {
        for (int plu : plus) {
            ASSERT_TRUE(Data().Locate("PLU", TFieldValue::Integer(plu)));
            FWindow->CommodityGrid()->SelectedRows().SetCurrentRowSelected(true);
        }
    }
    std::vector<int> StoredPLUs()
    {
        std::vector<int> plus;
        TXADODataSet query;
        query.SetConnection(&FDataModule->adc_Main);
        query.SetCommandText("select PLU from BAS_PLU_MAIN order by PLU");
        query.Open();
        for (; !query.Eof(); query.Next())
            plus.push_back(query.FieldByName("PLU").AsInteger());
        return plus;
    }
    void Execute(const char* action) { FWindow->ActionByName(action)->Execute(); }
};
} // namespace

TEST_F(EditingTest, TheWindowOpensBrowsingAndEditModeToggles)
{
    AddCommodities({{1, 1, 0, "a"}});
    TXDBGrid* grid = FWindow->CommodityGrid();
    EXPECT_FALSE(FWindow->EditMode());
    EXPECT_TRUE(grid->Options().Contains(dgRowSelect));
    EXPECT_TRUE(grid->Options().Contains(dgMultiSelect));
    EXPECT_TRUE(FWindow->IngredientsMemo()->ReadOnly());
    Execute("act_EditMode");
    EXPECT_TRUE(FWindow->EditMode());
    EXPECT_TRUE(grid->Options().Contains(dgEditing));
    EXPECT_FALSE(grid->Options().Contains(dgMultiSelect));
    EXPECT_FALSE(FWindow->SpecialTextMemo()->ReadOnly());
    EXPECT_EQ(Data().State(), TDataSetState::dsEdit);
    // Leaving edit mode posts a changed row (stamped) and cancels an unchanged one.
    Data().FieldByName("PLUNAME").SetAsString("changed");
    Execute("act_EditMode");
    EXPECT_EQ(Data().State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Data().FieldByName("RVER").AsFloat(), 50001);
    Execute("act_EditMode");
    Execute("act_EditMode");
    EXPECT_EQ(Config->CurRVer(), 50001) << "an unchanged row is not posted";
}

TEST_F(EditingTest, AddRecordFromBrowseModeEditsANewRowAtTheEnd)
{
    AddCommodities({{1, 1, 0, "a"}, {2, 1, 0, "b"}});
    Execute("act_AddRecord");
    EXPECT_TRUE(FWindow->EditMode());
    EXPECT_EQ(Data().State(), TDataSetState::dsInsert);
    Data().FieldByName("PLU").SetAsInteger(3);
    Data().FieldByName("PLUNAME").SetAsString("new");
    Data().Post();
    EXPECT_EQ(StoredPLUs(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Data().FieldByName("RVER").AsFloat(), 50001);
}

TEST_F(EditingTest, DeletingAsksAndDeletesExactlyTheRowsMeant)
{
    AddCommodities({{1, 1, 0, "a"}, {2, 1, 0, "b"}, {3, 1, 0, "c"}, {4, 1, 0, "d"}, {5, 1, 0, "e"}});
    Select({2, 4, 5});
    FPrompter->AnswerMessage(mrNo);
    Execute("act_Delete");
    EXPECT_EQ(StoredPLUs().size(), 5u) << "answered No";
    FPrompter->AnswerMessage(mrYes);
    Execute("act_Delete");
    EXPECT_EQ(FPrompter->Asked().back().Text, Format(LanguageTexts.DeleteRecordsCaption, 3));
    EXPECT_EQ(StoredPLUs(), (std::vector<int>{1, 3}));

    // Nothing selected: the current row, after its own question.
    FWindow->CommodityGrid()->SelectedRows().Clear();
    ASSERT_TRUE(Data().Locate("PLU", TFieldValue::Integer(3)));
    FPrompter->AnswerMessage(mrYes);
    Execute("act_Delete");
    EXPECT_EQ(FPrompter->Asked().back().Text, LanguageTexts.DeleteRecordCaption);
    EXPECT_EQ(StoredPLUs(), (std::vector<int>{1}));
}

TEST_F(EditingTest, DeleteAllUnderAFindFilterDeletesTheHiddenRowsToo)
{
    AddCommodities({{1, 1, 0, "apple"}, {2, 1, 0, "pear"}, {3, 1, 0, "apple pie"}});
    FPrompter->AnswerInput(std::string("apple"));
    Execute("act_FindFilter");
    ASSERT_EQ(Data().RecordCount(), 2);
    FPrompter->AnswerMessage(mrNo);
    try {
        Execute("act_DeleteAll");
        FAIL() << "No must break off";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), LanguageTexts.DeleteBreakCaption);
    }
    EXPECT_EQ(StoredPLUs().size(), 3u);
    FPrompter->AnswerMessage(mrYes);
    Execute("act_DeleteAll");
    EXPECT_TRUE(StoredPLUs().empty());
    EXPECT_FALSE(FWindow->FindFilterOn());
}

TEST_F(EditingTest, SelectedDownloadSendsExactlyTheSelectedRows)
{
    AddCommodities({{1, 1, 0, "a"}, {2, 1, 0, "b"}, {3, 1, 0, "c"}, {4, 2, 0, "other department"}});
    NewScale(84);
    try {
        Execute("act_DownloadPartial");
        FAIL() << "nothing selected";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), LanguageTexts.DownloadPartialCaption);
    }
    Select({3, 1, 4});
    const double max = Config->MaxRVer();
    ASSERT_TRUE(Run("act_DownloadPartial", {84}));
    EXPECT_EQ(Held(Scale(84)), (Keys{1, 3})) << "row 4 is not of the scale's department";
    EXPECT_EQ(Config->MaxRVer(), max) << "the selected download moves no window";
}

TEST_F(EditingTest, JourneyEditSendToScalesAndFetchBack)
{
    AddCommodities({{1, 1, 0, "apple"}, {2, 1, 0, "pear"}});
    // Edit: rename one, add one through the window's commands.
    Rename(1, "green apple");
    Execute("act_AddRecord");
    Data().FieldByName("PLU").SetAsInteger(7);
    Data().FieldByName("DPTID").SetAsInteger(1);
    Data().FieldByName("PLUNAME").SetAsString("cherry");
    Data().FieldByName("SLPRC").SetAsString("12.5");
    Execute("act_EditMode"); // back to browsing
    EXPECT_FALSE(FWindow->EditMode());

    // Send to two scales.
    NewScale(85);
    NewScale(86);
    ASSERT_TRUE(Run("act_Download", {85, 86}));
    EXPECT_EQ(Held(Scale(85)), (Keys{1, 2, 7}));
    EXPECT_EQ(Held(Scale(86)), (Keys{1, 2, 7}));

    // Fetch back as a file: the scale's own bytes.
    const std::string file = Home() + "back.DAT";
    FPrompter->AnswerInput(86).AnswerFileName(file).AnswerMessage(mrOk);
    Execute("act_FetchBackAsFile");
    EXPECT_EQ(ReadFileBytes(file), Scale(86).Sim().FileBytes(ScaleFilePLU));

    // Fetch back into the database after the local list was lost.
    FPrompter->AnswerMessage(mrYes);
    Execute("act_DeleteAll");
    ASSERT_EQ(Data().RecordCount(), 0);
    FPrompter->AnswerMessage(mrYes).AnswerInput(85).AnswerMessage(mrOk);
    Execute("act_FetchBackToDataBase");
    EXPECT_EQ(StoredPLUs(), (std::vector<int>{1, 2, 7}));
    ASSERT_TRUE(Data().Locate("PLU", TFieldValue::Integer(7)));
    EXPECT_EQ(Data().FieldByName("PLUNAME").AsString(), "cherry");
    EXPECT_EQ(Data().FieldByName("SLPRC").AsString(), "12.5");
    ASSERT_TRUE(Data().Locate("PLU", TFieldValue::Integer(1)));
    EXPECT_EQ(Data().FieldByName("PLUNAME").AsString(), "green apple");

    // And the saved file sent back restores a cleared scale.
    Scale(86).Sim().ClearFiles();
    Scale(86).Sim().PutRecord(ScaleFileVersion, MakeVersionRecord(100832));
    FPrompter->AnswerFileName(file);
    ASSERT_TRUE(Run("act_DownloadPLUFile", {86}));
    EXPECT_EQ(Scale(86).Sim().FileBytes(ScaleFilePLU), ReadFileBytes(file));
    EXPECT_EQ(FPrompter->Unused(), 0u);
}
