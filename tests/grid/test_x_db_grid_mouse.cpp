// The grid's mouse: row selection over the record numbers with Ctrl and
// Shift and by dragging, column selection at the bottom of the titles,
// blocks of cells, sizing frozen columns and rows, scrolling while a drag
// is outside the data area, check-box cells, dragging a selection away,
// and always-shown edit buttons pressed through the grid.
#include <gtest/gtest.h>

#include "platform/ui/drag_drop.h"
#include "tests/grid/editor_test_support.h"
#include "tests/grid/grid_input_support.h"

namespace {

TEST(XDBGridMouse, RecordNumbersSelectRowsWithCtrlAndShift)
{
    struct Case {
        const char* why;
        std::vector<std::pair<int, TShiftState>> clicks; // data rows
        std::vector<int> ids;
    } cases[] = {
        {"a click selects its row only", {{1, {}}, {3, {}}}, {4}},
        {"Ctrl adds", {{1, {}}, {3, {ssCtrl}}}, {2, 4}},
        {"Ctrl takes away again", {{1, {}}, {3, {ssCtrl}}, {1, {ssCtrl}}}, {4}},
        {"Shift spans from the last click", {{1, {}}, {3, {ssCtrl}}, {6, {ssShift}}}, {2, 4, 5, 6, 7}},
        {"Shift upwards", {{5, {}}, {2, {ssShift}}}, {3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        MouseGrid f;
        for (auto [row, shift] : c.clicks)
            Click(f.Grid, f.Indicator(row), shift);
        EXPECT_EQ(f.SelectedIds(), c.ids) << c.why;
    }
}

TEST(XDBGridMouse, DraggingOverTheRecordNumbersSelectsAndGivesBack)
{
    MouseGrid f;
    Press(f.Grid, f.Indicator(1));
    EXPECT_EQ(f.Grid->MouseMode(), mmRowSelecting);
    MoveHeld(f.Grid, f.Indicator(4));
    EXPECT_EQ(f.SelectedIds(), (std::vector<int>{2, 3, 4, 5}));
    MoveHeld(f.Grid, f.Indicator(2));
    EXPECT_EQ(f.SelectedIds(), (std::vector<int>{2, 3})) << "moving back gives rows back";
    Release(f.Grid, f.Indicator(2));
    EXPECT_EQ(f.Grid->MouseMode(), mmNone);
    EXPECT_EQ(f.Id(), 3);
}

TEST(XDBGridMouse, TheBottomOfATitleSelectsColumns)
{
    MouseGrid f;
    EXPECT_EQ(f.Grid->PointerAt(f.TitleBottom(0).X, f.TitleBottom(0).Y), gpColumnSelect);
    EXPECT_EQ(f.Grid->PointerAt(f.Indicator(2).X, f.Indicator(2).Y), gpRowSelect);
    const TPoint titleMiddle = CellCentre(f.Grid, 1, 0);
    EXPECT_EQ(f.Grid->PointerAt(titleMiddle.X, titleMiddle.Y - 4), gpDefault);
    Click(f.Grid, f.TitleBottom(0));
    EXPECT_EQ(f.SelectedCols(), std::vector<int>{0});
    Click(f.Grid, f.TitleBottom(2), {ssShift});
    EXPECT_EQ(f.SelectedCols(), (std::vector<int>{0, 1, 2}));
    Click(f.Grid, f.TitleBottom(1), {ssCtrl});
    EXPECT_EQ(f.SelectedCols(), (std::vector<int>{0, 2}));
    // A drag along the titles.
    Press(f.Grid, f.TitleBottom(3));
    EXPECT_EQ(f.Grid->MouseMode(), mmColSelecting);
    MoveHeld(f.Grid, f.TitleBottom(1));
    Release(f.Grid, f.TitleBottom(1));
    EXPECT_EQ(f.SelectedCols(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(f.Grid->Selection().SelectionType(), gstColumns);
}

TEST(XDBGridMouse, DraggingOverCellsSpansABlock)
{
    MouseGrid f;
    Press(f.Grid, f.Cell(0, 1));
    EXPECT_EQ(f.Grid->MouseMode(), mmRectSelecting);
    MoveHeld(f.Grid, f.Cell(2, 3));
    Release(f.Grid, f.Cell(2, 3));
    TXDBGridSelection& s = f.Grid->Selection();
    ASSERT_EQ(s.SelectionType(), gstRectangle);
    EXPECT_EQ(s.Rect().GetLeftCol(), 0);
    EXPECT_EQ(s.Rect().GetRightCol(), 2);
    f.Data->SetBookmarkStr(s.Rect().GetTopRow());
    EXPECT_EQ(f.Id(), 2);
    f.Data->SetBookmarkStr(s.Rect().GetBottomRow());
    EXPECT_EQ(f.Id(), 4);
    // Shift extends the block; a plain click ends it.
    Click(f.Grid, f.Cell(3, 5), {ssShift});
    EXPECT_EQ(s.Rect().GetRightCol(), 3);
    f.Data->SetBookmarkStr(s.Rect().GetBottomRow());
    EXPECT_EQ(f.Id(), 6);
    Click(f.Grid, f.Cell(1, 1));
    EXPECT_EQ(s.SelectionType(), gstNon);
}

TEST(XDBGridMouse, ADragBelowTheDataScrollsOnTimerOne)
{
    MouseGrid f(200);
    TWindowTimers& timers = f.Grid->Timers();
    Press(f.Grid, f.Cell(0, 1));
    const int below = f.Grid->ClientHeight() + 30;
    MoveHeld(f.Grid, {f.Cell(0, 1).X, below});
    EXPECT_TRUE(timers.Running(AutoScrollTimer));
    const int before = f.Id();
    f.Grid->Perform(TimerMessage(AutoScrollTimer));
    const int now = f.Id();
    EXPECT_GT(now, before) << "a tick moves on";
    TXDBGridSelection& s = f.Grid->Selection();
    f.Data->SetBookmarkStr(s.Rect().GetBottomRow());
    EXPECT_EQ(f.Id(), now) << "the block follows";
    Release(f.Grid, {f.Cell(0, 1).X, below});
    EXPECT_FALSE(timers.Running(AutoScrollTimer));
    // Back inside, the timer stops by itself.
    Press(f.Grid, f.Cell(0, 1));
    MoveHeld(f.Grid, {f.Cell(0, 1).X, below});
    MoveHeld(f.Grid, f.Cell(0, 2));
    EXPECT_FALSE(timers.Running(AutoScrollTimer));
    Release(f.Grid, f.Cell(0, 2));
    // A cancel-mode notice ends whatever the mouse did.
    Press(f.Grid, f.Indicator(1));
    MoveHeld(f.Grid, {5, below});
    f.Grid->Perform(WM_CANCELMODE);
    EXPECT_EQ(f.Grid->MouseMode(), mmNone);
    EXPECT_FALSE(timers.Running(AutoScrollTimer));
}

TEST(XDBGridMouse, FrozenColumnsAreSizedAtTheirTitleEdge)
{
    for (bool trace : {false, true}) {
        MouseGrid f;
        f.Grid->SetFrozenCols(1);
        if (trace)
            f.Grid->SetOptionsEh(f.Grid->OptionsEh() + TDBGridEhOptions{dghTraceColSizing});
        const TRect title = f.Grid->CellRect(1, 0);
        const TPoint edge{title.Right, (title.Top + title.Bottom) / 2};
        EXPECT_EQ(f.Grid->PointerAt(edge.X, edge.Y), gpHSplit);
        const int width = f.Grid->Columns().Items(0)->Width();
        Press(f.Grid, edge);
        EXPECT_EQ(f.Grid->MouseMode(), mmFrozenSizing) << trace;
        MoveHeld(f.Grid, {edge.X + 30, edge.Y});
        EXPECT_EQ(f.Grid->Columns().Items(0)->Width(), trace ? width + 30 : width)
            << (trace ? "traced: the width follows at once" : "a line shows where it will be");
        if (!trace)
            EXPECT_EQ(f.Grid->DragLinePos(), edge.X + 30);
        Release(f.Grid, {edge.X + 30, edge.Y});
        EXPECT_EQ(f.Grid->Columns().Items(0)->Width(), width + 30);
        EXPECT_EQ(f.Grid->DragLinePos(), -1);
        EXPECT_EQ(f.Grid->MouseMode(), mmNone);
    }
    // The indicator's edge sizes nothing; a scrolled column's edge is the
    // base grid's sizing.
    MouseGrid f;
    f.Grid->SetFrozenCols(1);
    const TRect indicator = f.Grid->CellRect(0, 0);
    EXPECT_EQ(f.Grid->PointerAt(indicator.Right, 5), gpDefault);
    const TRect second = f.Grid->CellRect(2, 0);
    const int width = f.Grid->Columns().Items(1)->Width();
    Press(f.Grid, {second.Right, 5});
    EXPECT_EQ(f.Grid->GridState(), gsColSizing);
    MoveHeld(f.Grid, {second.Right - 20, 5});
    Release(f.Grid, {second.Right - 20, 5});
    EXPECT_EQ(f.Grid->Columns().Items(1)->Width(), width - 20);
}

TEST(XDBGridMouse, ARowSizedByTheUserGivesEveryRowItsHeight)
{
    MouseGrid f;
    f.Grid->SetRowSizingAllowed(true);
    const int height = f.Grid->RowHeights(2);
    const TRect second = f.Grid->CellRect(0, 2);
    EXPECT_EQ(f.Grid->PointerAt(second.Left + 3, second.Bottom), gpVSplit) << "over the record numbers";
    const TRect cell = f.Grid->CellRect(1, 2);
    EXPECT_EQ(f.Grid->PointerAt(cell.Left + 10, cell.Bottom), gpDefault) << "not over the data";
    Press(f.Grid, {second.Left + 3, second.Bottom});
    ASSERT_EQ(f.Grid->GridState(), gsRowSizing);
    Release(f.Grid, {second.Left + 3, second.Bottom + 12});
    EXPECT_EQ(f.Grid->RowHeight(), height + 12);
    EXPECT_EQ(f.Grid->RowLines(), 0);
    for (int r = 1; r < 4; ++r)
        EXPECT_EQ(f.Grid->RowHeights(r), height + 12) << "row " << r;
    // A layout's own row heights are no user's.
    f.Grid->SetRowHeight(0);
    EXPECT_EQ(f.Grid->RowHeight(), 0);
    EXPECT_EQ(f.Grid->RowHeights(2), height);
}

TEST(XDBGridMouse, ACheckBoxCellStepsWhenPressedAndReleasedOnIt)
{
    MouseGrid f(3);
    TXColumn* flag = f.AddColumn("FLAG");
    flag->SetCheckboxes(true);
    flag->SetWidth(40);
    const TPoint cell = f.Cell(4, 0);
    ASSERT_FALSE(f.Data->FieldByName("FLAG").AsBoolean());
    Click(f.Grid, cell);
    EXPECT_TRUE(f.Data->FieldByName("FLAG").AsBoolean());
    Press(f.Grid, cell);
    Release(f.Grid, f.Cell(3, 0));
    EXPECT_TRUE(f.Data->FieldByName("FLAG").AsBoolean()) << "released elsewhere: no step";
    f.Grid->SetReadOnly(true);
    Click(f.Grid, cell);
    EXPECT_TRUE(f.Data->FieldByName("FLAG").AsBoolean()) << "a read-only grid steps nothing";
}

TEST(XDBGridMouse, PressingASelectedRowOfADraggingGridDragsTheSelection)
{
    MouseGrid f;
    f.Grid->SetOptions(f.Grid->Options() + TDBGridOptions{dgRowSelect});
    f.Grid->SetDragMode(dmAutomatic);
    Click(f.Grid, f.Cell(0, 1));
    Click(f.Grid, f.Cell(0, 3), {ssCtrl});
    ASSERT_EQ(f.SelectedIds(), (std::vector<int>{2, 4}));
    Press(f.Grid, f.Cell(1, 1));
    EXPECT_EQ(f.SelectedIds(), (std::vector<int>{2, 4})) << "the press keeps the selection";
    MoveHeld(f.Grid, f.Cell(1, 2));
    EXPECT_TRUE(DragDrop::Dragging());
    EXPECT_EQ(DragDrop::DragSource(), f.Grid);
    MoveHeld(f.Grid, f.Cell(1, 5));
    EXPECT_EQ(f.SelectedIds(), (std::vector<int>{2, 4})) << "dragging changes nothing";
    DragDrop::CancelDrag();
    Release(f.Grid, f.Cell(1, 5));
    // Pressed and let go without moving: a plain click.
    Press(f.Grid, f.Cell(1, 3));
    Release(f.Grid, f.Cell(1, 3));
    EXPECT_FALSE(DragDrop::Dragging());
    EXPECT_TRUE(f.SelectedIds().empty());
}

} // namespace

namespace {

// An always-shown edit button of another row is pressed through the grid:
// the record moves there, the editor comes and its button takes the press.
TEST(XDBGridMouse, AnAlwaysShownEditButtonClicksThroughTheGrid)
{
    EditorFixture f;
    TXColumn* name = f.Grid->Columns().Items(colName);
    name->SetButtonStyle(cbsEllipsis);
    name->SetAlwaysShowEditButton(true);
    f.Grid->SetAcquireFocusFlag(false);
    int clicks = 0;
    f.Grid->OnEditButtonClick = [&](TObject*) { ++clicks; };
    const TRect cell = f.Grid->CellRect(colName + 1, 2);
    const TPoint button{cell.Right - 4, (cell.Top + cell.Bottom) / 2};
    Press(f.Grid, button);
    EXPECT_EQ(f.Data.FieldByName("NAME").AsString(), "pear") << "the press moved to the second record";
    ASSERT_TRUE(f.Editor() && f.Editor()->Visible());
    EXPECT_TRUE(f.Editor()->Tracking()) << "the editor's button holds the press";
    Release(f.Grid, button);
    EXPECT_EQ(clicks, 1);
    // Elsewhere in the cell no button is clicked.
    const TRect first = f.Grid->CellRect(colName + 1, 1);
    Click(f.Grid, {first.Left + 5, (first.Top + first.Bottom) / 2});
    EXPECT_EQ(clicks, 1);
}

} // namespace

namespace {

TEST(XDBGridMouse, TheRightButtonMovesColumnsToo)
{
    MouseGrid f;
    const TPoint from = CellCentre(f.Grid, 1, 0);
    const TPoint to = CellCentre(f.Grid, 3, 0);
    Press(f.Grid, {from.X, from.Y - 4}, {}, Qt::RightButton);
    MoveHeld(f.Grid, {to.X, to.Y - 4}, {}, Qt::RightButton);
    Release(f.Grid, {to.X, to.Y - 4}, {}, Qt::RightButton);
    EXPECT_EQ(f.Grid->Columns().Items(2)->FieldName(), "ID");
    EXPECT_EQ(f.Grid->Columns().Items(0)->FieldName(), "NAME");
    EXPECT_EQ(f.Grid->GridState(), gsNormal);
}

TEST(XDBGridMouse, ADoubleClickStepsACheckBoxThatAsksForIt)
{
    MouseGrid f(3);
    TXColumn* flag = f.AddColumn("FLAG");
    flag->SetCheckboxes(true);
    flag->SetWidth(40);
    flag->SetDblClickNextVal(true);
    const TPoint cell = f.Cell(4, 0);
    Click(f.Grid, cell);
    EXPECT_FALSE(f.Data->FieldByName("FLAG").AsBoolean()) << "a single click does not step it";
    SendMouse(f.Grid, QEvent::MouseButtonDblClick, cell, Qt::LeftButton, Qt::LeftButton);
    Release(f.Grid, cell);
    EXPECT_TRUE(f.Data->FieldByName("FLAG").AsBoolean());
}

} // namespace
