// Jobs over simulated scales 181-189: one worker per scale, at most
// ThreadCount running, item colours, percents and log lines; pause, resume,
// stop; the window closed while workers and timers run.
#include <algorithm>
#include <map>

#include "app/program_paths.h"
#include "controls/x_progress_group.h"
#include "core/config.h"
#include "core/delete_file_thread.h"
#include "core/language.h"
#include "core/language_texts.h"
#include "core/scale_protocol.h"
#include "platform/rtl/file_utils.h"
#include "tests/app/app_fixture.h"
#include "tests/support/simulated_scale.h"

namespace {
constexpr TColor Blue = 0xFF0000, Green = 0x008000, Red = 0x0000FF;

class ScaleJobsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        OpenMainWindowForJobs();
    }
    // The scales at 127.0.0.N, each answering after delayMs.
    void StartScales(std::initializer_list<int> numbers, int delayMs)
    {
        for (int n : numbers) {
            auto scale = std::make_unique<SimulatedScale>(n);
            ScaleFaults faults;
            faults.replyDelayMs = delayMs;
            scale->Sim().SetFaults(faults);
            FScales.push_back(std::move(scale));
        }
    }
    // Clears the PLU file of the scales given, through the chooser.
    void ClearPluFiles(std::vector<std::string> lines)
    {
        FWindow->SetScaleChooser([lines](TStrings& list) {
            for (const std::string& line : lines)
                list.Add(line);
            return true;
        });
        ASSERT_TRUE(FWindow->ActionByName("act_EmptyData")->Execute());
    }
    TXBarItems& Items() { return FWindow->ProgressGroup()->BarItems(); }
    TXBarItem* Item(const std::string& title)
    {
        for (int i = 0; i < Items().Count(); ++i)
            if (Items().Items(i)->Title() == title)
                return Items().Items(i);
        return nullptr;
    }
    int CountColour(TColor colour)
    {
        int n = 0;
        for (int i = 0; i < Items().Count(); ++i)
            n += Items().Items(i)->CaptionColor() == colour;
        return n;
    }
    // Pumps until the job has ended, checking the running limit all along.
    bool WaitForEnd(int& maxRunning, int timeoutMs = 30000)
    {
        return PumpUntil(
            [&] {
                maxRunning = std::max(maxRunning, FWindow->RunningCount());
                return FWindow->ThreadListCount() == 0;
            },
            timeoutMs);
    }
    std::vector<std::unique_ptr<SimulatedScale>> FScales;
};
} // namespace

TEST_F(ScaleJobsTest, ThreeScalesWithTwoPlacesRunTwoThenTheThird)
{
    StartScales({181, 182, 183}, 300);
    ClearPluFiles({"181=127.0.0.181", "182=127.0.0.182", "183=127.0.0.183", "184=127.0.0.184"});
    ASSERT_EQ(Items().Count(), 4);
    EXPECT_EQ(Item("181")->Caption(), LanguageTexts.DeleteFileThreadCaption);
    EXPECT_EQ(FWindow->RunningCount(), 2);
    EXPECT_TRUE(FWindow->ActionByName("act_Stop")->Enabled());

    // While the first two work, the others wait in black.
    ASSERT_TRUE(
        PumpUntil([&] { return Item("181")->CaptionColor() == Green && Item("182")->CaptionColor() == Green; }));
    EXPECT_EQ(Item("183")->CaptionColor(), clBlack);
    EXPECT_EQ(Item("184")->CaptionColor(), clBlack);

    int maxRunning = 0;
    ASSERT_TRUE(WaitForEnd(maxRunning));
    EXPECT_EQ(maxRunning, 2);
    for (const char* title : {"181", "182", "183"}) {
        EXPECT_EQ(Item(title)->CaptionColor(), Green) << title;
        EXPECT_EQ(Item(title)->Percent(), 100) << title;
        EXPECT_EQ(Item(title)->Data(), 0u) << "its worker has ended";
    }
    EXPECT_EQ(Item("184")->CaptionColor(), Red) << "nothing listens at 127.0.0.184";
    for (auto& scale : FScales)
        EXPECT_EQ(RequestCount(scale->Sim(), ScaleCmdClearFile), 1) << scale->Host();

    TStringList log = FWindow->LogLines();
    std::map<std::string, int> perScale;
    for (int i = 0; i < log.Count(); ++i)
        perScale[log[i].substr(0, log[i].find(':'))]++;
    for (const char* host : {"127.0.0.181,2181", "127.0.0.182,2182", "127.0.0.183,2183"}) {
        EXPECT_EQ(perScale[host], 1) << host;
        EXPECT_NE(log.Text().find(std::string(host) + ": " + LanguageTexts.DeleteFileThreadCaption + " 执行成功！"),
                  std::string::npos);
    }
    EXPECT_GE(perScale["127.0.0.184,2184"], 1) << log.Text();
    EXPECT_FALSE(FWindow->ActionByName("act_Stop")->Enabled());

    // One second after the last worker ended the items go.
    EXPECT_TRUE(PumpUntil([&] { return Items().Count() == 0; }, 3000));
}

TEST_F(ScaleJobsTest, PauseHoldsThePlacesAndResumeGoesOnWithinTheLimit)
{
    StartScales({185, 186, 187}, 400);
    ClearPluFiles({"185=127.0.0.185", "186=127.0.0.186", "187=127.0.0.187"});
    FWindow->ActionByName("act_Suspend")->Execute();
    // Ended workers would start the third one; paused, none may.
    PumpUntil([] { return false; }, 1500);
    EXPECT_EQ(Item("187")->CaptionColor(), clBlack);
    EXPECT_LE(FWindow->RunningCount(), 2);
    EXPECT_EQ(RequestCount(FScales[2]->Sim(), ScaleCmdClearFile), 0);

    FWindow->ActionByName("act_Resume")->Execute();
    int maxRunning = 0;
    ASSERT_TRUE(WaitForEnd(maxRunning));
    EXPECT_LE(maxRunning, 2);
    for (auto& scale : FScales)
        EXPECT_EQ(RequestCount(scale->Sim(), ScaleCmdClearFile), 1) << scale->Host();
}

TEST_F(ScaleJobsTest, StopEndsWaitingWorkersAndALaterJobKeepsTheLimit)
{
    StartScales({188, 189, 190}, 600);
    ClearPluFiles({"188=127.0.0.188", "189=127.0.0.189", "190=127.0.0.190"});
    FWindow->ActionByName("act_Stop")->Execute();
    EXPECT_FALSE(FWindow->ActionByName("act_Stop")->Enabled());
    int maxRunning = 0;
    ASSERT_TRUE(WaitForEnd(maxRunning));
    EXPECT_EQ(RequestCount(FScales[2]->Sim(), ScaleCmdClearFile), 0) << "the waiting worker never worked";
    EXPECT_TRUE(PumpUntil([&] { return Items().Count() == 0; }, 3000));

    ClearPluFiles({"188=127.0.0.188", "189=127.0.0.189", "190=127.0.0.190"});
    EXPECT_EQ(FWindow->RunningCount(), 2);
    maxRunning = 0;
    ASSERT_TRUE(WaitForEnd(maxRunning));
    EXPECT_EQ(maxRunning, 2);
}

TEST_F(ScaleJobsTest, ABadScaleNumberStartsNothingAtAll)
{
    FWindow->SetScaleChooser([](TStrings& list) {
        list.Add("191=127.0.0.191");
        list.Add("x=127.0.0.192");
        return true;
    });
    EXPECT_ANY_THROW(FWindow->RunOnChosenScales(&CreateDownloadThread<TDeleteFileThread>, 37));
    EXPECT_EQ(FWindow->ThreadListCount(), 0);
    EXPECT_EQ(Items().Count(), 0);
    EXPECT_FALSE(FWindow->ActionByName("act_Stop")->Enabled());
}

TEST_F(ScaleJobsTest, ClosingTheWindowWhileWorkersAndTimersRunReturnsAtOnce)
{
    CloseMainWindow();
    {
        TQuendraConfig stored;
        stored.SetAutoPluDown(true);
        stored.SetTLDAutoPluDown(true);
        stored.SetThreadCount(2);
        stored.SaveToFile(ConfigFile, true);
    }
    OpenMainWindow();
    ASSERT_NE(FWindow->AutoThread(), nullptr);
    ASSERT_NE(FWindow->TLDAutoThread(), nullptr);
    StartScales({193, 194, 195}, 1500);
    ClearPluFiles({"193=127.0.0.193", "194=127.0.0.194", "195=127.0.0.195"});
    ASSERT_TRUE(PumpUntil([&] { return FScales[0]->Sim().ConnectionCount() > 0; }, 5000));
    const auto started = std::chrono::steady_clock::now();
    CloseMainWindow();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_NE(Config, nullptr) << "kept for the workers still running";
    // The detached workers end by themselves and fire nothing more.
    PumpUntil([] { return false; }, 2500);
    EXPECT_EQ(RequestCount(FScales[2]->Sim(), ScaleCmdClearFile), 0);
}

TEST_F(ScaleJobsTest, SalesAreCollectedIntoTheSalesDatabaseAndLeaveTheScale)
{
    StartScales({196}, 0);
    for (std::uint16_t duid : {1, 2}) {
        SalesRecordFields sale;
        sale.duid = duid;
        sale.plu = 42;
        sale.amount = 1250;
        FScales[0]->Sim().PutRecord(0x51, MakeSalesRecord(sale));
    }
    FWindow->SetScaleChooser([](TStrings& list) {
        list.Add("196=127.0.0.196");
        return true;
    });
    ASSERT_TRUE(FWindow->UploadTranData());
    int maxRunning = 0;
    ASSERT_TRUE(WaitForEnd(maxRunning));
    EXPECT_EQ(Item("196")->CaptionColor(), Green) << FWindow->LogLines().Text();
    EXPECT_EQ(FScales[0]->Sim().RecordCount(0x51), 0u);
    EXPECT_TRUE(FileExists(AppDir + "DB/DBPOS.db"));
}

TEST_F(ScaleJobsTest, TheLanScanNeedsAnAddressPrefix)
{
    Config->SetLocalIPBase("");
    EXPECT_THROW(FWindow->act_DetectExecute(FWindow), Exception);
    EXPECT_EQ(FWindow->ThreadListCount(), 0);
    EXPECT_EQ(Items().Count(), 0);
}

TEST_F(ScaleJobsTest, TheMissingPrefixIsToldInTheInterfacesLanguage)
{
    Config->SetLocalIPBase("");
    const struct {
        const char* Language;
        const char* Message;
    } cases[] = {
        {"English", "The LAN scan needs the address prefix (LocalIPBase)"},
        {"Chiness", "自动搜索需要本地网段，请在系统选项中填写本地网段。"},
    };
    for (const auto& c : cases) {
        LoadLanguage(c.Language);
        try {
            FWindow->act_DetectExecute(FWindow);
            ADD_FAILURE() << c.Language << ": the scan started without a prefix";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), c.Message) << c.Language;
        }
    }
}
