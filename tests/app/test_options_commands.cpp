// The main window's commands open the options window modally on their page
// with the main window's own requests; a changed column count of the
// progress area shows as soon as the window closes.
#include <QtCore/QTimer>

#include "app/options_columns_page.h"
#include "app/options_settings_page.h"
#include "controls/x_label_controls.h"
#include "controls/x_list_boxes.h"
#include "controls/x_progress_group.h"
#include "tests/app/options_fixture.h"

namespace {
using OptionsCommandsTest = OptionsFixture;

TEST_F(OptionsCommandsTest, EachCommandOpensItsPage)
{
    struct Case {
        const char* action;
        int page;
    } const cases[] = {{"act_Setup", 0},           {"act_AutoDownload", 0}, {"act_BMSetup", 1},
                       {"act_ShopNameAndText", 2}, {"act_PresetKey", 3},    {"act_ImportSetup", 4}};
    int columns = 1;
    for (const Case& c : cases) {
        int shown = -1;
        std::vector<std::string> titles;
        columns = columns % 5 + 1;
        // Answered from inside the window's modal loop.
        QTimer::singleShot(0, [&] {
            for (TForm* form : Screen->Forms())
                if (auto* setup = dynamic_cast<Tfrm_Setup*>(form)) {
                    shown = setup->pgp_Main->PageIndex();
                    titles = setup->Columns().lst_Columns->ItemList();
                    setup->Settings().edt_ProgressBarColumns->SetValue(columns);
                    setup->btn_OKClick();
                }
        });
        ASSERT_TRUE(FWindow->ActionByName(c.action)->Execute()) << c.action;
        EXPECT_EQ(shown, c.page) << c.action;
        EXPECT_FALSE(titles.empty()) << "the commodity grid's columns, from the main window";
        EXPECT_EQ(FWindow->ProgressGroup()->Columns(), columns) << c.action;
    }
}
} // namespace
