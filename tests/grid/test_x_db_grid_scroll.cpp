// The data grid's rows and scrolling: the vertical bar's range and thumb for
// small, large and empty datasets, the bar's requests and the wheel, the
// footer rows kept at the bottom edge, and the auto-fitted widths of the
// layout pass.
#include <gtest/gtest.h>

#include <QScrollBar>

#include "platform/ui/scroll_codes.h"
#include "tests/grid/grid_test_support.h"

namespace {

struct LinkedGrid : GridFixture {
    explicit LinkedGrid(const std::vector<GridRow>& rows) : GridFixture(rows)
    {
        AddColumn("ID");
        AddColumn("NAME");
        Link();
    }
    TXDBGrid& G() { return *Grid; }
};

QScrollBar* VerticalBar(TXDBGrid& g)
{
    for (QScrollBar* b : g.Handle()->findChildren<QScrollBar*>())
        if (b->orientation() == Qt::Vertical)
            return b;
    return nullptr;
}

TEST(XDBGridScroll, BarFollowsTheRecordNumber)
{
    struct Case {
        const char* why;
        int records;
        bool shown;
    } cases[] = {
        {"no record: nothing to scroll", 0, false},
        {"one record: nothing to scroll", 1, false},
        {"a few records that all fit still scroll the current record", 3, true},
        {"many more records than rows", 5000, true},
    };
    for (const Case& c : cases) {
        LinkedGrid f(ManyRows(c.records));
        TXDBGrid& g = f.G();
        const auto& info = g.VertScrollInfo();
        EXPECT_EQ(info.Shown, c.shown) << c.why;
        ASSERT_NE(VerticalBar(g), nullptr);
        EXPECT_EQ(VerticalBar(g)->isVisibleTo(g.Handle()), c.shown) << c.why;
        if (c.records == 0)
            continue;
        EXPECT_EQ(info.Min, 1) << c.why;
        EXPECT_EQ(info.Page, g.VisibleDataRowCount()) << c.why;
        EXPECT_EQ(info.Max, c.records + info.Page - 1) << c.why;
        EXPECT_EQ(info.Pos, 1) << c.why;
        f.Data->Last();
        EXPECT_EQ(info.Pos, c.records) << c.why;
        if (c.shown) {
            // Qt's bar: the thumb runs over the record numbers, a page wide.
            EXPECT_EQ(VerticalBar(g)->minimum(), 1) << c.why;
            EXPECT_EQ(VerticalBar(g)->maximum(), c.records) << c.why;
            EXPECT_EQ(VerticalBar(g)->value(), c.records) << c.why;
            EXPECT_EQ(VerticalBar(g)->pageStep(), info.Page) << c.why;
        }
    }
}

TEST(XDBGridScroll, TheBarTakesItsRoomFromTheClient)
{
    LinkedGrid few(ManyRows(1));
    LinkedGrid many(ManyRows(100));
    EXPECT_EQ(few.G().ClientWidth() - many.G().ClientWidth(), ScrollBarSize());
    few.Data->Append();
    few.Data->FieldByName("ID").SetAsInteger(2);
    few.Data->Post();
    EXPECT_TRUE(few.G().VertScrollInfo().Shown) << "a second record brings the bar";
    EXPECT_EQ(few.G().ClientWidth(), many.G().ClientWidth());
}

TEST(XDBGridScroll, RowsHoldTheLinksWindowOfRecords)
{
    LinkedGrid f(ManyRows(100000));
    TXDBGrid& g = f.G();
    const int rows = g.VisibleRowCount();
    ASSERT_GT(rows, 3);
    EXPECT_EQ(g.DataLink().BufferCount(), rows);
    EXPECT_EQ(g.RowCount(), g.TitleOffset() + rows) << "one grid row per record in view, not per record";
    f.Data->MoveBy(50000);
    EXPECT_EQ(g.VertScrollInfo().Pos, 50001);
    EXPECT_EQ(g.Row(), g.TitleOffset() + g.DataLink().ActiveRecord()) << "the current row follows the record";
    EXPECT_EQ(g.TopRow(), g.FixedRows()) << "the grid's rows never scroll; the link's window does";
}

TEST(XDBGridScroll, BarRequestsAndWheelMoveTheDataset)
{
    LinkedGrid f(ManyRows(1000));
    TXDBGrid& g = f.G();
    const int page = g.VisibleDataRowCount();
    struct Step {
        const char* why;
        int request;
        int expectedRecNo;
    } steps[] = {
        {"page down", SB_PAGEDOWN, 1 + page},
        {"page down again", SB_PAGEDOWN, 1 + 2 * page},
        {"page up", SB_PAGEUP, 1 + page},
        {"bottom", SB_BOTTOM, 1000},
        {"line down at the end stays", SB_LINEDOWN, 1000},
        {"top", SB_TOP, 1},
        {"line up at the start stays", SB_LINEUP, 1},
        {"line down goes to the row below the window", SB_LINEDOWN, page + 1},
    };
    for (const Step& s : steps) {
        g.Perform(ScrollMessage(WM_VSCROLL, s.request));
        EXPECT_EQ(f.Data->RecNo(), s.expectedRecNo) << s.why;
    }

    // The thumb counts where it is let go, by the bar's own position (a
    // message carries only 16 bits).
    QScrollBar* bar = VerticalBar(g);
    ASSERT_NE(bar, nullptr);
    struct Thumb {
        int position;
        int expectedRecNo;
    } thumbs[] = {{500, 500}, {1, 1}, {1000, 1000}, {2, 2}};
    for (const Thumb& t : thumbs) {
        bar->setSliderPosition(t.position);
        g.Perform(ScrollMessage(WM_VSCROLL, SB_THUMBPOSITION, 0));
        EXPECT_EQ(f.Data->RecNo(), t.expectedRecNo) << "thumb at " << t.position;
    }

    f.Data->First();
    g.Perform(MouseWheelMessage({}, -120, {5, 30}));
    EXPECT_EQ(f.Data->RecNo(), 2) << "wheel down: the next record";
    g.Perform(MouseWheelMessage({}, 120, {5, 30}));
    EXPECT_EQ(f.Data->RecNo(), 1) << "wheel up: the previous record";
}

TEST(XDBGridScroll, ThumbBeyondSixteenBitsReachesItsRecord)
{
    LinkedGrid f(ManyRows(100000));
    QScrollBar* bar = VerticalBar(f.G());
    ASSERT_NE(bar, nullptr);
    bar->setSliderPosition(70000);
    f.G().Perform(ScrollMessage(WM_VSCROLL, SB_THUMBPOSITION, 70000 & 0xFFFF));
    EXPECT_EQ(f.Data->RecNo(), 70000);
}

// The bottom of the last grid row (its line excluded).
int LastRowBottom(TXDBGrid& g) { return g.CellRect(1, g.RowCount() - 1).Bottom; }

TEST(XDBGridScroll, FooterRowsStayAtTheBottomEdge)
{
    struct Case {
        const char* why;
        int records;
        int height;
    } cases[] = {
        {"more records than fit", 200, 200},
        {"more records than fit, taller", 200, 263},
        {"more records than fit, one pixel more", 200, 264},
        {"fewer records than rows", 2, 200},
        {"no record", 0, 200},
    };
    for (const Case& c : cases) {
        LinkedGrid f(ManyRows(c.records));
        TXDBGrid& g = f.G();
        g.SetFooterRowCount(1);
        g.SetHeight(c.height);
        const int separator = g.RowCount() - 2;
        EXPECT_EQ(LastRowBottom(g), g.ClientHeight()) << c.why;
        EXPECT_EQ(g.CellRect(1, g.RowCount() - 1).Height(), g.DefaultRowHeight()) << c.why << ": the footer row";
        EXPECT_GE(g.RowHeights(separator), 0) << c.why;
        const int shown = g.DataLink().RecordCount();
        EXPECT_LE(g.TitleOffset() + shown, separator) << c.why << ": records stay above the separator";
        if (c.records > 100) {
            EXPECT_EQ(shown, separator - g.TitleOffset()) << c.why << ": every data row shows a record";
        } else {
            EXPECT_EQ(shown, c.records) << c.why;
        }
        if (c.records > 0) {
            EXPECT_EQ(g.VisibleDataRowCount(), g.VisibleRowCount() - 2) << c.why;
        }
    }
}

TEST(XDBGridLayout, AutoFitSharesTheClientWidthByInitWidth)
{
    GridFixture f;
    TXDBGrid& g = *f.Grid;
    // Client 300 wide: 300 - indicator 11 - 3 lines - 1 = 285 to share.
    g.SetWidth(302);
    struct Col {
        int init;
        int maxWidth;
    } const cols[] = {{100, 0}, {100, 50}, {200, 0}};
    g.SetAutoFitColWidths(true);
    g.BeginLayout();
    for (const Col& c : cols) {
        TXColumn* col = f.AddColumn("ID");
        col->SetWidth(c.init);
        col->SetInitWidth(c.init);
        col->SetMaxWidth(c.maxWidth);
    }
    g.EndLayout();
    // The bounded column keeps 50; the others share 235 as 100 : 200.
    EXPECT_EQ(g.Columns().Items(1)->Width(), 50);
    EXPECT_EQ(g.Columns().Items(0)->Width(), 78);
    EXPECT_EQ(g.Columns().Items(2)->Width(), 157);
    EXPECT_EQ(g.ColWidths(1) + g.ColWidths(2) + g.ColWidths(3), 285);

    // Shares of nothing split the room equally instead of dividing by 0.
    for (int i = 0; i < 3; ++i) {
        g.Columns().Items(i)->SetMaxWidth(0);
        g.Columns().Items(i)->SetInitWidth(0);
    }
    g.LayoutChanged();
    EXPECT_EQ(g.Columns().Items(0)->Width(), 95);
    EXPECT_EQ(g.Columns().Items(1)->Width(), 95);
    EXPECT_EQ(g.Columns().Items(2)->Width(), 95);
}

TEST(XDBGridLayout, TitleAndFooterFontsFollowAnInheritedFont)
{
    GridFixture f;
    TXDBGrid& g = *f.Grid;
    TFont big = f.Host->Font();
    big.SetSize(14);
    f.Host->SetFont(big);
    EXPECT_TRUE(g.ParentFont()) << "the grid's own change keeps the font inherited";
    EXPECT_EQ(g.TitleFont().Size(), 14);
    EXPECT_EQ(g.FooterFont().Size(), 14);

    TFont small = g.TitleFont();
    small.SetSize(8);
    g.SetTitleFont(small);
    EXPECT_FALSE(g.ParentFont()) << "a title font of its own ends the inheritance";
}

} // namespace
