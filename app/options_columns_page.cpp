#include "app/options_columns_page.h"

#include "app/options_controls.h"
#include "controls/x_list_boxes.h"
#include "controls/x_page_group.h"
#include "core/config.h"
#include "core/main_requests.h"

TSetupColumnsPage::TSetupColumnsPage(TComponent* Form, TXGrpPage* Page, TMainRequests& Requests) : FRequests(Requests)
{
    PlaceNote(Form, Page, "不可见字段设置（将不需要显示的字段打勾即可）", {10, 8, 600, 16});
    lst_Columns = PlaceControl<TXCheckListBox>(Form, Page, "lst_Columns", "", {10, 28, 610, 516});
}

void TSetupColumnsPage::Load()
{
    TStringList titles;
    FRequests.GetColumnTitles(titles);
    lst_Columns->Clear();
    const TStringList& hidden = *Config->InVisibleColumns();
    for (int i = 0; i < titles.Count(); ++i) {
        const int index = lst_Columns->Items().Add(titles[i]);
        lst_Columns->SetChecked(index, hidden.IndexOf(titles[i]) >= 0);
    }
}

void TSetupColumnsPage::Store() const
{
    TStringList& hidden = *Config->InVisibleColumns();
    hidden.Clear();
    for (int i = 0; i < lst_Columns->Items().Count(); ++i)
        if (lst_Columns->Checked(i))
            hidden.Add(lst_Columns->Items()[i]);
    FRequests.ApplyColumnVisibility();
}
