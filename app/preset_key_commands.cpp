// The preset-key editor's commands: keys filled by dropping commodities,
// emptied, copied between scales, given out in list order, sent, fetched
// back, saved, opened and printed.
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>

#include "app/options_controls.h"
#include "app/preset_key_file.h"
#include "app/preset_key_layout.h"
#include "app/preset_key_page.h"
#include "app/preset_key_sheet.h"
#include "controls/x_button_group.h"
#include "controls/x_dialog_routines.h"
#include "controls/x_label_controls.h"
#include "controls/x_page_group.h"
#include "core/config.h"
#include "core/language_texts.h"
#include "core/main_requests.h"
#include "core/text_records.h"
#include "core/xado_dataset.h"
#include "grid/x_db_grid.h"
#include "platform/db/field.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sys_utils.h"
#include "platform/ui/file_dialogs.h"

namespace {
void EmptyKey(TKeyItem& Key)
{
    Key.SetPlu(0);
    Key.SetName("");
    Key.SetPrice(Currency());
}

void EmptyPages(TScalePresetItem& Scale) { Scale.PresetKeys()->SetKeyCount(KeyCount); }
} // namespace

void TPresetKeyEditor::RequireScale(const std::string& Message) const
{
    if (!SelectedScale())
        throw Exception(Message);
}

int TPresetKeyEditor::PageOf(const TXButtonGroup* Group) const
{
    for (int page = 0; page < 3; ++page)
        if (bgp_Key[static_cast<std::size_t>(page)] == Group)
            return page;
    return -1;
}

bool TPresetKeyEditor::CanDrop(TXButtonGroup* Group, const TControl* Source) const
{
    return Source == grd_PLUSelect && ads_PLUSelect->Active() && ads_PLUSelect->RecordCount() > 0 &&
           Group->Items().Count() > 0 && SelectedScale() != nullptr;
}

void TPresetKeyEditor::AssignRow(int Page, int Button)
{
    TKeyItem* key = Layer(Page)->GetItem(KeyButtonIndex(Button));
    key->SetPlu(ads_PLUSelect->FieldByName("PLU").AsInteger());
    key->SetName(ads_PLUSelect->FieldByName("PLUNAME").AsString());
    key->SetPrice(ads_PLUSelect->FieldByName("SLPRC").AsCurrency());
    bgp_Key[static_cast<std::size_t>(Page)]->Items().Items(Button)->SetCaption(
        key->Name() + "\n" + ads_PLUSelect->FieldByName("SLPRC").DisplayText());
}

void TPresetKeyEditor::Drop(TXButtonGroup* Group, TPoint Pos)
{
    const int page = PageOf(Group);
    if (page < 0 || !CanDrop(Group, grd_PLUSelect))
        return;
    int button = Group->IndexOfButtonAt(Pos.X, Pos.Y);
    if (button < 0)
        return;
    const TXBookmarkList& selected = grd_PLUSelect->SelectedRows();
    if (selected.Count() <= 1) {
        AssignRow(page, button);
        return;
    }
    // The rows go to the next buttons on screen; the list stays where it was.
    const std::string current = ads_PLUSelect->GetBookmarkStr();
    ads_PLUSelect->DisableControls();
    for (int i = 0; i < selected.Count() && button < Group->Items().Count(); ++i, ++button) {
        ads_PLUSelect->SetBookmarkStr(selected.Items(i));
        AssignRow(page, button);
    }
    ads_PLUSelect->SetBookmarkStr(current);
    ads_PLUSelect->EnableControls();
}

void TPresetKeyEditor::DeleteKey()
{
    const int page = pgp_KeysPage->PageIndex();
    TKeyItems* keys = Layer(page);
    if (page < 0 || !keys)
        return;
    TXButtonGroup* group = bgp_Key[static_cast<std::size_t>(page)];
    const int button = group->ItemIndex();
    if (button < 0 || button >= group->Items().Count())
        return;
    EmptyKey(*keys->GetItem(KeyButtonIndex(button)));
    group->Items().Items(button)->SetCaption(std::to_string(KeyButtonIndex(button) + 1) + ".");
}

void TPresetKeyEditor::btn_DeleteClick()
{
    RequireScale(LanguageTexts.MustSelectScaleCaption);
    EmptyPages(*SelectedScale());
    ShowPages();
    XMessageDlg(LanguageTexts.DeleteScaleKeysCaption, mtInformation, {mbOK});
}

void TPresetKeyEditor::btn_DeleteAllClick()
{
    TScalePresetItems& presets = *Config->ScalePresets();
    for (int number : FScaleNumbers)
        if (const int at = presets.IndexOfScaleID(static_cast<std::uint8_t>(number)); at >= 0)
            EmptyPages(*presets.GetItem(at));
    ShowPages();
    XMessageDlg(LanguageTexts.DeleteAllScaleKeysCaption, mtInformation, {mbOK});
}

void TPresetKeyEditor::btn_CopyClick()
{
    RequireScale(LanguageTexts.MustSelectScaleCaption);
    TInputValue value = std::string();
    if (!XInputBox(LanguageTexts.InputScalesWhenCopyKeysCaption, value, idText))
        return;
    const std::string* text = std::get_if<std::string>(&value);
    if (!text || text->empty())
        return;
    TStringList parts;
    parts.SetCommaText(*text);
    const TScalePresetItem& source = *SelectedScale();
    TScalePresetItems& presets = *Config->ScalePresets();
    for (int i = 0; i < parts.Count(); ++i)
        for (int entry = 0; entry < edt_ScaleList->Items().Count(); ++entry)
            if (SameText(parts[i], edt_ScaleList->Items()[entry])) {
                const int at =
                    presets.IndexOfScaleID(static_cast<std::uint8_t>(FScaleNumbers[static_cast<std::size_t>(entry)]));
                if (at >= 0 && presets.GetItem(at) != &source)
                    presets.GetItem(at)->Assign(source);
            }
    XMessageDlg(LanguageTexts.CopyKeysCompleteCaption, mtInformation, {mbOK});
}

void TPresetKeyEditor::btn_AutoDistClick()
{
    RequireScale("请选中电子秤号。");
    if (ads_PLUSelect->Active()) {
        const std::string current = ads_PLUSelect->GetBookmarkStr();
        ads_PLUSelect->DisableControls();
        ads_PLUSelect->First();
        for (int page = 0; page < 3 && !ads_PLUSelect->Eof(); ++page)
            for (int key = 0; key < KeyCount && !ads_PLUSelect->Eof(); ++key, ads_PLUSelect->Next()) {
                TKeyItem* item = Layer(page)->GetItem(key);
                item->SetPlu(ads_PLUSelect->FieldByName("PLU").AsInteger());
                item->SetName(ads_PLUSelect->FieldByName("PLUNAME").AsString());
                item->SetPrice(ads_PLUSelect->FieldByName("SLPRC").AsCurrency());
            }
        if (!current.empty())
            ads_PLUSelect->SetBookmarkStr(current);
        ads_PLUSelect->EnableControls();
    }
    ShowPages();
}

void TPresetKeyEditor::btn_SendKeysClick() { FRequests.DownloadKeys(); }

void TPresetKeyEditor::btn_RecvKeysClick()
{
    TMemoryStream stream;
    const int scale = FRequests.RecvKeys(stream) & 0xFF;
    TScalePresetItems& presets = *Config->ScalePresets();
    const int at = presets.IndexOfScaleID(static_cast<std::uint8_t>(scale));
    if (at < 0)
        throw Exception(LanguageTexts.NoDefineScaleCaption);
    TScalePresetItem& item = *presets.GetItem(at);
    ReadPresetKeyRecords(stream, item);
    const auto entry = std::find(FScaleNumbers.begin(), FScaleNumbers.end(), scale);
    if (entry == FScaleNumbers.end())
        return;
    // Each key takes the name and price the scale's commodity list has, or
    // is emptied when that list does not hold it.
    OpenCommodities(scale);
    ads_PLUSelect->SetFiltered(false);
    for (TKeyItems* keys : {item.PresetKeys()->Layer1(), item.PresetKeys()->Layer2(), item.PresetKeys()->Layer3()})
        for (int k = 0; k < keys->Count(); ++k) {
            TKeyItem& key = *keys->GetItem(k);
            if (key.Plu() > 0 && ads_PLUSelect->Locate("PLU", TFieldValue::Integer(key.Plu()))) {
                key.SetName(ads_PLUSelect->FieldByName("PLUNAME").AsString());
                key.SetPrice(ads_PLUSelect->FieldByName("SLPRC").AsCurrency());
            } else {
                EmptyKey(key);
            }
        }
    ads_PLUSelect->First();
    ChooseScale(static_cast<int>(entry - FScaleNumbers.begin()));
    XMessageDlg(LanguageTexts.RecvScaleKyesCompleteCaption, mtInformation, {mbOK});
}

void TPresetKeyEditor::btn_SaveAsClick()
{
    TSaveDialog dialog;
    dialog.DefaultExt = "DAT";
    dialog.Filter = "DAT文件(*.DAT)|*.DAT|所有文件(*.*)|*.*";
    if (dialog.Execute())
        SavePresetKeyFile(*Config->ScalePresets(), dialog.FileName);
}

void TPresetKeyEditor::btn_OpenClick()
{
    TOpenDialog dialog;
    dialog.DefaultExt = "CSV";
    dialog.Filter = CsvTxtFilter;
    if (!dialog.Execute())
        return;
    LoadPresetKeyFile(dialog.FileName, *Config->ScalePresets());
    Load();
}

void TPresetKeyEditor::btn_PrintKeysClick()
{
    RequireScale("请选择电子秤。");
    QPrinter printer;
    printer.setFromTo(1, 1);
    if (PrintChooser(printer))
        PaintKeySheet(*SelectedScale()->PresetKeys(), printer);
}

bool ChoosePrinterByDialog(QPrinter& Printer)
{
    QPrintDialog dialog(&Printer);
    dialog.setMinMax(1, 1);
    return dialog.exec() == QDialog::Accepted;
}
