// Tab and Escape in the cell editor as the user's keyboard gives them.
#include <gtest/gtest.h>

#include "tests/grid/editor_test_support.h"
#include "tests/support/scripted_prompter.h"

namespace {
TEST(XGridEditorKeys, TabGoesToTheNextColumnAndEscapeGivesTheTextBack)
{
    EditorFixture f;
    f.EditorAt(colName);
    if (!f.Focus())
        GTEST_SKIP() << "no focus on this platform";
    f.Editor()->SelectAll();
    f.Type("fig");
    f.Press(Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    EXPECT_EQ(f.Editor()->Text(), "apple");
    EXPECT_EQ(f.Data.FieldByName("NAME").AsString(), "apple");
    f.Press(Qt::Key_Tab, Qt::NoModifier, "\t");
    EXPECT_EQ(f.Grid->SelectedIndex(), colSize);
    EXPECT_TRUE(f.Editor()->Focused() || f.Grid->Focused());
}
} // namespace
