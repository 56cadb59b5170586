// The standard edit actions on the grid: enabled by what is selected and
// allowed, only for the actions the grid's EditActions name; select-all is
// carried out by the grid, through the focused control too.
#include <gtest/gtest.h>

#include "platform/ui/clipboard.h"
#include "tests/grid/grid_input_support.h"

namespace {

constexpr TDBGridEhEditActions AllEditActions{geaCutEh, geaCopyEh, geaPasteEh, geaDeleteEh, geaSelectAllEh};

struct ActionGrid : GridFixture {
    ActionGrid() : GridFixture(ManyRows(5))
    {
        AddColumn("ID");
        AddColumn("NAME");
        Grid->SetOptions(Grid->Options() + TDBGridOptions{dgMultiSelect, dgRowSelect});
        Grid->SetEditActions(AllEditActions);
        Link();
    }
    // Whether the grid handles the action and, when it does, enables it.
    std::pair<bool, bool> Update(TEditActionKind Kind)
    {
        TEditAction action(nullptr, Kind);
        action.SetEnabled(true);
        const bool handled = Grid->UpdateAction(action);
        return {handled, action.Enabled()};
    }
    void SelectRow(int RecNo)
    {
        Data->SetRecNo(RecNo);
        Grid->SelectedRows().SetCurrentRowSelected(true);
    }
};

TEST(XDBGridEditActions, EnabledByTheSelectionAndWhatIsAllowed)
{
    EnsureApplication();
    SetClipboardText("pasted");
    struct Case {
        const char* why;
        std::function<void(ActionGrid&)> setUp;
        TEditActionKind kind;
        bool enabled;
    } cases[] = {
        {"copy without a selection", [](ActionGrid&) {}, eaCopy, false},
        {"copy with selected rows", [](ActionGrid& f) { f.SelectRow(2); }, eaCopy, true},
        {"delete without a selection", [](ActionGrid&) {}, eaDelete, false},
        {"delete with selected rows", [](ActionGrid& f) { f.SelectRow(2); }, eaDelete, true},
        {"delete of rows not allowed",
         [](ActionGrid& f) {
             f.SelectRow(2);
             f.Grid->SetAllowedOperations({alopInsertEh, alopUpdateEh, alopAppendEh});
         },
         eaDelete, false},
        {"delete of everything in a read-only grid",
         [](ActionGrid& f) {
             f.Grid->Selection().SelectAll();
             f.Grid->SetReadOnly(true);
         },
         eaDelete, false},
        {"cut with selected rows", [](ActionGrid& f) { f.SelectRow(3); }, eaCut, true},
        {"cut without a selection", [](ActionGrid&) {}, eaCut, false},
        {"paste with text on the clipboard", [](ActionGrid&) {}, eaPaste, true},
        {"paste without updates allowed",
         [](ActionGrid& f) {
             f.Grid->SetAllowedOperations({alopInsertEh, alopDeleteEh, alopAppendEh});
         },
         eaPaste, false},
        {"paste into a read-only dataset", [](ActionGrid& f) { f.Data->SetReadOnly(true); }, eaPaste, false},
        {"select all", [](ActionGrid&) {}, eaSelectAll, true},
        {"select all of an empty dataset",
         [](ActionGrid& f) {
             while (!f.Data->IsEmpty())
                 f.Data->Delete();
         },
         eaSelectAll, false},
    };
    for (const Case& c : cases) {
        ActionGrid f;
        c.setUp(f);
        EXPECT_EQ(f.Update(c.kind), std::make_pair(true, c.enabled)) << c.why;
    }
    // An action the grid's EditActions leave out is not the grid's.
    ActionGrid f;
    f.Grid->SetEditActions({geaSelectAllEh});
    EXPECT_FALSE(f.Update(eaCopy).first);
    EXPECT_TRUE(f.Update(eaSelectAll).first);
}

TEST(XDBGridEditActions, OnlySelectAllIsCarriedOutByTheGrid)
{
    ActionGrid f;
    TEditAction copy(nullptr, eaCopy);
    EXPECT_FALSE(f.Grid->ExecuteAction(copy));
    TEditAction selectAll(nullptr, eaSelectAll);
    EXPECT_TRUE(f.Grid->ExecuteAction(selectAll));
    EXPECT_EQ(f.Grid->Selection().SelectionType(), gstAll);
    // Through the focused control, as a menu or a tool bar runs it.
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    f.Grid->SetParent(&form);
    struct BackHome {
        ActionGrid& f;
        ~BackHome() { f.Grid->SetParent(f.Host.get()); }
    } back{f};
    f.Grid->Selection().Clear();
    if (!ShowAndFocus(form, f.Grid))
        GTEST_SKIP() << "no window takes the focus here";
    form.SetActiveControl(f.Grid);
    selectAll.Update();
    EXPECT_TRUE(selectAll.Enabled());
    EXPECT_TRUE(selectAll.Execute());
    EXPECT_EQ(f.Grid->Selection().SelectionType(), gstAll);
}

} // namespace
