// The canvas's pixel rules, system colours, edges, fonts and bitmaps.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>

#include "platform/ui/bitmap.h"
#include "platform/ui/draw_edge.h"
#include "platform/ui/forms.h"
#include "platform/ui/image_list.h"
#include "platform/ui/qt_bridge.h"

namespace {
class UiCanvas : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureApplication();
        bitmap.SetSize(20, 12);
        bitmap.Canvas().Brush().SetColor(clWhite);
        bitmap.Canvas().FillRect(Rect(0, 0, 20, 12));
    }
    TColor At(int x, int y) { return FromQRgb(bitmap.Image().pixel(x, y)); }
    TBitmap bitmap;
};

TEST_F(UiCanvas, SystemColoursResolveThroughOneTable)
{
    struct Case {
        TColor color;
        TColor rgb;
    } cases[] = {
        {clBtnFace, RGB(212, 208, 200)},
        {clBtnShadow, RGB(128, 128, 128)},
        {clBtnHighlight, RGB(255, 255, 255)},
        {clWindow, RGB(255, 255, 255)},
        {clWindowText, RGB(0, 0, 0)},
        {clHighlight, RGB(10, 36, 106)},
        {cl3DDkShadow, RGB(64, 64, 64)},
        {clInfoBk, RGB(255, 255, 225)},
        {clBlue, 0xFF0000},
        {FromQColor(QColor(1, 2, 3)), RGB(1, 2, 3)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorToRGB(c.color), c.rgb) << std::hex << c.color;
    EXPECT_EQ(static_cast<std::uint32_t>(clBtnFace), 0x8000000Fu);
}

TEST_F(UiCanvas, LinesLeaveOutTheirEndPoint)
{
    TCanvas& c = bitmap.Canvas();
    c.Pen().SetColor(clBlack);
    c.MoveTo(2, 1);
    c.LineTo(7, 1);
    EXPECT_EQ(At(2, 1), clBlack);
    EXPECT_EQ(At(6, 1), clBlack);
    EXPECT_EQ(At(7, 1), clWhite);
    EXPECT_EQ(c.PenPos(), (TPoint{7, 1}));
    c.MoveTo(3, 3);
    c.LineTo(7, 7); // a diagonal: (3,3)..(6,6)
    EXPECT_EQ(At(5, 5), clBlack);
    EXPECT_EQ(At(6, 6), clBlack);
    EXPECT_EQ(At(7, 7), clWhite);
}

TEST_F(UiCanvas, RectanglesExcludeRightAndBottom)
{
    TCanvas& c = bitmap.Canvas();
    c.Brush().SetColor(clRed);
    c.FillRect(Rect(1, 1, 4, 3));
    EXPECT_EQ(At(1, 1), clRed);
    EXPECT_EQ(At(3, 2), clRed);
    EXPECT_EQ(At(4, 2), clWhite);
    EXPECT_EQ(At(3, 3), clWhite);
    c.Brush().SetColor(clBlue);
    c.FrameRect(Rect(8, 2, 14, 8));
    EXPECT_EQ(At(8, 2), clBlue);
    EXPECT_EQ(At(13, 7), clBlue);
    EXPECT_EQ(At(10, 4), clWhite);
    EXPECT_EQ(At(14, 7), clWhite);
}

TEST_F(UiCanvas, XorPenAndFocusRectangleUndoThemselves)
{
    TCanvas& c = bitmap.Canvas();
    c.Pen().SetMode(pmXor);
    c.Pen().SetColor(clWhite);
    c.MoveTo(0, 5);
    c.LineTo(10, 5);
    EXPECT_EQ(At(4, 5), clBlack);
    c.MoveTo(0, 5);
    c.LineTo(10, 5);
    EXPECT_EQ(At(4, 5), clWhite);

    c.DrawFocusRect(Rect(2, 2, 12, 9));
    EXPECT_EQ(At(2, 2), clBlack);
    EXPECT_EQ(At(3, 2), clWhite) << "dotted: every other pixel";
    c.DrawFocusRect(Rect(2, 2, 12, 9));
    EXPECT_EQ(At(2, 2), clWhite);
}

TEST_F(UiCanvas, EdgesAndFrame3D)
{
    struct Case {
        const char* source;
        unsigned edge;
        TColor topLeft, bottomRight, innerTopLeft;
    } cases[] = {
        {"raised: light/dark shadow outside, highlight/shadow inside", EDGE_RAISED, cl3DLight, cl3DDkShadow,
         clBtnHighlight},
        {"sunken: shadow/highlight outside, dark shadow/light inside", EDGE_SUNKEN, clBtnShadow, clBtnHighlight,
         cl3DDkShadow},
        {"raised inner only", BDR_RAISEDINNER, clBtnHighlight, clBtnShadow, clWhite},
    };
    for (const auto& c : cases) {
        SetUp();
        TRect r = Rect(0, 0, 10, 8);
        DrawEdge(bitmap.Canvas(), r, c.edge, BF_RECT | BF_ADJUST);
        EXPECT_EQ(At(0, 0), ColorToRGB(c.topLeft)) << c.source;
        EXPECT_EQ(At(9, 7), ColorToRGB(c.bottomRight)) << c.source;
        EXPECT_EQ(At(1, 1), ColorToRGB(c.innerTopLeft)) << c.source;
    }
    SetUp();
    TRect r = Rect(0, 0, 10, 8);
    Frame3D(bitmap.Canvas(), r, clRed, clBlue, 1);
    EXPECT_EQ(r, Rect(1, 1, 9, 7));
    EXPECT_EQ(At(0, 0), clRed);
    EXPECT_EQ(At(9, 0), clBlue) << "the top-right corner is the bottom colour's";
    EXPECT_EQ(At(0, 7), clBlue) << "so is the bottom-left";
}

TEST_F(UiCanvas, FontFamiliesResolveToTheInstalledFaces)
{
    struct Case {
        const char* name;
        const char* family;
    } cases[] = {
        {"宋体", "AR PL UMing CN"},   {"黑体", "WenQuanYi Zen Hei"},           {"Tahoma", "Liberation Sans"},
        {"Arial", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"},
    };
    for (const auto& c : cases) {
        TFont f;
        f.SetName(c.name);
        EXPECT_EQ(QFontInfo(ToQFont(f)).family().toStdString(), c.family) << c.name;
    }
}

TEST_F(UiCanvas, FontSizeAndHeight)
{
    TFont f;
    EXPECT_EQ(f.Name(), "宋体");
    EXPECT_EQ(f.Size(), 9);
    EXPECT_EQ(f.Charset(), GB2312_CHARSET);
    int changes = 0;
    f.OnChange = [&] { ++changes; };
    f.SetSize(12);
    EXPECT_EQ(f.Height(), -16);
    f.SetHeight(-16);
    EXPECT_EQ(changes, 1) << "an equal value changes nothing";
    f.SetStyle({fsBold, fsUnderline});
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(ToQFont(f).bold());
    EXPECT_EQ(ToQFont(f).pixelSize(), 16);
}

TEST_F(UiCanvas, TransparentBitmapsAndDisabledImages)
{
    TBitmap glyph(4, 4);
    glyph.Canvas().Brush().SetColor(clLime);
    glyph.Canvas().FillRect(Rect(0, 0, 4, 4));
    glyph.Canvas().SetPixel(1, 1, clBlack);
    glyph.SetTransparent(true);
    EXPECT_EQ(glyph.TransparentColor(), clLime) << "the bottom-left pixel";
    bitmap.Canvas().Draw(0, 0, glyph);
    EXPECT_EQ(At(1, 1), clBlack);
    EXPECT_EQ(At(0, 0), clWhite);

    TImageList list(4, 4);
    EXPECT_EQ(list.AddMasked(glyph, clLime), 0);
    list.Draw(bitmap.Canvas(), 10, 0, 0, false);
    EXPECT_EQ(At(11, 1), ColorToRGB(clBtnShadow)) << "disabled: shadow copy in place";
    EXPECT_EQ(At(12, 2), ColorToRGB(clBtnHighlight)) << "and the highlight copy one down and right";
    EXPECT_EQ(At(10, 0), clWhite);
}
} // namespace
