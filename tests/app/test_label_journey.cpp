// The label journey through the main window and simulated scale 225 (and
// 226 for the shop texts): a label designed, saved, sent, changed and
// closed at once, and fetched back byte for byte; the main window's
// command that opens the designer.
#include <QtCore/QTimer>

#include "app/label_designer_requests.h"
#include "app/program_paths.h"
#include "controls/x_label_controls.h"
#include "core/config.h"
#include "core/config_texts.h"
#include "core/language_texts.h"
#include "labels/label_geometry.h"
#include "labels/ui/label_designer.h"
#include "labels/ui/label_draw_panel.h"
#include "labels/ui/label_format.h"
#include "labels/ui/label_workers.h"
#include "platform/rtl/file_utils.h"
#include "platform/ui/actions.h"
#include "platform/ui/file_dialogs.h"
#include "tests/app/app_fixture.h"
#include "tests/support/simulated_scale.h"

namespace {

constexpr int PluNoIndex = 1;
constexpr int BarCodeIndex = 11;
constexpr int ShopNameIndex = 12;
constexpr int Text1Index = 19;

class LabelJourney : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        OpenMainWindow();
        FRequests = std::make_unique<TMainWindowLabelRequests>(*FWindow);
        Config->SetThreadCount(2);
        Config->SetPluDownErrCount(1);
        Config->SetErrTimeOut(0);
        FPreviousFiles = SetFileDialogHandler([this](TFileDialogRequest& r) {
            r.FileName = FFileAnswer;
            return !FFileAnswer.empty();
        });
    }
    void TearDown() override
    {
        SetFileDialogHandler(std::move(FPreviousFiles));
        AppFixture::TearDown();
        FRequests.reset();
    }
    void ChooseScale(int n)
    {
        FWindow->SetScaleChooser([n](TStrings& list) {
            list.Add(std::to_string(n) + "=127.0.0." + std::to_string(n));
            return true;
        });
    }
    std::unique_ptr<Tfrm_LabelDesigner> NewDesigner()
    {
        auto d = std::make_unique<Tfrm_LabelDesigner>(nullptr, *FRequests);
        d->Show();
        return d;
    }
    static TQnLabelElement* Place(Tfrm_LabelDesigner& d, int index, int x, int y, int w, int h)
    {
        TQnLabelElement* e = d.CurrentLabel()->GetElement(index);
        e->SetXWidth(static_cast<std::uint8_t>(w));
        e->SetYHeight(static_cast<std::uint8_t>(h));
        const int panelHeight = d.LabelPanel()->Height();
        d.DropElement(d.ButtonIndexOf(e), {x * LabelDotsPerMM, panelHeight - (y + LabelMarginMM) * LabelDotsPerMM});
        return e;
    }
    bool WorkersDone()
    {
        return PumpUntil([this] { return FWindow->ThreadListCount() == 0; });
    }

    std::unique_ptr<TMainWindowLabelRequests> FRequests;
    std::string FFileAnswer;
    TFileDialogHandler FPreviousFiles;
};

TEST_F(LabelJourney, ALabelDesignedSavedAndSentComesBackByteForByte)
{
    SimulatedScale scale(225);
    ChooseScale(225);
    const std::string file = Home() + "journey.DAT";
    std::string sent;
    {
        auto d = NewDesigner();
        Place(*d, PluNoIndex, 2, 40, 20, 5)->SetFontData(4);
        Place(*d, BarCodeIndex, 2, 30, 40, 12);
        d->SelectElement(nullptr);
        d->LabelFormatEdit()->SetValue(30);
        d->LabelFormatEdit()->OnExit()(d->LabelFormatEdit());
        FFileAnswer = file;
        d->ActionByName("act_Save")->Execute();
        // The label as a file gives it: what the scale will send back.
        d->ActionByName("act_New")->Execute();
        d->ActionByName("act_Open")->Execute();
        sent = d->CurrentLabel()->Block().Bytes(false);
        ASSERT_EQ(sent.size(), 518u);
        EXPECT_EQ(sent.substr(0, 6), std::string("\x1E\0\0\0\x06\x02", 6)) << "label 30, 518 bytes";

        d->ActionByName("act_Download")->Execute();
        // Changed and closed before the worker has sent anything.
        d->CurrentLabel()->GetElement(PluNoIndex)->SetXCoord(30);
        d->CurrentLabel()->SetLabelNo(40);
    }
    ASSERT_TRUE(WorkersDone());
    ASSERT_TRUE(scale.Sim().Record(LabelFileNo, 30).has_value());
    EXPECT_EQ(*scale.Sim().Record(LabelFileNo, 30), sent) << "the label as it was when sent";
    EXPECT_FALSE(scale.Sim().Record(LabelFileNo, 40).has_value());

    auto d = NewDesigner();
    FPrompter->AnswerInput(30).AnswerInput(225);
    d->ActionByName("act_Recv")->Execute();
    EXPECT_EQ(FPrompter->Asked()[FPrompter->Asked().size() - 1].Text, LanguageTexts.InputScaleNoCaption);
    EXPECT_EQ(d->CurrentLabel()->Block().Bytes(false), sent) << "fetched back byte for byte";
    EXPECT_EQ(d->CurrentLabel()->GetElement(PluNoIndex)->Parent(), d->LabelPanel());
    EXPECT_EQ(d->CurrentLabel()->GetElement(PluNoIndex)->FontData(), 4);
    EXPECT_FALSE(d->Modified());
}

TEST_F(LabelJourney, TheShopTextsTravelWithTheLabelAndComeBackFromTheSameScale)
{
    SimulatedScale scale(226);
    ChooseScale(226);
    {
        auto d = NewDesigner();
        Place(*d, ShopNameIndex, 2, 40, 50, 6)->SetText("Green Market");
        TQnLabelElement* text = Place(*d, Text1Index, 2, 30, 50, 6);
        text->SetText("Keep cool");
        text->SetFontData(2);
        d->ActionByName("act_DownloadAndShopText")->Execute();
        EXPECT_EQ(Config->ShopNameConfig()->GetItem(0)->Context()->Text(), "Green Market\r\n");
        EXPECT_EQ(Config->TextConfig()->GetItem(0)->CharSize(), TFontSize::fsG02);
        EXPECT_TRUE(FileExists(ConfigFile)) << "the configuration is saved with the texts";
        FPrompter->AnswerMessage(mrNo);
        d->ActionByName("act_New")->Execute();
    }
    ASSERT_TRUE(WorkersDone());
    EXPECT_TRUE(scale.Sim().Record(LabelFileNo, 17).has_value());
    EXPECT_EQ(scale.Sim().RecordCount(ShopNameFileNo), 1u);
    EXPECT_EQ(scale.Sim().RecordCount(TextFileNo), 16u);

    // Another program's texts in the configuration, then the fetch.
    Config->ShopNameConfig()->GetItem(0)->Context()->SetText("Old name");
    Config->TextConfig()->GetItem(0)->Context()->SetText("Old text");
    auto d = NewDesigner();
    FPrompter->AnswerInput(17).AnswerInput(226);
    d->ActionByName("act_RecvAndShopText")->Execute();
    EXPECT_EQ(d->CurrentLabel()->ShopName()->Caption(), "Green Market");
    EXPECT_EQ(d->CurrentLabel()->GetTextElement(0)->Caption(), "Keep cool");
    EXPECT_EQ(d->CurrentLabel()->GetTextElement(0)->FontData(), 2);
    EXPECT_EQ(d->CurrentLabel()->ShopName()->Parent(), d->LabelPanel());
    EXPECT_EQ(Config->TextConfig()->GetItem(0)->Context()->Text(), "Keep cool\r\n");
}

TEST_F(LabelJourney, AFetchWithoutAProperScaleNumberReadsNothing)
{
    struct Row {
        bool cancel;
        int number;
        const char* source;
    } rows[] = {
        {true, 0, "cancelled"},
        {false, 0, "zero"},
        {false, 255, "past the last address part a scale may have"},
    };
    auto d = NewDesigner();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        FPrompter->AnswerInput(17);
        if (r.cancel)
            FPrompter->CancelInput();
        else
            FPrompter->AnswerInput(r.number);
        try {
            d->ActionByName("act_Recv")->Execute();
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), LanguageTexts.InputScaleNoErrorCaption);
        }
        EXPECT_EQ(d->CurrentLabel()->Block(), TQnPrintLabelComponent().Block()) << "the new, empty label";
    }
}

TEST_F(LabelJourney, TheMainWindowsCommandOpensTheDesignerModally)
{
    TAction* action = FWindow->ActionByName("act_LabelDesigner");
    ASSERT_TRUE(action->Enabled());
    std::string caption;
    QTimer::singleShot(0, [&caption] {
        for (TForm* f : Screen->Forms())
            if (auto* d = dynamic_cast<Tfrm_LabelDesigner*>(f)) {
                caption = d->Caption();
                EXPECT_TRUE(d->Modal());
                d->Close();
            }
    });
    EXPECT_TRUE(action->Execute());
    EXPECT_EQ(caption, "标签格式设计 [ No File Name ]");
}

} // namespace
