// The label designer's files and requests: save and open label files, the
// save question, and sending and fetching through the main window (here a
// fake that records what it is asked).
#include "tests/labels/label_designer_fixture.h"

#include <fstream>
#include <iterator>

#include "controls/x_button_group.h"
#include "controls/x_label_controls.h"
#include "core/config.h"
#include "core/config_texts.h"
#include "platform/ui/actions.h"

namespace {

using LabelDesignerFiles = LabelDesignerFixture;

std::string FileBytes(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A small design: a number, the barcode and a free text with its words.
void Design(LabelDesignerFixture& f)
{
    f.Place(PluNoIndex, 2, 40, 20, 5)->SetFontData(4);
    f.Place(BarCodeIndex, 2, 30, 40, 12);
    f.Place(Text1Index, 30, 40, 24, 6)->SetText("净含量");
}

TEST_F(LabelDesignerFiles, SavedFilesOpenAgainWithEveryElementInPlace)
{
    Design(*this);
    const std::string file = TempFile("designer_round_trip.DAT");
    AnswerFile(file);
    D().ActionByName("act_Save")->Execute();
    EXPECT_FALSE(D().Modified());
    EXPECT_EQ(D().Caption(), D().Title() + " [ " + file + " ]");
    ASSERT_EQ(FFileRequests.size(), 1u);
    EXPECT_TRUE(FFileRequests[0].Save);
    EXPECT_EQ(FFileRequests[0].DefaultExt, "DAT");
    EXPECT_EQ(FFileRequests[0].Filter, "标签格式源文件(*.DAT)|*.DAT|所有文件(*.*)|*.*");
    const std::string saved = FileBytes(file);
    EXPECT_EQ(saved, L().Block().Bytes(true)) << "the block with the texts";
    const TLabelBlock designed = L().Block();

    D().ActionByName("act_Save")->Execute();
    EXPECT_EQ(FFileRequests.size(), 1u) << "a named label saves without asking";

    D().ActionByName("act_New")->Execute();
    EXPECT_EQ(E(PluNoIndex)->Parent(), nullptr);
    AnswerFile(file);
    D().ActionByName("act_Open")->Execute();
    EXPECT_TRUE(FFileRequests.back().FileMustExist);
    for (int index : {0, PluNoIndex, BarCodeIndex, Text1Index}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(L().Block().Elements[static_cast<std::size_t>(index)],
                  designed.Elements[static_cast<std::size_t>(index)]);
    }
    EXPECT_EQ(E(2)->XWidth(), 23) << "a stored width of 0 reads as 23 (off the label)";
    EXPECT_EQ(L().FileName(), file);
    EXPECT_FALSE(D().Modified());
    for (int index : {PluNoIndex, BarCodeIndex, Text1Index}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(E(index)->Parent(), D().LabelPanel());
        EXPECT_EQ(E(index)->BoundsRect(), L().MMToPixel(MMRect(*E(index))));
        EXPECT_FALSE(D().ElementButtons()->Items().Items(ButtonOf(index))->Enabled());
    }
    EXPECT_EQ(D().ElementList()->Items().Count(), 4);
    EXPECT_EQ(E(Text1Index)->Caption(), "净含量");

    AnswerFile(TempFile("designer_copy.DAT"));
    D().ActionByName("act_SaveAs")->Execute();
    EXPECT_EQ(FileBytes(TempFile("designer_copy.DAT")), L().Block().Bytes(true));
    EXPECT_NE(saved, L().Block().Bytes(true)) << "only the 23 x 5 of the elements off the label";
    EXPECT_EQ(L().FileName(), TempFile("designer_copy.DAT"));
}

TEST_F(LabelDesignerFiles, ACancelledSaveDialogStopsWithAnErrorAndKeepsTheChanges)
{
    Place(PluNoIndex, 2, 40, 20, 5);
    AnswerFile("");
    try {
        D().ActionByName("act_Save")->Execute();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "保存中断。");
    }
    EXPECT_TRUE(D().Modified());
    EXPECT_EQ(L().FileName(), "");
    AnswerFile("");
    D().ActionByName("act_SaveAs")->Execute();
    EXPECT_TRUE(D().Modified()) << "a cancelled Save as just stops";
}

TEST_F(LabelDesignerFiles, TheSaveQuestionGuardsNewAndClose)
{
    Place(PluNoIndex, 2, 40, 20, 5);
    FPrompter->AnswerMessage(mrCancel);
    D().ActionByName("act_New")->Execute();
    EXPECT_EQ(E(PluNoIndex)->Parent(), D().LabelPanel()) << "cancelled: the label stays";
    EXPECT_EQ(FPrompter->Asked().back().Text, "标签内容已经被修改，需要保存吗？");

    FPrompter->AnswerMessage(mrCancel);
    EXPECT_FALSE(D().CloseQuery()) << "a cancelled question keeps the window open";

    const std::string file = TempFile("designer_question.DAT");
    FPrompter->AnswerMessage(mrYes);
    AnswerFile(file);
    D().ActionByName("act_New")->Execute();
    EXPECT_EQ(FileBytes(file).size(), L().Block().Bytes(true).size()) << "Yes saved first";
    EXPECT_EQ(E(PluNoIndex)->Parent(), nullptr);
    EXPECT_EQ(L().FileName(), "") << "then a new label";

    Place(PluNoIndex, 2, 40, 20, 5);
    FPrompter->AnswerMessage(mrNo);
    EXPECT_TRUE(D().CloseQuery()) << "No: closes without saving";
}

TEST_F(LabelDesignerFiles, AFileThatDoesNotReadLeavesANewLabelWithoutItsName)
{
    const std::string file = TempFile("designer_short.DAT");
    std::ofstream(file, std::ios::binary) << std::string(100, '\x01');
    AnswerFile(file);
    EXPECT_THROW(D().ActionByName("act_Open")->Execute(), Exception);
    EXPECT_EQ(L().FileName(), "") << "a later save must not write over the file unasked";
    EXPECT_EQ(D().Caption(), D().Title() + " [ No File Name ]");
    EXPECT_EQ(FileBytes(file), std::string(100, '\x01'));
}

TEST_F(LabelDesignerFiles, SendHandsTheLabelAsItIsToTheMainWindow)
{
    Design(*this);
    D().ActionByName("act_Download")->Execute();
    D().ActionByName("act_DownloadAndShopText")->Execute();
    ASSERT_EQ(FRequests.Sent.size(), 2u);
    EXPECT_EQ(FRequests.Sent[0].Block, L().Block().Bytes(false));
    EXPECT_FALSE(FRequests.Sent[0].WithShopTexts);
    EXPECT_TRUE(FRequests.Sent[1].WithShopTexts);
    EXPECT_TRUE(D().Modified()) << "sending is no saving";
}

TEST_F(LabelDesignerFiles, AFetchAsksTheNumberAndShowsTheLabelReadBack)
{
    TLabelBlock block;
    block.LabelNo = 21;
    block.Elements[0].LabelFmt = 21;
    block.Elements[PluNoIndex].XCoord = 3;
    block.Elements[PluNoIndex].YCoord = 30;
    block.Elements[PluNoIndex].XWidth = 20;
    block.Elements[PluNoIndex].YHeight = 6;
    block.Elements[PluNoIndex].PrintStatus = 3;
    FRequests.Reply = block.Bytes(false);
    FPrompter->AnswerInput(21);
    D().ActionByName("act_Recv")->Execute();
    ASSERT_EQ(FRequests.Fetched.size(), 1u);
    EXPECT_EQ(FRequests.Fetched[0], std::make_pair(21, false));
    EXPECT_EQ(std::get<int>(FPrompter->Asked().back().InputValue), 17) << "17 is proposed";
    EXPECT_EQ(FPrompter->Asked().back().Text, "请输入您需要读取的标签号：");
    EXPECT_EQ(L().LabelNo(), 21);
    EXPECT_EQ(L().Block().Elements[PluNoIndex], block.Elements[PluNoIndex]);
    EXPECT_EQ(E(PluNoIndex)->Parent(), D().LabelPanel());
    EXPECT_FALSE(D().Modified());
}

TEST_F(LabelDesignerFiles, ACancelledNumberLeavesAnEmptyNewLabelAndAsksNothing)
{
    Place(PluNoIndex, 2, 40, 20, 5);
    FPrompter->AnswerMessage(mrNo);
    FPrompter->CancelInput();
    D().ActionByName("act_Recv")->Execute();
    EXPECT_TRUE(FRequests.Fetched.empty());
    EXPECT_EQ(E(PluNoIndex)->Parent(), nullptr);
    EXPECT_FALSE(D().Modified());

    Place(PluNoIndex, 2, 40, 20, 5);
    FPrompter->AnswerMessage(mrCancel);
    D().ActionByName("act_Recv")->Execute();
    EXPECT_TRUE(FRequests.Fetched.empty()) << "the save question cancelled: no fetch";
    EXPECT_EQ(E(PluNoIndex)->Parent(), D().LabelPanel());
}

TEST_F(LabelDesignerFiles, AFailedFetchShowsTheNewEmptyLabel)
{
    Place(PluNoIndex, 2, 40, 20, 5);
    FPrompter->AnswerMessage(mrNo);
    FPrompter->AnswerInput(17);
    FRequests.OnFetch = [] { throw Exception("Connect to scale failed"); };
    EXPECT_THROW(D().ActionByName("act_Recv")->Execute(), Exception);
    EXPECT_EQ(E(PluNoIndex)->Parent(), nullptr);
    EXPECT_EQ(L().Block(), TQnPrintLabelComponent().Block());
}

TEST_F(LabelDesignerFiles, AFetchWithShopTextsTakesTheScalesTextsFromTheConfiguration)
{
    TQuendraConfig config(nullptr);
    Config = &config;
    FRequests.Reply = TLabelBlock().Bytes(false);
    // The main window has put the scale's texts into the configuration.
    FRequests.OnFetch = [&config] {
        config.ShopNameConfig()->GetItem(0)->Context()->SetText("Green Market\r\nMain Street");
        config.ShopNameConfig()->GetItem(0)->SetCharSize(TFontSize::fsG05);
        config.TextConfig()->GetItem(15)->Context()->SetText("Keep cool");
        config.TextConfig()->GetItem(15)->SetCharSize(TFontSize::fsG02);
    };
    FPrompter->AnswerInput(17);
    D().ActionByName("act_RecvAndShopText")->Execute();
    Config = nullptr;
    ASSERT_EQ(FRequests.Fetched.size(), 1u);
    EXPECT_TRUE(FRequests.Fetched[0].second);
    EXPECT_EQ(L().ShopName()->Caption(), "Green Market\r\nMain Street");
    EXPECT_EQ(L().ShopName()->FontData(), 5);
    EXPECT_EQ(L().GetTextElement(15)->Caption(), "Keep cool");
    EXPECT_EQ(L().GetTextElement(15)->FontData(), 2);
    EXPECT_FALSE(D().Modified());
}

} // namespace
