// Millimetre/pixel conversion of label elements and the scale font sizes.
#include <gtest/gtest.h>

#include "labels/label_geometry.h"

namespace {

TEST(LabelGeometry, FontSizesFromDisplayNames)
{
    struct Row {
        std::uint8_t font;
        const char* name;
        int size;
    } rows[] = {
        {0, "G00", 12},        {1, "G01", 12},        {2, "G02(16*16)", 16},
        {3, "G03(24*24)", 24}, {4, "G04(32*32)", 32}, {5, "G05(48*48)", 48},
        {6, "G06(64*64)", 64}, {7, "G07(96*96)", 96}, {9, "", 12}, // no display name: the starting 12 x 12
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(FontSizeName(r.font), r.name);
        int w = 0, h = 0;
        ParseFontSize(r.font, w, h);
        EXPECT_EQ(w, r.size);
        EXPECT_EQ(h, r.size);
    }
}

TEST(LabelGeometry, MillimetresToPixelsAndBack)
{
    // A 56 x 42 mm label: panel 448 x (336 + 80) pixels.
    const int h = LabelPanelHeight(42);
    ASSERT_EQ(h, 416);
    ASSERT_EQ(LabelPanelWidth(56), 448);
    struct Row {
        TRect mm;
        TRect pixels;
        const char* source;
    } rows[] = {
        {Rect(5, 30, 25, 34), Rect(40, 416 - 44 * 8, 200, 416 - 40 * 8), "Top = H - (34 + 10) * 8"},
        {Rect(0, 0, 56, 42), Rect(0, 0, 448, 336), "the whole label above the margin"},
        {Rect(0, -10, 56, 0), Rect(0, 336, 448, 416), "the margin band"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        EXPECT_EQ(MMToPixel(r.mm, h), r.pixels);
        EXPECT_EQ(PixelToMM(r.pixels, h), r.mm);
    }
    // Halves go to the even neighbour: 20/8 = 2.5 -> 2, 28/8 = 3.5 -> 4,
    // (416 - 396)/8 = 2.5 -> 2 - 10, (416 - 372)/8 = 5.5 -> 6 - 10.
    EXPECT_EQ(PixelToMM(Rect(20, 372, 28, 396), h), Rect(2, -8, 4, -4));
}

TEST(LabelGeometry, Bands)
{
    EXPECT_EQ(BodyRect(56, 42), Rect(0, 0, 56, 30));
    EXPECT_EQ(StripRect(56, 42), Rect(0, 30, 56, 32));
    EXPECT_EQ(TopRect(56, 42), Rect(0, 32, 56, 42));
    EXPECT_EQ(MarginRect(56), Rect(0, -10, 56, 0));
}

} // namespace
