// The commodity grid as drawn: every fifth row shaded silver whatever the
// order, and the code columns' texts in place of their numbers.
#include "app/commodity_list_view.h"
#include "controls/control_gallery.h"
#include "grid/x_db_grid.h"
#include "tests/app/commodity_window_fixture.h"
#include "tests/support/ui_test_support.h"

namespace {
class GridCellsTest : public CommodityWindowTest {
protected:
    void SetUp() override
    {
        CommodityWindowTest::SetUp();
        std::vector<TestCommodity> rows;
        for (int plu = 1; plu <= 12; ++plu)
            rows.push_back({plu, 1, 0, "name " + std::to_string(plu)});
        AddCommodities(rows);
        Grid()->SetBounds(0, 0, 900, 400);
    }
    TXDBGrid* Grid() { return FWindow->CommodityGrid(); }
    // The share of a data cell's pixels in a colour.
    double Share(const QImage& image, const char* field, int dataRow, TColor color)
    {
        const int col = Grid()->Columns().IndexOfFieldName(field) + Grid()->IndicatorOffset();
        const TRect r = Grid()->CellRect(col, Grid()->TitleOffset() + dataRow);
        const TPoint o = Grid()->ClientOffset();
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                n += At(image, o.X + x, o.Y + y) == ColorToRGB(color);
        return static_cast<double>(n) / (r.Width() * r.Height());
    }
};
} // namespace

TEST_F(GridCellsTest, EveryFifthRowIsShadedWhateverTheOrder)
{
    for (const char* sort : {"", "PLU DESC"}) {
        Data().SetSort(sort);
        Data().Last(); // the current row is highlighted: keep it off the rows looked at
        const QImage image = RenderControl(Grid());
        for (int row : {0, 1, 2, 3, 5, 8})
            EXPECT_LT(Share(image, "PLUNAME", row, ShadedRowColor), 0.5) << sort << " row " << row + 1;
        for (int row : {4, 9})
            EXPECT_GT(Share(image, "PLUNAME", row, ShadedRowColor), 0.5) << sort << " row " << row + 1;
    }
}

TEST_F(GridCellsTest, CodeColumnsShowTheirTextAndANullShowsNothing)
{
    Sql("update BAS_PLU_MAIN set MARK = null where PLU = 2");
    Data().Requery();
    Data().Last();
    const QImage image = RenderControl(Grid());
    EXPECT_EQ(Share(image, "MARK", 1, clWhite), 1.0) << "a null code: an empty cell";
    EXPECT_LT(Share(image, "MARK", 0, clWhite), 0.97) << "MARK 0: its number and text";
}
