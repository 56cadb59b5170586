#pragma once
// The main window: the one window that lives for the whole run. It owns the
// configuration, the report store and the list of scale workers, sets up
// the shared local-database connection, and keeps the tool bar, menus,
// running log, progress area, clock and status bar.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/action_follower.h"
#include "core/download_thread.h"
#include "core/main_requests.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/forms.h"

class TAutoPluDownloadThread;
class TThread;
class TDataSet;
class TDataSource;
class TDetectThread;
class TMainReportMenu;
class TMemoryStream;
class TPanel;
class TXDBGrid;
class TXDBMemo;
class TQnPrintLabelComponent;
class TQuendraConfig;
class TReportData;
class TXADODataSet;
class TXMemo;
class TXPanel;
class TXProgressBarGroup;
class TXMainMenu;
class TXSpeedButton;

// Picks the scales of a job; true with lines "number=address" in List.
using TScaleChooser = std::function<bool(TStrings& List)>;

// The product title the application and the window carry.
extern const char* const ProductTitle;

class Tfrm_Main : public TForm {
    PUBLISHED_CLASS(Tfrm_Main, TForm)
public:
    // The window's creation: configuration, database, language, timers.
    explicit Tfrm_Main(TComponent* AOwner);
    // Stops the timers, detaches the workers and releases what it owns.
    ~Tfrm_Main() override;

    void AddLog(const std::string& Line);
    TStringList LogLines() const;

    // The scale list lines of the table BAS_PORT_ADDR, appended to List.
    void FillScaleList(TStrings& List);
    // The chooser, then one worker per chosen scale; false when cancelled.
    bool RunOnChosenScales(TDownloadThreadClass ThreadClass, const TThreadParam& Param);
    // One worker per scale list line, at most ThreadCount running.
    bool StartThreads(TDownloadThreadClass ThreadClass, const TStrings& Lines, const TThreadParam& Param);
    // The chooser alone: true with the chosen lines in Lines.
    bool ChooseScales(TStrings& Lines);
    // The jobs other windows ask for: a label format (the workers take its
    // block when they are created; with the shop texts as configured), font
    // data from a file, sales collection.
    bool DownloadLabel(TQnPrintLabelComponent* Label, bool WithShopTexts);
    bool DownloadFont(const std::string& FileName);
    bool UploadTranData();
    // The requests of the other windows, answered by this window.
    TMainRequests& Requests() { return *FRequests; }
    void StopAllThreads(bool Detach);
    void SuspendAllThreads(bool Suspend);
    // Listed workers (running or waiting) and those started and not ended.
    int ThreadListCount() const { return static_cast<int>(FThreads.size()); }
    int RunningCount() const;
    // Replaces the scale chooser (tests answer it without a window).
    void SetScaleChooser(TScaleChooser Chooser) { FChooser = std::move(Chooser); }

    TAction* ActionByName(const std::string& Name) const;
    // As the platform writes it ("Ctrl+Alt+D"); "" for none.
    std::string ShortCutOf(const std::string& Name) const;
    TXProgressBarGroup* ProgressGroup() const { return bar_Group; }
    TXPanel* ProgressPanel() const { return pan_Progress; }
    TXPanel* ProgressHeader() const { return XPanel2; }
    TPanel* StatusPanel(int Index) const { return FStatusPanels.at(static_cast<std::size_t>(Index)); }
    TXADODataSet& CommodityData() { return *ads_Main; }
    // The window's file dialogs: each keeps what the last command set.
    TOpenDialog& FileOpenDialog() { return *OpenDialog; }
    TSaveDialog& FileSaveDialog() { return *SaveDialog; }
    // The report store and the commodity list report's commands.
    TReportData& Reports() const { return *FReportData; }
    TMainReportMenu& ReportMenu() const { return *FReportMenu; }
    TTimer* ClearTimer() const { return tim_Clear; }
    TTimer* ClockTimer() const { return tim_Clock; }
    TAutoPluDownloadThread* AutoThread() const { return FAutoThread.get(); }
    TAutoPluDownloadThread* TLDAutoThread() const { return FTLDAutoThread.get(); }
    // Commodities: the grid, editing, downloads, one-scale transfers.
    TXDBGrid* CommodityGrid() const { return grd_Main; }
    TXDBMemo* IngredientsMemo() const { return dmm_Ingre; }
    TXDBMemo* SpecialTextMemo() const { return dmm_Dsc; }
    // Reads file FileNo of scale ScaleNo (0: the user is asked) into Stream,
    // positioned at its start; returns the scale number.
    int FetchScaleFile(TMemoryStream& Stream, std::uint8_t FileNo, int ScaleNo);
    // Reads record Key of file FileNo of a scale the user names; returns its number.
    int FetchScaleRecord(TMemoryStream& Stream, std::uint8_t FileNo, std::uint32_t Key);
    // Asks a file number, then FetchScaleFile with it.
    int FetchFileByNumber(TMemoryStream& Stream);
    // The bookmarks of the grid's selected rows, in the dataset's order.
    void SelectedCommodities(TStrings& List);
    bool Importing() const { return FImporting; }
    // The automatic timers' ticks (auto_plu_download.cpp): the import file
    // imported and the changed rows sent to every scale, and the Toledo
    // file sent, each when its file has changed.
    void AutoPluDownTimer(TThread* Sender);
    void TLDAutoPluDownTimer(TThread* Sender);
    // The clock of the timer panels' next-run times (tests set it).
    void SetAutoTimerClock(std::function<TDateTime()> Clock) { FClock = std::move(Clock); }
    bool EditMode() const { return act_EditMode->Checked(); }
    bool FindFilterOn() const { return act_FindFilter->Checked(); }

    // The message of the step where start-up stopped ("" when it did not).
    const std::string& StartupError() const { return FStartupError; }

    void AppHint(TObject* Sender);
    void AppException(TObject* Sender, const std::exception& E);
    void XPanel2DblClick(TObject* Sender);
    void act_DetectExecute(TObject* Sender);
    void act_ZipExecute(TObject* Sender);
    void act_NewExecute(TObject* Sender);

protected:
    void DoShow() override;

private:
    void BuildActions();
    void BuildToolBar();
    // Places the tool buttons, all as wide as the widest caption needs.
    void LayoutToolBar();
    void BuildMenus();
    void BuildProgressPanel();
    // The splitter above the commodity description panel.
    void PlaceDescriptionSplitter();
    // Spaces the colour legend by its (translated) texts.
    void LayoutLegend();
    void BuildStatusBar();
    void WireCommands();
    void FormCreate();
    void FormShow();
    void StartAutoTimers();
    // Panel shows Text and the time of Timer's next tick.
    void ShowNextRun(TXPanel* Panel, const std::string& Text, const TAutoPluDownloadThread* Timer);
    // The progress group gives the shown timer panels their room, so that
    // the running log keeps its height.
    void FitProgressGroup();
    static constexpr int ProgressGroupHeight = 250;
    // The commodity list, its commands and the requests (commodity_window.cpp).
    void SetUpCommodities();
    void ShowCommodities();
    void WireCommodityCommands();
    void ads_MainBeforePost(TDataSet& DataSet);
    void act_EditModeExecute();
    void act_AddRecordExecute();
    void act_DeleteExecute();
    void act_DeleteAllExecute();
    void act_RefreshExecute();
    // Every commodity row deleted in one batch, the find filter cleared.
    void DeleteAllCommodities();
    // The all, merge and incremental downloads: the chooser, then workers
    // from FromRVer; the window moves to (FromRVer, the counter now) only
    // once every chosen scale's transfer has succeeded.
    void DownloadCommodities(TDownloadThreadClass ThreadClass, double FromRVer);
    // The same to the scales of Lines; with none the window moves at once.
    void StartCommodityDownload(TDownloadThreadClass ThreadClass, double FromRVer, const TStrings& Lines);
    void act_DownloadPartialExecute();
    void act_DownTLDFileExecute();
    void act_DownloadPLUFileExecute();
    void act_FetchDataExecute();
    void act_FetchBackAsFileExecute();
    void act_FetchBackToDataBaseExecute();
    void act_DeleteDataExecute();
    void act_CreatePLUDataExecute();
    void grd_MainDrawColumnCell(const TRect& Rect, class TXColumn* Column);
    // The list sorts by the title markers, in marking order.
    void grd_MainSortMarkingChanged();
    void act_FindFilterExecute();
    void act_SortExecute();
    void act_ExportExecute();
    // The manual import of the configured text file (commodity_import_command.cpp).
    void act_ImportExecute();
    // ErrorText: the message of the last line that failed, "" when none did.
    void ImportFromFile(std::string& ErrorText);
    void ShowVersion();
    // Aligns Control after the controls aligned the same way before it (the
    // platform orders aligned controls by their position).
    void PlaceNext(TControl* Control, TAlign Align);
    int FNextPlace = 0;
    TAction* NewAction(const char* Name, const char* Caption, const char* ShortCut);
    // Client follows Action's caption, hint, enabled and checked state.
    void Follow(TAction* Action, std::function<void(const TAction&)> Client);

    // Worker events (main thread, through the hand-over).
    void ThreadStart(TDownloadThread* Sender, const std::string& Host, std::uint16_t Port);
    void ThreadConnected(TDownloadThread* Sender, const std::string& Host, std::uint16_t Port);
    void ThreadError(TDownloadThread* Sender, const std::string& Host, std::uint16_t Port, const std::string& ErrorMsg);
    void ThreadFinished(TDownloadThread* Sender, const std::string& Host, std::uint16_t Port);
    void ThreadProgress(TDownloadThread* Sender, const std::string& Host, std::uint16_t Port, std::uint8_t Percent);
    void ThreadStatus(TDownloadThread* Sender, const std::string& Host, std::uint16_t Port);
    void ThreadTerminated(TThread* Sender);
    void ScaleFound(TDownloadThread* Sender, const std::string& Host, std::uint16_t Index);
    void DetectFinished(TDownloadThread* Sender, const std::string& Host, std::uint16_t Port);
    void tim_ClearTimer(TObject* Sender);
    void EnableThreadActions(bool Enabled);
    // Starts waiting workers in list order while fewer than ThreadCount run.
    void StartWaitingThreads();
    // The progress item of a listed worker, or null.
    class TXBarItem* ItemOf(const TDownloadThread* Sender) const;
    void WireWorker(TDownloadThread* Worker);

    std::unique_ptr<TXADODataSet> ads_Main;
    std::unique_ptr<TDataSource> ds_Main;
    std::unique_ptr<TMainRequests> FRequests;
    std::unique_ptr<TOpenDialog> OpenDialog;
    std::unique_ptr<TSaveDialog> SaveDialog;
    // True while a bulk write (import, fetch-back, deletes) runs: the
    // change stamps save "config.dat" once at its end, not per row.
    bool FImporting = false;
    // Checked in edit mode; checked while the find filter is on.
    TAction* act_EditMode = nullptr;
    TAction* act_FindFilter = nullptr;
    TXDBGrid* grd_Main = nullptr;
    TXDBMemo* dmm_Ingre = nullptr;
    TXDBMemo* dmm_Dsc = nullptr;
    std::vector<TDownloadThread*> FThreads; // main thread only
    TDetectThread* FDetectThread = nullptr;
    bool FPaused = false;
    std::unique_ptr<TAutoPluDownloadThread> FAutoThread;
    std::unique_ptr<TAutoPluDownloadThread> FTLDAutoThread;
    std::unique_ptr<TReportData> FReportData;
    std::unique_ptr<TMainReportMenu> FReportMenu;
    std::map<std::string, TAction*> FActions;
    std::map<std::string, std::string> FShortCuts; // "Ctrl+G" by action name
    std::vector<std::unique_ptr<TActionFollower>> FFollowers;
    TScaleChooser FChooser;
    std::function<TDateTime()> FClock = Now;
    std::string FStartupError;
    bool FShown = false;
    int FProgressWidth = 0;

    TXMainMenu* men_Main = nullptr;
    TXPanel* tlb_Main = nullptr;
    std::vector<TControl*> FToolItems; // buttons and separators in order
    TXPanel* pan_BkGround = nullptr;
    TXPanel* pan_Progress = nullptr;
    TXPanel* XPanel2 = nullptr;
    TXPanel* FLegend = nullptr;
    TXPanel* pan_AutoPluDown = nullptr;
    TXPanel* pan_TLDAutoPluDown = nullptr;
    TXProgressBarGroup* bar_Group = nullptr;
    TXMemo* mem_Log = nullptr;
    TPanel* bar_Status = nullptr;
    std::vector<TPanel*> FStatusPanels;
    TTimer* tim_Clock = nullptr;
    TTimer* tim_Clear = nullptr;
};

extern Tfrm_Main* frm_Main;
// This computer's IPv4 address, found when the main window is first shown.
extern std::string LocalIP;
