// The main window's side of the scale jobs: one worker per scale, at most
// ThreadCount running, a progress item and log lines per worker.
#include <algorithm>

#include "app/main_window.h"
#include "app/scale_chooser.h"
#include "controls/x_progress_group.h"
#include "core/config.h"
#include "core/data_module.h"
#include "core/detect_thread.h"
#include "core/language.h"
#include "core/language_texts.h"
#include "core/xado_dataset.h"
#include "platform/rtl/format.h"
#include "platform/rtl/sys_utils.h"

namespace {
constexpr TColor ItemStarted = 0xFF0000;   // blue
constexpr TColor ItemConnected = 0x008000; // green
constexpr TColor ItemError = 0x0000FF;     // red

std::uint64_t DataOf(const TThread* thread) { return reinterpret_cast<std::uint64_t>(thread); }

// One line of a scale list, read before any worker is made.
struct TScaleLine {
    int Number = 0;
    std::string Host;
    std::uint16_t Port = 0;
};

// Host after the last "=", number before it, port 2000 + the up to three
// digits after the last "."; a line with no host is skipped, a number that
// is no integer fails the whole list.
std::vector<TScaleLine> ParseScaleLines(const TStrings& Lines)
{
    std::vector<TScaleLine> out;
    for (int i = 0; i < Lines.Count(); ++i) {
        const std::string& line = Lines[i];
        const std::size_t eq = line.rfind('=');
        std::string host = eq == std::string::npos ? line : line.substr(eq + 1, 1000);
        if (host.empty())
            continue;
        TScaleLine scale;
        scale.Number = StrToInt(line.substr(0, eq == std::string::npos ? 0 : eq));
        const std::size_t dot = line.rfind('.');
        const std::string last = dot == std::string::npos ? "" : line.substr(dot + 1, 3);
        scale.Port = static_cast<std::uint16_t>(2000 + StrToIntDef(last, 0));
        scale.Host = std::move(host);
        out.push_back(std::move(scale));
    }
    return out;
}
} // namespace

void Tfrm_Main::FillScaleList(TStrings& List)
{
    TXADODataSet query;
    query.SetConnection(&dm_Main->adc_Main);
    query.SetCommandText("select * from BAS_PORT_ADDR order by PORT");
    query.Open();
    for (; !query.Eof(); query.Next())
        List.Add(Format("%d=%s", query.FieldByName("PORT").AsInteger(), query.FieldByName("ADDR").AsString()));
}

bool Tfrm_Main::RunOnChosenScales(TDownloadThreadClass ThreadClass, const TThreadParam& Param)
{
    TStringList lines;
    const bool chosen = FChooser ? FChooser(lines) : SelectScales(lines);
    if (chosen)
        StartThreads(ThreadClass, lines, Param);
    return chosen;
}

int Tfrm_Main::RunningCount() const
{
    return static_cast<int>(std::count_if(FThreads.begin(), FThreads.end(), [](TThread* t) { return t->Started(); }));
}

void Tfrm_Main::WireWorker(TDownloadThread* Worker)
{
    using namespace std::placeholders;
    Worker->OnProgress = [this](TDownloadThread* s, const std::string& h, std::uint16_t p, std::uint8_t v) {
        ThreadProgress(s, h, p, v);
    };
    Worker->OnStart = [this](TDownloadThread* s, const std::string& h, std::uint16_t p) { ThreadStart(s, h, p); };
    Worker->OnError = [this](TDownloadThread* s, const std::string& h, std::uint16_t p, const std::string& m) {
        ThreadError(s, h, p, m);
    };
    Worker->OnConnected = [this](TDownloadThread* s, const std::string& h, std::uint16_t p) {
        ThreadConnected(s, h, p);
    };
    Worker->OnFinished = [this](TDownloadThread* s, const std::string& h, std::uint16_t p) { ThreadFinished(s, h, p); };
    Worker->OnStatus = [this](TDownloadThread* s, const std::string& h, std::uint16_t p) { ThreadStatus(s, h, p); };
    Worker->OnTerminate = [this](TThread* s) { ThreadTerminated(s); };
}

bool Tfrm_Main::StartThreads(TDownloadThreadClass ThreadClass, const TStrings& Lines, const TThreadParam& Param)
{
    // The whole list is read first: a bad line starts nothing at all.
    const std::vector<TScaleLine> scales = ParseScaleLines(Lines);
    TXADODataSet query;
    query.SetConnection(&dm_Main->adc_Main);
    query.SetCommandText("select DPTID from BAS_DPT_PORT where PORT = :PORT");
    std::vector<TStringList> departments(scales.size());
    for (std::size_t i = 0; i < scales.size(); ++i) {
        query.Parameters().ParamByName("PORT").SetValue(TFieldValue::Integer(scales[i].Number));
        query.Open();
        for (; !query.Eof(); query.Next())
            departments[i].Add(query.FieldByName("DPTID").AsString());
        query.Close();
        if (departments[i].Count() == 0)
            departments[i].Add("1");
    }
    bar_Group->BarItems().BeginUpdate();
    try {
        for (std::size_t i = 0; i < scales.size(); ++i) {
            TDownloadThread* worker = ThreadClass(scales[i].Host, scales[i].Port, &departments[i], Param);
            WireWorker(worker);
            FThreads.push_back(worker);
            TXBarItem* item = bar_Group->BarItems().Add();
            item->SetCaption(worker->GetCaption());
            item->SetTitle(Format("%d", scales[i].Port - 2000));
            item->SetHint(item->Caption());
            item->SetData(DataOf(worker));
        }
        if (!FPaused)
            StartWaitingThreads();
        if (!FThreads.empty())
            EnableThreadActions(true);
    } catch (...) {
        bar_Group->BarItems().EndUpdate();
        throw;
    }
    bar_Group->BarItems().EndUpdate();
    return true;
}

void Tfrm_Main::StartWaitingThreads()
{
    const int limit = Config ? Config->ThreadCount() : 1;
    int running = RunningCount();
    for (TDownloadThread* thread : FThreads) {
        if (running >= limit)
            break;
        if (thread->Started())
            continue;
        ++running;
        thread->Resume();
    }
}

TXBarItem* Tfrm_Main::ItemOf(const TDownloadThread* Sender) const
{
    const int index = bar_Group->BarItems().IndexOfData(DataOf(Sender));
    return index < 0 ? nullptr : bar_Group->BarItems().Items(index);
}

void Tfrm_Main::ThreadStart(TDownloadThread* Sender, const std::string&, std::uint16_t)
{
    if (TXBarItem* item = ItemOf(Sender))
        item->SetCaptionColor(ItemStarted);
}

void Tfrm_Main::ThreadConnected(TDownloadThread* Sender, const std::string&, std::uint16_t)
{
    if (TXBarItem* item = ItemOf(Sender))
        item->SetCaptionColor(ItemConnected);
}

void Tfrm_Main::ThreadError(TDownloadThread* Sender, const std::string& Host, std::uint16_t Port,
                            const std::string& ErrorMsg)
{
    if (TXBarItem* item = ItemOf(Sender)) {
        item->SetCaptionColor(ItemError);
        AddLog(Host + "," + std::to_string(Port) + ": " + ErrorMsg);
    }
}

void Tfrm_Main::ThreadFinished(TDownloadThread* Sender, const std::string& Host, std::uint16_t Port)
{
    if (TXBarItem* item = ItemOf(Sender))
        AddLog(Host + "," + std::to_string(Port) + ": " + item->Caption() + " 执行成功！");
}

void Tfrm_Main::ThreadProgress(TDownloadThread* Sender, const std::string&, std::uint16_t, std::uint8_t Percent)
{
    if (TXBarItem* item = ItemOf(Sender))
        item->SetPercent(Percent);
}

void Tfrm_Main::ThreadStatus(TDownloadThread* Sender, const std::string&, std::uint16_t)
{
    if (TXBarItem* item = ItemOf(Sender)) {
        item->SetCaption(Sender->GetCaption());
        item->SetHint(item->Caption());
    }
}

void Tfrm_Main::ThreadTerminated(TThread* Sender)
{
    auto found = std::find(FThreads.begin(), FThreads.end(), Sender);
    if (found == FThreads.end())
        return;
    FThreads.erase(found);
    if (Sender == FDetectThread)
        FDetectThread = nullptr;
    const int index = bar_Group->BarItems().IndexOfData(DataOf(Sender));
    if (index >= 0)
        bar_Group->BarItems().Items(index)->SetData(0);
    if (FThreads.empty()) {
        FPaused = false;
        tim_Clear->SetEnabled(true);
        EnableThreadActions(false);
    } else if (!FPaused) {
        StartWaitingThreads();
    }
}

void Tfrm_Main::tim_ClearTimer(TObject*)
{
    tim_Clear->SetEnabled(false);
    if (FThreads.empty())
        bar_Group->BarItems().Clear();
}

void Tfrm_Main::EnableThreadActions(bool Enabled)
{
    for (const char* name : {"act_Suspend", "act_Stop", "act_Resume"})
        ActionByName(name)->SetEnabled(Enabled);
}

void Tfrm_Main::SuspendAllThreads(bool Suspend)
{
    // Pausing is cooperative; a paused worker keeps its place under the
    // limit, and going on starts waiting ones only as far as places allow.
    FPaused = Suspend;
    for (TDownloadThread* thread : FThreads) {
        if (Suspend && thread->Started())
            thread->Suspend();
        else if (!Suspend && thread->Started() && thread->Suspended())
            thread->Resume();
    }
    if (!Suspend)
        StartWaitingThreads();
}

void Tfrm_Main::StopAllThreads(bool Detach)
{
    FPaused = false;
    const std::vector<TDownloadThread*> threads = FThreads;
    for (TDownloadThread* thread : threads) {
        if (Detach) {
            thread->Detach();
        } else {
            thread->Terminate();
            // A waiting or paused worker must run on to see that it is to end.
            if (thread->Suspended())
                thread->Resume();
        }
        if (thread == FDetectThread)
            ActionByName("act_Detect")->SetEnabled(true);
    }
    if (Detach)
        FThreads.clear();
    EnableThreadActions(false);
}

void Tfrm_Main::act_DetectExecute(TObject*)
{
    // Without a prefix the probes would name no network at all.
    if (Config->LocalIPBase().empty())
        throw Exception(OwnText("自动搜索需要本地网段，请在系统选项中填写本地网段。",
                                "The LAN scan needs the address prefix (LocalIPBase)"));
    ActionByName("act_Detect")->SetEnabled(false);
    auto* detect = new TDetectThread(LocalIP, 2000, nullptr, static_cast<int>(Config->ThreadCount()));
    FDetectThread = detect;
    detect->OnStart = [this](TDownloadThread* s, const std::string& h, std::uint16_t p) { ThreadStart(s, h, p); };
    detect->OnProgress = [this](TDownloadThread* s, const std::string& h, std::uint16_t p, std::uint8_t v) {
        ThreadProgress(s, h, p, v);
    };
    detect->OnFound = [this](TDownloadThread* s, const std::string& h, std::uint16_t i) { ScaleFound(s, h, i); };
    detect->OnFinished = [this](TDownloadThread* s, const std::string& h, std::uint16_t p) { DetectFinished(s, h, p); };
    detect->OnTerminate = [this](TThread* s) { ThreadTerminated(s); };
    FThreads.push_back(detect);
    TXBarItem* item = bar_Group->BarItems().Add();
    item->SetCaption(LanguageTexts.AutoDetectScaleCaption);
    item->SetData(DataOf(detect));
    EnableThreadActions(true);
    detect->Resume();
}

void Tfrm_Main::ScaleFound(TDownloadThread*, const std::string& Host, std::uint16_t Index)
{
    AddLog(Format(LanguageTexts.DetectOneScaleCaption + "%d=%s", static_cast<int>(Index), Host));
}

void Tfrm_Main::DetectFinished(TDownloadThread* Sender, const std::string&, std::uint16_t)
{
    if (ItemOf(Sender)) {
        const int found = static_cast<TDetectThread*>(Sender)->FoundCount();
        AddLog(found > 0 ? Format(LanguageTexts.AutoDetectScaleFoundCaption, found) :
                           LanguageTexts.AutoDetectScaleNotFoundCaption);
    }
    ActionByName("act_Detect")->SetEnabled(true);
}
