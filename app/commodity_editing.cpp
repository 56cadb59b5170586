// Commodity editing in the main window: browse and edit mode, adding and
// deleting rows, and the change stamp of every posted row.
#include "app/commodity_batch.h"
#include "app/main_window.h"
#include "controls/db/x_db_memo.h"
#include "controls/x_dialog_routines.h"
#include "core/config.h"
#include "core/language_texts.h"
#include "core/xado_dataset.h"
#include "grid/x_db_grid.h"
#include "platform/rtl/format.h"

namespace {
const TDBGridOptions BrowseOptions{dgTitles,        dgIndicator,    dgColumnResize, dgColLines,
                                   dgRowLines,      dgTabs,         dgRowSelect,    dgAlwaysShowSelection,
                                   dgConfirmDelete, dgCancelOnExit, dgMultiSelect};
const TDBGridOptions EditOptions{dgEditing,  dgAlwaysShowEditor, dgTitles, dgIndicator,     dgColumnResize,
                                 dgColLines, dgRowLines,         dgTabs,   dgConfirmDelete, dgCancelOnExit};
} // namespace

void Tfrm_Main::ads_MainBeforePost(TDataSet& DataSet)
{
    DataSet.FieldByName("RVER").SetAsFloat(Config->NextRVer());
    // On disk the counter is never below the stamps in the database; bulk
    // writes save it once at their end.
    if (!FImporting)
        Config->SaveToFile("", true);
}

void Tfrm_Main::act_EditModeExecute()
{
    act_EditMode->SetChecked(!act_EditMode->Checked());
    const bool editing = act_EditMode->Checked();
    if (editing) {
        if (ads_Main->IsEmpty())
            ads_Main->Append();
        else
            ads_Main->Edit();
    } else {
        ads_Main->CheckBrowseMode();
    }
    grd_Main->SetOptions(editing ? EditOptions : BrowseOptions);
    dmm_Ingre->SetReadOnly(!editing);
    dmm_Dsc->SetReadOnly(!editing);
}

void Tfrm_Main::act_AddRecordExecute()
{
    act_EditMode->SetChecked(false);
    act_EditModeExecute();
    ads_Main->CheckBrowseMode();
    ads_Main->Append();
}

void Tfrm_Main::act_DeleteExecute()
{
    // An import between its lines owns the list until it ends.
    if (FImporting)
        return;
    TStringList bookmarks;
    SelectedCommodities(bookmarks);
    if (bookmarks.Count() == 0) {
        if (ads_Main->RecordCount() > 0 &&
            XMessageDlg(LanguageTexts.DeleteRecordCaption, mtConfirmation, {mbYes, mbNo}) == mrYes)
            ads_Main->Delete();
        return;
    }
    if (XMessageDlg(Format(LanguageTexts.DeleteRecordsCaption, bookmarks.Count()), mtConfirmation, {mbYes, mbNo}) !=
        mrYes)
        return;
    TCommodityBatch batch(*ads_Main, FImporting);
    for (const std::string& bookmark : bookmarks) {
        ads_Main->SetBookmarkStr(bookmark);
        ads_Main->Delete();
    }
    batch.Commit();
}

void Tfrm_Main::DeleteAllCommodities()
{
    ads_Main->ClearFilter();
    act_FindFilter->SetChecked(false);
    for (ads_Main->First(); !ads_Main->IsEmpty();)
        ads_Main->Delete();
}

void Tfrm_Main::act_DeleteAllExecute()
{
    if (FImporting)
        return;
    if (XMessageDlg(LanguageTexts.DeleteAllRecordsCaption, mtConfirmation, {mbYes, mbNo}) != mrYes)
        throw Exception(LanguageTexts.DeleteBreakCaption);
    TCommodityBatch batch(*ads_Main, FImporting);
    DeleteAllCommodities();
    batch.Commit();
}

void Tfrm_Main::act_RefreshExecute()
{
    ads_Main->Requery();
    ads_Main->SetSort("");
    for (int i = 0; i < grd_Main->Columns().Count(); ++i)
        grd_Main->Columns().Items(i)->Title()->SetSortMarker(smNoneEh);
    grd_Main->SortMarkedColumns().Clear();
}
