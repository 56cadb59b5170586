// Flow and grid panels: the flow directions and wrapping as a table of
// positions, grid cells, refused settings, and the panels placing their
// children.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "controls/control_gallery.h"
#include "controls/x_arrange_panels.h"
#include "tests/support/ui_test_support.h"

namespace {
TEST(FlowLayout, PositionsByStyle)
{
    // R = (0, 0, 150, 100), SpaceX 5, SpaceY 2, children 40 x 30 unless said.
    const TRect R = Rect(0, 0, 150, 100);
    const std::vector<TSize> three(3, TSize{40, 30});
    struct Case {
        const char* source;
        TFlowStyle style;
        bool autoWrap;
        std::vector<TSize> sizes;
        std::vector<TPoint> expected;
    } cases[] = {
        {"edge case: children 140 wide in 150 each take a row, LineH + 2 lower",
         fsLeftRightTopBottom,
         true,
         {{140, 20}, {140, 20}},
         {{5, 2}, {5, 24}}},
        {"style 0 wraps when P.x + W + SpaceX reaches the right edge",
         fsLeftRightTopBottom,
         true,
         {{40, 30}, {40, 30}, {40, 30}, {40, 10}},
         {{5, 2}, {50, 2}, {95, 2}, {5, 34}}},
        {"edge case: without AutoWrap style 0 stays in one row",
         fsLeftRightTopBottom,
         false,
         {{140, 20}, {140, 20}},
         {{5, 2}, {150, 2}}},
        {"edge case: style 4 stacks with SpaceY + 1 between",
         fsTopBottomLeftRight,
         true,
         three,
         {{5, 2}, {5, 35}, {5, 68}}},
        {"style 4 wraps into the next column",
         fsTopBottomLeftRight,
         true,
         std::vector<TSize>(4, TSize{40, 30}),
         {{5, 2}, {5, 35}, {5, 68}, {50, 2}}},
        {"style 1 steps back by W from the right edge",
         fsRightLeftTopBottom,
         true,
         three,
         {{115, 2}, {75, 2}, {35, 2}}},
        {"style 2 places above the bottom edge", fsLeftRightBottomTop, true, three, {{5, 72}, {50, 72}, {95, 72}}},
        {"style 3 from the bottom right", fsRightLeftBottomTop, true, three, {{115, 72}, {75, 72}, {35, 72}}},
        {"style 5 steps up by H from the bottom", fsBottomTopLeftRight, true, three, {{5, 72}, {5, 42}, {5, 12}}},
        {"style 6 places left of the right edge", fsTopBottomRightLeft, true, three, {{115, 2}, {115, 35}, {115, 68}}},
        {"style 7 from the bottom right upwards", fsBottomTopRightLeft, true, three, {{115, 72}, {115, 42}, {115, 12}}},
    };
    for (const auto& c : cases) {
        const auto got = FlowPositions(c.style, R, 5, 2, c.autoWrap, c.sizes);
        ASSERT_EQ(got.size(), c.expected.size()) << c.source;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], c.expected[i]) << c.source << ", child " << i << " at " << got[i].X << "," << got[i].Y;
    }
}

TEST(GridLayout, CellsOfTheClientArea)
{
    // edge case: 200 x 100, 2 x 2, spaces 2: cells 99 x 49.
    const TRect expected[] = {Bounds(0, 0, 99, 49), Bounds(101, 0, 99, 49), Bounds(0, 51, 99, 49),
                              Bounds(101, 51, 99, 49), Bounds(0, 102, 99, 49)};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(GridCellBounds(k, {200, 100}, 2, 2, 2, 2), expected[k]) << "cell " << k;
}

class ArrangePanels : public ::testing::Test {
protected:
    void SetUp() override { host = NewHostPanel(260, 160); }
    std::unique_ptr<TPanel> host;
};

TEST_F(ArrangePanels, FlowPanelPlacesItsVisibleChildren)
{
    auto* flow = new TXFlowPanel(host.get());
    flow->SetParent(host.get());
    flow->SetBounds(0, 0, 152, 100); // client 150 x 98 inside the frame
    std::vector<TXPanel*> kids;
    for (int i = 0; i < 3; ++i) {
        auto* k = new TXPanel(host.get());
        k->SetBounds(0, 0, 60, 20);
        k->SetParent(flow);
        kids.push_back(k);
    }
    EXPECT_EQ(kids[1]->BoundsRect(), Bounds(70, 2, 60, 20));
    EXPECT_EQ(kids[2]->BoundsRect(), Bounds(5, 24, 60, 20));
    kids[1]->SetVisible(false);
    EXPECT_EQ(kids[2]->BoundsRect(), Bounds(70, 2, 60, 20)) << "an invisible child is skipped";
    flow->SetFlowStyle(fsTopBottomLeftRight);
    EXPECT_EQ(kids[2]->BoundsRect(), Bounds(5, 25, 60, 20));
}

TEST_F(ArrangePanels, GridPanelCellsAndRefusedSettings)
{
    auto* grid = new TXGridPanel(host.get());
    grid->SetParent(host.get());
    grid->SetBounds(0, 0, 202, 102); // client 200 x 100
    std::vector<TXPanel*> kids;
    for (int i = 0; i < 3; ++i) {
        auto* k = new TXPanel(host.get());
        k->SetParent(grid);
        kids.push_back(k);
    }
    EXPECT_EQ(kids[2]->BoundsRect(), Bounds(0, 51, 99, 49));
    grid->SetColCount(0);
    grid->SetSpaceX(0);
    grid->SetRowCount(0);
    EXPECT_EQ(grid->ColCount(), 2) << "edge case: ColCount 0 is refused";
    EXPECT_EQ(grid->SpaceX(), 2) << "edge case: SpaceX 0 is refused";
    EXPECT_EQ(grid->RowCount(), 2);
    grid->SetColCount(3);
    EXPECT_EQ(kids[2]->BoundsRect(), Bounds(134, 0, 65, 49)) << "(200 - 4) div 3 = 65";
}

TEST_F(ArrangePanels, GridLinesInTheFrameColour)
{
    auto* grid = new TXGridPanel(host.get());
    grid->SetParent(host.get());
    grid->SetBounds(0, 0, 202, 102);
    QImage image = RenderControl(grid);
    EXPECT_NE(At(image, 1 + 99, 20), FlatFrameColor);
    grid->SetDrawGrid(true);
    image = RenderControl(grid);
    // Column gap lines at x = 99 and 101, row gap lines at y = 49 and 51
    // (client coordinates, one pixel inside the frame).
    EXPECT_EQ(At(image, 1 + 99, 20), FlatFrameColor);
    EXPECT_EQ(At(image, 1 + 101, 20), FlatFrameColor);
    EXPECT_NE(At(image, 1 + 100, 20), FlatFrameColor);
    EXPECT_EQ(At(image, 40, 1 + 49), FlatFrameColor);
    EXPECT_EQ(At(image, 40, 1 + 51), FlatFrameColor);
}
} // namespace
