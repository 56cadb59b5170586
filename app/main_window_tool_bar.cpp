// The main window's tool bar: flat buttons with their images and captions,
// each following its action.
#include <string_view>

#include "app/main_window.h"
#include "controls/x_buttons.h"
#include "controls/x_panels.h"

namespace {
// The tool bar in its order; "-" is a separator.
constexpr const char* ToolBarActions[] = {"act_ImportSetup",
                                          "act_Import",
                                          "-",
                                          "act_Detect",
                                          "act_Test",
                                          "-",
                                          "act_DownloadPartial",
                                          "act_IncDownload",
                                          "act_Download",
                                          "act_DownloadMerge",
                                          "act_FetchBackAsFile",
                                          "act_FetchData",
                                          "-",
                                          "act_EditMode",
                                          "act_FindFilter",
                                          "btn_Print",
                                          "-",
                                          "act_LabelDesigner",
                                          "act_Setup",
                                          "-",
                                          "act_Quit"};
} // namespace

void Tfrm_Main::BuildToolBar()
{
    tlb_Main = new TXPanel(this);
    tlb_Main->SetName("tlb_Main");
    tlb_Main->SetCaption("");
    tlb_Main->SetHeight(46);
    tlb_Main->SetParent(this);
    PlaceNext(tlb_Main, alTop);
    int left = 2;
    int index = 0;
    for (const char* name : ToolBarActions) {
        if (std::string_view(name) == "-") {
            left += 6;
            continue;
        }
        auto* button = new TXSpeedButton(this);
        button->SetName("ToolButton" + std::to_string(++index));
        button->SetFlat(true);
        button->SetShowHint(true);
        button->SetBounds(left, 2, 48, 40);
        button->SetParent(tlb_Main);
        left += 49;
        if (std::string_view(name) == "btn_Print") {
            button->SetCaption("打印预览");
            button->SetEnabled(false); // the report menu comes with its issue
            continue;
        }
        TAction* action = ActionByName(name);
        Follow(action, [button](const TAction& a) {
            button->SetCaption(a.Caption());
            button->SetHint(a.Hint());
            button->SetEnabled(a.Enabled());
        });
        button->OnClick = [action](TObject*) { action->Execute(); };
    }
}
