// Bar and value-line geometry of the barcode drawing, computed by hand from
// the drawing rules (margin 2, module width (W - 2) div count, guard bars).
#include <gtest/gtest.h>

#include "labels/barcode_layout.h"

namespace {

TBarModules Encoded(TXBarType type, std::string value)
{
    TBarModules m;
    EncodeBarCode(type, value, m);
    return m;
}

TEST(BarCodeLayout, ModuleWidthAndStart)
{
    struct Row {
        TXBarType type;
        const char* value;
        int width;
        int module;
        int startX;
        const char* source;
    } rows[] = {
        {btEAN_13, "9787302059882", 180, 1, 42, "(180-2) div 95 = 1, (180-95) div 2 = 42"},
        {btEAN_13, "9787302059882", 400, 4, 10, "(400-2) div 95 = 4, (400-380) div 2 = 10"},
        {btEAN_8, "96385074", 180, 2, 22, "(178) div 68 = 2, (180-136) div 2 = 22"},
        {btEAN_13, "9787302059882", 60, 1, -17, "too narrow: at least 1, (60-95) div 2 truncates to -17"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        const auto l = LayoutBarCode(Encoded(r.type, r.value), r.type, true, r.width, 85, 14);
        EXPECT_EQ(l.ModuleWidth, r.module);
        EXPECT_EQ(l.StartX, r.startX);
    }
}

TEST(BarCodeLayout, GuardBarsReachLower)
{
    const auto l = LayoutBarCode(Encoded(btEAN_13, "9787302059882"), btEAN_13, true, 180, 85, 14);
    // b = 85 - 4 - 14 = 67: bars from y 2 to 69, data bars to 64.
    EXPECT_EQ(l.BarRect, Rect(0, 2, 180, 69));
    EXPECT_EQ(l.TextRect, Rect(0, 69, 180, 83));
    ASSERT_EQ(l.Bars.size(), 30u) << "2 bars per digit, 2 per guard";
    // Left guard 101 at modules 1 and 3 -> x 42 and 44; the centre guard's
    // bars are modules 47 and 49; the right guard ends at module 95.
    EXPECT_EQ(l.Bars[0], Rect(42, 2, 43, 69));
    EXPECT_EQ(l.Bars[1], Rect(44, 2, 45, 69));
    EXPECT_EQ(l.Bars[2].Bottom, 64) << "first data bar";
    EXPECT_EQ(l.Bars[14], Rect(42 + 46, 2, 42 + 47, 69));
    EXPECT_EQ(l.Bars[15], Rect(42 + 48, 2, 42 + 49, 69));
    EXPECT_EQ(l.Bars[16].Bottom, 64);
    EXPECT_EQ(l.Bars[29], Rect(42 + 94, 2, 42 + 95, 69));
    EXPECT_EQ(l.SpanLeft, 42);
    EXPECT_EQ(l.SpanRight, 137);
}

TEST(BarCodeLayout, OtherTypesUseTheFullHeightAndNoTextLine)
{
    const auto l = LayoutBarCode(Encoded(btCode39, "abc"), btCode39, true, 300, 85, 0);
    EXPECT_EQ(l.BarRect.Height(), 85 - 4) << "without the value line bars are H - 4";
    for (const auto& bar : l.Bars)
        EXPECT_EQ(bar.Bottom, 83);
    // 5 characters of 5 bars each.
    EXPECT_EQ(l.Bars.size(), 25u);
    // Code 39 "*" opens with a 1-module bar, then a 4-module space: (300-2) div 115 = 2.
    EXPECT_EQ(l.Bars[0].Width(), 2);
    EXPECT_EQ(l.Bars[1].Left - l.Bars[0].Right, 8);
}

TEST(BarCodeLayout, RefusedValueDrawsNoBars)
{
    TBarModules m = Encoded(btCode39, "AB");
    m.ModuleCount = 1; // as the control leaves it after a refusal
    const auto l = LayoutBarCode(m, btCode39, false, 180, 85, 14);
    EXPECT_TRUE(l.Bars.empty());
    EXPECT_FALSE(l.HasSpan);
    EXPECT_EQ(l.SpanLeft, 2);
    EXPECT_EQ(l.SpanRight, 178);
}

TEST(BarCodeLayout, ValueLineSpreadsCharacters)
{
    const TRect text = Rect(0, 69, 180, 83);
    struct Row {
        int spanLeft;
        int spanRight;
        std::vector<int> widths;
        std::vector<int> lefts;
        const char* source;
    } rows[] = {
        // d = 95 - 7 = 88, s = 88 div 12 = 7, left moves by (88 - 84) / 2 = 2.
        {42, 137, std::vector<int>(13, 7), {44, 51, 58, 65, 72, 79, 86, 93, 100, 107, 114, 121, 128}, "13 digits"},
        // d = 100 - 10 = 90, s = 45, no remainder: the last ends flush at 110.
        {10, 110, {6, 8, 10}, {10, 55, 100}, "three characters"},
        // One character: centred, d = 40 - 8 = 32, left 10 + 16.
        {10, 50, {8}, {26}, "one character (no division by zero)"},
        {10, 50, {}, {}, "empty value: nothing drawn"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        const auto places = LayoutValueLine(r.spanLeft, r.spanRight, text, r.widths);
        ASSERT_EQ(places.size(), r.lefts.size());
        for (std::size_t k = 0; k < places.size(); ++k) {
            EXPECT_EQ(places[k].Left, r.lefts[k]);
            EXPECT_EQ(places[k].Width(), r.widths[k]);
            EXPECT_EQ(places[k].Top, 69);
            EXPECT_EQ(places[k].Bottom, 83);
        }
    }
}

TEST(BarCodeLayout, SplitCharacters)
{
    EXPECT_EQ(SplitCharacters("a条b"), (std::vector<std::string>{"a", "条", "b"}));
    EXPECT_EQ(SplitCharacters(""), std::vector<std::string>{});
    EXPECT_EQ(SplitCharacters("\xE6\x9D"), (std::vector<std::string>{"\xE6\x9D"})) << "a cut-off character stays one";
}

} // namespace
