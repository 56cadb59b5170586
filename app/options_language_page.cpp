#include "app/options_language_page.h"

#include "app/options_controls.h"
#include "controls/x_page_group.h"
#include "core/config.h"
#include "core/language.h"
#include "core/resource_routines.h"
#include "platform/rtl/sys_utils.h"

TSetupLanguagePage::TSetupLanguagePage(TComponent* Form, TXGrpPage* Page)
{
    edt_Language = PlaceList(Form, Page, "edt_Language", "语言选择", {10, 12, 260, 20}, 70);
}

void TSetupLanguagePage::Load()
{
    InitLanguageResources();
    TStringList names;
    LoadResourceStrings("LanguageReadme", names);
    edt_Language->Items().Clear();
    edt_Language->SetItemIndex(-1);
    for (int i = 0; i < names.Count(); ++i) {
        const int index = edt_Language->Items().Add(names[i]);
        if (SameText(names[i], Config->Language()))
            edt_Language->SetItemIndex(index);
    }
}

void TSetupLanguagePage::Store() const
{
    if (edt_Language->ItemIndex() >= 0)
        Config->SetLanguage(edt_Language->Items()[edt_Language->ItemIndex()]);
}
