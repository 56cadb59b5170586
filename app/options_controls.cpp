#include "app/options_controls.h"

#include "controls/x_page_group.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/sys_utils.h"
#include "platform/ui/file_dialogs.h"

TLabel* PlaceNote(TComponent* Owner, TWinControl* Parent, const std::string& Text, TPlace Bounds)
{
    auto* note = PlaceControl<TLabel>(Owner, Parent, nullptr, Text, Bounds);
    note->SetAutoSize(false);
    note->SetWordWrap(true);
    note->SetTransparent(true);
    return note;
}

TXLabelComboBox* PlaceList(TComponent* Owner, TWinControl* Parent, const char* Name, const std::string& Caption,
                           TPlace Bounds, int LabelWidth)
{
    auto* list = PlaceLabelled<TXLabelComboBox>(Owner, Parent, Name, Caption, Bounds, LabelWidth);
    list->SetStyle(csDropDownList);
    return list;
}

void AttachOpenButton(TXLabelBtnEdit* Edit)
{
    Edit->SetDataType(etBtnString);
    Edit->OnButtonClick() = [Edit](TObject*) {
        TOpenDialog dialog;
        dialog.DefaultExt = "CSV";
        dialog.Filter = CsvTxtFilter;
        if (dialog.Execute())
            Edit->SetText(dialog.FileName);
    };
}

bool IsBlank(const std::string& Text) { return Trim(Text).empty(); }

void CheckIntegerBox(TXLabelIntEdit* Box)
{
    try {
        Box->Value();
    } catch (const EConvertError& E) {
        for (TWinControl* p = Box->Parent(); p; p = p->Parent())
            if (auto* page = dynamic_cast<TXGrpPage*>(p); page && page->PageGroup()) {
                page->PageGroup()->SetPageIndex(page->PageIndex());
                break;
            }
        if (Box->CanFocus())
            Box->SetFocus();
        throw Exception(Box->Caption() + ": " + E.what());
    }
}
