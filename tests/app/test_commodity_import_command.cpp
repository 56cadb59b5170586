// The import command of the main window: the missing file, the question,
// the stamps, the error dialog after a bad line, and the list afterwards.
#include "core/language_texts.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/gbk_codec.h"
#include "tests/app/commodity_window_fixture.h"

namespace {
class ImportCommandTest : public CommodityWindowTest {
protected:
    void UseFile(const std::string& utf8Text)
    {
        const std::string file = Home() + "plu.txt";
        WriteFileAtomic(file, Utf8ToGbk(utf8Text));
        TImportSetting& s = *Config->ImportSetting();
        s.SetImportFileName(file);
        s.PLU()->SetSequence(0);
        s.PLUNAME()->SetSequence(1);
        s.PRICE()->SetSequence(2);
    }
    std::string Import()
    {
        try {
            FWindow->ActionByName("act_Import")->Execute();
        } catch (const Exception& e) {
            return e.what();
        }
        return "";
    }
};
} // namespace

TEST_F(ImportCommandTest, ImportsAfterTheQuestionAndStampsEveryRow)
{
    AddCommodities({{1001, 1, 0, "old"}, {5, 1, 0, "kept"}});
    Config->ImportSetting()->SetImportFileName(Home() + "missing.txt");
    EXPECT_EQ(Import(), LanguageTexts.ImportFileNotExistsCaption);

    UseFile("1001,苹果,5.50\n1002,梨,3\n");
    FPrompter->AnswerMessage(mrNo);
    EXPECT_EQ(Import(), "");
    ASSERT_TRUE(Data().Locate("PLU", TFieldValue::Integer(1001)));
    EXPECT_EQ(Data().FieldByName("PLUNAME").AsString(), "old");

    FPrompter->AnswerMessage(mrYes);
    EXPECT_EQ(Import(), "");
    EXPECT_EQ(FPrompter->Asked().back().Text, LanguageTexts.ImportConfirmationCaption);
    EXPECT_FALSE(FWindow->Importing());
    EXPECT_EQ(Data().RecordCount(), 3);
    ASSERT_TRUE(Data().Locate("PLU", TFieldValue::Integer(1001)));
    EXPECT_EQ(Data().FieldByName("PLUNAME").AsString(), "苹果");
    EXPECT_EQ(Data().FieldByName("SLPRC").AsString(), "5.5");
    EXPECT_GT(Data().FieldByName("RVER").AsFloat(), 0);
    ASSERT_TRUE(Data().Locate("PLU", TFieldValue::Integer(5)));
    EXPECT_EQ(Data().FieldByName("RVER").AsFloat(), 0) << "a row the file does not name keeps its stamp";
}

TEST_F(ImportCommandTest, ABadLineEndsWithTheErrorDialogAndTheRestImported)
{
    UseFile("abc,坏,1\n1003,桃,2\n");
    FPrompter->AnswerMessage(mrYes);
    const std::string error = Import();
    EXPECT_EQ(error.rfind(LanguageTexts.ImportErrorCaption + " ", 0), 0u) << error;
    EXPECT_GT(error.size(), LanguageTexts.ImportErrorCaption.size() + 1);
    EXPECT_TRUE(Data().Locate("PLU", TFieldValue::Integer(1003)));
    EXPECT_FALSE(FWindow->Importing());
}
