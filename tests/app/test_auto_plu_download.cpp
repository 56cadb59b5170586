// The automatic timers of the main window over simulated scales 156-159
// and 165-166: the first tick comes at once; the import file is imported
// and exactly the changed rows reach every scale, once per change of the
// file; the Toledo file is sent when its time stamp changes; a tick waits
// while an import runs; failures are logged. Ticks are driven by calling
// the handlers, as the timer thread does after each period.
#include <QtCore/QTimer>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

#include "app/program_paths.h"
#include "controls/x_panels.h"
#include "controls/x_progress_group.h"
#include "core/auto_plu_download_thread.h"
#include "core/language_texts.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/gbk_codec.h"
#include "tests/app/commodity_window_fixture.h"

namespace {
constexpr std::time_t FirstWrite = 1700000000;

// A change before a tick, and the PLU keys every scale then receives.
struct Step {
    const char* Why;
    std::function<void()> Change;
    Keys Expected;
};

class AutoDownloadTest : public CommodityWindowTest {
protected:
    std::string ImportFile() const { return Home() + "auto.txt"; }
    std::string ToledoFile() const { return Home() + "toledo.csv"; }
    // Writes the file (GBK) with its modification time at Unix second At.
    static void WriteAt(const std::string& file, const std::string& utf8, std::time_t At)
    {
        WriteFileAtomic(file, Utf8ToGbk(utf8));
        Touch(file, At);
    }
    static void Touch(const std::string& file, std::time_t At)
    {
        const timespec times[2] = {{At, 0}, {At, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    }
    // The import timer's settings: the file as "PLU,name,price,department".
    void UseImportFile()
    {
        TImportSetting& s = *Config->ImportSetting();
        s.SetImportFileName(ImportFile());
        s.PLU()->SetSequence(0);
        s.PLUNAME()->SetSequence(1);
        s.PRICE()->SetSequence(2);
        s.BM()->SetEnabled(true);
        s.BM()->SetSequence(3);
    }
    // Scales listed in the scale table; those in Running are simulated.
    void ListScales(std::vector<int> Listed, std::vector<int> Running)
    {
        for (int n : Listed)
            Sql(Format("insert into BAS_PORT_ADDR (PORT, ADDR) values (%d, '127.0.0.%d')", n, n));
        for (int n : Running)
            NewScale(n);
    }
    // Saves the options and starts the window again, so its timers start.
    void Restart(bool importTimer, int hours, bool toledoTimer, int toledoHours)
    {
        Config->SetAutoPluDown(importTimer);
        Config->SetPluDownInterval(hours);
        Config->SetTLDAutoPluDown(toledoTimer);
        Config->SetTLDPluDownInterval(toledoHours);
        Config->SaveToFile(ConfigFile, true);
        CloseMainWindow();
        OpenMainWindow();
    }
    bool Idle()
    {
        return PumpUntil([&] { return FWindow->ThreadListCount() == 0; });
    }
    void ClearRequests()
    {
        for (auto& [n, scale] : FScales)
            scale->Sim().ClearRequestLog();
    }
    void Tick()
    {
        ClearRequests();
        FWindow->AutoPluDownTimer(FWindow->AutoThread());
        ASSERT_TRUE(Idle());
    }
    void TickToledo()
    {
        ClearRequests();
        FWindow->TLDAutoPluDownTimer(FWindow->TLDAutoThread());
        ASSERT_TRUE(Idle());
    }
    TXPanel* Panel(const char* name) { return dynamic_cast<TXPanel*>(FWindow->FindComponent(name)); }
    bool Logged(const std::string& start)
    {
        const TStringList lines = FWindow->LogLines();
        for (int i = 0; i < lines.Count(); ++i)
            if (lines[i].rfind(start, 0) == 0)
                return true;
        return false;
    }
    static std::unique_ptr<TQuendraConfig> Stored()
    {
        auto stored = std::make_unique<TQuendraConfig>();
        stored->LoadFromFile(ConfigFile, true);
        return stored;
    }
};
} // namespace

TEST_F(AutoDownloadTest, ImportsAtOnceThenSendsOnlyTheChangedRowsOncePerChange)
{
    AddCommodities({{1, 1, 0, "a"}, {2, 1, 0, "b"}, {3, 1, 0, "c"}});
    ListScales({156, 157}, {156, 157});
    UseImportFile();
    WriteAt(ImportFile(), "2,梨,3,1\n4,桃,2,1\n", FirstWrite);
    Restart(true, 2, false, 1);
    ASSERT_NE(FWindow->AutoThread(), nullptr);
    EXPECT_EQ(FWindow->AutoThread()->Interval(), 2u * 3600000u);
    EXPECT_TRUE(Panel("pan_AutoPluDown")->Visible());
    EXPECT_FALSE(Panel("pan_TLDAutoPluDown")->Visible());

    // The first tick comes right after start-up: the file is imported and
    // the rows it stamped reach both scales; rows 1 and 3 were never changed.
    ASSERT_TRUE(PumpUntil([&] { return Config->ImportFileAge() == FileAge(ImportFile()); }));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Written(Scale(156)), (Keys{2, 4}));
    EXPECT_EQ(Written(Scale(157)), (Keys{2, 4}));
    ASSERT_TRUE(Data().Locate("PLU", TFieldValue::Integer(2)));
    EXPECT_EQ(Data().FieldByName("PLUNAME").AsString(), "梨");
    EXPECT_FALSE(FWindow->Importing());
    EXPECT_EQ(Config->MaxRVer(), Config->CurRVer());
    EXPECT_EQ(Stored()->ImportFileAge(), FileAge(ImportFile()));
    EXPECT_EQ(Stored()->MaxRVer(), Config->CurRVer());

    // Every later tick, as the timer calls it after each period.
    const Step steps[] = {
        {"same file, no edits: nothing imported or sent", [] {}, {}},
        {"a commodity edited by hand: that row goes to every scale", [&] { Rename(1, "hand"); }, {1}},
        {"once sent, the edit is not sent again", [] {}, {}},
        {"the file rewritten: imported, and only its rows sent",
         [&] { WriteAt(ImportFile(), "2,梨,4,1\n5,李,1,1\n", FirstWrite + 600); },
         {2, 5}},
        {"an older copy of the file has another time stamp: imported again",
         [&] { Touch(ImportFile(), FirstWrite - 600); },
         {2, 5}},
        {"import file absent: nothing happens even with an edit",
         [&] {
             ASSERT_TRUE(DeleteFile(ImportFile()));
             Rename(3, "hand");
         },
         {}},
    };
    for (const Step& step : steps) {
        step.Change();
        Tick();
        EXPECT_EQ(Written(Scale(156)), step.Expected) << step.Why;
        EXPECT_EQ(Written(Scale(157)), step.Expected) << step.Why;
    }
    ASSERT_TRUE(Data().Locate("PLU", TFieldValue::Integer(5)));
    EXPECT_EQ(Data().FieldByName("PLUNAME").AsString(), "李");

    // The panel shows the next run one period from now.
    FWindow->SetAutoTimerClock([] { return EncodeDate(2026, 1, 2) + EncodeTime(22, 30, 5, 0); });
    Tick();
    EXPECT_EQ(Panel("pan_AutoPluDown")->Caption(), LanguageTexts.AutoPluDown + "\r\n2026-01-03 00:30:05");
}

TEST_F(AutoDownloadTest, AScaleThatMissedTheRowsGetsThemAtTheNextTick)
{
    AddCommodities({{1, 1, 0, "a"}});
    ListScales({158, 159}, {158}); // 159 is not there yet
    UseImportFile();
    WriteAt(ImportFile(), "2,梨,3,1\n", FirstWrite);
    Restart(true, 1, false, 1);
    ASSERT_TRUE(PumpUntil([&] { return Config->ImportFileAge() == FileAge(ImportFile()); }));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Written(Scale(158)), (Keys{2}));
    EXPECT_TRUE(Logged("127.0.0.159,2159: ")) << FWindow->LogLines().Text();
    EXPECT_EQ(Config->MaxRVer(), 0) << "the window waits for every scale";

    NewScale(159);
    Tick();
    EXPECT_EQ(Written(Scale(158)), (Keys{2}));
    EXPECT_EQ(Written(Scale(159)), (Keys{2}));
    EXPECT_EQ(Config->MaxRVer(), Config->CurRVer());
    Tick();
    EXPECT_EQ(Written(Scale(159)), Keys{});
}

TEST_F(AutoDownloadTest, TheToledoFileGoesToEveryScaleWhenItsTimeStampChanges)
{
    ListScales({165, 166}, {165, 166});
    Config->SetTLDFileName(ToledoFile());
    WriteAt(ToledoFile(), "1001,2,1,2.50,9,9,9,7,9,0,1,0,9,Pork\n17,3,1,8.5,9,9,9,0,9,0,0,0,9,Beef\n", FirstWrite);
    Restart(true, 1, true, 3); // the import timer runs without its file
    EXPECT_EQ(FWindow->TLDAutoThread()->Interval(), 3u * 3600000u);
    EXPECT_TRUE(Panel("pan_TLDAutoPluDown")->Visible());
    // Under the progress group, the Toledo panel first, both above the log.
    const int groupBottom = FWindow->ProgressGroup()->Top() + FWindow->ProgressGroup()->Height();
    EXPECT_EQ(Panel("pan_TLDAutoPluDown")->Top(), groupBottom);
    EXPECT_EQ(Panel("pan_AutoPluDown")->Top(), groupBottom + Panel("pan_TLDAutoPluDown")->Height());
    EXPECT_LT(Panel("pan_AutoPluDown")->Top(), Panel("pan_LogHeader")->Top());
    ASSERT_TRUE(PumpUntil([&] { return Config->TLDImportFileAge() == FileAge(ToledoFile()); }));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Written(Scale(165)), (Keys{17, 1001}));
    EXPECT_EQ(Written(Scale(166)), (Keys{17, 1001}));
    EXPECT_EQ(Stored()->TLDImportFileAge(), FileAge(ToledoFile()));

    const Step steps[] = {
        {"unchanged: not sent", [] {}, {}},
        {"touched without a change of content: sent again", [&] { Touch(ToledoFile(), FirstWrite + 60); }, {17, 1001}},
        {"removed: nothing", [&] { ASSERT_TRUE(DeleteFile(ToledoFile())); }, {}},
    };
    for (const Step& step : steps) {
        step.Change();
        TickToledo();
        EXPECT_EQ(Written(Scale(165)), step.Expected) << step.Why;
        EXPECT_EQ(Written(Scale(166)), step.Expected) << step.Why;
    }

    // Each panel counts its own period; a period changed meanwhile applies
    // only from the next start, as the timer itself does.
    Config->SetTLDPluDownInterval(5);
    FWindow->SetAutoTimerClock([] { return EncodeDate(2026, 1, 2) + EncodeTime(10, 0, 0, 0); });
    TickToledo();
    Tick();
    EXPECT_EQ(Panel("pan_TLDAutoPluDown")->Caption(), LanguageTexts.AutoPluDownTLD + "\r\n2026-01-02 13:00:00");
    EXPECT_EQ(Panel("pan_AutoPluDown")->Caption(), LanguageTexts.AutoPluDown + "\r\n2026-01-02 11:00:00");
}

TEST_F(AutoDownloadTest, FailuresAreLoggedAndTriedAgainAtTheNextTick)
{
    UseImportFile();
    WriteAt(ImportFile(), "2,梨,3,1\n", FirstWrite);
    Config->SetTLDFileName(ToledoFile());
    WriteAt(ToledoFile(), "17,3,1,8.5,9,9,9,0,9,0,0,0,9,Beef\n", FirstWrite);

    // The database refuses the import's rows: logged, nothing written, and
    // the file counts as not imported.
    Sql("create trigger refuse before insert on BAS_PLU_MAIN begin select raise(abort, 'refused here'); end");
    FWindow->AutoPluDownTimer(nullptr);
    EXPECT_TRUE(Logged(LanguageTexts.ImportCaption + ": ")) << FWindow->LogLines().Text();
    EXPECT_NE(FWindow->LogLines().Text().find("refused here"), std::string::npos) << FWindow->LogLines().Text();
    EXPECT_FALSE(Data().Locate("PLU", TFieldValue::Integer(2)));
    EXPECT_EQ(Config->ImportFileAge(), 0);
    EXPECT_FALSE(FWindow->Importing());

    // "config.dat" cannot be written: logged, and both files count as not
    // done, so the next tick tries again; nothing is sent meanwhile.
    Sql("drop trigger refuse");
    DeleteFile(ConfigFile);
    ASSERT_EQ(::mkdir(ConfigFile.c_str(), 0755), 0);
    FWindow->ActionByName("act_ClearLog")->Execute();
    FWindow->AutoPluDownTimer(nullptr);
    EXPECT_TRUE(Logged(LanguageTexts.ImportCaption + ": ")) << FWindow->LogLines().Text();
    EXPECT_TRUE(Data().Locate("PLU", TFieldValue::Integer(2)));
    EXPECT_EQ(Config->ImportFileAge(), 0);
    FWindow->TLDAutoPluDownTimer(nullptr);
    EXPECT_TRUE(Logged(LanguageTexts.DownloadPLUFileTLDThreadCaption + ": ")) << FWindow->LogLines().Text();
    EXPECT_EQ(Config->TLDImportFileAge(), 0);
    EXPECT_EQ(Config->MaxRVer(), 0);
    EXPECT_EQ(FWindow->ThreadListCount(), 0);

    // Then both run; with no scale defined nothing is sent, and the
    // download window and the time stamps move.
    ASSERT_EQ(::rmdir(ConfigFile.c_str()), 0);
    FWindow->ActionByName("act_ClearLog")->Execute();
    FWindow->AutoPluDownTimer(nullptr);
    FWindow->TLDAutoPluDownTimer(nullptr);
    EXPECT_EQ(FWindow->LogLines().Count(), 0) << FWindow->LogLines().Text();
    EXPECT_EQ(Config->ImportFileAge(), FileAge(ImportFile()));
    EXPECT_EQ(Config->TLDImportFileAge(), FileAge(ToledoFile()));
    EXPECT_EQ(Config->MaxRVer(), Config->CurRVer());
    EXPECT_EQ(FWindow->ThreadListCount(), 0);
}

TEST_F(AutoDownloadTest, ImportsAndDeleteAllWaitWhileAnImportRuns)
{
    AddCommodities({{1, 1, 0, "a"}});
    UseImportFile();
    WriteAt(ImportFile(), "2,梨,3,1\n3,桃,2,1\n4,李,1,1\n", FirstWrite);

    // Called while the running import lets the window repaint between lines.
    int served = 0;
    auto during = [&](std::function<void()> work) {
        QTimer::singleShot(0, [&, work] {
            ASSERT_TRUE(FWindow->Importing()) << "served outside the import";
            ++served;
            work();
        });
    };
    const std::size_t asked = FPrompter->Asked().size();
    auto noQuestion = [&] {
        // Not started: neither asks its question (an unforeseen one fails the test).
        for (const char* bulk : {"act_Import", "act_DeleteAll", "act_Delete", "act_FetchBackToDataBase"})
            FWindow->ActionByName(bulk)->Execute();
    };

    // A manual import runs: the tick waits, no second import, no deletes.
    during([&] {
        FWindow->AutoPluDownTimer(nullptr);
        noQuestion();
    });
    FPrompter->AnswerMessage(mrYes);
    FWindow->ActionByName("act_Import")->Execute();
    EXPECT_EQ(served, 1);
    EXPECT_EQ(FPrompter->Asked().size(), asked + 1) << "only the import's own question";
    EXPECT_EQ(Config->ImportFileAge(), 0) << "the tick did not import";
    EXPECT_EQ(Data().RecordCount(), 4);

    // The timer's import runs: no manual import, no deletes.
    during(noQuestion);
    FWindow->AutoPluDownTimer(nullptr);
    EXPECT_EQ(served, 2);
    EXPECT_EQ(FPrompter->Asked().size(), asked + 1);
    EXPECT_EQ(Config->ImportFileAge(), FileAge(ImportFile()));
    EXPECT_EQ(Data().RecordCount(), 4);
    EXPECT_FALSE(FWindow->Importing());
}

// At the window's first size the two timer panels take their room from the
// progress group, not from the running log (which was left two lines tall).
TEST_F(AutoDownloadTest, TheTimerPanelsLeaveTheRunningLogItsHeight)
{
    auto* log = dynamic_cast<TControl*>(FWindow->FindComponent("mem_Log"));
    ASSERT_NE(log, nullptr);
    const int alone = log->Height();
    Restart(true, 1, true, 1); // neither file exists: the panels show their next runs only
    log = dynamic_cast<TControl*>(FWindow->FindComponent("mem_Log"));
    ASSERT_TRUE(PumpUntil([&] {
        return !Panel("pan_AutoPluDown")->Caption().empty() && !Panel("pan_TLDAutoPluDown")->Caption().empty();
    }));
    EXPECT_GT(Panel("pan_AutoPluDown")->Height(), 22); // the caption's two lines shown whole
    EXPECT_EQ(log->Height(), alone);
    TXProgressBarGroup* group = FWindow->ProgressGroup();
    EXPECT_GE(group->Height(), group->ItemHeight());
    EXPECT_EQ(Panel("pan_TLDAutoPluDown")->Top(), group->Top() + group->Height());
    EXPECT_EQ(Panel("pan_AutoPluDown")->Top(),
              Panel("pan_TLDAutoPluDown")->Top() + Panel("pan_TLDAutoPluDown")->Height());
}
