// Tool tips of the data grid: a cut-off cell text or title caption shows
// whole over its cell in the cell's font and at once; a text that fits
// shows none; a title's own hint shows otherwise; Ctrl suppresses them;
// and through the platform's hint machinery the tool tip appears as soon
// as the pointer rests on a cut-off cell.
#include <gtest/gtest.h>

#include "controls/control_gallery.h"
#include "grid/x_tool_tips_window.h"
#include "platform/rtl/string_list.h"
#include "tests/grid/grid_test_support.h"

namespace {

constexpr int AppPause = 700;

struct HintGrid : GridFixture {
    HintGrid()
        : GridFixture(
              {{1, "apricotpie", true, "", "1.00"}, {2, "fig", false, "", "2.00"}, {3, "plum", false, "", "3.00"}})
    {
        Id = AddColumn("ID");
        Name = AddColumn("NAME");
        Name->SetWidth(40);
        Name->SetToolTips(true);
        Name->SetAlignment(taLeftJustify);
        Name->Title()->SetCaption("Name");
        Link();
        Grid->SetShowHint(true);
        Grid->SetHint("the grid");
    }
    // The centre of a cell (raw column, grid row).
    TPoint At(int col, int row) const
    {
        const TRect r = Grid->CellRect(col, row);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // What the grid makes of a hint asked at P, as the platform asks.
    THintInfo Ask(TPoint p, TShiftState shift = {})
    {
        THintInfo info;
        info.HintControl = Grid;
        info.CursorPos = p;
        info.CursorRect = Grid->ClientRect();
        info.HintStr = Grid->Hint();
        info.Shift = shift;
        Grid->Perform(HintShowMessage(info));
        return info;
    }
    int Pause(TPoint p)
    {
        int pause = AppPause;
        Grid->Perform(HintShowPauseMessage(p, pause));
        return pause;
    }
    static const TFont* FontOf(const THintInfo& info) { return static_cast<const TFont*>(info.HintData); }
    TXColumn* Id = nullptr;
    TXColumn* Name = nullptr;
};

TEST(XDBGridHints, ACutOffCellShowsItsTextOverTheCellInItsFont)
{
    HintGrid f;
    TFont font;
    font.SetName("Arial");
    font.SetSize(11);
    f.Name->SetFont(font);
    const TPoint p = f.At(2, 1);
    EXPECT_EQ(f.Pause(p), 0) << "at once";
    const THintInfo info = f.Ask(p);
    EXPECT_EQ(info.HintStr, "apricotpie");
    EXPECT_EQ(info.HintWindowClass, &NewXToolTipsWindow);
    const TRect cell = f.Grid->CellRect(2, 1);
    EXPECT_EQ(info.CursorRect, cell);
    EXPECT_EQ(info.HintPos, f.Grid->ClientToScreen({cell.Left - 1, cell.Top - 2})) << "left-aligned, flat grid";
    ASSERT_NE(f.FontOf(info), nullptr);
    EXPECT_EQ(f.FontOf(info)->Name(), "Arial");
    EXPECT_EQ(f.FontOf(info)->Size(), 11);
}

TEST(XDBGridHints, WhereNoToolTipShows)
{
    HintGrid f;
    struct Case {
        const char* what;
        TPoint p;
        TShiftState shift;
        const char* hint; // what remains of the grid's own hint
    };
    const Case cases[] = {
        {"a text that fits", f.At(2, 2), {}, ""},
        {"Ctrl held", f.At(2, 1), {ssCtrl}, "the grid"},
        {"a column without tool tips", f.At(1, 1), {}, "the grid"},
        {"the indicator column", f.At(0, 1), {}, "the grid"},
        {"below the last record", {f.At(2, 1).X, f.Grid->ClientHeight() - 3}, {}, "the grid"},
        {"a title without tool tips", f.At(2, 0), {}, "the grid"},
    };
    for (const Case& c : cases) {
        const THintInfo info = f.Ask(c.p, c.shift);
        EXPECT_EQ(info.HintStr, c.hint) << c.what;
        EXPECT_EQ(info.HintWindowClass, nullptr) << c.what;
    }
    EXPECT_EQ(f.Pause(f.At(1, 1)), AppPause) << "the application's pause elsewhere";
    f.Grid->SetShowHint(false);
    EXPECT_EQ(f.Ask(f.At(2, 1)).HintWindowClass, nullptr) << "hints off: no tool tips either";
    EXPECT_EQ(f.Pause(f.At(2, 1)), AppPause);
}

TEST(XDBGridHints, TitlesShowTheirCutCaptionOrTheirHint)
{
    struct Case {
        const char* caption;
        const char* hint;
        bool toolTips;
        const char* shown;
        int pause;
    };
    const Case cases[] = {
        {"A caption far too long", "", true, "A caption far too long", 0},
        {"Name", "", true, "", 0},
        {"Name", "Short|the long one", false, "Short", AppPause},
        {"Name", "Short|the long one", true, "", AppPause}, // it fits: nothing at all
        {"A caption far too long", "Short", true, "A caption far too long", AppPause},
    };
    for (const Case& c : cases) {
        HintGrid f;
        TXColumnTitle* t = f.Name->Title();
        t->SetCaption(c.caption);
        t->SetHint(c.hint);
        t->SetToolTips(c.toolTips);
        const TPoint p = f.At(2, 0);
        const THintInfo info = f.Ask(p);
        EXPECT_EQ(info.HintStr, c.shown) << c.caption << " / " << c.hint;
        EXPECT_EQ(f.Pause(p), c.pause) << c.caption << " / " << c.hint;
        if (*c.hint)
            EXPECT_EQ(info.CursorRect, f.Grid->CellRect(2, 0));
        if (info.HintWindowClass)
            EXPECT_EQ(f.FontOf(info)->Name(), t->Font().Name()) << "the title's font";
    }
}

TEST(XDBGridHints, AMultiLevelTitleShowsItsLeafTextOnlyOverTheLeaf)
{
    HintGrid f;
    f.Grid->SetUseMultiTitle(true);
    f.Name->Title()->SetCaption("Fruit|Watermelonpies"); // one word wider than the column
    f.Name->Title()->SetToolTips(true);
    const TRect title = f.Grid->CellRect(2, 0);
    const THintInfo leaf = f.Ask({(title.Left + title.Right) / 2, title.Bottom - 3});
    EXPECT_EQ(leaf.HintStr, "Watermelonpies");
    EXPECT_GT(leaf.HintMaxWidth, 0) << "multi-level titles wrap";
    const THintInfo band = f.Ask({(title.Left + title.Right) / 2, title.Top + 2});
    EXPECT_EQ(band.HintStr, "the grid") << "over the upper band: the grid's own hint";
    EXPECT_EQ(band.HintWindowClass, nullptr);
}

TEST(XDBGridHints, CheckBoxCellsAlwaysShowThePickListTextOfTheirState)
{
    HintGrid f;
    TXColumn* flag = f.Grid->Columns().Add();
    flag->SetFieldName("FLAG");
    flag->SetCheckboxes(true);
    flag->SetToolTips(true);
    TStringList pick;
    pick.Add("no");
    pick.Add("yes");
    flag->SetPickList(&pick);
    EXPECT_EQ(f.Ask(f.At(3, 1)).HintStr, "yes") << "it would fit, and shows";
    EXPECT_EQ(f.Ask(f.At(3, 2)).HintStr, "no");
    flag->SetPickList(nullptr);
    EXPECT_EQ(f.Ask(f.At(3, 1)).HintStr, "") << "outside the pick list: nothing";
}

TEST(XDBGridHints, ARightAlignedTextOfAColumnCutByTheWindowEdgeShowsWhole)
{
    HintGrid f;
    f.Id->SetToolTips(true);
    f.Id->SetAlignment(taRightJustify);
    EXPECT_EQ(f.Ask(f.At(1, 1)).HintStr, "") << "the whole column in view";
    f.Id->SetWidth(f.Grid->ClientWidth() - f.Grid->ColWidths(0) + 40);
    f.Name->SetToolTips(false);
    EXPECT_EQ(f.Ask(f.At(1, 1)).HintStr, "1");
}

TEST(XDBGridHints, AnAlwaysShownEditButtonTakesItsRoomFromTheText)
{
    HintGrid f;
    f.Grid->Canvas().Font().Assign(f.Name->Font());
    f.Name->SetWidth(f.Grid->Canvas().TextWidth("apricotpie") + 6);
    EXPECT_EQ(f.Ask(f.At(2, 1)).HintStr, "") << "the whole cell holds the text";
    f.Name->SetButtonStyle(cbsEllipsis);
    f.Name->SetAlwaysShowEditButton(true);
    const THintInfo info = f.Ask(f.At(2, 1));
    EXPECT_EQ(info.HintStr, "apricotpie") << "the rest beside the button does not";
    EXPECT_EQ(info.CursorRect.Right, f.Grid->CellRect(2, 1).Right - f.Grid->EditButtonWidth());
}

TEST(XDBGridHints, TheFormChangesTheToolTipFontAsItChangesTheCell)
{
    HintGrid f;
    f.Grid->OnGetCellParams = [](TObject*, TXColumn*, TFont& font, TColor&, TGridDrawState) {
        font.SetStyle(TFontStyles{fsBold});
    };
    const THintInfo info = f.Ask(f.At(2, 1));
    ASSERT_NE(f.FontOf(info), nullptr);
    EXPECT_TRUE(f.FontOf(info)->Style().Contains(fsBold));
}

TEST(XDBGridHints, ThePointerRestingOnACutOffCellShowsTheToolTipAtOnce)
{
    HintGrid f;
    const TRect cell = f.Grid->CellRect(2, 1);
    const TPoint p = f.At(2, 1);
    SendClientMouse(f.Grid, QEvent::MouseMove, p.X, p.Y, Qt::NoButton);
    THintWindow* tip = ActiveHintWindow();
    ASSERT_NE(tip, nullptr);
    EXPECT_NE(dynamic_cast<TXToolTipsWindow*>(tip), nullptr);
    EXPECT_EQ(tip->Caption(), "apricotpie");
    EXPECT_EQ(tip->Font().Name(), f.Name->Font().Name());
    EXPECT_EQ(tip->Font().Color(), clWindowText);
    const TPoint at = f.Grid->ClientToScreen({cell.Left - 1, cell.Top - 2});
    EXPECT_EQ(tip->Left(), at.X);
    EXPECT_EQ(tip->Top(), at.Y);
    EXPECT_GT(tip->Width(), cell.Width()) << "the whole text";
    SendClientMouse(f.Grid, QEvent::MouseMove, p.X + 1, p.Y, Qt::NoButton);
    EXPECT_EQ(ActiveHintWindow(), tip) << "within the cell it stays";

    const TPoint fits = f.At(2, 2);
    SendClientMouse(f.Grid, QEvent::MouseMove, fits.X, fits.Y, Qt::NoButton);
    EXPECT_EQ(ActiveHintWindow(), nullptr) << "a text that fits";
    SendClientMouse(f.Grid, QEvent::MouseMove, p.X, p.Y, Qt::NoButton);
    ASSERT_NE(ActiveHintWindow(), nullptr);
    SendClientMouse(f.Grid, QEvent::MouseButtonPress, p.X, p.Y, Qt::LeftButton);
    EXPECT_EQ(ActiveHintWindow(), nullptr) << "a press hides it";
    SendClientMouse(f.Grid, QEvent::MouseButtonRelease, p.X, p.Y, Qt::NoButton);
}

} // namespace
