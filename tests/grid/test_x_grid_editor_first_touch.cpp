// What the user's first key or click does to a cell: a character typed on
// a cell replaces its text, as in every grid; the first click on a cell's
// always-shown up-down button steps the value; Escape on an open list
// gives back what the cell showed before the list opened.
#include <gtest/gtest.h>

#include "platform/ui/up_down.h"
#include "tests/grid/editor_test_support.h"
#include "tests/grid/grid_input_support.h"

namespace {

TEST(XGridEditorFirstTouch, ACharacterTypedOnACellReplacesItsText)
{
    EditorFixture f;
    f.Grid->SetOptions(f.Grid->Options() - TDBGridOptions{dgAlwaysShowEditor});
    f.Grid->SetSelectedIndex(colName);
    if (!ShowAndFocus(*f.Form, f.Grid))
        GTEST_SKIP() << "no focus on this platform";
    f.Type("fig");
    ASSERT_NE(f.Editor(), nullptr);
    EXPECT_TRUE(f.Editor()->Visible());
    EXPECT_EQ(f.Editor()->Text(), "fig") << "not appended to \"apple\"";
    f.Press(Qt::Key_Down);
    EXPECT_EQ(f.Data.RecNo(), 2);
    f.Data.First();
    EXPECT_EQ(f.Data.FieldByName("NAME").AsString(), "fig");

    // With the editor always shown, moving to a cell and typing does the same.
    f.Grid->SetOptions(f.Grid->Options() + TDBGridOptions{dgAlwaysShowEditor});
    f.Grid->SetFocus();
    f.Press(Qt::Key_Down);
    ASSERT_EQ(f.Data.RecNo(), 2);
    ASSERT_TRUE(f.Editor()->Visible());
    f.Type("kiwi");
    EXPECT_EQ(f.Editor()->Text(), "kiwi") << "not appended to \"pear\"";

    // F2 edits the text as it stands: what is typed next goes after it.
    f.Press(Qt::Key_Up);
    ASSERT_EQ(f.Editor()->Text(), "fig");
    f.Press(Qt::Key_F2);
    f.Type("s");
    EXPECT_EQ(f.Editor()->Text(), "figs");
}

// The press reached the editor but not the up-down control lying over the
// editor's button, so only a second click stepped.
TEST(XGridEditorFirstTouch, TheFirstClickOnAnUpDownButtonSteps)
{
    for (bool alwaysShowEditor : {true, false}) {
        EditorFixture f;
        if (!alwaysShowEditor)
            f.Grid->SetOptions(f.Grid->Options() - TDBGridOptions{dgAlwaysShowEditor});
        f.Grid->Columns().Items(colQty)->SetAlwaysShowEditButton(true);
        f.Grid->SetSelectedIndex(colName);
        if (!ShowAndFocus(*f.Form, f.Grid))
            GTEST_SKIP() << "no focus on this platform";
        // The upper half of the button of the record's quantity cell.
        auto up = [&](int dataRow) {
            const TRect cell = f.Grid->CellRect(colQty + 1, dataRow + 1);
            return TPoint{cell.Right - 4, cell.Top + 3};
        };
        // Another row, then another column of the same row.
        Click(f.Grid, up(1));
        EXPECT_EQ(f.Data.RecNo(), 2) << alwaysShowEditor;
        EXPECT_EQ(f.Data.FieldByName("QTY").AsInteger(), 2) << alwaysShowEditor;
        f.Grid->SetSelectedIndex(colName);
        Click(f.Grid, up(1));
        EXPECT_EQ(f.Data.FieldByName("QTY").AsInteger(), 3) << alwaysShowEditor;
        ASSERT_NE(f.Editor()->UpDown(), nullptr);
        EXPECT_EQ(f.Editor()->UpDown()->PressedButton(), 0) << "the release reached it too";
    }
}

// Escape restored the field's text, so a choice made from the list before,
// not yet written to the field, was lost.
TEST(XGridEditorFirstTouch, EscapeOnAnOpenListKeepsTheEarlierChoice)
{
    // A key pick list opens with nothing selected.
    struct Case {
        EditorCol Col;
        int Downs;
        const char* Chosen;
    };
    for (const Case& c : {Case{colSize, 1, "medium"}, Case{colUnit, 2, "piece"}}) {
        EditorFixture f;
        TXDBGridInplaceEdit* e = f.EditorAt(c.Col);
        Key(e, VK_DOWN, {ssAlt});
        for (int i = 0; i < c.Downs; ++i)
            Key(e, VK_DOWN);
        Key(e, VK_RETURN);
        ASSERT_EQ(e->Text(), c.Chosen);
        Key(e, VK_DOWN, {ssAlt});
        Key(e, VK_DOWN);
        ASSERT_NE(e->Text(), c.Chosen) << "the editor follows the list";
        Key(e, VK_ESCAPE);
        EXPECT_FALSE(e->ListVisible());
        EXPECT_EQ(e->Text(), c.Chosen) << c.Col;
        f.Data.Post();
        f.Data.First();
        EXPECT_EQ(f.Grid->Columns().Items(c.Col)->GetDisplayText(), c.Chosen) << c.Col;
    }
}

} // namespace
