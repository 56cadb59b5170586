// The options window's requests answered by the main window.
#include <QtWidgets/QFileDialog>

#include "app/main_window.h"
#include "app/options_requests.h"
#include "platform/rtl/exception.h"
#include "platform/ui/qt_bridge.h"

namespace {
class TMainWindowRequests : public TSetupRequests {
public:
    void Detect() override { frm_Main->act_DetectExecute(frm_Main); }
    void Test() override { Run("act_Test"); }
    void DownloadShopName() override { Run("act_DownloadShopName"); }
    void DownloadTextFile() override { Run("act_DownloadTextFile"); }
    void DownloadKeys() override { Run("act_DownloadKeys"); }
    void RecvShopName(TMemoryStream&) override { NotBuilt("shop-name fetch"); }
    void RecvTextFile(TMemoryStream&) override { NotBuilt("text fetch"); }
    int RecvKeys(TMemoryStream&) override { NotBuilt("preset-key fetch"); }
    void GetScaleList(TStrings& List) override { frm_Main->FillScaleList(List); }
    void GetColumnTitles(TStrings&) override { NotBuilt("column list"); }
    void ApplyColumnVisibility() override { NotBuilt("column visibility"); }
    void DownloadFont() override
    {
        const QString file = QFileDialog::getOpenFileName(nullptr);
        if (!file.isEmpty())
            frm_Main->DownloadFont(FromQString(file));
    }
    void RecvFont() override { NotBuilt("font fetch"); }

private:
    static void Run(const char* Action) { frm_Main->ActionByName(Action)->Execute(); }
    // The main window's one-scale reads and grid requests come with the commodity work.
    [[noreturn]] static void NotBuilt(const char* What)
    {
        throw Exception(std::string("The main window's ") + What + " request is not built yet");
    }
};
} // namespace

std::unique_ptr<TSetupRequests> NewMainWindowRequests() { return std::make_unique<TMainWindowRequests>(); }
