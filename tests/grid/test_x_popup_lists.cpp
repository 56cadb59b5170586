// The editor's drop-down lists: opening (size, place, grip), choosing with
// the keys and the mouse, cancelling, typing that completes an entry, the
// lookup list's key, the size grip and the pick list's own typing search.
#include <gtest/gtest.h>

#include <QListWidget>

#include "tests/grid/editor_test_support.h"

namespace {

void Key(TXDBGridInplaceEdit* e, unsigned short key, TShiftState shift = {})
{
    e->Perform(KeyMessage(WM_KEYDOWN, key, shift));
}

// Opens the list and steps to its second entry, the editor following.
void DropDownToSecondEntry(TXDBGridInplaceEdit* e)
{
    Key(e, VK_DOWN, {ssAlt});
    Key(e, VK_DOWN);
}

// A left press and release at a client point of a list's rows.
void ClickList(TWinControl* list, int x, int y)
{
    QWidget* rows = static_cast<QListWidget*>(list->Handle())->viewport();
    const QPoint p = rows->mapFrom(list->Handle(), QPoint(x + list->ClientOffset().X, y + list->ClientOffset().Y));
    QMouseEvent press(QEvent::MouseButtonPress, p, rows->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(rows, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, rows->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(rows, &release);
}

TEST(XPopupLists, PlacementStaysInsideTheWorkArea)
{
    const TRect work = Rect(0, 0, 800, 600);
    struct Case {
        TPoint Editor;
        int Width, Height;
        TRect Bounds;
        int Horz, Vert;
    } cases[] = {
        {{100, 100}, 120, 81, Rect(100, 120, 220, 201), 1, 3},  // room below
        {{100, 540}, 120, 81, Rect(100, 459, 220, 540), 1, 2},  // above, near the bottom
        {{700, 100}, 120, 81, Rect(680, 120, 800, 201), 0, 3},  // shifted left, near the right
        {{100, 250}, 120, 400, Rect(100, 270, 220, 600), 1, 3}, // fits nowhere: more room below, shortened
        {{100, 400}, 120, 500, Rect(100, 0, 220, 400), 1, 2},   // fits nowhere: more room above
        {{0, 100}, 900, 81, Rect(0, 120, 800, 201), 1, 3},      // wider than the screen
    };
    for (const Case& c : cases) {
        const TXDropDownPlace p = PlaceDropDown(c.Editor, 20, c.Width, c.Height, work);
        EXPECT_EQ(p.Bounds, c.Bounds) << c.Editor.X << "," << c.Editor.Y;
        EXPECT_EQ(p.HorzFlip, c.Horz) << c.Editor.X << "," << c.Editor.Y;
        EXPECT_EQ(p.VertFlip, c.Vert) << c.Editor.X << "," << c.Editor.Y;
    }
}

TEST(XPopupLists, PickListOpensAsHighAsItsRows)
{
    EditorFixture f;
    TXColumn* size = f.Grid->Columns().Items(colSize);
    TXDBGridInplaceEdit* e = f.EditorAt(colSize);
    e->DropDown();
    ASSERT_TRUE(e->ListVisible());
    TXPopupListbox* list = e->PickList();
    EXPECT_TRUE(list->Visible());
    EXPECT_EQ(list->Height(), 3 * list->ItemHeight() + 4);
    EXPECT_EQ(list->Items().Count(), 3);
    EXPECT_EQ(list->ItemIndex(), 0) << "the entry the cell shows";
    EXPECT_GE(list->Width(), e->Width());
    EXPECT_EQ(list->Top(), e->ClientToScreen({0, 0}).Y + e->Height()) << "below the cell";
    EXPECT_FALSE(list->SizeGrip()->Visible()) << "only with DropDownSizing";
    e->CloseUp(false);
    EXPECT_FALSE(list->Visible());

    TStringList many;
    for (int i = 0; i < 20; ++i)
        many.Add("size " + std::to_string(i));
    size->SetPickList(&many);
    size->SetDropDownSizing(true);
    e->DropDown();
    EXPECT_EQ(list->Height(), 7 * list->ItemHeight() + 4);
    EXPECT_EQ(list->ItemIndex(), -1) << "the cell's text is none of them";
    EXPECT_TRUE(list->SizeGrip()->Visible());
    EXPECT_EQ(list->SizeGrip()->Position(), sgpBottomRight);
    e->CloseUp(false);
}

// Rows are 11 pixels unless the font needs more: with a larger font the
// rows of a fixed 11 drew over each other.
TEST(XPopupLists, RowsAreAsHighAsTheirFontNeeds)
{
    EditorFixture f;
    TXDBGridInplaceEdit* e = f.EditorAt(colSize);
    e->DropDown();
    EXPECT_GE(e->PickList()->ItemHeight(), 11);
    e->CloseUp(false);
    TFont large;
    large.Assign(f.Grid->Font());
    large.SetSize(20);
    f.Grid->Columns().Items(colSize)->SetFont(large);
    f.Grid->Columns().Items(colWord)->SetFont(large);
    for (int col : {colSize, colWord}) {
        e = f.EditorAt(col);
        e->DropDown();
        ASSERT_TRUE(e->ListVisible()) << col;
        TCustomListBox* list = col == colSize ? static_cast<TCustomListBox*>(e->PickList()) : e->DataList();
        list->Canvas().SetFont(e->Font());
        EXPECT_GT(list->ItemHeight(), list->Canvas().TextHeight("Wg")) << col;
        e->CloseUp(false);
    }
    EXPECT_EQ(e->PickList()->Height(), 3 * e->PickList()->ItemHeight() + 4);
}

TEST(XPopupLists, KeysChooseFromThePickList)
{
    EditorFixture f;
    TXDBGridInplaceEdit* e = f.EditorAt(colSize);
    Key(e, VK_DOWN, {ssAlt});
    ASSERT_TRUE(e->ListVisible());
    Key(e, VK_DOWN);
    EXPECT_EQ(e->PickList()->ItemIndex(), 1);
    EXPECT_EQ(e->Text(), "medium") << "the editor follows the list";
    Key(e, VK_END, {ssCtrl});
    EXPECT_EQ(e->Text(), "large");
    // Escape gives the cell's text back.
    Key(e, VK_ESCAPE);
    EXPECT_FALSE(e->ListVisible());
    EXPECT_EQ(e->Text(), "small");
    EXPECT_EQ(f.Data.FieldByName("SIZE").AsString(), "small");

    Key(e, VK_DOWN, {ssAlt});
    Key(e, VK_DOWN);
    Key(e, VK_RETURN);
    EXPECT_FALSE(e->ListVisible());
    EXPECT_EQ(e->Text(), "medium");
    f.Data.Post();
    EXPECT_EQ(f.Data.FieldByName("SIZE").AsString(), "medium");

    // Alt+Up closes an open list accepting what it shows.
    Key(e, VK_UP, {ssAlt});
    Key(e, VK_UP);
    Key(e, VK_UP, {ssAlt});
    EXPECT_FALSE(e->ListVisible());
    EXPECT_EQ(e->Text(), "small");
}

TEST(XPopupLists, LeavingTheEditorClosesTheListWithoutChoosing)
{
    EditorFixture f;
    TXDBGridInplaceEdit* e = f.EditorAt(colSize);
    if (!f.Focus())
        GTEST_SKIP() << "no focus on this platform";
    DropDownToSecondEntry(e);
    ASSERT_EQ(e->Text(), "medium");
    f.Neighbour->SetFocus();
    QApplication::processEvents();
    EXPECT_FALSE(e->ListVisible());
    EXPECT_FALSE(e->PickList()->Visible());
    EXPECT_EQ(e->Text(), "small");
    EXPECT_EQ(f.Data.FieldByName("SIZE").AsString(), "small");
}

// A press elsewhere on the form closes the list without choosing, as the
// focus leaving does; a press on the list's own grip is part of choosing.
TEST(XPopupLists, APressOnAnotherControlClosesTheListWithoutChoosing)
{
    EditorFixture f;
    f.Grid->Columns().Items(colSize)->SetDropDownSizing(true);
    auto* panel = new TPanel(f.Form.get()); // takes no focus: only the press tells the editor
    panel->SetParent(f.Form.get());
    panel->SetBounds(200, 220, 100, 40);
    TXDBGridInplaceEdit* e = f.EditorAt(colSize);
    if (!f.Focus())
        GTEST_SKIP() << "no focus on this platform";
    DropDownToSecondEntry(e);
    ASSERT_EQ(e->Text(), "medium");
    TXSizeGrip* grip = e->PickList()->SizeGrip();
    SendClientMouse(grip, QEvent::MouseButtonPress, 8, 8, Qt::LeftButton);
    SendClientMouse(grip, QEvent::MouseButtonRelease, 8, 8, Qt::NoButton);
    EXPECT_TRUE(e->ListVisible()) << "the grip";
    SendClientMouse(panel, QEvent::MouseButtonPress, 5, 5, Qt::LeftButton);
    SendClientMouse(panel, QEvent::MouseButtonRelease, 5, 5, Qt::NoButton);
    ASSERT_TRUE(e->Focused()) << "the focus stayed";
    EXPECT_FALSE(e->ListVisible());
    EXPECT_EQ(e->Text(), "small");
    EXPECT_EQ(f.Data.FieldByName("SIZE").AsString(), "small");

    // Who was pressed decides: the editor itself, the list and its grip keep it open.
    struct Row {
        TControl* Sender;
        bool Closes;
    } rows[] = {{e, false}, {e->PickList(), false}, {grip, false}, {f.Grid, true}, {panel, true}};
    for (const Row& r : rows) {
        Key(e, VK_DOWN, {ssAlt});
        ASSERT_TRUE(e->ListVisible());
        e->Perform(CancelModeMessage(r.Sender));
        EXPECT_EQ(e->ListVisible(), !r.Closes) << r.Sender->ClassName();
        if (e->ListVisible())
            e->CloseUp(false);
    }
}

TEST(XPopupLists, MouseChoosesFromTheList)
{
    EditorFixture f;
    TXDBGridInplaceEdit* e = f.EditorAt(colSize);
    const TPoint b = f.ButtonPoint();
    f.ClickEditor(b.X, b.Y);
    ASSERT_TRUE(e->ListVisible());
    TXPopupListbox* list = e->PickList();
    ClickList(list, 5, 2 * list->ItemHeight() + 3);
    EXPECT_FALSE(e->ListVisible());
    EXPECT_EQ(e->Text(), "large");
    f.Data.Post();
    EXPECT_EQ(f.Data.FieldByName("SIZE").AsString(), "large");

    // Pressing the button of an open list closes it without choosing.
    f.ClickEditor(b.X, b.Y);
    ASSERT_TRUE(e->ListVisible());
    Key(e, VK_UP);
    SendClientMouse(e, QEvent::MouseButtonPress, b.X, b.Y, Qt::LeftButton);
    EXPECT_FALSE(e->ListVisible());
    EXPECT_EQ(e->Text(), "large");
    SendClientMouse(e, QEvent::MouseButtonRelease, b.X, b.Y, Qt::NoButton);

    // Dragging from the button into the list and letting go on a row picks it.
    SendClientMouse(e, QEvent::MouseButtonPress, b.X, b.Y, Qt::LeftButton);
    ASSERT_TRUE(e->ListVisible());
    const TPoint row = list->ClientToScreen({5, list->ItemHeight() + 3});
    const TPoint over = e->ScreenToClient(row);
    SendClientMouse(e, QEvent::MouseMove, over.X, over.Y, Qt::LeftButton);
    EXPECT_FALSE(e->Tracking()) << "the list took the drag over";
    SendClientMouse(e, QEvent::MouseButtonRelease, over.X, over.Y, Qt::NoButton);
    EXPECT_FALSE(e->ListVisible());
    EXPECT_EQ(e->Text(), "medium");
}

TEST(XPopupLists, KeyPickListWritesTheKeyAndCompletesTypedText)
{
    EditorFixture f;
    TXDBGridInplaceEdit* e = f.EditorAt(colUnit);
    EXPECT_EQ(e->Text(), "kg");
    e->DropDown();
    EXPECT_EQ(e->PickList()->ItemIndex(), -1) << "a key list selects nothing";
    Key(e, VK_DOWN);
    Key(e, VK_DOWN);
    Key(e, VK_RETURN);
    EXPECT_EQ(e->Text(), "piece");
    f.Data.Post();
    EXPECT_EQ(f.Data.FieldByName("UNIT").AsString(), "2");

    // Escape shows the entry for the field's key again.
    e->DropDown();
    Key(e, VK_DOWN);
    Key(e, VK_ESCAPE);
    EXPECT_EQ(e->Text(), "piece");

    if (!f.Focus())
        GTEST_SKIP() << "no focus on this platform";
    e->SelectAll();
    f.Type("B");
    EXPECT_EQ(e->Text(), "box");
    EXPECT_EQ(e->SelStart(), 1);
    EXPECT_EQ(e->SelLength(), 2) << "the completed part is selected";
    f.Data.Post();
    EXPECT_EQ(f.Data.FieldByName("UNIT").AsString(), "3");

    // Delete with everything selected empties the cell.
    e->SelectAll();
    Key(e, VK_DELETE);
    EXPECT_EQ(e->Text(), "");
    f.Data.Post();
    EXPECT_TRUE(f.Data.FieldByName("UNIT").IsNull());
}

TEST(XPopupLists, LookupListChoosesTheKey)
{
    EditorFixture f;
    TXDBGridInplaceEdit* e = f.EditorAt(colWord);
    EXPECT_EQ(e->Text(), "two");
    Key(e, VK_DOWN, {ssAlt});
    ASSERT_TRUE(e->ListVisible());
    TXPopupDataList* list = e->DataList();
    EXPECT_EQ(list->Items().Count(), 3);
    EXPECT_EQ(list->KeyValue(), TFieldValue::Integer(2));
    EXPECT_EQ(list->SelectedItem(), "two");
    EXPECT_EQ(e->LookupSource()->DataSet(), &f.Words) << "connected while open";
    Key(e, VK_DOWN);
    EXPECT_EQ(e->Text(), "three");
    Key(e, VK_RETURN);
    EXPECT_FALSE(e->ListVisible());
    EXPECT_EQ(e->LookupSource()->DataSet(), nullptr);
    EXPECT_EQ(f.Data.FieldByName("QTY").AsInteger(), 3);
    EXPECT_EQ(e->Text(), "three");

    // Escape leaves the key alone.
    Key(e, VK_DOWN, {ssAlt});
    Key(e, VK_UP);
    Key(e, VK_ESCAPE);
    EXPECT_EQ(f.Data.FieldByName("QTY").AsInteger(), 3);
    EXPECT_EQ(e->Text(), "three");

    // Typing completes from the lookup records and takes their key.
    if (!f.Focus())
        GTEST_SKIP() << "no focus on this platform";
    e->SelectAll();
    f.Type("o");
    EXPECT_EQ(e->Text(), "one");
    EXPECT_EQ(e->SelLength(), 2);
    f.Data.Post();
    EXPECT_EQ(f.Data.FieldByName("QTY").AsInteger(), 1);

    // Delete with everything selected clears the key.
    e->SelectAll();
    Key(e, VK_DELETE);
    EXPECT_EQ(e->Text(), "");
    f.Data.Post();
    EXPECT_TRUE(f.Data.FieldByName("QTY").IsNull());
}

TEST(XPopupLists, SizeGripResizesAndTheColumnKeepsTheSize)
{
    EditorFixture f;
    TXColumn* size = f.Grid->Columns().Items(colSize);
    size->SetDropDownSizing(true);
    TXDBGridInplaceEdit* e = f.EditorAt(colSize);
    for (bool accept : {true, false}) {
        e->DropDown();
        TXPopupListbox* list = e->PickList();
        TXSizeGrip* grip = list->SizeGrip();
        EXPECT_EQ(grip->BoundsRect().Right, list->ClientWidth());
        EXPECT_EQ(grip->BoundsRect().Bottom, list->ClientHeight());
        const TRect before = list->BoundsRect();
        SendClientMouse(grip, QEvent::MouseButtonPress, 8, 8, Qt::LeftButton);
        SendClientMouse(grip, QEvent::MouseMove, 8 + 30, 8 + 22, Qt::LeftButton);
        SendClientMouse(grip, QEvent::MouseButtonRelease, 8 + 30, 8 + 22, Qt::NoButton);
        EXPECT_EQ(list->Width(), before.Width() + 30);
        EXPECT_EQ(list->Height(), before.Height() + 22);
        EXPECT_TRUE(list->SizeGripResized());
        EXPECT_EQ(grip->BoundsRect().Right, list->ClientWidth()) << "the grip stays in its corner";
        EXPECT_EQ(grip->BoundsRect().Bottom, list->ClientHeight());
        const int width = list->Width();
        const int rows = list->ClientHeight() / list->ItemHeight();
        e->CloseUp(accept);
        EXPECT_EQ(size->DropDownWidth(), width) << accept;
        EXPECT_EQ(size->DropDownRows(), rows) << accept;
    }
}

TEST(XPopupLists, GripFlipsToTheCornerAwayFromTheCell)
{
    TXSizeGrip grip(nullptr);
    struct Step {
        int Code;
        TXSizeGripPostion After;
    } steps[] = {{2, sgpTopRight},    {0, sgpTopLeft},     {2, sgpTopLeft},   {3, sgpBottomLeft},
                 {1, sgpBottomRight}, {3, sgpBottomRight}, {0, sgpBottomLeft}};
    for (const Step& s : steps) {
        grip.Perform(WM_FLIPSIZEGRIP, static_cast<WPARAM>(s.Code));
        EXPECT_EQ(grip.Position(), s.After) << s.Code;
    }
    // The triangle lies along the list's corner.
    grip.SetPosition(sgpBottomRight);
    EXPECT_EQ(grip.TrianglePoints(), (std::vector<TPoint>{{0, 16}, {16, 16}, {16, 0}}));
    grip.SetPosition(sgpTopLeft);
    EXPECT_EQ(grip.TrianglePoints(), (std::vector<TPoint>{{15, 0}, {0, 0}, {0, 15}}));
}

TEST(XPopupLists, PickListTypingSearchesAfterAPauseAnew)
{
    EnsureApplication();
    TXPopupListbox list(nullptr);
    for (const char* s : {"apple", "banana", "blueberry", "cherry"})
        list.Items().Add(s);
    auto type = [&](char32_t c) { list.Perform(CharMessage(WM_CHAR, c)); };
    type(U'b');
    EXPECT_EQ(list.ItemIndex(), 1);
    type(U'l');
    EXPECT_EQ(list.SearchText(), "bl");
    EXPECT_EQ(list.ItemIndex(), 2);
    // More than two seconds later a character starts a new search.
    list.SetSearchTime(list.SearchTime() - TXPopupListbox::SearchPause - 1);
    type(U'c');
    EXPECT_EQ(list.SearchText(), "c");
    EXPECT_EQ(list.ItemIndex(), 3);
    list.Perform(KeyMessage(WM_KEYDOWN, VK_ESCAPE, {}));
    EXPECT_EQ(list.SearchText(), "");
    for (int i = 0; i < 40; ++i)
        type(U'x');
    EXPECT_EQ(list.SearchText().size(), TXPopupListbox::MaxSearchText);
}

} // namespace
