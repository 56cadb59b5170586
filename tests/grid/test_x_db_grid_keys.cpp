// The grid's keyboard: record and column moves, Tab, Insert, Down on the
// last record, Ctrl+Delete with its question and the one-pass delete of
// the selected rows, Shift selections, Esc, Ctrl+A and check-box keys.
#include <gtest/gtest.h>

#include "tests/grid/grid_input_support.h"
#include "tests/support/scripted_prompter.h"

namespace {

struct KeyGrid : GridFixture {
    explicit KeyGrid(int rows = 20) : GridFixture(ManyRows(rows))
    {
        for (const char* f : {"ID", "NAME", "PRICE"})
            AddColumn(f);
        Link();
    }
    int Id() const { return Data->FieldByName("ID").AsInteger(); }
    int DataCol() const { return Grid->SelectedIndex(); }
    void Keys(std::initializer_list<std::pair<unsigned short, TShiftState>> keys)
    {
        for (auto [k, s] : keys)
            Key(Grid, k, s);
    }
    std::vector<int> SelectedIds() { return SelectedRowIds(*Grid, *Data); }
};

using K = std::pair<unsigned short, TShiftState>;

TEST(XDBGridKeys, RecordAndColumnMoves)
{
    struct Case {
        const char* why;
        std::vector<K> keys;
        int id;      // 0: the last record
        int dataCol; // -1: the last column
    } cases[] = {
        {"Down", {{VK_DOWN, {}}}, 2, 0},
        {"Down, Down, Up", {{VK_DOWN, {}}, {VK_DOWN, {}}, {VK_UP, {}}}, 2, 0},
        {"Up at the first record", {{VK_UP, {}}}, 1, 0},
        {"Right, Right", {{VK_RIGHT, {}}, {VK_RIGHT, {}}}, 1, 2},
        {"Left at the first column", {{VK_LEFT, {}}}, 1, 0},
        {"End: the last column", {{VK_END, {}}}, 1, -1},
        {"End, Home", {{VK_END, {}}, {VK_HOME, {}}}, 1, 0},
        {"Ctrl+End: the last record", {{VK_END, {ssCtrl}}}, 0, 0},
        {"Ctrl+End, Ctrl+Home", {{VK_END, {ssCtrl}}, {VK_HOME, {ssCtrl}}}, 1, 0},
        {"Ctrl+Right, Ctrl+Left", {{VK_RIGHT, {ssCtrl}}}, 1, -1},
        {"Ctrl+Right, Ctrl+Left", {{VK_RIGHT, {ssCtrl}}, {VK_LEFT, {ssCtrl}}}, 1, 0},
    };
    for (const Case& c : cases) {
        KeyGrid f;
        for (auto [k, s] : c.keys)
            Key(f.Grid, k, s);
        EXPECT_EQ(f.Id(), c.id == 0 ? 20 : c.id) << c.why;
        EXPECT_EQ(f.DataCol(), c.dataCol == -1 ? 2 : c.dataCol) << c.why;
    }
}

TEST(XDBGridKeys, PagesMoveByTheRowsInViewAndCtrlGoesToTheRowsInView)
{
    KeyGrid f(100);
    const int page = f.Grid->VisibleDataRowCount();
    ASSERT_GT(page, 2);
    Key(f.Grid, VK_NEXT);
    EXPECT_EQ(f.Id(), 1 + page);
    Key(f.Grid, VK_PRIOR);
    EXPECT_EQ(f.Id(), 1);
    Key(f.Grid, VK_DOWN, {ssCtrl});
    const int lastInView = f.Id();
    EXPECT_EQ(f.Grid->DataLink().ActiveRecord(), f.Grid->DataLink().RecordCount() - 1) << "the last row in view";
    Key(f.Grid, VK_DOWN);
    Key(f.Grid, VK_UP, {ssCtrl});
    EXPECT_EQ(f.Id(), 2) << "the view moved down one; its first row";
    EXPECT_EQ(lastInView, f.Grid->DataLink().RecordCount());
}

TEST(XDBGridKeys, RowSelectGridsMoveRecordsWithHomeAndEndAndScrollWithLeftAndRight)
{
    KeyGrid f;
    f.Grid->SetOptions(f.Grid->Options() + TDBGridOptions{dgRowSelect});
    for (int i = 0; i < 6; ++i)
        f.AddColumn("QTY")->SetWidth(120);
    Key(f.Grid, VK_END);
    EXPECT_EQ(f.Id(), 20);
    Key(f.Grid, VK_HOME);
    EXPECT_EQ(f.Id(), 1);
    const int left = f.Grid->LeftCol();
    Key(f.Grid, VK_RIGHT);
    EXPECT_EQ(f.Grid->LeftCol(), left + 1) << "the view scrolls a column";
    Key(f.Grid, VK_LEFT);
    EXPECT_EQ(f.Grid->LeftCol(), left);
}

TEST(XDBGridKeys, TabGoesThroughTheEditableCellsRowByRow)
{
    KeyGrid f;
    f.Grid->Columns().Items(1)->SetReadOnly(true); // NAME has no tab stop
    f.Grid->LayoutChanged();
    Key(f.Grid, VK_TAB);
    EXPECT_EQ(f.DataCol(), 2) << "the read-only column is skipped";
    Key(f.Grid, VK_TAB);
    EXPECT_EQ(f.Id(), 2) << "past the last column: the next record";
    EXPECT_EQ(f.DataCol(), 0);
    Key(f.Grid, VK_TAB, {ssShift});
    EXPECT_EQ(f.Id(), 1) << "before the first column: the previous record";
    EXPECT_EQ(f.DataCol(), 2);
    // Enter as Tab.
    f.Grid->SetOptionsEh(f.Grid->OptionsEh() + TDBGridEhOptions{dghEnterAsTab});
    Key(f.Grid, VK_RETURN);
    EXPECT_EQ(f.Id(), 2);
    EXPECT_EQ(f.DataCol(), 0);
    // Without dgTabs the key is left for the focus to move on.
    f.Grid->SetOptions(f.Grid->Options() - TDBGridOptions{dgTabs});
    EXPECT_EQ(f.Grid->Perform(KeyMessage(WM_KEYDOWN, VK_TAB, {})), 0);
    EXPECT_EQ(f.DataCol(), 0);
}

TEST(XDBGridKeys, DownOnTheLastRecordAppendsWhenTheGridMay)
{
    struct Case {
        const char* why;
        std::function<void(KeyGrid&)> setUp;
        bool appends;
    } cases[] = {
        {"an editable grid", [](KeyGrid&) {}, true},
        {"a read-only grid", [](KeyGrid& f) { f.Grid->SetReadOnly(true); }, false},
        {"without editing", [](KeyGrid& f) { f.Grid->SetOptions(f.Grid->Options() - TDBGridOptions{dgEditing}); },
         false},
        {"appending not allowed",
         [](KeyGrid& f) {
             f.Grid->SetAllowedOperations({alopInsertEh, alopUpdateEh, alopDeleteEh});
         },
         false},
        {"a read-only dataset", [](KeyGrid& f) { f.Data->SetReadOnly(true); }, false},
    };
    for (const Case& c : cases) {
        KeyGrid f(3);
        c.setUp(f);
        Key(f.Grid, VK_END, {ssCtrl});
        Key(f.Grid, VK_DOWN);
        EXPECT_EQ(f.Data->State() == TDataSetState::dsInsert, c.appends) << c.why;
    }
    KeyGrid f(3);
    Key(f.Grid, VK_END, {ssCtrl});
    Key(f.Grid, VK_DOWN);
    ASSERT_EQ(f.Data->State(), TDataSetState::dsInsert);
    Key(f.Grid, VK_DOWN);
    EXPECT_EQ(f.Data->State(), TDataSetState::dsInsert) << "Down on the untouched new record stays";
    Key(f.Grid, VK_UP);
    EXPECT_EQ(f.Data->State(), TDataSetState::dsBrowse) << "Up gives it up";
    EXPECT_EQ(f.Data->RecordCount(), 3);
    EXPECT_EQ(f.Id(), 3);
    // Tab past the last cell of the last record appends the same way.
    Key(f.Grid, VK_RIGHT, {ssCtrl});
    Key(f.Grid, VK_TAB);
    EXPECT_EQ(f.Data->State(), TDataSetState::dsInsert);
    EXPECT_EQ(f.DataCol(), 0);
}

TEST(XDBGridKeys, InsertInsertsOrAppends)
{
    KeyGrid f(5);
    Key(f.Grid, VK_DOWN);
    Key(f.Grid, VK_INSERT);
    ASSERT_EQ(f.Data->State(), TDataSetState::dsInsert);
    f.Data->FieldByName("ID").SetAsInteger(99);
    f.Data->Post();
    EXPECT_EQ(f.Data->RecNo(), 2) << "inserted before the current record";

    KeyGrid g(5);
    g.Grid->SetAllowedOperations({alopUpdateEh, alopDeleteEh, alopAppendEh});
    Key(g.Grid, VK_INSERT);
    ASSERT_EQ(g.Data->State(), TDataSetState::dsInsert);
    g.Data->FieldByName("ID").SetAsInteger(99);
    g.Data->Post();
    EXPECT_EQ(g.Data->RecNo(), 6) << "appended";

    KeyGrid h(5);
    h.Grid->SetReadOnly(true);
    Key(h.Grid, VK_INSERT);
    EXPECT_EQ(h.Data->State(), TDataSetState::dsBrowse);
}

TEST(XDBGridKeys, CtrlDeleteAsksFirstAndCancelDeletesNothing)
{
    struct Case {
        const char* why;
        int selected;
        int answer;
        const char* question;
        int left;
    } cases[] = {
        {"the current record", 0, mrOk, "Delete record?", 9},
        {"one selected row", 1, mrOk, "Delete record?", 9},
        {"two selected rows", 2, mrOk, "Delete all selected records?", 8},
        {"two selected rows, cancelled", 2, mrCancel, "Delete all selected records?", 10},
    };
    for (const Case& c : cases) {
        KeyGrid f(10);
        f.Grid->SetOptions(f.Grid->Options() + TDBGridOptions{dgMultiSelect, dgRowSelect});
        for (int i = 0; i < c.selected; ++i) {
            f.Data->SetRecNo(3 + 2 * i);
            f.Grid->SelectedRows().SetCurrentRowSelected(true);
        }
        TScriptedPrompter prompter;
        prompter.AnswerMessage(c.answer);
        Key(f.Grid, VK_DELETE, {ssCtrl});
        ASSERT_EQ(prompter.Asked().size(), 1u) << c.why;
        EXPECT_EQ(prompter.Asked()[0].Text, c.question) << c.why;
        EXPECT_EQ(prompter.Asked()[0].Message.Buttons, (TMsgDlgButtons{mbOK, mbCancel})) << c.why;
        EXPECT_EQ(f.Data->RecordCount(), c.left) << c.why;
    }
    KeyGrid f(10);
    f.Grid->SetOptions(f.Grid->Options() - TDBGridOptions{dgConfirmDelete});
    TScriptedPrompter silent;
    Key(f.Grid, VK_DELETE, {ssCtrl});
    EXPECT_TRUE(silent.Asked().empty());
    EXPECT_EQ(f.Data->RecordCount(), 9) << "deleted without asking";
    f.Grid->SetReadOnly(true);
    Key(f.Grid, VK_DELETE, {ssCtrl});
    EXPECT_EQ(f.Data->RecordCount(), 9) << "a read-only grid deletes nothing";
}

// The selected rows go in one pass: a refused row neither stops the others
// nor hides which one it was.
TEST(XDBGridKeys, DeletingSelectedRowsDeletesWhatItCanAndNamesTheRest)
{
    KeyGrid f(10);
    f.Grid->SetOptions(f.Grid->Options() + TDBGridOptions{dgMultiSelect, dgRowSelect} -
                       TDBGridOptions{dgConfirmDelete});
    for (int recNo : {2, 4, 6, 8}) {
        f.Data->SetRecNo(recNo);
        f.Grid->SelectedRows().SetCurrentRowSelected(true);
    }
    f.Data->BeforeDelete = [](TDataSet& ds) {
        const int id = ds.FieldByName("ID").AsInteger();
        if (id == 4 || id == 8)
            throw Exception("ID " + std::to_string(id) + " is still on a scale");
    };
    try {
        Key(f.Grid, VK_DELETE, {ssCtrl});
        FAIL() << "no report";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "2 of 4 selected records could not be deleted:\n"
                               "Record 4: ID 4 is still on a scale\n"
                               "Record 8: ID 8 is still on a scale");
    }
    EXPECT_EQ(f.Data->RecordCount(), 8) << "2 and 6 went";
    EXPECT_FALSE(f.Data->Locate("ID", TFieldValue::Integer(2)));
    EXPECT_FALSE(f.Data->Locate("ID", TFieldValue::Integer(6)));
    EXPECT_EQ(f.SelectedIds(), (std::vector<int>{4, 8})) << "the refused rows stay selected";
    EXPECT_EQ(f.Data->ControlsDisabled(), false);
    // Once the dataset agrees the rest goes too.
    f.Data->BeforeDelete = nullptr;
    Key(f.Grid, VK_DELETE, {ssCtrl});
    EXPECT_EQ(f.Data->RecordCount(), 6);
    EXPECT_TRUE(f.SelectedIds().empty());
}

TEST(XDBGridKeys, ShiftSelectsRowsOnTheWayAndGivesThemBackGoingBack)
{
    KeyGrid f;
    f.Grid->SetOptions(f.Grid->Options() + TDBGridOptions{dgMultiSelect, dgRowSelect});
    f.Keys({{VK_DOWN, {}}, {VK_DOWN, {ssShift}}, {VK_DOWN, {ssShift}}});
    EXPECT_EQ(f.SelectedIds(), (std::vector<int>{2, 3, 4}));
    Key(f.Grid, VK_UP, {ssShift});
    EXPECT_EQ(f.SelectedIds(), (std::vector<int>{2, 3})) << "back towards the start";
    f.Keys({{VK_UP, {ssShift}}, {VK_UP, {ssShift}}});
    EXPECT_EQ(f.SelectedIds(), (std::vector<int>{1, 2})) << "past the start the other way";
    Key(f.Grid, VK_NEXT, {ssShift});
    EXPECT_EQ(f.SelectedIds().front(), 2) << "a page with Shift selects on the way";
    EXPECT_EQ(static_cast<int>(f.SelectedIds().size()), f.Grid->VisibleDataRowCount());
    Key(f.Grid, VK_DOWN);
    EXPECT_TRUE(f.SelectedIds().empty()) << "a move without Shift clears";
    Key(f.Grid, 'A', {ssCtrl});
    EXPECT_NE(f.Grid->Selection().SelectionType(), gstAll) << "select-all is not an allowed edit action";
    f.Grid->SetEditActions({geaSelectAllEh});
    Key(f.Grid, 'A', {ssCtrl});
    EXPECT_EQ(f.Grid->Selection().SelectionType(), gstAll);
    Key(f.Grid, VK_ESCAPE);
    EXPECT_EQ(f.Grid->Selection().SelectionType(), gstNon) << "Esc clears";
}

TEST(XDBGridKeys, ShiftWithArrowsSpansABlockOfCells)
{
    KeyGrid f;
    f.Grid->SetOptions(f.Grid->Options() + TDBGridOptions{dgMultiSelect});
    f.Keys({{VK_DOWN, {}}, {VK_RIGHT, {ssShift}}, {VK_DOWN, {ssShift}}, {VK_DOWN, {ssShift}}});
    TXDBGridSelection& s = f.Grid->Selection();
    ASSERT_EQ(s.SelectionType(), gstRectangle);
    EXPECT_EQ(s.Rect().GetLeftCol(), 0);
    EXPECT_EQ(s.Rect().GetRightCol(), 1);
    f.Data->SetBookmarkStr(s.Rect().GetTopRow());
    EXPECT_EQ(f.Id(), 2);
    f.Data->SetBookmarkStr(s.Rect().GetBottomRow());
    EXPECT_EQ(f.Id(), 4);
    Key(f.Grid, VK_LEFT);
    EXPECT_EQ(s.SelectionType(), gstNon) << "a move without Shift clears";
}

TEST(XDBGridKeys, SpaceStepsACheckBoxCellAndDeleteClearsIt)
{
    KeyGrid f(3);
    TXColumn* flag = f.AddColumn("FLAG");
    flag->SetCheckboxes(true);
    ASSERT_EQ(flag->GetColumnType(), ctCheckboxes);
    Key(f.Grid, VK_RIGHT, {ssCtrl});
    ASSERT_EQ(f.DataCol(), 3);
    EXPECT_FALSE(f.Data->FieldByName("FLAG").AsBoolean());
    KeyDown(f.Grid, VK_SPACE);
    f.Grid->Perform(CharMessage(WM_CHAR, U' '));
    EXPECT_TRUE(f.Data->FieldByName("FLAG").AsBoolean());
    KeyDown(f.Grid, VK_SPACE, {ssShift});
    f.Grid->Perform(CharMessage(WM_CHAR, U' '));
    EXPECT_FALSE(f.Data->FieldByName("FLAG").AsBoolean());
    Key(f.Grid, VK_DELETE);
    EXPECT_TRUE(f.Data->FieldByName("FLAG").IsNull());
}

} // namespace
