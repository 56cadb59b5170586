// The main window's menu: the library's owner-drawn main menu on the
// form's menu bar, each entry following its action.
#include <string_view>
#include <vector>

#include "app/main_window.h"
#include "controls/x_menus.h"

namespace {
struct TMenuRow {
    const char* Name;
    const char* Caption;
    std::vector<const char*> Actions; // "-": separator
};
const std::vector<TMenuRow>& MenuRows()
{
    static const std::vector<TMenuRow> rows = {
        {"men_File", "文件(&F)", {"act_New", "act_Zip", "-", "act_Quit"}},
        {"men_Commodity",
         "商品(&D)",
         {"act_EditMode", "act_FindFilter", "-", "act_AddRecord", "act_Delete", "act_DeleteAll", "-", "act_Sort", "-",
          "act_Import", "act_Export", "act_CreatePLUData", "-", "act_Refresh"}},
        {"men_Comm",
         "通讯(&C)",
         {"act_DownloadPartial",
          "act_IncDownload",
          "act_Download",
          "act_DownloadMerge",
          "act_DownloadPLUFile",
          "act_DownTLDFile",
          "-",
          "act_FetchBackAsFile",
          "act_FetchBackToDataBase",
          "act_FetchData",
          "-",
          "act_DeleteData",
          "act_EmptyData",
          "-",
          "act_DownloadShopName",
          "act_DownloadTextFile",
          "act_DownloadKeys",
          "-",
          "act_Detect",
          "act_Test"}},
        {"men_Tran", "交易(&T)", {"act_TranMGR"}},
        {"men_Settings",
         "设置(&S)",
         {"act_AutoDownload", "-", "act_ImportSetup", "act_ShopNameAndText", "act_BMSetup", "act_PresetKey", "-",
          "act_LabelDesigner", "act_Setup"}},
        {"men_Help", "帮助(&H)", {"act_About"}},
    };
    return rows;
}

// Entries that read differently in the menu than on the tool bar keep a
// caption of their own (translated under the entry's name).
struct TOwnCaption {
    std::string_view Action;
    const char* Caption;
};
constexpr TOwnCaption OwnCaptions[] = {
    {"act_FetchBackAsFile", "回收商品资料文件另存"},
    {"act_FetchBackToDataBase", "回收商品资料文件写入数据库"},
};
const char* OwnCaptionOf(std::string_view action)
{
    for (const TOwnCaption& own : OwnCaptions)
        if (own.Action == action)
            return own.Caption;
    return nullptr;
}
} // namespace

void Tfrm_Main::BuildMenus()
{
    men_Main = new TXMainMenu(this);
    men_Main->SetName("men_Main");
    for (const TMenuRow& row : MenuRows()) {
        TMenuItem* top = AddMenuItem(men_Main, row.Caption, nullptr, -1);
        top->SetName(row.Name);
        for (const char* name : row.Actions) {
            if (std::string_view(name) == "-") {
                AddMenuItem(men_Main, "-", top, -1);
                continue;
            }
            TAction* action = ActionByName(name);
            const char* own = OwnCaptionOf(name);
            TMenuItem* entry = AddMenuItem(men_Main, own ? own : action->Caption(), top, -1);
            entry->SetName("men_" + std::string(name).substr(4));
            entry->SetShortCut(TextToShortCut(ShortCutOf(name)));
            Follow(action, [entry, own](const TAction& a) {
                if (!own)
                    entry->SetCaption(a.Caption());
                entry->SetHint(a.Hint());
                entry->SetEnabled(a.Enabled());
                entry->SetChecked(a.Checked());
            });
            entry->OnClick = [action](TObject*) { action->Execute(); };
        }
    }
    SetMenu(men_Main);
}
