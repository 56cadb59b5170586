// The grid's cell editor: which style each column gets, when the editor
// shows, its button (drawn, pressed, its event), the up-down stepping, and
// edits the dataset refuses.
#include <gtest/gtest.h>

#include <QImage>

#include <map>

#include "controls/control_gallery.h"
#include "platform/rtl/exception.h"
#include "platform/ui/up_down.h"
#include "tests/grid/editor_test_support.h"
#include "tests/support/scripted_prompter.h"

namespace {

TEST(XGridInplaceEdit, EachColumnGetsItsStyle)
{
    EditorFixture f;
    struct Case {
        int Col;
        TXEditStyle Style;
    } cases[] = {{colName, esSimple}, {colSize, esPickList}, {colUnit, esPickList},
                 {colDay, esDate},    {colQty, esUpDown},    {colWord, esDataList}};
    for (const Case& c : cases) {
        TXDBGridInplaceEdit* e = f.EditorAt(c.Col);
        ASSERT_NE(e, nullptr) << c.Col;
        EXPECT_EQ(e->EditStyle(), c.Style) << c.Col;
        EXPECT_TRUE(e->Visible()) << c.Col;
        EXPECT_EQ(e->ButtonRect().IsEmpty(), c.Style == esSimple) << c.Col;
    }
    // Only the lists' styles have a list, only the up-down style its control.
    EXPECT_EQ(f.EditorAt(colSize)->ActiveList(), f.Editor()->PickList());
    EXPECT_EQ(f.EditorAt(colWord)->ActiveList(), f.Editor()->DataList());
    EXPECT_EQ(f.EditorAt(colDay)->ActiveList(), nullptr);
    ASSERT_NE(f.Editor()->UpDown(), nullptr);
    EXPECT_FALSE(f.Editor()->UpDown()->Visible());
    EXPECT_TRUE(f.EditorAt(colQty)->UpDown()->Visible());

    // The explicit button styles win; read-only columns and a read-only
    // grid lose the lists and the calendar.
    TXColumn* name = f.Grid->Columns().Items(colName);
    struct Explicit {
        TColumnButtonStyleEh Style;
        TXEditStyle Expected;
    } explicitStyles[] = {
        {cbsEllipsis, esEllipsis}, {cbsDropDown, esDropDown}, {cbsUpDown, esUpDown}, {cbsNone, esSimple}};
    for (const Explicit& x : explicitStyles) {
        name->SetButtonStyle(x.Style);
        EXPECT_EQ(ColumnEditStyle(name), x.Expected);
    }
    for (int col : {colSize, colDay, colWord}) {
        TXColumn* c = f.Grid->Columns().Items(col);
        c->SetReadOnly(true);
        EXPECT_EQ(ColumnEditStyle(c), esSimple) << col;
        c->SetReadOnly(false);
        EXPECT_NE(ColumnEditStyle(c), esSimple) << col;
    }
    f.Grid->SetReadOnly(true);
    EXPECT_EQ(ColumnEditStyle(f.Grid->Columns().Items(colWord)), esSimple);
}

TEST(XGridInplaceEdit, TakesTheLookTheFormGivesTheFocusedCell)
{
    EditorFixture f;
    f.Grid->OnGetCellParams = [](TObject*, TXColumn* Column, TFont& AFont, TColor& Background, TGridDrawState State) {
        if (State.Contains(gdFocused) && Column->FieldName() == "QTY") {
            Background = clYellow;
            AFont.SetStyle({fsBold});
        }
    };
    TXDBGridInplaceEdit* e = f.EditorAt(colQty);
    EXPECT_EQ(e->Color(), clYellow);
    EXPECT_TRUE(e->Font().Style().Contains(fsBold));
    f.EditorAt(colName);
    EXPECT_EQ(e->Color(), f.Grid->Columns().Items(colName)->Color());
    EXPECT_FALSE(e->Font().Style().Contains(fsBold));
}

// A number is edited where its cell shows it: at the right.
TEST(XGridInplaceEdit, TakesTheAlignmentOfItsColumn)
{
    EditorFixture f;
    EXPECT_EQ(f.EditorAt(colQty)->Alignment(), taRightJustify);
    EXPECT_EQ(f.EditorAt(colName)->Alignment(), taLeftJustify);
    f.Grid->Columns().Items(colName)->SetAlignment(taRightJustify);
    EXPECT_EQ(f.EditorAt(colName)->Alignment(), taRightJustify);
}

TEST(XGridInplaceEdit, ShowsOnlyWhereACellCanBeEdited)
{
    EditorFixture f;
    TXDBGridInplaceEdit* e = f.EditorAt(colName);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->Visible());
    EXPECT_EQ(e->BoundsRect(), f.Grid->CellRect(f.Grid->Col(), f.Grid->Row()));
    EXPECT_EQ(e->Text(), "apple");

    // Check boxes are edited in the cell itself.
    f.EditorAt(colFlag);
    EXPECT_FALSE(e->Visible());
    // A selection hides the editor while dghClearSelection asks so.
    f.EditorAt(colName);
    EXPECT_TRUE(e->Visible());
    f.Grid->SetOptions(f.Grid->Options() + TDBGridOptions{dgMultiSelect});
    f.Grid->SelectedRows().SetCurrentRowSelected(true);
    f.Grid->SetEditorMode(true);
    EXPECT_FALSE(e->Visible());
    f.Grid->SelectedRows().Clear();
    f.Grid->SetEditorMode(true);
    EXPECT_TRUE(e->Visible());
    // Without editing there is no editor.
    f.Grid->SetOptions(f.Grid->Options() - TDBGridOptions{dgEditing});
    EXPECT_FALSE(e->Visible());
    f.Grid->SetOptions(f.Grid->Options() + TDBGridOptions{dgEditing});
    f.Grid->SetEditorMode(true);
    EXPECT_TRUE(e->Visible());
}

TEST(XGridInplaceEdit, ButtonIsDrawnAtTheRightEndAndPressedWhileHeld)
{
    EditorFixture f;
    auto render = [&] { return RenderControl(f.Editor()); };
    auto buttonPixels = [&](const QImage& image) {
        const TRect r = f.Editor()->ButtonRect();
        PixelSet dark;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    dark.insert({x, y});
        return dark;
    };
    f.EditorAt(colName);
    EXPECT_TRUE(f.Editor()->ButtonRect().IsEmpty());

    f.EditorAt(colDay);
    const PixelSet up = buttonPixels(render());
    EXPECT_FALSE(up.empty()) << "the calendar glyph";
    EXPECT_EQ(f.Editor()->ButtonRect().Width(), f.Editor()->ButtonWidth());
    EXPECT_EQ(f.Editor()->ButtonRect().Right, f.Editor()->Width());

    // Held down, the glyph moves one pixel down and right; off the button
    // it comes back up.
    const TPoint p = f.ButtonPoint();
    SendClientMouse(f.Editor(), QEvent::MouseButtonPress, p.X, p.Y, Qt::LeftButton);
    EXPECT_TRUE(f.Editor()->Tracking());
    EXPECT_TRUE(f.Editor()->Pressing());
    EXPECT_EQ(buttonPixels(render()), Shifted(up, 1, 1));
    SendClientMouse(f.Editor(), QEvent::MouseMove, 2, p.Y, Qt::LeftButton);
    EXPECT_FALSE(f.Editor()->Pressing());
    EXPECT_EQ(buttonPixels(render()), up);
    SendClientMouse(f.Editor(), QEvent::MouseButtonRelease, 2, p.Y, Qt::NoButton);
    EXPECT_FALSE(f.Editor()->Tracking());
}

TEST(XGridInplaceEdit, CellsShowTheirButtonWhenTheColumnAlwaysDoes)
{
    EditorFixture f;
    f.Grid->SetOptions(f.Grid->Options() - TDBGridOptions{dgAlwaysShowEditor});
    // The second record's cells: no editor over them.
    const int row = f.Grid->TitleOffset() + 1;
    std::map<int, TRect> drawn;
    f.Grid->OnDrawColumnCell = [&](TObject*, const TRect& Rect, int DataCol, TXColumn*, TGridDrawState) {
        if (Rect.Top == f.Grid->CellRect(1, row).Top)
            drawn[DataCol] = Rect;
    };
    auto darkInButton = [&](int col) {
        const QImage image = RenderControl(f.Grid);
        const TRect cell = f.Grid->CellRect(col + f.Grid->IndicatorOffset(), row);
        int dark = 0;
        for (int y = cell.Top; y < cell.Bottom; ++y)
            for (int x = cell.Right - f.Grid->EditButtonWidth(); x < cell.Right; ++x)
                dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        return dark;
    };
    for (int col : {colSize, colDay, colQty, colWord, colName}) {
        const TRect cell = f.Grid->CellRect(col + f.Grid->IndicatorOffset(), row);
        const int without = darkInButton(col);
        EXPECT_EQ(drawn[col].Right, cell.Right) << col;
        f.Grid->Columns().Items(col)->SetAlwaysShowEditButton(true);
        const int with = darkInButton(col);
        // A plain column has no button to show.
        if (col == colName) {
            EXPECT_EQ(with, without);
            EXPECT_EQ(drawn[col].Right, cell.Right);
        } else {
            EXPECT_GT(with, without) << col;
            EXPECT_EQ(drawn[col].Right, cell.Right - f.Grid->EditButtonWidth()) << "events get the cell without it";
        }
    }
}

TEST(XGridInplaceEdit, ButtonClickAndPageDownFireTheEditButtonEvent)
{
    EditorFixture f;
    int clicks = 0;
    f.Grid->OnEditButtonClick = [&](TObject* Sender) {
        EXPECT_EQ(Sender, f.Grid);
        ++clicks;
    };
    f.Grid->Columns().Items(colName)->SetButtonStyle(cbsEllipsis);
    for (int col : {colName, colDay}) {
        clicks = 0;
        f.EditorAt(col);
        const TPoint p = f.ButtonPoint();
        f.ClickEditor(p.X, p.Y);
        EXPECT_EQ(clicks, 1) << col;
        // A release away from the button is no click.
        SendClientMouse(f.Editor(), QEvent::MouseButtonPress, p.X, p.Y, Qt::LeftButton);
        SendClientMouse(f.Editor(), QEvent::MouseMove, 3, p.Y, Qt::LeftButton);
        SendClientMouse(f.Editor(), QEvent::MouseButtonRelease, 3, p.Y, Qt::NoButton);
        EXPECT_EQ(clicks, 1) << col;
        // Nor is a press on the text.
        f.ClickEditor(3, p.Y);
        EXPECT_EQ(clicks, 1) << col;
        unsigned short key = VK_NEXT;
        f.Editor()->Perform(KeyMessage(WM_KEYDOWN, key, {}));
        EXPECT_EQ(clicks, 2) << col;
    }
    // A pick list's button drops its list instead.
    clicks = 0;
    f.EditorAt(colSize);
    const TPoint p = f.ButtonPoint();
    f.ClickEditor(p.X, p.Y);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(f.Editor()->ListVisible());
}

TEST(XGridInplaceEdit, CellMovesAndSearchKeysGoToTheGrid)
{
    EditorFixture f;
    std::vector<unsigned short> seen;
    f.Grid->OnKeyDown = [&](TObject*, unsigned short& Key, TShiftState) { seen.push_back(Key); };
    TXDBGridInplaceEdit* e = f.EditorAt(colName);
    struct Case {
        unsigned short Key;
        TShiftState Shift;
        bool ToGrid;
    } cases[] = {{VK_UP, {}, true},        {VK_NEXT, {}, true},      {VK_ESCAPE, {}, true},  {VK_TAB, {}, true},
                 {VK_F2, {}, true},        {VK_LEFT, {}, false},     {'F', {ssCtrl}, false}, {VK_RETURN, {}, false},
                 {VK_END, {ssCtrl}, true}, {VK_HOME, {ssCtrl}, true}};
    for (const Case& c : cases) {
        seen.clear();
        e->Perform(KeyMessage(WM_KEYDOWN, c.Key, c.Shift));
        EXPECT_EQ(!seen.empty(), c.ToGrid) << c.Key;
    }
    // With their options Ctrl+F and Enter are the grid's too.
    f.Grid->SetOptionsEh(f.Grid->OptionsEh() + TDBGridEhOptions{dghIncSearch, dghEnterAsTab});
    for (const Case& c : {Case{'F', {ssCtrl}, true}, Case{VK_RETURN, {}, true}}) {
        seen.clear();
        e->Perform(KeyMessage(WM_KEYDOWN, c.Key, c.Shift));
        EXPECT_EQ(seen, std::vector<unsigned short>{c.Key});
    }
}

TEST(XGridInplaceEdit, UpDownStepsTheValue)
{
    EditorFixture f;
    TXDBGridInplaceEdit* e = f.EditorAt(colQty);
    ASSERT_NE(e->UpDown(), nullptr);
    EXPECT_EQ(e->UpDown()->BoundsRect(), Rect(e->Width() - e->ButtonWidth(), 0, e->Width(), e->Height()));
    f.Grid->Columns().Items(colQty)->SetIncrement(5);
    auto press = [&](bool upper) {
        const int y = upper ? 2 : e->Height() - 2;
        SendClientMouse(e->UpDown(), QEvent::MouseButtonPress, 4, y, Qt::LeftButton);
        SendClientMouse(e->UpDown(), QEvent::MouseButtonRelease, 4, y, Qt::NoButton);
    };
    press(true);
    EXPECT_EQ(f.Data.FieldByName("QTY").AsInteger(), 7);
    EXPECT_EQ(e->Text(), "7");
    press(false);
    press(false);
    EXPECT_EQ(f.Data.FieldByName("QTY").AsInteger(), -3);

    // On a list column the upper button goes to the previous entry.
    TXColumn* size = f.Grid->Columns().Items(colSize);
    size->SetButtonStyle(cbsUpDown);
    f.EditorAt(colSize);
    ASSERT_EQ(e->EditStyle(), esUpDown);
    press(true);
    EXPECT_EQ(f.Data.FieldByName("SIZE").AsString(), "large") << "before the first: round to the last";
    press(false);
    EXPECT_EQ(f.Data.FieldByName("SIZE").AsString(), "small");
    press(false);
    EXPECT_EQ(f.Data.FieldByName("SIZE").AsString(), "medium");

    // A read-only column does not step.
    size->SetReadOnly(true);
    press(false);
    EXPECT_EQ(f.Data.FieldByName("SIZE").AsString(), "medium");
}

TEST(XGridInplaceEdit, TypedTextGoesIntoTheFieldThroughTheGridsGate)
{
    EditorFixture f;
    f.EditorAt(colName);
    if (!f.Focus())
        GTEST_SKIP() << "no focus on this platform";
    f.Editor()->SelectAll();
    f.Type("fig");
    EXPECT_EQ(f.Editor()->Text(), "fig");
    EXPECT_TRUE(f.Grid->DataLink().IsModified()) << "typing puts the dataset into edit mode";
    EXPECT_EQ(f.Data.State(), TDataSetState::dsEdit);
    f.Data.Post();
    EXPECT_EQ(f.Data.FieldByName("NAME").AsString(), "fig");

    // A read-only column takes no typing; a key pick list takes only its
    // entries (free text would be no key).
    f.Grid->Columns().Items(colName)->SetReadOnly(true);
    f.EditorAt(colName);
    f.Type("x");
    EXPECT_EQ(f.Editor()->Text(), "fig");
    f.EditorAt(colUnit);
    f.Editor()->SelectAll();
    f.Type("q");
    EXPECT_EQ(f.Editor()->Text(), "kg");
}

// An edit the dataset refuses keeps the editor open with the user's text
// and says why, whichever way the text was to be written.
TEST(XGridInplaceEdit, RefusedEditKeepsTheTextAndSaysWhy)
{
    EditorFixture f;
    f.EditorAt(colName);
    if (!f.Focus())
        GTEST_SKIP() << "no focus on this platform";
    const std::string tooLong = "watermelons";
    f.Editor()->SelectAll();
    f.Type(tooLong);
    ASSERT_EQ(f.Editor()->Text(), tooLong);

    // Down and Tab: the text stays where it is, with the reason.
    for (int key : {Qt::Key_Down, Qt::Key_Tab}) {
        TScriptedPrompter prompter;
        f.Press(key, Qt::NoModifier, key == Qt::Key_Tab ? "\t" : "");
        EXPECT_EQ(prompter.Errors().size(), 1u) << key;
        EXPECT_EQ(f.Data.RecNo(), 1) << key;
        EXPECT_EQ(f.Grid->SelectedIndex(), colName) << key;
        EXPECT_TRUE(f.Editor()->Visible()) << key;
        EXPECT_EQ(f.Editor()->Text(), tooLong) << key;
    }

    // Moving to another record: the move stops with the reason.
    EXPECT_THROW(f.Data.Next(), Exception);
    EXPECT_EQ(f.Data.RecNo(), 1);
    EXPECT_TRUE(f.Editor()->Visible());
    EXPECT_EQ(f.Editor()->Text(), tooLong);

    // Leaving the grid: the message is shown and the editor gets the focus back.
    {
        TScriptedPrompter prompter;
        f.Neighbour->SetFocus();
        QApplication::processEvents();
        QApplication::processEvents();
        ASSERT_EQ(prompter.Errors().size(), 1u);
        EXPECT_NE(prompter.Errors()[0].find("NAME"), std::string::npos) << prompter.Errors()[0];
        EXPECT_TRUE(f.Editor()->Focused());
        EXPECT_EQ(f.Editor()->Text(), tooLong);
    }

    // A post the dataset refuses after the field took the text.
    f.Editor()->SelectAll();
    f.Type("kiwi");
    f.Data.BeforePost = [](TDataSet&) { throw EDatabaseError("the shop is closed"); };
    EXPECT_THROW(f.Data.Post(), EDatabaseError);
    EXPECT_TRUE(f.Editor()->Visible());
    EXPECT_EQ(f.Editor()->Text(), "kiwi");
    f.Data.BeforePost = nullptr;
    f.Data.Post();
    EXPECT_EQ(f.Data.FieldByName("NAME").AsString(), "kiwi");

    // The up-down control writes the typed text before it steps.
    f.EditorAt(colQty);
    EXPECT_TRUE(f.Editor()->Focused()) << "the editor kept the focus from cell to cell";
    f.Editor()->SelectAll();
    f.Type("99999999999");
    const int y = 2;
    TScriptedPrompter prompter;
    SendClientMouse(f.Editor()->UpDown(), QEvent::MouseButtonPress, 4, y, Qt::LeftButton);
    SendClientMouse(f.Editor()->UpDown(), QEvent::MouseButtonRelease, 4, y, Qt::NoButton);
    EXPECT_EQ(prompter.Errors().size(), 1u);
    EXPECT_EQ(f.Editor()->Text(), "99999999999");
    EXPECT_EQ(f.Data.FieldByName("QTY").AsInteger(), 2);
}

TEST(XGridInplaceEdit, EnterWritesTheTextOrSaysWhyNot)
{
    EditorFixture f;
    f.Grid->SetOptions(f.Grid->Options() - TDBGridOptions{dgAlwaysShowEditor});
    f.Grid->SetSelectedIndex(colName);
    if (!ShowAndFocus(*f.Form, f.Grid))
        GTEST_SKIP() << "no focus on this platform";
    f.Grid->SetEditorMode(true);
    ASSERT_NE(f.Editor(), nullptr);
    ASSERT_TRUE(f.Editor()->Visible());
    EXPECT_TRUE(f.Editor()->Focused()) << "the grid hands the focus to the editor it shows";
    f.Editor()->SelectAll();
    f.Type("watermelons");
    {
        TScriptedPrompter prompter;
        f.Press(Qt::Key_Return, Qt::NoModifier, "\r");
        ASSERT_EQ(prompter.Errors().size(), 1u);
        EXPECT_NE(prompter.Errors()[0].find("too long"), std::string::npos) << prompter.Errors()[0];
    }
    EXPECT_TRUE(f.Editor()->Visible());
    EXPECT_TRUE(f.Editor()->Focused());
    EXPECT_EQ(f.Editor()->Text(), "watermelons");
    f.Editor()->SelectAll();
    f.Type("melon");
    f.Press(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(f.Data.FieldByName("NAME").AsString(), "melon");
}

} // namespace
