// The barcode control drawn on a bitmap: frame, bars, guard bars, the
// placeholder and the changes painting makes to the value.
#include <gtest/gtest.h>

#include "labels/ui/barcode_control.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/forms.h"

namespace {

constexpr TColor FrameColor = 13276805;

struct Drawn {
    std::unique_ptr<TBitmap> Bitmap;
    // Length of the bar that starts at y = 2 in that column.
    int BarLength(int x) const
    {
        int y = 2;
        while (y < Bitmap->Height() && Bitmap->Canvas().Pixel(x, y) == clBlack)
            ++y;
        return y - 2;
    }
    bool AnyBlackInRow(int y, int from, int to) const
    {
        for (int x = from; x < to; ++x)
            if (Bitmap->Canvas().Pixel(x, y) == clBlack)
                return true;
        return false;
    }
};

Drawn Draw(TXBarCode& bc, int w = 180, int h = 85)
{
    EnsureApplication();
    Drawn d{std::make_unique<TBitmap>(w, h)};
    bc.DrawBarCode(d.Bitmap->Canvas(), w, h);
    return d;
}

TEST(BarCodeControl, DefaultsAndEAN13Bars)
{
    EnsureApplication();
    TXBarCode bc(nullptr);
    EXPECT_EQ(bc.Width(), 180);
    EXPECT_EQ(bc.Height(), 85);
    EXPECT_EQ(bc.BarType(), btEAN_13);
    EXPECT_TRUE(bc.ShowText());
    bc.SetBarValue("9787302059882");
    const Drawn d = Draw(bc);
    EXPECT_EQ(bc.ModuleCount(), 95);
    EXPECT_EQ(d.Bitmap->Canvas().Pixel(0, 0), FrameColor);
    EXPECT_EQ(d.Bitmap->Canvas().Pixel(179, 84), FrameColor);
    // Modules of 1 pixel from x = 42: guard 101, then digit 7 in set A (0111011).
    EXPECT_EQ(d.Bitmap->Canvas().Pixel(41, 10), clWhite);
    EXPECT_EQ(d.Bitmap->Canvas().Pixel(42, 10), clBlack);
    EXPECT_EQ(d.Bitmap->Canvas().Pixel(43, 10), clWhite);
    EXPECT_EQ(d.Bitmap->Canvas().Pixel(44, 10), clBlack);
    EXPECT_EQ(d.BarLength(42) - d.BarLength(46), 5) << "guard bars reach 5 pixels lower";
}

TEST(BarCodeControl, PlaceholderFrameAndFill)
{
    TXBarCode bc(nullptr);
    bc.SetBarValue("9787302059881"); // wrong check digit
    bc.SetBorderStyle(bsNone);
    const Drawn d = Draw(bc);
    EXPECT_EQ(d.Bitmap->Canvas().Pixel(0, 0), clWhite) << "no frame, clNone fills white";
    EXPECT_FALSE(d.AnyBlackInRow(10, 0, 180)) << "no bars";
    bool text = false;
    for (int y = 30; y < 55 && !text; ++y)
        text = d.AnyBlackInRow(y, 60, 120);
    EXPECT_TRUE(text) << "the placeholder word is centred";
}

TEST(BarCodeControl, FullHeightWithoutText)
{
    TXBarCode bc(nullptr);
    bc.SetBarValue("9787302059882");
    bc.SetShowText(false);
    const Drawn d = Draw(bc);
    // Bars from y = 2 to 2 + (85 - 4).
    EXPECT_EQ(d.Bitmap->Canvas().Pixel(42, 2), clBlack);
    EXPECT_EQ(d.Bitmap->Canvas().Pixel(42, 82), clBlack);
    EXPECT_EQ(d.Bitmap->Canvas().Pixel(42, 83), clWhite);
}

TEST(BarCodeControl, PaintingChangesTheValue)
{
    struct Row {
        TXBarType type;
        const char* value;
        const char* after;
        bool bars;
        const char* source;
    } rows[] = {
        {btInterLeaved25, "12345", "012345", true, "odd length gets a leading 0"},
        {btCode39, "  ab  ", "ab", true, "the value line trims the blanks"},
        {btCode39, "A#B", "A#B", false, "refused by the encoder: value line only"},
        {btUPC_E, "0123456X", "0123456X", false, "UPC-E with a letter: refused, no bars"},
        {btCodaBar, " ", "", false, "blank Codabar: nothing to draw"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        TXBarCode bc(nullptr);
        bc.SetBarType(r.type);
        bc.SetBarValue(r.value);
        const Drawn d = Draw(bc, 300, 85);
        EXPECT_EQ(bc.BarValue(), r.after);
        EXPECT_EQ(d.AnyBlackInRow(10, 1, 299), r.bars);
        EXPECT_EQ(bc.DrawingFlag(), r.bars);
    }
}

} // namespace
