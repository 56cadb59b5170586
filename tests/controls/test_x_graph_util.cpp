// Colour shades, text formats, gradients, flat frames and glyph strips.
#include <gtest/gtest.h>

#include <QImage>

#include "controls/x_graph_util.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/forms.h"
#include "platform/ui/qt_bridge.h"

namespace {
class GraphUtil : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }
};

TColor PixelOf(TBitmap& b, int x, int y) { return FromQRgb(b.Image().pixel(x, y)); }

struct HlsCase {
    const char* source;
    TColor color;
    THLS hls;
};

TEST_F(GraphUtil, RGBToHLSTable)
{
    const HlsCase cases[] = {
        {"edge case: black", clBlack, {160, 0, 0}},
        {"edge case: white", clWhite, {160, 240, 0}},
        {"edge case: pure red", clRed, {0, 120, 240}},
        {"hand: pure green, G is the largest", clLime, {80, 120, 240}},
        {"hand: pure blue, B is the largest", clBlue, {160, 120, 240}},
        {"hand: grey 128, L = trunc(61695/510)", clGray, {160, 120, 0}},
        {"hand: frame colour CA9685, L > 120 branch", FlatFrameColor, {150, 158, 95}},
        {"system colour resolved first: button face = RGB(212,208,200)", clBtnFace, RGBToHLS(RGB(212, 208, 200))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RGBToHLS(c.color), c.hls) << c.source;
}

TEST_F(GraphUtil, HLSToRGBTable)
{
    struct Case {
        const char* source;
        int h, l, s;
        TColor expected;
    } cases[] = {
        {"edge case: (160, 240, 0) is white", 160, 240, 0, clWhite},
        {"edge case: (0, 120, 240) is pure red", 0, 120, 240, clRed},
        {"hand: (80, 120, 240) is pure green", 80, 120, 240, clLime},
        {"hand: grey, 120 x 255 / 240 = 127.5 rounds to even 128", 160, 120, 0, clGray},
        {"hand: luminance above 240 saturates to white", 160, 290, 0, clWhite},
        {"hand: (0, 60, 240) is dark red 128", 0, 60, 240, RGB(128, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HLSToRGB(c.h, c.l, c.s), c.expected) << c.source;
}

TEST_F(GraphUtil, ColourVariantsTable)
{
    struct Case {
        const char* source;
        TColor (*routine)(TColor, int);
        TColor color;
        int delta;
        TColor expected;
    } cases[] = {
        {"edge case: black -50 stays black", AdjustLuma, clBlack, -50, clBlack},
        {"edge case: white +50 stays white", AdjustLuma, clWhite, 50, clWhite},
        {"hand: grey L 120 + 40 = 160 -> 170", AdjustLuma, clGray, 40, RGB(170, 170, 170)},
        {"hand: red L 120 - 60 -> (128, 0, 0)", AdjustLuma, clRed, -60, RGB(128, 0, 0)},
        {"edge case: button face -50 is the shadow system colour", GetShadowColor, clBtnFace, -50, clBtnShadow},
        {"hand: shadow of white -50: L 190 -> 202", GetShadowColor, clWhite, -50, RGB(202, 202, 202)},
        {"edge case: button face 19 is the highlight system colour", GetHighlightColor, clBtnFace, 19, clBtnHighlight},
        {"hand: saturation 240 > 220 lowers: red L 100 -> 213", GetHighlightColor, clRed, 20, RGB(213, 0, 0)},
        {"hand: saturation 0 raises: grey L 140 -> 149", GetHighlightColor, clGray, 20, RGB(149, 149, 149)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.routine(c.color, c.delta), c.expected) << c.source;
        EXPECT_EQ(c.routine(c.color, c.delta), c.expected) << c.source << " (answered from the cache)";
    }
}

TEST_F(GraphUtil, TextFormatFlagsFollowTheTable)
{
    struct Case {
        TTextFormat format;
        unsigned flags;
    } cases[] = {
        {{tfBottom}, 0x8},
        {{tfCalcRect}, 0x400},
        {{tfCenter}, 0x1},
        {{tfEditControl}, 0x2000},
        {{tfEndEllipsis}, 0x8000},
        {{tfPathEllipsis}, 0x4000},
        {{tfExpandTabs}, 0x40},
        {{tfExternalLeading}, 0x200},
        {{tfLeft}, 0x0},
        {{tfModifyString}, 0x10000},
        {{tfNoClip}, 0x100},
        {{tfNoPrefix}, 0x800},
        {{tfRight}, 0x2},
        {{tfRtlReading}, 0x20000},
        {{tfSingleLine}, 0x20},
        {{tfTop}, 0x0},
        {{tfVerticalCenter}, 0x4},
        {{tfWordBreak}, 0x10},
        {{tfCenter, tfSingleLine, tfVerticalCenter}, 0x25},
    };
    int bit = 0;
    for (const auto& c : cases)
        EXPECT_EQ(TextFormatFlags(c.format), c.flags) << "row " << bit++;
}

TEST_F(GraphUtil, LabelFormatAddsFlagsAndClearsNothing)
{
    struct Case {
        const char* source;
        TXLabelFormats label;
        TAlignment alignment;
        TTextFormat start;
        TTextFormat expected;
    } cases[] = {
        {"centre bit 2 plus end ellipsis and word break, no clip kept",
         {lfEndEllipsis, lfWordBreak},
         taCenter,
         {tfNoClip},
         {tfNoClip, tfCenter, tfEndEllipsis, tfWordBreak}},
        {"left bit 8 with tabs, single line, vertical centre",
         {lfExpandTabs, lfSingleLine, lfVerticalCenter},
         taLeftJustify,
         {},
         {tfLeft, tfExpandTabs, tfSingleLine, tfVerticalCenter}},
        {"right bit 12 with path ellipsis; an existing right stays",
         {lfPathEllipsis},
         taRightJustify,
         {tfRight},
         {tfRight, tfPathEllipsis}},
    };
    for (const auto& c : cases) {
        TTextFormat f = c.start;
        LabelFormatToTextFormat(c.label, c.alignment, f);
        EXPECT_EQ(f, c.expected) << c.source;
    }
}

TEST_F(GraphUtil, ModifyStringLeavesTheEllipsisInTheCallersText)
{
    TBitmap b(60, 20);
    TRect r = Rect(0, 0, 60, 20);
    std::string text = "A text much too long for sixty pixels";
    DrawTextFormat(b.Canvas(), r, text, {tfEndEllipsis, tfModifyString, tfSingleLine});
    EXPECT_NE(text, "A text much too long for sixty pixels");
    ASSERT_GE(text.size(), 4u);
    EXPECT_EQ(text.substr(text.size() - 3), "...");
    EXPECT_LE(b.Canvas().TextWidth(text), 60);

    std::string kept = "A text much too long for sixty pixels";
    TRect r2 = Rect(0, 0, 60, 20);
    DrawTextFormatConst(b.Canvas(), r2, kept, {tfEndEllipsis, tfModifyString, tfSingleLine});
    EXPECT_EQ(kept, "A text much too long for sixty pixels");
}

TEST_F(GraphUtil, GradientVertexColoursAtCornersAndMiddles)
{
    // 21 x 11: midX 10, midY 5; Mid = 2 x start div 3 + stop div 3 per channel.
    const TColor start = RGB(255, 0, 0), stop = RGB(0, 0, 255), mid = RGB(170, 0, 85);
    const TColor before = RGB(1, 2, 3);
    struct Pixel {
        int x, y;
        TColor color;
    };
    struct Case {
        const char* source;
        int direction;
        std::vector<Pixel> pixels;
    } cases[] = {
        {"horizontal: start left, stop right",
         gdHorizontal,
         {{0, 0, start}, {0, 10, start}, {20, 0, stop}, {20, 10, stop}}},
        {"vertical: start top, stop bottom",
         gdVertical,
         {{0, 0, start}, {20, 0, start}, {0, 10, stop}, {20, 10, stop}}},
        {"horizontal centre: start at both edges, stop at midX",
         gdHorizontalCenter,
         {{0, 5, start}, {20, 5, start}, {10, 0, stop}, {10, 10, stop}}},
        {"vertical centre (edge case): start top and bottom, stop in the middle",
         gdVerticalCenter,
         {{10, 0, start}, {10, 10, start}, {0, 5, stop}, {20, 5, stop}}},
        {"top-left to bottom-right: other corners Mid",
         gdTopLeftToBottomRight,
         {{0, 0, start}, {20, 10, stop}, {20, 0, mid}, {0, 10, mid}}},
        {"bottom-left to top-right: start top right, stop bottom left",
         gbBottomLeftToTopTight,
         {{20, 0, start}, {0, 10, stop}, {0, 0, mid}, {20, 10, mid}}},
        {"border to centre: corners start, edge middles Mid, centre stop",
         gbBorderToCenter,
         {{0, 0, start},
          {20, 0, start},
          {0, 10, start},
          {20, 10, start},
          {10, 5, stop},
          {10, 0, mid},
          {0, 5, mid},
          {20, 5, mid},
          {10, 10, mid}}},
        {"edge case: direction 7 draws nothing", 7, {{0, 0, before}, {10, 5, before}, {20, 10, before}}},
    };
    for (const auto& c : cases) {
        TBitmap b(21, 11);
        b.Canvas().Brush().SetColor(before);
        b.Canvas().FillRect(Rect(0, 0, 21, 11));
        FillGradient(b.Canvas(), start, stop, c.direction, Rect(0, 0, 21, 11));
        for (const auto& p : c.pixels)
            EXPECT_EQ(PixelOf(b, p.x, p.y), p.color) << c.source << " at " << p.x << "," << p.y;
    }
}

TEST_F(GraphUtil, GradientResolvesSystemColours)
{
    TBitmap b(10, 10);
    FillGradient(b.Canvas(), clBtnFace, clBtnShadow, gdHorizontal, Rect(0, 0, 10, 10));
    EXPECT_EQ(PixelOf(b, 0, 0), RGB(212, 208, 200));
    EXPECT_EQ(PixelOf(b, 9, 9), RGB(128, 128, 128));
}

TEST_F(GraphUtil, FlatFrameOuterLineThenInnerLines)
{
    TBitmap b(12, 8);
    b.Canvas().Brush().SetColor(clBlack);
    b.Canvas().FillRect(Rect(0, 0, 12, 8));
    DrawFlatFrame(b.Canvas(), clBtnFace, Rect(0, 0, 12, 8), 2);
    const TColor face = RGB(212, 208, 200);
    struct Pixel {
        int x, y;
        TColor color;
    } pixels[] = {
        {0, 0, FlatFrameColor}, {11, 0, FlatFrameColor}, {0, 7, FlatFrameColor}, {11, 7, FlatFrameColor},
        {1, 1, face},           {10, 6, face},           {2, 2, face},           {9, 5, face},
        {3, 3, clBlack},        {8, 4, clBlack},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(PixelOf(b, p.x, p.y), p.color) << p.x << "," << p.y;
}

TEST_F(GraphUtil, ImageStripsSplitIntoSquares)
{
    struct Case {
        const char* source;
        int width, height;
        int images;
    } cases[] = {
        {"edge case: 35 x 10 is no whole multiple, adds nothing", 35, 10, 0},
        {"three glyphs of 10", 30, 10, 3},
        {"one glyph", 10, 10, 1},
    };
    for (const auto& c : cases) {
        TImageList list(10, 10);
        TBitmap strip(c.width, c.height), work;
        strip.Canvas().Brush().SetColor(clFuchsia);
        strip.Canvas().FillRect(Rect(0, 0, c.width, c.height));
        strip.Canvas().SetPixel(12, 3, clRed);
        LoadImageStrip(list, work, strip);
        EXPECT_EQ(list.Count(), c.images) << c.source;
        EXPECT_EQ(work.Width(), 10) << c.source;
    }
    // The bottom-left colour is transparent: drawing glyph 1 over black
    // leaves black except its one red pixel.
    TImageList list(10, 10);
    TBitmap strip(30, 10), work;
    strip.Canvas().Brush().SetColor(clFuchsia);
    strip.Canvas().FillRect(Rect(0, 0, 30, 10));
    strip.Canvas().SetPixel(12, 3, clRed);
    LoadImageStrip(list, work, strip);
    TBitmap out(10, 10);
    out.Canvas().Brush().SetColor(clBlack);
    out.Canvas().FillRect(Rect(0, 0, 10, 10));
    list.Draw(out.Canvas(), 0, 0, 1);
    EXPECT_EQ(PixelOf(out, 2, 3), clRed);
    EXPECT_EQ(PixelOf(out, 0, 9), clBlack);
    EXPECT_EQ(PixelOf(out, 5, 5), clBlack);
}

TEST_F(GraphUtil, SharedGlyphListsHoldTheirGlyphs)
{
    struct Case {
        const char* name;
        TImageList& (*list)();
        int size, count;
    } cases[] = {
        {"edit buttons: nine kinds in enabled/disabled pairs", XButtonBitmaps, 10, 18},
        {"calendar navigation", XCalendarButtons, 15, 4},
        {"page group: six hot, six normal, the menu mark", XPageGroup, 11, 13},
        {"panel group", XPanelGroup, 12, 2},
        {"calendar picture", XCalender, 30, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.list().Width(), c.size) << c.name;
        EXPECT_EQ(c.list().Height(), c.size) << c.name;
        EXPECT_EQ(c.list().Count(), c.count) << c.name;
    }
}
} // namespace
