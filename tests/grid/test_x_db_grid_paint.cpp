// The data grid's painting loop offscreen: empty, one-row and many-row
// datasets, the cells a paint walks, and the line colours of each band.
#include <gtest/gtest.h>

#include "controls/control_gallery.h"
#include "tests/grid/grid_test_support.h"

namespace {

// Counts the cells a paint hands to DrawCell.
class CountingGrid : public TXDBGrid {
public:
    using TXDBGrid::TXDBGrid;
    int Cells = 0;
    int LastRow = -1;

protected:
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override
    {
        ++Cells;
        LastRow = std::max(LastRow, ARow);
        TXDBGrid::DrawCell(ACol, ARow, ARect, AState);
    }
};

struct PaintedGrid {
    explicit PaintedGrid(int records)
        : Host(NewHostPanel(600, 300)), Data(MakeGridDataSet(ManyRows(records))), Source(Data.get())
    {
        Grid = new CountingGrid(Host.get());
        Grid->SetParent(Host.get());
        Grid->SetBounds(0, 0, 400, 200);
        Grid->SetColor(clWindow);
        Grid->HandleNeeded();
        for (const char* name : {"ID", "NAME", "PRICE"})
            Grid->Columns().Add()->SetFieldName(name);
        Grid->SetDataSource(&Source);
    }
    QImage Render()
    {
        Grid->Cells = 0;
        Grid->LastRow = -1;
        return RenderControl(Grid);
    }
    std::unique_ptr<TPanel> Host;
    std::unique_ptr<TDataSet> Data;
    TDataSource Source;
    CountingGrid* Grid = nullptr;
};

TEST(XDBGridPaint, CostFollowsTheRowsInViewNotTheDataset)
{
    struct Case {
        const char* why;
        int records;
        int dataRows; // grid rows below the title
    } cases[] = {
        {"an empty dataset keeps one empty row", 0, 1},
        {"one record", 1, 1},
        {"a page of records", 1000, -1},
        {"a hundred times as many", 100000, -1},
    };
    int fullPage = -1;
    for (const Case& c : cases) {
        PaintedGrid f(c.records);
        f.Render();
        const int rows = c.dataRows >= 0 ? c.dataRows : f.Grid->VisibleRowCount();
        EXPECT_EQ(f.Grid->LastRow, rows) << c.why;
        EXPECT_EQ(f.Grid->Cells, (rows + 1) * 4) << c.why << ": title and data rows, indicator and three columns";
        if (c.dataRows < 0) {
            if (fullPage < 0)
                fullPage = f.Grid->Cells;
            EXPECT_EQ(f.Grid->Cells, fullPage) << c.why;
            f.Data->MoveBy(c.records / 2);
            f.Render();
            EXPECT_EQ(f.Grid->Cells, fullPage) << c.why << ", in the middle";
        }
    }
}

TEST(XDBGridPaint, LinesTakeTheColoursOfTheirBand)
{
    PaintedGrid f(50);
    TXDBGrid& g = *f.Grid;
    const TRect title = g.CellRect(1, 0);
    const TRect data = g.CellRect(1, 2);
    const TRect indicator = g.CellRect(0, 2);
    struct Probe {
        const char* why;
        int x, y;
        TColor expected;
    } flat[] = {
        {"a data column line", data.Right, (data.Top + data.Bottom) / 2, 0xCB8C6A},
        {"a data row line", (data.Left + data.Right) / 2, data.Bottom, 0xCB8C6A},
        {"a title column line", title.Right, (title.Top + title.Bottom) / 2, 0x808080},
        {"the indicator's row line", (indicator.Left + indicator.Right) / 2, indicator.Bottom, 0x808080},
    };
    QImage image = f.Render();
    const TPoint o = g.ClientOffset();
    for (const Probe& p : flat)
        EXPECT_EQ(At(image, o.X + p.x, o.Y + p.y), p.expected) << p.why;

    // Not flat: fixed lines are black; a silver grid draws grey data lines.
    g.SetFlat(false);
    g.SetColor(0xC0C0C0);
    image = f.Render();
    const TRect title2 = g.CellRect(1, 0);
    const TRect data2 = g.CellRect(1, 2);
    EXPECT_EQ(At(image, o.X + title2.Right, o.Y + (title2.Top + title2.Bottom) / 2), 0x000000);
    EXPECT_EQ(At(image, o.X + data2.Right, o.Y + (data2.Top + data2.Bottom) / 2), 0x808080);
}

} // namespace

// The square where the two scroll bars meet belongs to neither bar.
TEST(XDBGridPaint, TheCornerBetweenTheScrollBarsIsButtonFace)
{
    PaintedGrid f(1000);
    for (int i = 0; i < f.Grid->Columns().Count(); ++i)
        f.Grid->Columns().Items(i)->SetWidth(300);
    const QImage image = f.Render();
    const TPoint o = f.Grid->ClientOffset();
    const TRect c = f.Grid->ClientRect();
    ASSERT_LT(o.X + c.Width(), f.Grid->Width() - o.X - 2) << "the vertical bar is shown";
    ASSERT_LT(o.Y + c.Height(), f.Grid->Height() - o.Y - 2) << "the horizontal bar is shown";
    EXPECT_EQ(At(image, f.Grid->Width() - o.X - 3, f.Grid->Height() - o.Y - 3), ColorToRGB(clBtnFace));
}
