// The designer's commands: new, open, save, delete, quit, and sending and
// fetching labels through the main window.
#include "controls/x_dialog_routines.h"
#include "core/config.h"
#include "core/language_texts.h"
#include "labels/ui/label_designer.h"
#include "labels/ui/label_format.h"
#include "labels/ui/label_requests.h"

namespace {
constexpr int DefaultFetchLabelNo = 17;

// A configured text as one element text, its lines kept apart.
std::string JoinedLines(const TStrings& lines)
{
    std::string text;
    for (int i = 0; i < lines.Count(); ++i)
        text += (i ? "\r\n" : "") + lines[i];
    return text;
}

void TakeTextItem(TQnLabelElement* element, const TTextItem* item)
{
    if (!element || !item)
        return;
    element->SetText(JoinedLines(*item->Context()));
    element->SetFontData(static_cast<std::uint8_t>(item->CharSize()));
}
} // namespace

bool Tfrm_LabelDesigner::CheckSave()
{
    if (!FModified)
        return true;
    const int answer = XMessageDlg(LanguageTexts.SaveQueryCaption, mtConfirmation, {mbYes, mbNo, mbCancel});
    if (answer == mrCancel)
        return false;
    if (answer == mrYes)
        act_SaveExecute(this);
    return true;
}

void Tfrm_LabelDesigner::UpdateCaption()
{
    const std::string& file = FCurrentLabel->FileName();
    std::string caption = FTitle + (file.empty() ? " [ No File Name ]" : " [ " + file + " ]");
    if (FModified)
        caption += "*";
    SetCaption(caption);
}

void Tfrm_LabelDesigner::SetModified(bool Flag)
{
    std::string caption = Caption();
    const auto star = caption.find('*');
    if (Flag && star == std::string::npos)
        SetCaption(caption + "*");
    else if (!Flag && star != std::string::npos)
        SetCaption(caption.erase(star, 1));
    FModified = Flag;
}

void Tfrm_LabelDesigner::act_NewExecute(TObject*)
{
    if (!CheckSave())
        return;
    SelectElement(nullptr);
    NewLabel();
    BuildElements();
}

void Tfrm_LabelDesigner::act_OpenExecute(TObject*)
{
    OpenDialog1.FileName.clear();
    if (!OpenDialog1.Execute())
        return;
    act_NewExecute(this);
    if (FModified)
        return;
    try {
        FCurrentLabel->LoadFromFile(true, OpenDialog1.FileName);
    } catch (...) {
        // No half-read label that a later save would write over the file.
        NewLabel();
        BuildElements();
        throw;
    }
    BuildElements();
}

void Tfrm_LabelDesigner::act_SaveExecute(TObject*)
{
    std::string name = FCurrentLabel->FileName();
    if (name.empty()) {
        SaveDialog1.FileName.clear();
        if (!SaveDialog1.Execute())
            throw Exception(LanguageTexts.SaveBreakCaption);
        name = SaveDialog1.FileName;
    }
    SaveAs(name);
}

void Tfrm_LabelDesigner::act_SaveAsExecute(TObject*)
{
    SaveDialog1.FileName = FCurrentLabel->FileName();
    if (SaveDialog1.Execute())
        SaveAs(SaveDialog1.FileName);
}

void Tfrm_LabelDesigner::SaveAs(const std::string& FileName)
{
    FCurrentLabel->SaveToFile(true, FileName);
    UpdateCaption();
    SetModified(false);
}

void Tfrm_LabelDesigner::act_DeleteExecute(TObject*) { SetElementOrdProp(PrintStatusValues[0], "PrintStatus"); }

void Tfrm_LabelDesigner::act_QuitExecute(TObject*) { Close(); }

void Tfrm_LabelDesigner::act_DownloadExecute(TObject*) { FRequests.DownloadLabel(*FCurrentLabel, false); }

void Tfrm_LabelDesigner::act_DownloadAndShopTextExecute(TObject*) { FRequests.DownloadLabel(*FCurrentLabel, true); }

void Tfrm_LabelDesigner::act_RecvExecute(TObject*) { FetchLabel(false); }

void Tfrm_LabelDesigner::act_RecvAndShopTextExecute(TObject*) { FetchLabel(true); }

void Tfrm_LabelDesigner::FetchLabel(bool WithShopTexts)
{
    act_NewExecute(this);
    if (FModified)
        return;
    TInputValue value = DefaultFetchLabelNo;
    if (!XInputBox(LanguageTexts.InputPrintLabelNoCaption, value, idInteger))
        return;
    const int* labelNo = std::get_if<int>(&value);
    if (!labelNo)
        return;
    TMemoryStream stream;
    FRequests.RecvLabel(stream, *labelNo, WithShopTexts);
    stream.SetPosition(0);
    FCurrentLabel->LoadFromStream(stream, false);
    if (WithShopTexts && Config) {
        TakeTextItem(FCurrentLabel->ShopName(), Config->ShopNameConfig()->GetItem(0));
        for (int i = 0; i < FCurrentLabel->TextElementCount(); ++i)
            TakeTextItem(FCurrentLabel->GetTextElement(i), Config->TextConfig()->GetItem(i));
    }
    BuildElements();
}
