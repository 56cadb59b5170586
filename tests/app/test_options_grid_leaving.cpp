// The scale table's cell editor when the user clicks a button beside the
// grid: the typed text is written, a refused one says why once.
#include <QApplication>
#include <QKeyEvent>

#include "app/options_scales_page.h"
#include "controls/x_page_group.h"
#include "core/xado_dataset.h"
#include "grid/x_db_grid.h"
#include "grid/x_grid_inplace_edit.h"
#include "platform/db/field.h"
#include "tests/app/options_fixture.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/ui_test_support.h"

namespace {
class OptionsGridLeavingTest : public OptionsFixture {
protected:
    TXDBGrid* PortGrid(Tfrm_Setup& Setup)
    {
        Setup.pgp_Main->SetPageIndex(Tfrm_Setup::pgScales);
        Setup.Handle()->activateWindow();
        QApplication::processEvents();
        return Setup.Scales().grd_Port;
    }
    // The editor over data column Col of the current row, focused.
    static bool EditCell(TXDBGrid* Grid, int Col)
    {
        Grid->SetSelectedIndex(Col);
        Grid->SetEditorMode(true);
        if (!Grid->InplaceEditor())
            return false;
        Grid->InplaceEditor()->SetFocus();
        QApplication::processEvents();
        return Grid->InplaceEditor()->Focused();
    }
    static void Type(const QString& Text)
    {
        for (QChar c : Text) {
            QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
        }
    }
    // A left click in the middle of the named button, as the mouse gives it.
    static void ClickButton(Tfrm_Setup& Setup, const char* Name)
    {
        auto* button = dynamic_cast<TXButton*>(Setup.FindComponent(Name));
        ASSERT_NE(button, nullptr) << Name;
        const int x = button->Width() / 2, y = button->Height() / 2;
        SendClientMouse(button, QEvent::MouseButtonPress, x, y, Qt::LeftButton);
        SendClientMouse(button, QEvent::MouseButtonRelease, x, y, Qt::NoButton);
        QApplication::processEvents();
        QApplication::processEvents();
    }
};

TEST_F(OptionsGridLeavingTest, ClickingAddKeepsTheTypedDescription)
{
    Tfrm_Setup& setup = OpenSetup();
    TXDBGrid* grid = PortGrid(setup);
    ClickButton(setup, "btn_AddPort");
    TXADODataSet& ports = setup.Scales().PortList();
    ports.FieldByName("PORT").SetAsInteger(7);
    if (!EditCell(grid, 2))
        GTEST_SKIP() << "no focus on this platform";
    Type("deli");
    ASSERT_EQ(grid->InplaceEditor()->Text(), "deli");
    ClickButton(setup, "btn_AddPort");
    EXPECT_EQ(ports.State(), TDataSetState::dsInsert) << "a new row is appended";
    ports.FieldByName("PORT").SetAsInteger(8);

    // The focus going to a button beside the grid writes the text too.
    ASSERT_TRUE(EditCell(grid, 2));
    Type("fish");
    ClickButton(setup, "btn_Test");
    EXPECT_EQ(FRequests->Calls.back(), "Test");
    EXPECT_EQ(ports.FieldByName("DSC").AsString(), "fish");
    ports.Post();
    ASSERT_TRUE(ports.Locate("PORT", TFieldValue::Integer(7)));
    EXPECT_EQ(ports.FieldByName("DSC").AsString(), "deli");
}

TEST_F(OptionsGridLeavingTest, ARefusedScaleNumberSaysWhyOncePerClick)
{
    Tfrm_Setup& setup = OpenSetup();
    TXDBGrid* grid = PortGrid(setup);
    ClickButton(setup, "btn_AddPort");
    if (!EditCell(grid, 0))
        GTEST_SKIP() << "no focus on this platform";
    Type("1127001");
    for (int attempt = 0; attempt < 2; ++attempt) {
        TScriptedPrompter prompter;
        ClickButton(setup, "btn_Detect");
        EXPECT_EQ(prompter.Errors().size(), 1u) << attempt;
    }
}
} // namespace
