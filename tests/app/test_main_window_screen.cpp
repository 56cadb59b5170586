// The main window on the screen: it takes the desktop's work area, and its
// keyboard helper leaves the grid the arrow keys it moves by.
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "grid/x_db_grid.h"
#include "tests/app/commodity_window_fixture.h"

namespace {
class MainWindowScreenTest : public CommodityWindowTest {
protected:
    // To the focused control: the grid, or its cell editor once shown.
    void Press(int key)
    {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(FWindow->ActiveControl()->Handle(), &e);
        QApplication::processEvents();
    }
};
} // namespace

TEST_F(MainWindowScreenTest, TheWindowTakesTheWorkAreaInPlaceOfItsDesignedSize)
{
    EXPECT_EQ(FWindow->BoundsRect(), Screen->WorkAreaRect());
    EXPECT_EQ(FWindow->Position(), poDesigned) << "not centred over the work area again";
}

TEST_F(MainWindowScreenTest, TheArrowKeysMoveTheGridsRowInBothModes)
{
    AddCommodities({{1, 1, 0, "a"}, {2, 1, 0, "b"}, {3, 1, 0, "c"}});
    TXDBGrid* grid = FWindow->CommodityGrid();
    for (bool editing : {false, true}) {
        if (editing)
            FWindow->ActionByName("act_EditMode")->Execute();
        ASSERT_EQ(FWindow->EditMode(), editing);
        Data().First();
        grid->SetFocus();
        ASSERT_EQ(FWindow->ActiveControl(), grid);
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        EXPECT_EQ(Data().RecNo(), 3) << "editing " << editing;
        Press(Qt::Key_Up);
        EXPECT_EQ(Data().RecNo(), 2) << "editing " << editing;
        const TWinControl* focused = FWindow->ActiveControl();
        EXPECT_TRUE(focused == grid || focused->Parent() == grid) << "the focus stays in the grid";
    }
}
