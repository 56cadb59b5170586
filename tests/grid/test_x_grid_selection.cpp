// The grid's selected records (the bookmark list) and its other selection
// forms: a block of cells, whole columns, everything.
#include <gtest/gtest.h>

#include "grid/x_grid_columns_intf.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/custom_grid.h"
#include "tests/grid/grid_test_support.h"

namespace {

// A grid over ten records with multi-select on.
struct SelectionFixture : GridFixture {
    SelectionFixture() : GridFixture(ManyRows(10))
    {
        for (const char* name : {"ID", "NAME", "FLAG", "CODE", "PRICE"})
            AddColumn(name);
        Link();
        Grid->SetOptions(Grid->Options() + TDBGridOptions{dgMultiSelect});
    }
    void SelectId(int id, bool selected = true)
    {
        ASSERT_TRUE(Data->Locate("ID", TFieldValue::Integer(id)));
        Grid->SelectedRows().SetCurrentRowSelected(selected);
    }
    std::vector<int> SelectedIds() { return SelectedRowIds(*Grid, *Data); }
    std::string BookmarkOf(int id)
    {
        EXPECT_TRUE(Data->Locate("ID", TFieldValue::Integer(id)));
        return Data->GetBookmarkStr();
    }
};

TEST(XBookmarkList, KeepsTheDatasetOrderAndAppendsToACallersList)
{
    SelectionFixture f;
    for (int id : {5, 2, 9})
        f.SelectId(id);
    f.SelectId(5); // a second selection adds nothing
    EXPECT_EQ(f.SelectedIds(), (std::vector<int>{2, 5, 9}));
    EXPECT_EQ(f.Grid->Selection().SelectionType(), gstRecordBookmarks);

    TStringList list{"kept"};
    f.Grid->SelectedRows().CopyToStrings(list);
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"kept", f.BookmarkOf(2), f.BookmarkOf(5), f.BookmarkOf(9)}));
    // The column interface hands out the same bookmarks.
    TXGridColumnsAdapter adapter(*f.Grid);
    TStringList viaInterface;
    adapter.GetSelectedBookmarks(viaInterface);
    EXPECT_EQ(viaInterface.Count(), 3);

    f.SelectId(5, false);
    EXPECT_EQ(f.SelectedIds(), (std::vector<int>{2, 9}));
    ASSERT_TRUE(f.Data->Locate("ID", TFieldValue::Integer(9)));
    EXPECT_TRUE(f.Grid->SelectedRows().CurrentRowSelected());
    f.SelectId(2, false);
    f.SelectId(9, false);
    EXPECT_EQ(f.Grid->Selection().SelectionType(), gstNon) << "the last removal ends the row selection";
}

TEST(XBookmarkList, ADeletedRowNeverStandsInForAnotherOne)
{
    SelectionFixture f;
    for (int id : {2, 5, 9})
        f.SelectId(id);
    // Row 5 goes while no notice reaches the grid: its bookmark stays in the
    // list, no longer valid. Taken as equal to anything, it would answer
    // for row 7 and be removed in its place.
    f.Data->DisableControls();
    ASSERT_TRUE(f.Data->Locate("ID", TFieldValue::Integer(5)));
    f.Data->Delete();
    ASSERT_TRUE(f.Data->Locate("ID", TFieldValue::Integer(7)));
    EXPECT_FALSE(f.Grid->SelectedRows().CurrentRowSelected());
    f.Grid->SelectedRows().SetCurrentRowSelected(false);
    EXPECT_EQ(f.Grid->SelectedRows().Count(), 3);
    int index = -1;
    EXPECT_TRUE(f.Grid->SelectedRows().Find(f.BookmarkOf(9), index));
    EXPECT_EQ(index, 2);
    f.Data->EnableControls();
    EXPECT_EQ(f.SelectedIds(), (std::vector<int>{2, 9})) << "the notice drops the gone row";
}

TEST(XBookmarkList, PostsRefreshesAndNewOrdersKeepTheRowsThatRemain)
{
    SelectionFixture f;
    for (int id : {2, 5, 9})
        f.SelectId(id);
    ASSERT_TRUE(f.Data->Locate("ID", TFieldValue::Integer(3)));
    f.Data->Edit();
    f.Data->FieldByName("NAME").SetAsString("changed");
    f.Data->Post();
    EXPECT_EQ(f.SelectedIds(), (std::vector<int>{2, 5, 9})) << "after a post";
    f.Data->First();
    f.Data->Last();
    EXPECT_EQ(f.SelectedIds(), (std::vector<int>{2, 5, 9})) << "after moving";
    f.Data->SetSort("ID DESC");
    EXPECT_EQ(f.SelectedIds(), (std::vector<int>{9, 5, 2})) << "in the new order";
    f.Data->SetFilterText("ID <> 5");
    f.Data->SetFiltered(true);
    EXPECT_EQ(f.SelectedIds(), (std::vector<int>{9, 2})) << "a filtered-out row leaves";
    ASSERT_TRUE(f.Data->Locate("ID", TFieldValue::Integer(9)));
    f.Data->Delete();
    EXPECT_EQ(f.SelectedIds(), (std::vector<int>{2}));
}

TEST(XBookmarkList, DeleteRemovesTheSelectedRecords)
{
    SelectionFixture f;
    for (int id : {2, 5, 9})
        f.SelectId(id);
    f.Grid->SelectedRows().Delete();
    EXPECT_EQ(f.Data->RecordCount(), 7);
    EXPECT_EQ(f.Grid->SelectedRows().Count(), 0);
    EXPECT_EQ(f.Grid->Selection().SelectionType(), gstNon);
    EXPECT_FALSE(f.Data->Locate("ID", TFieldValue::Integer(5)));
}

TEST(XBookmarkList, AClosedDatasetHasNoCurrentRow)
{
    SelectionFixture f;
    f.SelectId(4);
    f.Data->Close();
    EXPECT_EQ(f.Grid->SelectedRows().Count(), 0) << "the link's end clears the selection";
    try {
        f.Grid->SelectedRows().CurrentRow();
        FAIL() << "no error";
    } catch (const EInvalidGridOperation& e) {
        EXPECT_STREQ(e.what(), "Cannot perform this operation on a closed dataset");
    }
}

TEST(XDBGridSelection, ColumnsByCtrlAndShift)
{
    SelectionFixture f;
    TXDBGridSelectionCols& cols = f.Grid->Selection().Columns();
    const auto column = [&](int i) { return f.Grid->Columns().Items(i); };
    const auto selected = [&] {
        std::vector<int> r;
        for (TXColumn* c : cols.List())
            r.push_back(c->Index());
        return r;
    };
    cols.InvertSelect(column(4));
    cols.InvertSelect(column(1)); // anchor 1; 4 was selected before the extension
    EXPECT_EQ(selected(), (std::vector<int>{1, 4}));
    cols.SelectShift(column(3));
    EXPECT_EQ(selected(), (std::vector<int>{1, 2, 3, 4}));
    cols.SelectShift(column(2));
    EXPECT_EQ(selected(), (std::vector<int>{1, 2, 4})) << "3 goes back, 4 stays: the extension did not select it";
    cols.SelectShift(column(0)); // across the anchor
    EXPECT_EQ(selected(), (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(f.Grid->Selection().SelectionType(), gstColumns);

    column(2)->SetVisible(false);
    cols.InvertSelect(column(0));
    cols.InvertSelect(column(0)); // anchor 0, alone
    cols.SelectShift(column(3));
    EXPECT_EQ(selected(), (std::vector<int>{0, 1, 3, 4})) << "a hidden column is never selected";

    for (int i : {0, 1, 3, 4})
        cols.InvertSelect(column(i));
    EXPECT_TRUE(cols.List().empty());
    EXPECT_EQ(f.Grid->Selection().SelectionType(), gstNon);
}

TEST(XDBGridSelection, RectangleCornersAndTheirErrors)
{
    SelectionFixture f;
    TXDBGridSelection& selection = f.Grid->Selection();
    TXDBGridSelectionRect& rect = selection.Rect();
    rect.Select(1, f.BookmarkOf(3), false);
    EXPECT_EQ(selection.SelectionType(), gstNon) << "one cell is no block";
    rect.Select(3, f.BookmarkOf(6), true);
    EXPECT_EQ(selection.SelectionType(), gstRectangle);
    struct Case {
        int Col, Id;
        bool Selected;
    } cases[] = {{1, 3, true}, {3, 6, true}, {2, 4, true}, {0, 4, false}, {4, 4, false}, {2, 2, false}, {2, 7, false}};
    for (const Case& c : cases)
        EXPECT_EQ(selection.DataCellSelected(c.Col, f.BookmarkOf(c.Id)), c.Selected) << c.Col << "," << c.Id;
    EXPECT_EQ(rect.GetTopRow(), f.BookmarkOf(3));
    EXPECT_EQ(rect.GetRightCol(), 3);
    rect.Select(3, f.BookmarkOf(3), true);
    rect.Select(1, f.BookmarkOf(3), true); // back on the anchor
    EXPECT_EQ(selection.SelectionType(), gstNon);

    // Selecting records ends the block.
    rect.Select(0, f.BookmarkOf(1), false);
    rect.Select(2, f.BookmarkOf(2), true);
    f.SelectId(8);
    EXPECT_EQ(selection.SelectionType(), gstRecordBookmarks);
    EXPECT_FALSE(selection.DataCellSelected(0, f.BookmarkOf(1)));

    selection.SelectAll();
    EXPECT_TRUE(selection.DataCellSelected(4, f.BookmarkOf(10)));
    EXPECT_EQ(f.Grid->SelectedRows().Count(), 0);
    f.Grid->SetOptions(f.Grid->Options() - TDBGridOptions{dgMultiSelect});
    EXPECT_EQ(selection.SelectionType(), gstNon) << "dropping multi-select clears the selection";

    f.Grid->SetDataSource(nullptr);
    const std::pair<std::function<void()>, const char*> errors[] = {
        {[&] { rect.CellSelected(0, "1"); }, "Error in function TXDBGridSelectionRect.CellSelected"},
        {[&] { rect.GetTopRow(); }, "Error in TXDBGridSelectionRect.GetTopRow"},
        {[&] { rect.GetBottomRow(); }, "Error in TXDBGridSelectionRect.GetBottomRow"},
        {[&] { rect.GetLeftCol(); }, "Error in TXDBGridSelectionRect.GetLeftCol"},
        {[&] { rect.GetRightCol(); }, "Error in TXDBGridSelectionRect.GetRightCol"},
    };
    for (const auto& [call, message] : errors) {
        try {
            call();
            ADD_FAILURE() << message << ": no error";
        } catch (const EInvalidGridOperation& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

} // namespace
