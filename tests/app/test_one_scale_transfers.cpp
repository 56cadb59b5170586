// One-scale reads and deletes, fetch-back to a file and into the database,
// and PLU data files, against simulated scales 76-83.
#include <functional>

#include "app/program_paths.h"
#include "core/config.h"
#include "core/download_plu_thread.h"
#include "core/language_texts.h"
#include "core/plu_record.h"
#include "grid/x_db_grid.h"
#include "platform/rtl/file_utils.h"
#include "tests/app/commodity_window_fixture.h"
#include "tests/support/commodity_fixture.h"

namespace {
std::string PLURecordOf(int plu, const std::string& name)
{
    auto data = MakeCommodityDataSet({CommodityRow(plu, 1, 0, name)});
    TMemoryStream stream;
    BuildPLURecord(*data, stream, 4, 3, 3);
    return stream.Bytes();
}

// PLU, name and stamp of every local row, in PLU order.
struct LocalRow {
    int PLU;
    std::string Name;
    double RVER;
    bool operator==(const LocalRow&) const = default;
};
std::ostream& operator<<(std::ostream& os, const LocalRow& r) { return os << r.PLU << ":" << r.Name << "@" << r.RVER; }

class OneScaleTest : public CommodityWindowTest {
protected:
    std::vector<LocalRow> LocalRows()
    {
        std::vector<LocalRow> rows;
        TXADODataSet query;
        query.SetConnection(&FDataModule->adc_Main);
        query.SetCommandText("select PLU, PLUNAME, RVER from BAS_PLU_MAIN order by PLU");
        query.Open();
        for (; !query.Eof(); query.Next())
            rows.push_back({query.FieldByName("PLU").AsInteger(), query.FieldByName("PLUNAME").AsString(),
                            query.FieldByName("RVER").AsFloat()});
        return rows;
    }
    std::string Execute(const char* action)
    {
        try {
            FWindow->ActionByName(action)->Execute();
        } catch (const Exception& e) {
            return e.what();
        }
        return "";
    }
    std::string LastMessage() const
    {
        for (auto it = FPrompter->Asked().rbegin(); it != FPrompter->Asked().rend(); ++it)
            if (it->Kind == TScriptedPrompter::TKind::Message)
                return it->Text;
        return "";
    }
    void Select(std::initializer_list<int> plus)
    {
        for (int plu : plus) {
            ASSERT_TRUE(Data().Locate("PLU", TFieldValue::Integer(plu)));
            FWindow->CommodityGrid()->SelectedRows().SetCurrentRowSelected(true);
        }
    }
};
} // namespace

TEST_F(OneScaleTest, GeneralFetchOfFile37SavesWhatFetchBackSaves)
{
    SimulatedScale& scale = NewScale(76);
    for (int plu : {3, 1, 2})
        scale.Sim().PutRecord(ScaleFilePLU, PLURecordOf(plu, "c" + std::to_string(plu)));
    const std::string general = Home() + "general.DAT", back = Home() + "back";
    FPrompter->AnswerInput(37).AnswerInput(76).AnswerFileName(general).AnswerMessage(mrOk);
    EXPECT_EQ(Execute("act_FetchData"), "");
    EXPECT_EQ(LastMessage(), LanguageTexts.FetchDataCompleteCaption);
    FPrompter->AnswerInput(76).AnswerFileName(back).AnswerMessage(mrOk);
    EXPECT_EQ(Execute("act_FetchBackAsFile"), "");
    EXPECT_EQ(LastMessage(), LanguageTexts.FetchBackAsCompleteCaption);
    EXPECT_EQ(ReadFileBytes(general), scale.Sim().FileBytes(ScaleFilePLU));
    EXPECT_EQ(ReadFileBytes(back + ".DAT"), ReadFileBytes(general)) << "the save dialog adds .DAT";
    TMemoryStream file;
    file.LoadFromFile(general);
    EXPECT_EQ(CheckPLUDataFile(file), 3) << "a PLU data file as the download takes it";

    // A cancelled save dialog writes nothing and says nothing.
    const std::size_t asked = FPrompter->Asked().size();
    FPrompter->AnswerInput(76).CancelFileName();
    EXPECT_EQ(Execute("act_FetchBackAsFile"), "");
    EXPECT_EQ(FPrompter->Asked().size(), asked + 2);
}

TEST_F(OneScaleTest, FileAndScaleNumbersAreChecked)
{
    struct Case {
        const char* Why;
        const char* Action;
        std::function<void(TScriptedPrompter&)> Answers;
        std::string Error;
    };
    const Case cases[] = {
        {"file number cancelled", "act_FetchData", [](TScriptedPrompter& p) { p.CancelInput(); },
         LanguageTexts.InputFileEmptyCaption},
        {"file number 0", "act_FetchData", [](TScriptedPrompter& p) { p.AnswerInput(0); },
         LanguageTexts.InputFileErrorCaption},
        {"file number beyond one byte", "act_DeleteData", [](TScriptedPrompter& p) { p.AnswerInput(293); },
         LanguageTexts.InputFileErrorCaption},
        {"scale number cancelled", "act_FetchBackAsFile", [](TScriptedPrompter& p) { p.CancelInput(); },
         LanguageTexts.InputScaleNoErrorCaption},
        {"scale 0 in a delete", "act_DeleteData", [](TScriptedPrompter& p) { p.AnswerInput(37).AnswerInput(0); },
         LanguageTexts.InputScaleNoErrorCaption},
        {"scale 255", "act_FetchData", [](TScriptedPrompter& p) { p.AnswerInput(37).AnswerInput(255); },
         LanguageTexts.InputScaleNoErrorCaption},
        {"nothing listens at scale 78", "act_FetchBackAsFile", [](TScriptedPrompter& p) { p.AnswerInput(78); },
         LanguageTexts.SocketConnectErrorCaption},
    };
    for (const Case& c : cases) {
        c.Answers(*FPrompter);
        EXPECT_EQ(Execute(c.Action), c.Error) << c.Why;
        EXPECT_EQ(FPrompter->Unused(), 0u) << c.Why;
        EXPECT_EQ(Application->Hint(), "") << "the hint is cleared: " << c.Why;
    }
}

TEST_F(OneScaleTest, GeneralDeleteClearsTheFileOfThatNumber)
{
    SimulatedScale& scale = NewScale(77);
    scale.Sim().PutRecord(ScaleFileLabel, MakeRecord(17, std::string(512, 'L')));
    scale.Sim().PutRecord(ScaleFilePLU, PLURecordOf(1, "kept"));
    FPrompter->AnswerInput(52).AnswerInput(77).AnswerMessage(mrOk);
    EXPECT_EQ(Execute("act_DeleteData"), "");
    EXPECT_EQ(LastMessage(), LanguageTexts.DeleteDataCompleteCaption);
    EXPECT_EQ(scale.Sim().RecordCount(ScaleFileLabel), 0u);
    EXPECT_EQ(scale.Sim().RecordCount(ScaleFilePLU), 1u);
}

TEST_F(OneScaleTest, FetchBackReplacesTheLocalRowsWithTheScalesStampingEach)
{
    AddCommodities({{1, 1, 7, "local 1"}, {5, 1, 7, "local 5"}});
    SimulatedScale& scale = NewScale(79);
    for (int plu = 100; plu < 600; ++plu)
        scale.Sim().PutRecord(ScaleFilePLU, PLURecordOf(plu, "scale " + std::to_string(plu)));
    Config->SetCurRVer(60000);
    FPrompter->AnswerMessage(mrYes).AnswerInput(79).AnswerMessage(mrOk);
    EXPECT_EQ(Execute("act_FetchBackToDataBase"), "");
    EXPECT_EQ(LastMessage(), LanguageTexts.FetchBackToDatabaseCaption);
    const std::vector<LocalRow> rows = LocalRows();
    ASSERT_EQ(rows.size(), 500u);
    std::set<double> stamps;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].PLU, 100 + static_cast<int>(i));
        EXPECT_EQ(rows[i].Name, "scale " + std::to_string(rows[i].PLU));
        EXPECT_GT(rows[i].RVER, 60000);
        stamps.insert(rows[i].RVER);
    }
    EXPECT_EQ(stamps.size(), 500u) << "each row its own stamp";
    EXPECT_EQ(Data().RecordCount(), 500);
    TQuendraConfig stored;
    stored.LoadFromFile(ConfigFile, true);
    EXPECT_EQ(stored.CurRVer(), 60500) << "saved once at the end, with the last stamp";
}

TEST_F(OneScaleTest, AFailedFetchBackLeavesTheLocalRowsExactlyAsTheyWere)
{
    AddCommodities({{1, 1, 7, "local 1"}, {5, 2, 8, "local 5"}});
    const std::vector<LocalRow> before = LocalRows();
    SimulatedScale& scale = NewScale(80);
    scale.Sim().PutRecord(ScaleFilePLU, PLURecordOf(10, "good"));
    // The second record says it is shorter than a PLU head: the file
    // cannot be walked past it, after the first row was already appended.
    std::string cut = PLURecordOf(11, "cut");
    cut = cut.substr(0, 30);
    cut[4] = 30;
    cut[5] = 0;
    scale.Sim().PutRecord(ScaleFilePLU, cut);
    struct Case {
        const char* Why;
        std::function<void()> Answers;
        bool Fails;
    };
    const Case cases[] = {
        {"answered No", [this] { FPrompter->AnswerMessage(mrNo); }, true},
        {"scale number cancelled", [this] { FPrompter->AnswerMessage(mrYes).CancelInput(); }, true},
        {"a record that cannot be read", [this] { FPrompter->AnswerMessage(mrYes).AnswerInput(80); }, true},
        {"the scale is silent", [this] { FPrompter->AnswerMessage(mrYes).AnswerInput(81); }, true},
    };
    for (const Case& c : cases) {
        c.Answers();
        EXPECT_NE(Execute("act_FetchBackToDataBase"), "") << c.Why;
        EXPECT_EQ(LocalRows(), before) << c.Why;
        EXPECT_EQ(Data().RecordCount(), 2) << c.Why;
        EXPECT_EQ(Data().PendingChangeCount(), 0) << c.Why;
    }
    // The window goes on editing as before.
    Rename(1, "edited");
    EXPECT_EQ(LocalRows()[0].Name, "edited");
}

TEST_F(OneScaleTest, ARecordThatCannotBeStoredIsNamedAndTheOthersAreStored)
{
    AddCommodities({{1, 1, 7, "local"}});
    SimulatedScale& scale = NewScale(82);
    scale.Sim().PutRecord(ScaleFilePLU, PLURecordOf(20, "fine"));
    std::string bad = PLURecordOf(21, "pack of 500");
    bad[22] = static_cast<char>(500 & 0xFF); // PACK is one byte in the table
    bad[23] = static_cast<char>(500 >> 8);
    scale.Sim().PutRecord(ScaleFilePLU, bad);
    scale.Sim().PutRecord(ScaleFilePLU, PLURecordOf(22, "also fine"));
    FPrompter->AnswerMessage(mrYes).AnswerInput(82).AnswerMessage(mrOk);
    EXPECT_EQ(Execute("act_FetchBackToDataBase"), "");
    const std::vector<LocalRow> rows = LocalRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].PLU, 20);
    EXPECT_EQ(rows[1].PLU, 22);
    EXPECT_NE(LastMessage().find("PLU 21"), std::string::npos) << LastMessage();
}

TEST_F(OneScaleTest, PLUDataFileHoldsTheSelectedRowsAndNothingWhenNoneIs)
{
    AddCommodities({{1, 1, 0, "one"}, {2, 1, 0, "two"}, {3, 1, 0, "three"}});
    // Nothing selected: said so, and no dialog, no file.
    FPrompter->AnswerMessage(mrOk);
    EXPECT_EQ(Execute("act_CreatePLUData"), "");
    EXPECT_NE(LastMessage(), LanguageTexts.CreatePluDataCaption);
    EXPECT_EQ(FPrompter->Asked().back().Kind, TScriptedPrompter::TKind::Message);

    Select({3, 1});
    const std::string file = Home() + "selected.DAT";
    FPrompter->AnswerFileName(file).AnswerMessage(mrOk);
    EXPECT_EQ(Execute("act_CreatePLUData"), "");
    EXPECT_EQ(LastMessage(), LanguageTexts.CreatePluDataCaption);
    // In the dataset's order, each as the download builds it.
    auto expected = MakeCommodityDataSet({CommodityRow(1, 1, 0, "one", "1.5"), CommodityRow(3, 1, 0, "three", "1.5")});
    TMemoryStream built;
    const TPLURecordBuilder builder(*expected, 4, 3, 3);
    for (expected->First(); !expected->Eof(); expected->Next())
        builder.Build(built);
    TMemoryStream written;
    written.LoadFromFile(file);
    EXPECT_EQ(CheckPLUDataFile(written), 2);
    EXPECT_EQ(written.Bytes().substr(0, 4), built.Bytes().substr(0, 4));
}

TEST_F(OneScaleTest, EachFileCommandShowsItsOwnFileTypeFirst)
{
    NewScale(98).Sim().PutRecord(ScaleFilePLU, PLURecordOf(1, "one"));
    AddCommodities({{1, 1, 0, "one"}});
    Select({1});
    // Every dialog is cancelled; what matters is how each was opened.
    struct Case {
        const char* Action;
        std::function<void(TScriptedPrompter&)> Script;
        bool Save;
        int FilterIndex;
        const char* DefaultExt;
    } cases[] = {
        {"act_Export", {}, true, 1, "CSV"},
        {"act_FetchBackAsFile", [](TScriptedPrompter& p) { p.AnswerInput(98); }, true, 3, "DAT"},
        {"act_FetchData", [](TScriptedPrompter& p) { p.AnswerInput(37).AnswerInput(98); }, true, 3, "DAT"},
        {"act_CreatePLUData", {}, true, 3, "DAT"},
        {"act_DownloadPLUFile", {}, false, 2, "DPF"},
    };
    for (const Case& c : cases) {
        if (c.Script)
            c.Script(*FPrompter);
        FPrompter->CancelFileName();
        EXPECT_EQ(Execute(c.Action), "") << c.Action;
        const TFileDialogRequest& asked = FPrompter->Asked().back().File;
        ASSERT_EQ(FPrompter->Asked().back().Kind, TScriptedPrompter::TKind::File) << c.Action;
        EXPECT_EQ(asked.Save, c.Save) << c.Action;
        EXPECT_EQ(asked.FilterIndex, c.FilterIndex) << c.Action;
        EXPECT_EQ(asked.DefaultExt, c.DefaultExt) << c.Action;
    }
    // The font requests take the window's dialogs as the last command left them.
    FPrompter->CancelFileName();
    FWindow->Requests().DownloadFont();
    EXPECT_EQ(FPrompter->Asked().back().File.FilterIndex, 2);
    EXPECT_EQ(FPrompter->Asked().back().File.Filter,
              "CSV文本文件(*.CSV)|*.CSV|数据文件(*.DAT)|*.DAT|所有文件(*.*)|*.*");
    EXPECT_EQ(FPrompter->Unused(), 0u);
}
