// Presses of the grid that select rather than edit (a grid that drags its
// selected rows), the pen of a column moved by its title, and a drag that a
// modal window ends.
#include <gtest/gtest.h>

#include <QTimer>

#include "controls/x_dialog_routines.h"
#include "platform/ui/inplace_edit.h"
#include "tests/grid/grid_input_support.h"
#include "tests/support/ui_test_support.h"

namespace {

bool EditorShown(const TXDBGrid* Grid) { return Grid->InplaceEditor() && Grid->InplaceEditor()->Visible(); }

// A press shows the editor of an always-shown-editor grid, but not in a
// grid that drags its rows: there the press is for selecting and dragging.
// After the press the editor may show again.
TEST(XDBGridPress, AnAutomaticDragGridShowsNoEditorOnAPress)
{
    for (TDragMode mode : {dmManual, dmAutomatic}) {
        SCOPED_TRACE(mode == dmAutomatic ? "automatic drag" : "manual drag");
        MouseGrid f;
        f.Grid->SetDragMode(mode);
        f.Grid->SetOptions(f.Grid->Options() + TDBGridOptions{dgAlwaysShowEditor});
        // A press selects its cell; a selection kept hides no editor.
        f.Grid->SetOptionsEh(f.Grid->OptionsEh() - TDBGridEhOptions{dghClearSelection});
        bool shownDuringPress = false;
        f.Grid->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
            shownDuringPress = EditorShown(f.Grid);
        };
        Click(f.Grid, f.Cell(1, 2));
        EXPECT_EQ(shownDuringPress, mode == dmManual);
        EXPECT_EQ(EditorShown(f.Grid), mode == dmManual);
        Key(f.Grid, VK_F2);
        EXPECT_TRUE(EditorShown(f.Grid)) << "after the press the editor shows again";
    }
}

// The base grid draws the line that shows where a column moved by its
// title goes with the pen the grid gives it.
TEST(XDBGridPress, AColumnMovedByItsTitleShowsASilverLine)
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(button == Qt::LeftButton ? "left" : "right");
        MouseGrid f(3);
        f.Host->Handle()->show();
        // Above the title's bottom band, which selects the column.
        const TPoint from{CellCentre(f.Grid, 1, 0).X, CellCentre(f.Grid, 1, 0).Y - 4};
        const TPoint to{CellCentre(f.Grid, 3, 0).X, from.Y};
        Press(f.Grid, from, {}, button);
        MoveHeld(f.Grid, to, {}, button);
        ASSERT_EQ(f.Grid->GridState(), gsColMoving);
        const int line = f.Grid->DragLinePos();
        ASSERT_GT(line, 0);
        const QImage shot = f.Grid->Handle()->grab().toImage();
        const TPoint o = f.Grid->ClientOffset();
        const int below = f.Grid->ClientHeight() - 5; // under the rows, on the grid's own colour
        EXPECT_EQ(At(shot, line + o.X, below + o.Y), TColor(0xC0C0C0));
        EXPECT_EQ(At(shot, line - 1 + o.X, below + o.Y), TColor(0xC0C0C0)) << "two pixels wide";
        EXPECT_EQ(At(shot, line + o.X, to.Y + o.Y), TColor(0xC0C0C0)) << "across the titles too";
        Release(f.Grid, to, {}, button);
        EXPECT_EQ(f.Grid->Columns().Items(2)->FieldName(), "ID");
    }
}

// A message box that opens while the mouse drags a block ends the drag:
// its release goes to the message box, never to the grid.
TEST(XDBGridPress, AMessageBoxEndsADrag)
{
    MouseGrid f(200);
    f.Host->Handle()->show(); // a window the message box can block
    Press(f.Grid, f.Cell(0, 1));
    MoveHeld(f.Grid, {f.Cell(1, 1).X, f.Grid->ClientHeight() + 30});
    ASSERT_EQ(f.Grid->MouseMode(), mmRectSelecting);
    ASSERT_TRUE(f.Grid->Timers().Running(AutoScrollTimer));

    TPrompter* previous = SetPrompter(nullptr); // the program's own message box
    QObject timers;                             // ends the timer with the test
    QTimer::singleShot(0, &timers, [] {
        for (TForm* form : Screen->Forms())
            if (form->Modal())
                form->SetModalResult(mrOk);
    });
    XMessageDlg("Stock is low", mtInformation, {mbOK});
    SetPrompter(previous);

    EXPECT_EQ(f.Grid->MouseMode(), mmNone);
    EXPECT_FALSE(f.Grid->Timers().Running(AutoScrollTimer));
    EXPECT_FALSE(f.Grid->MouseCapture());
    const int id = f.Data->FieldByName("ID").AsInteger();
    MoveHeld(f.Grid, {f.Cell(1, 1).X, f.Grid->ClientHeight() + 60});
    EXPECT_EQ(f.Data->FieldByName("ID").AsInteger(), id) << "a later move drags nothing";
}

} // namespace
