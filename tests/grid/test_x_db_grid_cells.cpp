// What the data grid's cells show, proved on the rendered picture: the
// indicator glyphs, highlighting against the form's colours, check boxes,
// footers at the bottom, frozen columns, empty rows, and the drawing events.
#include <gtest/gtest.h>

#include "controls/control_gallery.h"
#include "tests/grid/grid_test_support.h"

namespace {

constexpr TColor Highlighted = 0xC2EEFF;
constexpr TColor CheckMarkGreen = 0x008000;
constexpr TColor CheckFrame = 0xCA9685;

struct CellGrid : GridFixture {
    explicit CellGrid(const std::vector<GridRow>& rows = ManyRows(20)) : GridFixture(rows)
    {
        Grid->SetColor(clWindow);
        for (const char* name : {"ID", "NAME", "FLAG"})
            AddColumn(name);
        Link();
    }
    void Render() { Image = RenderControl(Grid); }
    // A pixel at a client point.
    TColor At(int x, int y) const
    {
        const TPoint o = Grid->ClientOffset();
        return ::At(Image, o.X + x, o.Y + y);
    }
    // The pixels of a cell (client rectangle) in a colour.
    int CountIn(const TRect& r, TColor color) const
    {
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                n += At(x, y) == ColorToRGB(color);
        return n;
    }
    int CountNotIn(const TRect& r, TColor color) const { return r.Width() * r.Height() - CountIn(r, color); }
    TRect Cell(int rawCol, int dataRow) const { return Grid->CellRect(rawCol, Grid->TitleOffset() + dataRow); }
    QImage Image;
};

TEST(XDBGridCells, IndicatorGlyphMarksTheCurrentRecordByItsState)
{
    CellGrid f;
    f.Data->MoveBy(2);
    f.Render();
    const TColor fixed = f.Grid->FixedColor();
    EXPECT_GT(f.CountNotIn(f.Cell(0, 2), fixed), 0) << "the current row has its arrow";
    EXPECT_EQ(f.CountNotIn(f.Cell(0, 1), fixed), 0) << "other rows have none";
    EXPECT_EQ(f.CountNotIn(f.Cell(0, 3), fixed), 0);
    const QImage browse = f.Image.copy(ToQRect(f.Cell(0, 2)));
    f.Data->Edit();
    f.Render();
    EXPECT_NE(f.Image.copy(ToQRect(f.Cell(0, 2))), browse) << "editing shows another glyph";
}

TEST(XDBGridCells, SelectedRecordsLightTheirIndicatorAndCells)
{
    CellGrid f;
    TXDBGrid& g = *f.Grid;
    g.SetOptions(g.Options() + TDBGridOptions{dgMultiSelect});
    f.Render();
    const QImage unselected = f.Image.copy(ToQRect(f.Cell(0, 0)));
    f.Data->MoveBy(3);
    g.SelectedRows().SetCurrentRowSelected(true);
    f.Data->MoveBy(-3);
    g.SelectedRows().SetCurrentRowSelected(true);
    f.Render();
    EXPECT_EQ(f.CountNotIn(f.Cell(0, 3), clBtnHighlight), 0) << "a selected row that is not current: no glyph";
    EXPECT_EQ(f.CountNotIn(f.Cell(0, 2), g.FixedColor()), 0) << "an unselected row";
    EXPECT_GT(f.CountNotIn(f.Cell(0, 0), clBtnHighlight), 0) << "the current selected row has its glyph";
    EXPECT_NE(f.Image.copy(ToQRect(f.Cell(0, 0))), unselected) << "another glyph than the plain arrow";
    const TRect cell = f.Cell(2, 3);
    EXPECT_EQ(f.At(cell.Right - 2, cell.Top + 2), Highlighted);
    EXPECT_EQ(f.At(f.Cell(2, 2).Right - 2, f.Cell(2, 2).Top + 2), ColorToRGB(clWindow));
}

TEST(XDBGridCells, RecordNumbersOnlyForRecords)
{
    CellGrid f(ManyRows(2));
    f.Grid->SetShowSerialNo(true);
    f.Grid->SetFooterRowCount(1);
    f.Render();
    const TColor fixed = f.Grid->FixedColor();
    EXPECT_GT(f.CountIn(f.Cell(0, 1), clBlack), 0) << "the second record's number";
    EXPECT_EQ(f.CountNotIn(f.Cell(0, 3), fixed), 0) << "an empty row below the records has none";
}

TEST(XDBGridCells, HighlightedCellsIgnoreTheFormsBackground)
{
    CellGrid f;
    TXDBGrid& g = *f.Grid;
    g.SetOptions(g.Options() + TDBGridOptions{dgAlwaysShowSelection});
    g.OnGetCellParams = [](TObject*, TXColumn*, TFont&, TColor& background, TGridDrawState) { background = clRed; };
    const int top = g.TitleOffset() + 1;
    g.SetSelection({2, top, 2, top + 1});
    f.Render();
    const TRect selected = f.Cell(2, 1);
    const TRect plain = f.Cell(2, 4);
    EXPECT_EQ(f.At(selected.Right - 2, selected.Top + 2), Highlighted) << "the selection keeps its colour";
    EXPECT_EQ(f.At(plain.Right - 2, plain.Top + 2), clRed) << "the form colours other cells";

    // Without the option the selection shows only while the grid has the focus.
    g.SetOptions(g.Options() - TDBGridOptions{dgAlwaysShowSelection});
    g.SetSelection({2, top, 2, top + 1});
    f.Render();
    EXPECT_EQ(f.At(selected.Right - 2, selected.Top + 2), clRed);
}

TEST(XDBGridCells, CheckBoxesShowTheFieldsState)
{
    // Record 2 is flagged, record 1 is not.
    CellGrid f(ManyRows(2));
    f.Render();
    const TRect unchecked = f.Cell(3, 0);
    const TRect checked = f.Cell(3, 1);
    EXPECT_GT(f.CountIn(checked, CheckMarkGreen), 6) << "a check mark";
    EXPECT_EQ(f.CountIn(unchecked, CheckMarkGreen), 0);
    EXPECT_GT(f.CountIn(checked, CheckFrame), 20) << "the box's frame";
    EXPECT_GT(f.CountIn(unchecked, CheckFrame), 20);
    // The box sits in the middle of the cell.
    const int mid = (checked.Left + checked.Right) / 2;
    EXPECT_EQ(f.CountIn({checked.Left, checked.Top, mid - 8, checked.Bottom}, CheckFrame), 0);
    EXPECT_EQ(f.CountIn({mid + 8, checked.Top, checked.Right, checked.Bottom}, CheckFrame), 0);
}

TEST(XDBGridCells, FootersStayAtTheBottomWithTheirTexts)
{
    for (int records : {3, 200}) {
        CellGrid f(ManyRows(records));
        TXDBGrid& g = *f.Grid;
        g.SetFooterRowCount(1);
        g.SetFooterColor(0xE0FFE0);
        int fired = 0;
        int footerRow = -1;
        g.OnGetFooterParams = [](TObject*, int DataCol, int, TXColumn*, TFont&, TColor& background, TAlignment&,
                                 TGridDrawState, std::string& text) {
            if (DataCol == 1) {
                text = "WWWWWW";
                background = clYellow;
            }
        };
        g.OnDrawFooterCell = [&](TObject*, int, int Row, TXColumn*, const TRect&, TGridDrawState) {
            ++fired;
            footerRow = Row;
        };
        int columnCells = 0;
        g.OnDrawColumnCell = [&](TObject*, const TRect&, int, TXColumn*, TGridDrawState) { ++columnCells; };
        f.Render();
        const TRect footer = g.CellRect(1, g.RowCount() - 1);
        const TRect named = g.CellRect(2, g.RowCount() - 1);
        EXPECT_EQ(footer.Bottom, g.ClientHeight()) << records << ": at the bottom edge";
        EXPECT_EQ(f.At(footer.Left + 3, footer.Top + 3), 0xE0FFE0) << records << ": the footer colour";
        EXPECT_GT(f.CountIn(named, clYellow), 0) << records;
        EXPECT_GT(f.CountNotIn(named, clYellow), 0) << records << ": the text";
        EXPECT_EQ(fired, 3) << records << ": one per column";
        EXPECT_EQ(footerRow, 0);
        EXPECT_EQ(columnCells, 3 * g.DataLink().RecordCount()) << records << ": only cells of records";
        // The separator above the footer is a plain cell of the column.
        const TRect separator = g.CellRect(2, g.RowCount() - 2);
        if (separator.Height() > 0) {
            EXPECT_EQ(f.CountNotIn(separator, clWindow), 0) << records;
        }
    }
}

TEST(XDBGridCells, FrozenColumnsStayWhileTheRestScrolls)
{
    CellGrid f;
    TXDBGrid& g = *f.Grid;
    for (const char* name : {"PRICE", "QTY", "CODE", "ID", "NAME"})
        f.AddColumn(name)->SetWidth(120);
    g.SetFrozenCols(1);
    g.Columns().Items(0)->SetColor(0xF0E0D0);
    const TRect frozen = f.Cell(1, 0);
    f.Render();
    const QImage before = f.Image.copy(ToQRect(frozen));
    g.SetLeftCol(g.FixedCols() + 3);
    ASSERT_EQ(g.LeftCol(), g.FixedCols() + 3);
    f.Render();
    EXPECT_EQ(f.Cell(1, 0), frozen);
    EXPECT_EQ(f.Image.copy(ToQRect(frozen)), before) << "the frozen column is drawn as it was";
    EXPECT_EQ(f.At(frozen.Left + 2, frozen.Bottom - 2), 0xF0E0D0) << "in its own colour";
    EXPECT_TRUE(g.CellRect(2, g.TitleOffset()).IsEmpty()) << "the first scrolled column left the view";
}

TEST(XDBGridCells, EmptyDatasetReadsNoRecord)
{
    for (int F : {0, 1}) {
        CellGrid f(ManyRows(0));
        f.Grid->SetFooterRowCount(F);
        f.Grid->SetShowSerialNo(true);
        int columnCells = 0;
        f.Grid->OnDrawColumnCell = [&](TObject*, const TRect&, int, TXColumn*, TGridDrawState) { ++columnCells; };
        f.Render();
        EXPECT_EQ(columnCells, 0) << "footer rows " << F;
        EXPECT_EQ(f.CountNotIn(f.Cell(0, 0), f.Grid->FixedColor()), 0) << "no glyph, no number";
        EXPECT_EQ(f.CountNotIn(f.Cell(2, 0), clWindow), 0) << "a plain empty row";
    }
}

TEST(XDBGridCells, DrawingEventsWithoutDefaultDrawing)
{
    CellGrid f(ManyRows(3));
    TXDBGrid& g = *f.Grid;
    g.SetDefaultDrawing(false);
    g.OnGetCellParams = [](TObject*, TXColumn*, TFont&, TColor& background, TGridDrawState) { background = clAqua; };
    int events = 0;
    g.OnDrawColumnCell = [&](TObject*, const TRect&, int, TXColumn*, TGridDrawState) { ++events; };
    f.Render();
    EXPECT_EQ(events, 9);
    // The grid fills before the event and draws nothing after it.
    const TRect name = f.Cell(2, 0);
    EXPECT_EQ(f.CountNotIn(name, clAqua), 0) << "filled, with no text of its own";
}

TEST(XDBGridCells, ButtonParamsRunTwicePerTitleOnlyTheFirstColours)
{
    CellGrid f(ManyRows(3));
    TXDBGrid& g = *f.Grid;
    int calls = 0;
    g.OnGetBtnParams = [&](TObject*, TXColumn*, TFont&, TColor& background, TSortMarkerEh&, bool) {
        background = ++calls % 2 == 1 ? clLime : clRed;
    };
    f.Render();
    EXPECT_EQ(calls, 6) << "twice for each of the three titles";
    const TRect title = g.CellRect(2, 0);
    EXPECT_GT(f.CountIn(title, clLime), 0);
    EXPECT_EQ(f.CountIn(title, clRed), 0) << "the second call's colour is not painted";
}

} // namespace
