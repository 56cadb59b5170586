// The scale table typed into as the user does: a number, Tab, an address
// over the one the number suggested, Tab, a description, Down for the next.
#include <QApplication>
#include <QKeyEvent>

#include "app/options_scales_page.h"
#include "controls/x_page_group.h"
#include "core/xado_dataset.h"
#include "grid/x_db_grid.h"
#include "platform/db/field.h"
#include "tests/app/options_fixture.h"
#include "tests/support/ui_test_support.h"

namespace {
class OptionsScaleTypingTest : public OptionsFixture {
protected:
    static void Press(int Key, const QString& Text = {})
    {
        QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier, Text);
        QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
        QKeyEvent release(QEvent::KeyRelease, Key, Qt::NoModifier, Text);
        QCoreApplication::sendEvent(QApplication::focusWidget(), &release);
    }
    static void Type(const QString& Text)
    {
        for (QChar c : Text)
            Press(c.toUpper().unicode(), QString(c));
    }
};

TEST_F(OptionsScaleTypingTest, TypedRowsKeepEveryCell)
{
    Tfrm_Setup& setup = OpenSetup();
    setup.pgp_Main->SetPageIndex(Tfrm_Setup::pgScales);
    TXDBGrid* grid = setup.Scales().grd_Port;
    TXADODataSet& ports = setup.Scales().PortList();
    // The number suggests an address from an empty network base: "1".
    Config->SetLocalIPBase("");
    ports.Append();
    if (!ShowAndFocus(setup, grid))
        GTEST_SKIP() << "no focus on this platform";
    for (const char* row : {"1", "2"}) {
        grid->SetSelectedIndex(0);
        Type(row);
        Press(Qt::Key_Tab, "\t");
        Type(QString("127.0.0.") + row);
        Press(Qt::Key_Tab, "\t");
        Type(QString("scale ") + row);
        Press(Qt::Key_Down);
    }
    ports.CheckBrowseMode();
    for (const char* row : {"1", "2"}) {
        ASSERT_TRUE(ports.Locate("PORT", TFieldValue::Integer(std::stoi(row)))) << row;
        EXPECT_EQ(ports.FieldByName("ADDR").AsString(), std::string("127.0.0.") + row);
        EXPECT_EQ(ports.FieldByName("DSC").AsString(), std::string("scale ") + row);
    }
}
} // namespace
