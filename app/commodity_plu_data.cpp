// The selected commodities written as a PLU data file, as the scales and
// the PLU data-file download read it.
#include "app/main_window.h"
#include "controls/x_dialog_routines.h"
#include "core/config.h"
#include "core/language.h"
#include "core/language_texts.h"
#include "core/plu_record.h"
#include "core/xado_dataset.h"
#include "platform/rtl/file_utils.h"
#include "platform/ui/file_dialogs.h"

namespace {
// No language text says it: the file would be empty, so none is written.
} // namespace

void Tfrm_Main::act_CreatePLUDataExecute()
{
    TStringList bookmarks;
    SelectedCommodities(bookmarks);
    if (bookmarks.Count() == 0) {
        XMessageDlg(OwnText("没有选中任何商品，未生成文件。", "No commodity is selected; no file was made."),
                    mtInformation, {mbOK});
        return;
    }
    SaveDialog->DefaultExt = "DAT";
    SaveDialog->FilterIndex = 3;
    if (!SaveDialog->Execute())
        return;
    TMemoryStream stream;
    {
        TControlsDisabled disabled(*ads_Main);
        const TCurrentRowKept kept(*ads_Main);
        const TPLURecordBuilder builder(*ads_Main, static_cast<std::uint8_t>(Config->PluNameFont()),
                                        static_cast<std::uint8_t>(Config->IngreFont()),
                                        static_cast<std::uint8_t>(Config->DscFont()));
        for (const std::string& bookmark : bookmarks) {
            ads_Main->SetBookmarkStr(bookmark);
            builder.Build(stream);
        }
    }
    WriteFileAtomic(SaveDialog->FileName, stream.Bytes());
    XMessageDlg(LanguageTexts.CreatePluDataCaption, mtInformation, {mbOK});
}
