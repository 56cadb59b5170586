#pragma once
// The options window over the main window of AppFixture. The window's
// requests go to a recording stand-in: sending runs the main window's own
// commands on the scales given to ChooseScales; reading takes the file of
// the scale given to ReadFrom straight from its simulator.
#include <QtWidgets/QListWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/options_window.h"
#include "app/program_paths.h"
#include "controls/x_buttons.h"
#include "controls/x_page_group.h"
#include "core/config.h"
#include "core/main_requests.h"
#include "core/scale_protocol.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/list_box.h"
#include "tests/app/app_fixture.h"
#include "tests/support/simulated_scale.h"

class TRecordingRequests : public TMainRequests {
public:
    explicit TRecordingRequests(Tfrm_Main& Main) : FMain(Main) {}

    std::vector<std::string> Calls;
    std::vector<std::string> ColumnTitles{"秤码", "店内码", "品名", "单价", "部门"};
    SimulatedScale* ReadFrom = nullptr;

    void Detect() override { Calls.push_back("Detect"); }
    void Test() override { Calls.push_back("Test"); }
    void DownloadShopName() override { Run("DownloadShopName", "act_DownloadShopName"); }
    void DownloadTextFile() override { Run("DownloadTextFile", "act_DownloadTextFile"); }
    void DownloadKeys() override { Run("DownloadKeys", "act_DownloadKeys"); }
    void RecvShopName(int, TMemoryStream& Stream) override { Read("RecvShopName", ScaleFileShopName, Stream); }
    void RecvTextFile(int, TMemoryStream& Stream) override { Read("RecvTextFile", ScaleFileText, Stream); }
    int RecvKeys(TMemoryStream& Stream) override
    {
        Read("RecvKeys", ScaleFilePresetKey, Stream);
        return ReadFrom->Port() - 2000;
    }
    void GetScaleList(TStrings& List) override
    {
        Calls.push_back("GetScaleList");
        FMain.FillScaleList(List);
    }
    void GetColumnTitles(TStrings& List) override
    {
        Calls.push_back("GetColumnTitles");
        List.Clear();
        for (const std::string& title : ColumnTitles)
            List.Add(title);
    }
    void ApplyColumnVisibility() override { Calls.push_back("ApplyColumnVisibility"); }
    void DownloadFont() override { Calls.push_back("DownloadFont"); }
    // Requests of the other windows: never asked by the options window.
    void DownloadLabel(const TQnPrintLabelComponent&) override { Unexpected("DownloadLabel"); }
    void DownloadLabelShopText(const TQnPrintLabelComponent&) override { Unexpected("DownloadLabelShopText"); }
    void RecvLabel(int, TMemoryStream&) override { Unexpected("RecvLabel"); }
    void RecvLabelShopText(int, TMemoryStream&) override { Unexpected("RecvLabelShopText"); }
    void UploadTranData() override { Unexpected("UploadTranData"); }
    void RecvFont() override { Calls.push_back("RecvFont"); }

    // The lines the main window's chooser answers with.
    void ChooseScales(std::vector<std::string> Lines)
    {
        FMain.SetScaleChooser([Lines](TStrings& list) {
            for (const std::string& line : Lines)
                list.Add(line);
            return true;
        });
    }

private:
    static void Unexpected(const char* Call) { ADD_FAILURE() << Call << " asked by the options window"; }
    void Run(const char* Call, const char* Action)
    {
        Calls.push_back(Call);
        FMain.ActionByName(Action)->Execute();
    }
    void Read(const char* Call, std::uint8_t File, TMemoryStream& Stream)
    {
        Calls.push_back(Call);
        auto client = ReadFrom->ConnectedClient();
        ReadFileRecords(*client, File, Stream, true);
        Stream.SetPosition(0);
    }
    Tfrm_Main& FMain;
};

class OptionsFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        OpenMainWindow();
        Config->SetLocalIPBase("127.0.0.");
        Config->SetErrTimeOut(0);
        Config->SetPluDownErrCount(1);
        FRequests = std::make_unique<TRecordingRequests>(*FWindow);
        FPreviousDialogs = SetFileDialogHandler([this](TFileDialogRequest& request) {
            FDialogs.push_back(request);
            request.FileName = FDialogAnswer;
            return !FDialogAnswer.empty();
        });
    }
    void TearDown() override
    {
        SetFileDialogHandler(FPreviousDialogs);
        FSetup.reset();
        FRequests.reset();
        AppFixture::TearDown();
    }
    Tfrm_Setup& OpenSetup()
    {
        FSetup.reset();
        FSetup = std::make_unique<Tfrm_Setup>(nullptr, *FRequests);
        // Shown, so that its controls have their widgets and events as on screen.
        FSetup->Show();
        return *FSetup;
    }
    // The configuration as "config.dat" now holds it (as a restart reads it).
    std::unique_ptr<TQuendraConfig> SavedConfig() const
    {
        auto saved = std::make_unique<TQuendraConfig>();
        saved->LoadFromFile(ConfigFile, true);
        return saved;
    }
    // A button of the window by its name, clicked.
    static void Click(Tfrm_Setup& Setup, const char* Name)
    {
        auto* button = dynamic_cast<TXButton*>(Setup.FindComponent(Name));
        ASSERT_NE(button, nullptr) << Name;
        button->Click();
    }
    // The user picks a row of a list (the list's own selection signal).
    static void UserSelects(TCustomListBox* List, int Row)
    {
        auto* widget = qobject_cast<QListWidget*>(List->Handle());
        ASSERT_NE(widget, nullptr);
        widget->setCurrentRow(Row);
    }
    bool WaitForJobs()
    {
        return PumpUntil([this] { return FWindow->ThreadListCount() == 0; });
    }

    std::unique_ptr<TRecordingRequests> FRequests;
    std::unique_ptr<Tfrm_Setup> FSetup;
    // The file dialogs asked, answered with FDialogAnswer ("" cancels).
    std::vector<TFileDialogRequest> FDialogs;
    TFileDialogHandler FPreviousDialogs;
    std::string FDialogAnswer;
};
