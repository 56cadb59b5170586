// The manual commodity import: the configured text file into the commodity list.
#include "app/main_window.h"
#include "controls/x_dialog_routines.h"
#include "controls/x_progress_group.h"
#include "core/commodity_import.h"
#include "core/config.h"
#include "core/language_texts.h"
#include "core/xado_dataset.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/format.h"
#include "platform/ui/forms.h"

void Tfrm_Main::act_ImportExecute()
{
    // A bulk write (another import, a delete-all) is still running between its rows.
    if (FImporting)
        return;
    if (!FileExists(Config->ImportSetting()->ImportFileName()))
        throw Exception(LanguageTexts.ImportFileNotExistsCaption);
    if (XMessageDlg(LanguageTexts.ImportConfirmationCaption, mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    std::string ErrorText;
    FImporting = true;
    try {
        ImportFromFile(ErrorText);
        Config->SaveToFile("", true);
    } catch (...) {
        FImporting = false;
        throw;
    }
    FImporting = false;
    if (!ErrorText.empty())
        throw Exception(Format(LanguageTexts.ImportErrorCaption + " %s", ErrorText));
}

void Tfrm_Main::ImportFromFile(std::string& ErrorText)
{
    ErrorText.clear();
    act_FindFilter->SetChecked(false);
    ads_Main->CheckBrowseMode();
    const std::string sort = ads_Main->Sort();
    ads_Main->ClearFilter();
    ads_Main->SetSort("");
    ads_Main->DisableControls();
    TXBarItem* item = bar_Group->BarItems().Add();
    item->SetCaption(LanguageTexts.ImportCaption);
    auto finish = [&] {
        ads_Main->Requery();
        tim_Clear->SetEnabled(true);
        if (!sort.empty())
            ads_Main->SetSort(sort);
        ads_Main->EnableControls();
    };
    try {
        TCommodityImport import(*Config);
        import.OnProgress = [item](int Percent) { item->SetPercent(static_cast<std::uint8_t>(Percent));
        Application->ProcessMessages();
    };
    import.OnLineError = [this](int, const std::string& Message) { AddLog(Message);
};
ErrorText = import.ImportFile(*ads_Main).ErrorText;
}
catch (...)
{
    finish();
    throw;
}
finish();
}
