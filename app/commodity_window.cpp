// The commodity list of the main window: the grid with its description
// panel, its commands, and the list view's find filter, sort and export.
#include "app/commodity_csv_export.h"
#include "app/commodity_list_view.h"
#include "app/main_window.h"
#include "app/main_window_requests.h"
#include "controls/db/x_db_memo.h"
#include "controls/x_dialog_routines.h"
#include "controls/x_graph_util.h"
#include "controls/x_panels.h"
#include "controls/x_progress_group.h"
#include "core/config.h"
#include "core/download_plu_dataset_threads.h"
#include "core/download_plu_merge_thread.h"
#include "core/language_texts.h"
#include "core/xado_dataset.h"
#include "grid/x_db_grid.h"
#include "grid/x_grid_columns_intf.h"
#include "platform/db/data_source.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/forms.h"

namespace {
constexpr const char* DescriptionCaption =
    "当前商品配料表、特殊信息(可以多行，也可以在同一行中用分号(;)来作为行分隔符)";

TXDBMemo* NewFieldMemo(TComponent* Owner, TWinControl* Parent, const char* Name, const char* Field, TDataSource* Source)
{
    auto* memo = new TXDBMemo(Owner);
    memo->SetName(Name);
    memo->SetDataSource(Source);
    memo->SetDataField(Field);
    memo->SetScrollBars(ssBoth);
    memo->SetReadOnly(true);
    memo->SetParent(Parent);
    memo->SetAlign(alClient);
    return memo;
}
} // namespace

void Tfrm_Main::SetUpCommodities()
{
    ds_Main = std::make_unique<TDataSource>(ads_Main.get());
    OpenDialog = std::make_unique<TOpenDialog>();
    OpenDialog->Filter = "CSV文本文件(*.CSV)|*.CSV|数据文件(*.DAT)|*.DAT|所有文件(*.*)|*.*";
    OpenDialog->DefaultExt = "CSV";
    SaveDialog = std::make_unique<TSaveDialog>();
    SaveDialog->Filter =
        ("CSV文本文件(*.CSV)|*.CSV|数据文件(*.DAT)|*.DAT|通用数据格式文件(*.DAT)|*.DAT|所有文件(*.*)|*.*");
    SaveDialog->DefaultExt = "CSV";
    FRequests = NewMainWindowRequests(*this);
    ads_Main->BeforePost = [this](TDataSet& DataSet) { ads_MainBeforePost(DataSet); };

    auto* description = new TXPanel(this);
    description->SetName("pan_Description");
    description->SetCaption("");
    description->SetHeight(110);
    description->SetParent(pan_BkGround);
    description->SetAlign(alBottom);
    auto* header = new TXPanel(this);
    header->SetName("pan_DescriptionHeader");
    header->SetCaption(DescriptionCaption);
    header->SetAlignment(taLeftJustify);
    header->SetHeight(22);
    header->SetParent(description);
    header->SetAlign(alTop);
    auto* pan_DSC = new TXPanel(this);
    pan_DSC->SetName("pan_DSC");
    pan_DSC->SetCaption("");
    pan_DSC->SetParent(description);
    pan_DSC->SetAlign(alClient);
    auto* pan_INGRE = new TXPanel(this);
    pan_INGRE->SetName("pan_INGRE");
    pan_INGRE->SetCaption("");
    pan_INGRE->SetParent(pan_DSC);
    pan_INGRE->SetAlign(alLeft);
    pan_DSC->OnResize = [pan_DSC, pan_INGRE](TObject*) { pan_INGRE->SetWidth(pan_DSC->Width() / 2); };
    // The panel took its width when it was aligned, before it had the handler.
    pan_DSC->OnResize(pan_DSC);
    // The special text's label sits over its own memo, beside the ingredients.
    auto* pan_Special = new TXPanel(this);
    pan_Special->SetName("pan_Special");
    pan_Special->SetCaption("");
    pan_Special->SetParent(pan_DSC);
    pan_Special->SetAlign(alClient);
    for (auto [parent, caption] : {std::pair{pan_INGRE, "配料表"}, std::pair{pan_Special, "特殊信息"}}) {
        auto* label = new TXPanel(this);
        label->SetCaption(caption);
        label->SetAlignment(taLeftJustify);
        label->SetHeight(18);
        label->SetParent(parent);
        label->SetAlign(alTop);
    }
    dmm_Ingre = NewFieldMemo(this, pan_INGRE, "dmm_Ingre", "INGRE", ds_Main.get());
    dmm_Dsc = NewFieldMemo(this, pan_Special, "dmm_Dsc", "DSC", ds_Main.get());

    grd_Main = new TXDBGrid(this);
    grd_Main->SetName("grd_Main");
    grd_Main->SetColor(clWhite);
    grd_Main->SetFrozenCols(4);
    grd_Main->SetUseMultiTitle(true);
    grd_Main->SetFooterRowCount(1);
    grd_Main->SetOptionsEh(
        {dghHighlightFocus, dghClearSelection, dghAutoSortMarking, dghMultiSortMarking, dghEnterAsTab});
    grd_Main->SetParent(pan_BkGround);
    grd_Main->SetAlign(alClient);
    grd_Main->SetDataSource(ds_Main.get());
    grd_Main->OnGetCellParams = [this](TObject*, TXColumn*, TFont&, TColor& Background, TGridDrawState) {
        if (IsShadedRecord(ads_Main->RecNo()))
            Background = ShadedRowColor;
    };
    grd_Main->OnDrawColumnCell = [this](TObject*, const TRect& Rect, int, TXColumn* Column, TGridDrawState) {
        grd_MainDrawColumnCell(Rect, Column);
    };
    grd_Main->OnSortMarkingChanged = [this](TObject*) { grd_MainSortMarkingChanged(); };
    WireCommodityCommands();
}

void Tfrm_Main::grd_MainDrawColumnCell(const TRect& Rect, TXColumn* Column)
{
    TField* field = Column ? Column->Field() : nullptr;
    if (!field || CodeTextsOf(field->FieldName()).empty())
        return;
    // The code columns show their number and its text in place of the number.
    TCanvas& canvas = grd_Main->Canvas();
    canvas.SetFont(grd_Main->Font());
    canvas.FillRect(Rect);
    TRect r = Rect;
    DrawTextFormatConst(canvas, r, CodeCellText(*field), {tfLeft, tfSingleLine, tfVerticalCenter, tfEndEllipsis});
}

void Tfrm_Main::grd_MainSortMarkingChanged()
{
    ads_Main->CheckBrowseMode();
    ads_Main->SetSort(SortTextOf(grd_Main->SortMarkedColumns()));
}

void Tfrm_Main::ShowCommodities()
{
    ApplyCommodityFields(*ads_Main);
    InitGridColumns(grd_Main->Columns(), *Config->InVisibleColumns());
    grd_Main->RequestFooterRecalc(); // the footer came after the list had opened
    act_EditModeExecute();           // checked as designed: the first toggle leaves it browsing
}

void Tfrm_Main::SelectedCommodities(TStrings& List) { TXGridColumnsAdapter(*grd_Main).GetSelectedBookmarks(List); }

void Tfrm_Main::WireCommodityCommands()
{
    auto on = [this](const char* name, std::function<void()> work) {
        TAction* action = ActionByName(name);
        action->OnExecute = [work = std::move(work)](TObject*) { work(); };
        action->SetEnabled(true);
    };
    on("act_EditMode", [this] { act_EditModeExecute(); });
    on("act_AddRecord", [this] { act_AddRecordExecute(); });
    on("act_Delete", [this] { act_DeleteExecute(); });
    on("act_DeleteAll", [this] { act_DeleteAllExecute(); });
    on("act_Refresh", [this] { act_RefreshExecute(); });
    on("act_Download", [this] { DownloadCommodities(&CreateDownloadThread<TDownloadPLUAllThread>, 0); });
    on("act_DownloadMerge", [this] { DownloadCommodities(&CreateDownloadThread<TDownloadPLUMergeThread>, 0); });
    on("act_IncDownload",
       [this] { DownloadCommodities(&CreateDownloadThread<TDownloadPLUIncThread>, Config->MaxRVer()); });
    on("act_DownloadPartial", [this] { act_DownloadPartialExecute(); });
    on("act_DownTLDFile", [this] { act_DownTLDFileExecute(); });
    on("act_DownloadPLUFile", [this] { act_DownloadPLUFileExecute(); });
    on("act_FetchData", [this] { act_FetchDataExecute(); });
    on("act_FetchBackAsFile", [this] { act_FetchBackAsFileExecute(); });
    on("act_FetchBackToDataBase", [this] { act_FetchBackToDataBaseExecute(); });
    on("act_DeleteData", [this] { act_DeleteDataExecute(); });
    on("act_CreatePLUData", [this] { act_CreatePLUDataExecute(); });
    on("act_FindFilter", [this] { act_FindFilterExecute(); });
    on("act_Sort", [this] { act_SortExecute(); });
    on("act_Export", [this] { act_ExportExecute(); });
    on("act_Import", [this] { act_ImportExecute(); });
}

void Tfrm_Main::act_FindFilterExecute()
{
    act_FindFilter->SetChecked(!act_FindFilter->Checked());
    if (!act_FindFilter->Checked()) {
        ads_Main->ClearFilter();
        return;
    }
    TInputValue value;
    const std::string* text = nullptr;
    if (XInputBox(LanguageTexts.FilterCaption, value, idText))
        text = std::get_if<std::string>(&value);
    if (!text || text->empty()) {
        act_FindFilter->SetChecked(false);
        return;
    }
    ads_Main->CheckBrowseMode();
    ads_Main->SetFilterText(FindFilterText(*text));
    ads_Main->SetFiltered(true);
}

void Tfrm_Main::act_SortExecute() { XMessageDlg(LanguageTexts.SortCaption, mtInformation, {mbOK}); }

void Tfrm_Main::act_ExportExecute()
{
    SaveDialog->DefaultExt = "CSV";
    SaveDialog->FilterIndex = 1;
    if (!SaveDialog->Execute())
        return;
    TXBarItem* item = bar_Group->BarItems().Add();
    item->SetCaption(LanguageTexts.ExportCaption);
    try {
        ExportCommodityCsv(*ads_Main, SaveDialog->FileName, [item](int Percent) {
            item->SetPercent(static_cast<std::uint8_t>(Percent));
            Application->ProcessMessages();
        });
    } catch (...) {
        tim_Clear->SetEnabled(true);
        throw;
    }
    tim_Clear->SetEnabled(true);
    XMessageDlg(LanguageTexts.ExportCompleteCaption, mtInformation, {mbOK});
}
