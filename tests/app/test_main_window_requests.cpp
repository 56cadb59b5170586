// The other windows' requests, sent the way they send them: through the
// main requests, with simulated scales 70-79.
#include "app/main_window_requests.h"
#include "app/program_paths.h"
#include "controls/x_progress_group.h"
#include "core/config.h"
#include "core/language_texts.h"
#include "core/main_requests.h"
#include "core/text_records.h"
#include "grid/x_db_grid.h"
#include "labels/ui/label_elements.h"
#include "labels/ui/label_format.h"
#include "platform/rtl/file_utils.h"
#include "tests/app/commodity_window_fixture.h"

namespace {
std::string TextRecord(int index, std::uint8_t size, std::vector<std::string> lines)
{
    TMemoryStream stream;
    BuildTextRecord(TTextRecordItem{index, size, std::move(lines)}, stream);
    return stream.Bytes();
}

std::string FirstLine(const TTextItem* item) { return item->Context()->Count() ? (*item->Context())[0] : ""; }

class RequestsTest : public CommodityWindowTest {
protected:
    // The requests as another window reaches them.
    TMainRequests& Main() { return MainRequests(); }
    int Asked(const std::string& prompt)
    {
        int n = 0;
        for (const auto& asked : FPrompter->Asked())
            n += asked.Text == prompt;
        return n;
    }
};
} // namespace

TEST_F(RequestsTest, TheMainWindowAnswersWhileItLives)
{
    EXPECT_EQ(&Main(), &FWindow->Requests());
    CloseMainWindow();
    EXPECT_THROW(MainRequests(), Exception);
}

TEST_F(RequestsTest, ReadingRequestsFillTheStreamFromTheScaleAsked)
{
    SimulatedScale& scale = NewScale(70);
    scale.Sim().PutRecord(ScaleFileShopName, TextRecord(0, 3, {"shop"}));
    scale.Sim().PutRecord(ScaleFileText, TextRecord(1, 4, {"text"}));
    scale.Sim().PutRecord(ScaleFilePresetKey, MakePresetKeyRecord(2, {1, 2, 3}));
    scale.Sim().PutRecord(ScaleFileLabel, MakeRecord(17, std::string(512, 'L')));
    scale.Sim().PutRecord(ScaleFileLabel, MakeRecord(18, std::string(512, 'M')));
    struct Case {
        const char* Name;
        std::function<int(TMainRequests&, TMemoryStream&)> Send;
        bool Asks;
        std::string Expected;
    };
    const Case cases[] = {
        {"shop names, number given",
         [](TMainRequests& r, TMemoryStream& s) {
             r.RecvShopName(70, s);
             return 0;
         },
         false, scale.Sim().FileBytes(ScaleFileShopName)},
        {"shop names, number asked",
         [](TMainRequests& r, TMemoryStream& s) {
             r.RecvShopName(0, s);
             return 0;
         },
         true, scale.Sim().FileBytes(ScaleFileShopName)},
        {"texts",
         [](TMainRequests& r, TMemoryStream& s) {
             r.RecvTextFile(0, s);
             return 0;
         },
         true, scale.Sim().FileBytes(ScaleFileText)},
        {"preset keys", [](TMainRequests& r, TMemoryStream& s) { return r.RecvKeys(s); }, true,
         scale.Sim().FileBytes(ScaleFilePresetKey)},
        {"one label",
         [](TMainRequests& r, TMemoryStream& s) {
             r.RecvLabel(18, s);
             return 0;
         },
         true, *scale.Sim().Record(ScaleFileLabel, 18)},
    };
    for (const Case& c : cases) {
        if (c.Asks)
            FPrompter->AnswerInput(70);
        const int asked = Asked(LanguageTexts.InputScaleNoCaption);
        TMemoryStream stream;
        const int result = c.Send(Main(), stream);
        EXPECT_EQ(stream.Bytes(), c.Expected) << c.Name;
        EXPECT_EQ(stream.Position(), 0) << c.Name;
        EXPECT_EQ(Asked(LanguageTexts.InputScaleNoCaption) - asked, c.Asks ? 1 : 0) << c.Name;
        if (std::string(c.Name) == "preset keys") {
            EXPECT_EQ(result, 70) << "the scale read";
        }
    }
}

TEST_F(RequestsTest, ScaleNumbersOutsideOneTo254AreRefused)
{
    struct Case {
        const char* Why;
        std::function<void()> Answer;
    };
    const Case cases[] = {
        {"cancelled", [this] { FPrompter->CancelInput(); }},
        {"zero", [this] { FPrompter->AnswerInput(0); }},
        {"255", [this] { FPrompter->AnswerInput(255); }},
        {"negative", [this] { FPrompter->AnswerInput(-3); }},
    };
    for (const Case& c : cases) {
        c.Answer();
        TMemoryStream stream;
        try {
            Main().RecvKeys(stream);
            ADD_FAILURE() << c.Why;
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), LanguageTexts.InputScaleNoErrorCaption) << c.Why;
        }
    }
    TMemoryStream stream;
    EXPECT_THROW(Main().RecvShopName(300, stream), Exception) << "a number passed in is checked too";
}

TEST_F(RequestsTest, LabelWithShopTextsAsksOnceAndTakesAllFromThatScale)
{
    SimulatedScale& scale = NewScale(71);
    scale.Sim().PutRecord(ScaleFileLabel, MakeRecord(20, std::string(512, 'L')));
    scale.Sim().PutRecord(ScaleFileShopName, TextRecord(0, 5, {"Shop 71"}));
    scale.Sim().PutRecord(ScaleFileText, TextRecord(2, 6, {"Text 3 of 71"}));
    FPrompter->AnswerInput(71);
    TMemoryStream label;
    Main().RecvLabelShopText(20, label);
    EXPECT_EQ(label.Bytes(), *scale.Sim().Record(ScaleFileLabel, 20));
    EXPECT_EQ(Asked(LanguageTexts.InputScaleNoCaption), 1);
    EXPECT_EQ(FirstLine(Config->ShopNameConfig()->GetItem(0)), "Shop 71");
    EXPECT_EQ(FirstLine(Config->TextConfig()->GetItem(2)), "Text 3 of 71");
    EXPECT_FALSE(FileExists(ConfigFile)) << "the configuration is not saved";
}

TEST_F(RequestsTest, LabelWithShopTextsCancelledInTheChooserChangesNothing)
{
    TQnPrintLabelComponent label;
    label.ShopName()->SetText("From the label");
    label.GetTextElement(0)->SetText("Label text 1");
    Config->ShopNameConfig()->GetItem(0)->Context()->SetText("Before");
    Choose({});
    Main().DownloadLabelShopText(label);
    EXPECT_EQ(FirstLine(Config->ShopNameConfig()->GetItem(0)), "Before");
    EXPECT_FALSE(FileExists(ConfigFile));
    EXPECT_EQ(FWindow->ThreadListCount(), 0);

    // Chosen: the texts go into the configuration, which is saved, and to the scale.
    SimulatedScale& scale = NewScale(72);
    label.ShopName()->SetFontData(5);
    Choose({72});
    Main().DownloadLabelShopText(label);
    EXPECT_EQ(FirstLine(Config->ShopNameConfig()->GetItem(0)), "From the label");
    EXPECT_EQ(Config->ShopNameConfig()->GetItem(0)->CharSize(), TFontSize::fsG05);
    EXPECT_EQ(FirstLine(Config->TextConfig()->GetItem(0)), "Label text 1");
    TQuendraConfig stored;
    stored.LoadFromFile(ConfigFile, true);
    EXPECT_EQ(FirstLine(stored.ShopNameConfig()->GetItem(0)), "From the label");
    ASSERT_TRUE(PumpUntil([&] { return FWindow->ThreadListCount() == 0; }));
    EXPECT_EQ(scale.Sim().RecordCount(ScaleFileLabel), 1u);
    EXPECT_GE(scale.Sim().RecordCount(ScaleFileShopName), 1u);
}

TEST_F(RequestsTest, LabelDownloadSendsTheLabelAsItWasWhenSent)
{
    SimulatedScale& scale = NewScale(73);
    auto label = std::make_unique<TQnPrintLabelComponent>();
    label->SetLabelNo(21);
    Choose({73});
    TMemoryStream expected;
    label->SaveToStream(expected, false);
    Main().DownloadLabel(*label);
    label.reset(); // the designer may go at once
    ASSERT_TRUE(PumpUntil([&] { return FWindow->ThreadListCount() == 0; }));
    ASSERT_TRUE(scale.Sim().Record(ScaleFileLabel, 21).has_value());
}

TEST_F(RequestsTest, ListRequestsAnswerFromTheScaleTableAndTheGrid)
{
    Sql("insert into BAS_PORT_ADDR (PORT, ADDR) values (12, '127.0.0.12')");
    Sql("insert into BAS_PORT_ADDR (PORT, ADDR) values (3, '127.0.0.3')");
    TStringList scales;
    scales.Add("already there");
    Main().GetScaleList(scales);
    EXPECT_EQ(scales.Text(), "already there\r\n3=127.0.0.3\r\n12=127.0.0.12\r\n");

    Config->InVisibleColumns()->Add("品名");
    Main().ApplyColumnVisibility();
    TXDBGridColumns& columns = FWindow->CommodityGrid()->Columns();
    const int name = columns.IndexOfFieldName("PLUNAME");
    ASSERT_GE(name, 0);
    EXPECT_FALSE(columns.Items(name)->Visible());
    EXPECT_TRUE(columns.Items(0)->Visible());

    TStringList titles;
    titles.Add("old");
    Main().GetColumnTitles(titles);
    ASSERT_EQ(titles.Count(), columns.Count()) << "replaced, hidden columns included";
    EXPECT_EQ(titles[0], "部门");
    EXPECT_EQ(titles[name], "品名");
}

TEST_F(RequestsTest, FontFetchWritesThePayloadsOfTheScalesFontFile)
{
    SimulatedScale& scale = NewScale(74);
    const std::string file = Home() + "font.bin";
    // An empty font file writes an empty file.
    FPrompter->AnswerInput(74).AnswerFileName(file);
    Main().RecvFont();
    ASSERT_TRUE(FileExists(file));
    EXPECT_EQ(ReadFileBytes(file), "");

    scale.Sim().PutRecord(ScaleFileFont, MakeFontPieceRecord(1, "abc"));
    scale.Sim().PutRecord(ScaleFileFont, MakeFontPieceRecord(2, "defg"));
    FPrompter->AnswerInput(74).AnswerFileName(file);
    Main().RecvFont();
    EXPECT_EQ(ReadFileBytes(file), "abcdefg");

    // Cancelled save dialog: nothing written.
    DeleteFile(file);
    FPrompter->AnswerInput(74).CancelFileName();
    Main().RecvFont();
    EXPECT_FALSE(FileExists(file));
}

TEST_F(RequestsTest, JobRequestsStartOneWorkerPerChosenScale)
{
    const std::string font = Home() + "f.bin";
    WriteFileAtomic(font, "font bytes");
    struct Case {
        const char* Name;
        std::function<void(TMainRequests&)> Send;
        std::string Caption;
    };
    const Case cases[] = {
        {"test", [](TMainRequests& r) { r.Test(); }, LanguageTexts.NetworkTestThreadCaption},
        {"shop names", [](TMainRequests& r) { r.DownloadShopName(); }, LanguageTexts.DownloadShopNameThreadCaption},
        {"texts", [](TMainRequests& r) { r.DownloadTextFile(); }, LanguageTexts.DownloadTextFileThreadCaption},
        {"preset keys", [](TMainRequests& r) { r.DownloadKeys(); }, LanguageTexts.DownloadKeysThreadCaption},
        {"sales", [](TMainRequests& r) { r.UploadTranData(); }, LanguageTexts.UploadTranDataCaption},
        {"font",
         [this, font](TMainRequests& r) {
             FPrompter->AnswerFileName(font);
             r.DownloadFont();
         },
         LanguageTexts.DownloadFontDataThreadCaption},
    };
    NewScale(75);
    for (const Case& c : cases) {
        Choose({75});
        c.Send(Main());
        TXBarItems& items = FWindow->ProgressGroup()->BarItems();
        ASSERT_GE(items.Count(), 1) << c.Name;
        EXPECT_EQ(items.Items(items.Count() - 1)->Caption(), c.Caption) << c.Name;
        FWindow->StopAllThreads(false);
        ASSERT_TRUE(PumpUntil([&] { return FWindow->ThreadListCount() == 0; })) << c.Name;
    }
    // A font dialog cancelled starts nothing.
    FPrompter->CancelFileName();
    const int before = FWindow->ProgressGroup()->BarItems().Count();
    Main().DownloadFont();
    EXPECT_EQ(FWindow->ProgressGroup()->BarItems().Count(), before);
}

TEST(FontData, RecordsWhoseLengthCannotBeWalkedAreRefused)
{
    EXPECT_EQ(FontDataOf(MakeFontPieceRecord(1, "ab") + MakeFontPieceRecord(2, "")), "ab");
    std::string shortLength = MakeFontPieceRecord(1, "ab");
    shortLength[4] = 5; // below the record's own six bytes
    std::string pastTheEnd = MakeFontPieceRecord(1, "ab");
    pastTheEnd[4] = 20;
    for (const std::string& bad : {shortLength, pastTheEnd, std::string("\1\0\0", 3)})
        EXPECT_THROW(FontDataOf(bad), EReadError);
}
