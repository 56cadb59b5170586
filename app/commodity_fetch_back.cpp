// Fetch-back into the database: the local commodities replaced by those of
// one scale's PLU file, in one transaction.
#include "app/commodity_batch.h"
#include "app/main_window.h"
#include "controls/x_dialog_routines.h"
#include "core/language_texts.h"
#include "core/plu_record.h"
#include "core/scale_protocol.h"
#include "core/xado_dataset.h"

void Tfrm_Main::act_FetchBackToDataBaseExecute()
{
    // An import between its lines owns the list until it ends.
    if (FImporting)
        return;
    if (XMessageDlg(LanguageTexts.DeleteAllRecordsCaption, mtConfirmation, {mbYes, mbNo}) != mrYes)
        throw Exception(LanguageTexts.DeleteBreakCaption);
    TMemoryStream stream;
    FetchScaleFile(stream, ScaleFilePLU, 0);
    // Deleting and appending are written together: a record that cannot be
    // read or a failed write leaves every local row as it was.
    std::vector<std::string> leftOut;
    {
        TCommodityBatch batch(*ads_Main, FImporting);
        DeleteAllCommodities();
        leftOut = ParsePLURecords(stream, *ads_Main, false);
        batch.Commit();
    }
    ads_Main->First();
    std::string message = LanguageTexts.FetchBackToDatabaseCaption;
    for (const std::string& line : leftOut)
        message += "\n" + line;
    XMessageDlg(message, leftOut.empty() ? mtInformation : mtWarning, {mbOK});
}
