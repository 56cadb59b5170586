// Title buttons and sort marking: a click steps the title's marker and tells
// the window at once; with Ctrl held, several titles are marked and the
// window is told once, when Ctrl is let go, however the release is seen.
// Also the click events of titles, the record-number column and cells.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/ui/image_list.h"
#include "tests/grid/grid_input_support.h"

namespace {

struct SortGrid : GridFixture {
    SortGrid()
    {
        for (const char* f : {"ID", "NAME", "PRICE"})
            AddColumn(f)->Title()->SetTitleButton(true);
        Grid->SetOptionsEh(Grid->OptionsEh() + TDBGridEhOptions{dghAutoSortMarking, dghMultiSortMarking});
        // Offscreen no window takes the focus; the grid does not need it here.
        Grid->SetAcquireFocusFlag(false);
        Link();
        Grid->OnSortMarkingChanged = [this](TObject*) {
            ++Changes;
            MarkedWhenTold = Grid->SortMarkedColumns().Count();
        };
        Grid->OnTitleBtnClick = [this](TObject*, int ACol, TXColumn* Column) {
            ButtonClicks.push_back(ACol);
            EXPECT_EQ(Column, Grid->Columns().Items(ACol));
        };
    }
    TPoint Title(int dataCol) const { return CellCentre(Grid, dataCol + 1, 0); }
    TSortMarkerEh Marker(int dataCol) { return Grid->Columns().Items(dataCol)->Title()->SortMarker(); }
    int Changes = 0;
    int MarkedWhenTold = -1;
    std::vector<int> ButtonClicks;
};

TEST(XDBGridSortMarking, CtrlClicksOnThreeTitlesTellTheWindowOnceWhenCtrlIsReleased)
{
    SortGrid f;
    for (int c : {2, 0, 1})
        Click(f.Grid, f.Title(c), {ssCtrl});
    EXPECT_EQ(f.Changes, 0) << "nothing is told while Ctrl is held";
    EXPECT_EQ(f.ButtonClicks, (std::vector<int>{2, 0, 1}));
    KeyUp(f.Grid, VK_CONTROL);
    EXPECT_EQ(f.Changes, 1);
    EXPECT_EQ(f.MarkedWhenTold, 3);
    // The sort levels follow the order of the clicks.
    EXPECT_EQ(f.Grid->Columns().Items(2)->Title()->SortIndex(), 1);
    EXPECT_EQ(f.Grid->Columns().Items(0)->Title()->SortIndex(), 2);
    EXPECT_EQ(f.Grid->Columns().Items(1)->Title()->SortIndex(), 3);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(f.Marker(c), smDownEh);
    KeyUp(f.Grid, VK_CONTROL);
    EXPECT_EQ(f.Changes, 1) << "a second release tells nothing";
}

TEST(XDBGridSortMarking, PlainClicksCycleOneTitleAndClearTheOthers)
{
    SortGrid f;
    Click(f.Grid, f.Title(1), {ssCtrl});
    KeyUp(f.Grid, VK_CONTROL);
    ASSERT_EQ(f.Changes, 1);
    const TSortMarkerEh cycle[] = {smDownEh, smUpEh, smDownEh, smUpEh};
    for (int i = 0; i < 4; ++i) {
        Click(f.Grid, f.Title(0));
        EXPECT_EQ(f.Marker(0), cycle[i]) << "click " << i + 1;
        EXPECT_EQ(f.Marker(1), smNoneEh) << "the other title's marker goes";
        EXPECT_EQ(f.Changes, 2 + i) << "told at every plain click";
        EXPECT_EQ(f.MarkedWhenTold, 1);
    }
    // With Ctrl a marker steps on from up to off, then down.
    const TSortMarkerEh kept[] = {smNoneEh, smDownEh};
    for (TSortMarkerEh want : kept) {
        Click(f.Grid, f.Title(0), {ssCtrl});
        EXPECT_EQ(f.Marker(0), want);
    }
}

// Ctrl's release may reach another window: any later sign that Ctrl is up,
// or the grid no longer being able to see it, tells the window, once.
TEST(XDBGridSortMarking, TheEventIsNeverLostWhenCtrlIsReleasedElsewhere)
{
    struct Case {
        const char* why;
        std::function<void(SortGrid&)> afterwards;
        int told; // the Ctrl clicks' event, and a plain click's own
    } cases[] = {
        {"the grid loses the focus", [](SortGrid& f) { f.Grid->Perform(WM_KILLFOCUS); }, 1},
        {"the mouse moves without Ctrl",
         [](SortGrid& f) {
             MoveHeld(f.Grid, {5, 60}, {}, Qt::NoButton);
         },
         1},
        {"another key without Ctrl", [](SortGrid& f) { KeyUp(f.Grid, VK_SHIFT); }, 1},
        {"a plain title click", [](SortGrid& f) { Click(f.Grid, f.Title(2)); }, 2},
    };
    for (const Case& c : cases) {
        SortGrid f;
        Click(f.Grid, f.Title(0), {ssCtrl});
        Click(f.Grid, f.Title(1), {ssCtrl});
        ASSERT_EQ(f.Changes, 0) << c.why;
        c.afterwards(f);
        EXPECT_EQ(f.Changes, c.told) << c.why;
        KeyUp(f.Grid, VK_CONTROL);
        EXPECT_EQ(f.Changes, c.told) << c.why << ": then the real release tells nothing more";
    }
    // A move with Ctrl still held keeps waiting.
    SortGrid f;
    Click(f.Grid, f.Title(0), {ssCtrl});
    MoveHeld(f.Grid, {5, 60}, {ssCtrl}, Qt::NoButton);
    EXPECT_EQ(f.Changes, 0);
}

TEST(XDBGridSortMarking, WithoutAutoSortMarkingTheButtonClicksButNothingIsMarked)
{
    SortGrid f;
    f.Grid->SetOptionsEh(f.Grid->OptionsEh() - TDBGridEhOptions{dghAutoSortMarking});
    Click(f.Grid, f.Title(1));
    Click(f.Grid, f.Title(2), {ssCtrl});
    KeyUp(f.Grid, VK_CONTROL);
    EXPECT_EQ(f.ButtonClicks, (std::vector<int>{1, 2}));
    EXPECT_EQ(f.Changes, 0);
    EXPECT_EQ(f.Marker(1), smNoneEh);
    EXPECT_EQ(f.Grid->SortMarkedColumns().Count(), 0);
}

TEST(XDBGridSortMarking, ATitleWithoutAButtonOrVetoedIsNoButton)
{
    SortGrid f;
    f.Grid->Columns().Items(0)->Title()->SetTitleButton(false);
    std::vector<int> asked;
    f.Grid->OnCheckButton = [&](TObject*, int ACol, TXColumn*, bool& Enabled) {
        asked.push_back(ACol);
        Enabled = Enabled && ACol != 2;
    };
    std::vector<TXColumn*> titleClicks;
    f.Grid->OnTitleClick = [&](TXColumn* Column) { titleClicks.push_back(Column); };
    for (int c = 0; c < 3; ++c) {
        Press(f.Grid, f.Title(c));
        EXPECT_EQ(f.Grid->PressedTitleCol(), c == 1 ? 2 : -1) << "column " << c << " (raw column expected)";
        Release(f.Grid, f.Title(c));
    }
    EXPECT_EQ(f.ButtonClicks, std::vector<int>{1});
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2})) << "asked with the title's own switch as the start";
    EXPECT_EQ(f.Marker(0), smNoneEh);
    EXPECT_EQ(f.Marker(2), smNoneEh);
    // Every title is clicked as a title, button or not.
    ASSERT_EQ(titleClicks.size(), 3u);
    EXPECT_EQ(titleClicks[2], f.Grid->Columns().Items(2));
}

TEST(XDBGridSortMarking, APressIsFollowedAndReleasingOffTheTitleClicksNothing)
{
    SortGrid f;
    // Without column moving a held title may be dragged anywhere.
    f.Grid->SetOptions(f.Grid->Options() - TDBGridOptions{dgColumnResize});
    const TPoint title = f.Title(0);
    Press(f.Grid, title);
    EXPECT_TRUE(f.Grid->TitlePressed());
    MoveHeld(f.Grid, CellCentre(f.Grid, 1, 2));
    EXPECT_FALSE(f.Grid->TitlePressed()) << "off the title";
    EXPECT_EQ(f.Grid->PressedTitleCol(), 1) << "still held";
    MoveHeld(f.Grid, title);
    EXPECT_TRUE(f.Grid->TitlePressed()) << "back over it";
    MoveHeld(f.Grid, CellCentre(f.Grid, 2, 0));
    EXPECT_FALSE(f.Grid->TitlePressed()) << "over another title";
    Release(f.Grid, CellCentre(f.Grid, 2, 0));
    EXPECT_TRUE(f.ButtonClicks.empty());
    EXPECT_EQ(f.Changes, 0);
    EXPECT_EQ(f.Grid->PressedTitleCol(), -1);
}

TEST(XDBGridSortMarking, DraggingAHeldTitleSidewaysMovesItsColumn)
{
    SortGrid f;
    const TPoint title = f.Title(0);
    Press(f.Grid, title);
    MoveHeld(f.Grid, {title.X + 3, title.Y});
    EXPECT_EQ(f.Grid->PressedTitleCol(), 1) << "3 pixels is still a click";
    MoveHeld(f.Grid, {title.X + 4, title.Y});
    EXPECT_EQ(f.Grid->PressedTitleCol(), -1);
    EXPECT_EQ(f.Grid->GridState(), gsColMoving);
    const TPoint third = f.Title(2);
    MoveHeld(f.Grid, third);
    Release(f.Grid, third);
    EXPECT_TRUE(f.ButtonClicks.empty());
    EXPECT_EQ(f.Grid->Columns().Items(2)->FieldName(), "ID") << "the column went where it was dropped";
    EXPECT_EQ(f.Grid->Columns().Items(0)->FieldName(), "NAME");
}

TEST(XDBGridSortMarking, ClicksOnTheRecordNumbersTitlesAndCellsFireTheirEvents)
{
    SortGrid f;
    std::vector<std::pair<std::string, TXColumn*>> fired;
    f.Grid->OnSerialCellClick = [&](TXColumn* c) { fired.emplace_back("serial", c); };
    f.Grid->OnTitleClick = [&](TXColumn* c) { fired.emplace_back("title", c); };
    f.Grid->OnCellClick = [&](TXColumn* c) { fired.emplace_back("cell", c); };
    TXDBGridColumns& cols = f.Grid->Columns();
    Click(f.Grid, CellCentre(f.Grid, 2, 2)); // NAME of the second record
    EXPECT_EQ(f.Data->FieldByName("ID").AsInteger(), 2) << "the press moved the dataset";
    Click(f.Grid, CellCentre(f.Grid, 0, 3)); // record numbers, third record
    Click(f.Grid, CellCentre(f.Grid, 0, 0)); // the top-left cell
    Click(f.Grid, f.Title(2));
    using Fired = std::vector<std::pair<std::string, TXColumn*>>;
    EXPECT_EQ(
        fired,
        (Fired{
            {"cell", cols.Items(1)}, {"serial", cols.Items(1)}, {"serial", cols.Items(1)}, {"title", cols.Items(2)}}));
    EXPECT_EQ(f.Data->FieldByName("ID").AsInteger(), 3) << "a press on the record numbers moves too";
}

TEST(XDBGridSortMarking, AHeldTitleButtonIsDrawnPressed)
{
    SortGrid f;
    const TRect r = f.Grid->CellRect(1, 0);
    const auto title = [&] {
        const QImage shot = f.Grid->Handle()->grab().toImage();
        const TPoint o = f.Grid->ClientOffset();
        return shot.copy(r.Left + o.X, r.Top + o.Y, r.Width(), r.Height());
    };
    const QImage up = title();
    Press(f.Grid, f.Title(0));
    const QImage down = title();
    MoveHeld(f.Grid, CellCentre(f.Grid, 1, 2));
    const QImage heldOff = title();
    Release(f.Grid, CellCentre(f.Grid, 1, 2));
    EXPECT_NE(up, down) << "the caption moves down and right while pressed";
    EXPECT_EQ(up, heldOff) << "held but off the title: drawn up";
}

TEST(XDBGridSortMarking, StoredMarkersTellTheWindowOnceLoaded)
{
    GridFixture f;
    int changes = 0;
    f.Grid->SetOptionsEh(f.Grid->OptionsEh() + TDBGridEhOptions{dghAutoSortMarking, dghMultiSortMarking});
    f.Grid->OnSortMarkingChanged = [&](TObject*) { ++changes; };
    f.Grid->BeginLoading();
    TXColumn* id = f.AddColumn("ID");
    id->Title()->SetSortMarker(smUpEh);
    id->Title()->SetSortIndex(1);
    f.AddColumn("NAME");
    f.Grid->EndLoading();
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(f.Grid->SortMarkedColumns().Count(), 1);

    GridFixture plain;
    plain.Grid->SetOptionsEh(plain.Grid->OptionsEh() + TDBGridEhOptions{dghAutoSortMarking});
    int none = 0;
    plain.Grid->OnSortMarkingChanged = [&](TObject*) { ++none; };
    plain.Grid->BeginLoading();
    plain.AddColumn("ID");
    plain.Grid->EndLoading();
    EXPECT_EQ(none, 0) << "nothing to sort by";
}

} // namespace

namespace {

// A multi-level title's shared band is drawn over the top of the cell: the
// marker shows in the column's own part.
TEST(XDBGridSortMarking, AMultiLevelTitleShowsItsMarkerBelowTheSharedBand)
{
    GridFixture f;
    for (const char* caption : {"价格|单价", "价格|会员价"})
        f.AddColumn("PRICE")->Title()->SetCaption(caption);
    f.Grid->SetUseMultiTitle(true);
    f.Link();
    const TRect r = f.Grid->CellRect(1, 0);
    const auto title = [&] {
        const QImage shot = f.Grid->Handle()->grab().toImage();
        const TPoint o = f.Grid->ClientOffset();
        return shot.copy(r.Left + o.X, r.Top + o.Y, r.Width(), r.Height());
    };
    const QImage plain = title();
    f.Grid->Columns().Items(0)->Title()->SetSortMarker(smDownEh);
    const QImage marked = title();
    // The marker's rows: what changed in the right part of the cell.
    const int markerWidth = f.Grid->SortMarkerImages().Width();
    std::vector<int> rows;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = plain.width() - markerWidth - 4; x < plain.width(); ++x)
            if (plain.pixel(x, y) != marked.pixel(x, y)) {
                rows.push_back(y);
                break;
            }
    ASSERT_FALSE(rows.empty()) << "the marker shows";
    EXPECT_GE(rows.front(), r.Height() / 2) << "in the column's own half, not under the shared band";
    EXPECT_GE(static_cast<int>(rows.size()), f.Grid->SortMarkerImages().Height() - 2) << "all of it";
}

} // namespace
