// The grid's text and glyph routines, rendered offscreen: the solid-colour
// fast path against the off-screen path (margins, layout, wrapping), the
// ellipsis, vertical text, clipped images, edit buttons, and the gallery's
// grid with its shared upper title cells.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <optional>

#include "controls/control_gallery.h"
#include "controls/x_graph_util.h"
#include "grid/grid_gallery.h"
#include "grid/x_grid_draw.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/image_list.h"
#include "tests/support/ui_test_support.h"

namespace {

// The box around every pixel that is not Background.
std::optional<TRect> InkBox(const QImage& image, TColor background, const TRect& area)
{
    std::optional<TRect> box;
    const QRgb back = ToQColor(background).rgb();
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x) {
            if (image.pixelColor(x, y).rgb() == back)
                continue;
            if (!box)
                box = Rect(x, y, x + 1, y + 1);
            box->Left = std::min(box->Left, x);
            box->Top = std::min(box->Top, y);
            box->Right = std::max(box->Right, x + 1);
            box->Bottom = std::max(box->Bottom, y + 1);
        }
    return box;
}

struct Surface {
    explicit Surface(QImage::Format format = QImage::Format_RGB32, int w = 200, int h = 60)
        : Image(Blank(w, h, format)), Painter(&Image), Canvas(&Painter)
    {
        Canvas.Font().SetName("Arial");
        Canvas.Font().SetHeight(-12);
        Canvas.Font().SetColor(clBlack);
    }
    static QImage Blank(int w, int h, QImage::Format format)
    {
        QImage image(w, h, format);
        image.fill(Qt::white);
        return image;
    }
    QImage Done()
    {
        Painter.end();
        return Image.convertToFormat(QImage::Format_RGB32);
    }
    QImage Image;
    QPainter Painter;
    TCanvas Canvas;
};

class GridDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureApplication();
        AcquireGridTextBitmap();
    }
    void TearDown() override { ReleaseGridTextBitmap(); }
};

// RGB(10, 200, 30) is not a colour of a 16-bit surface; white is.
constexpr TColor Dithered = RGB(10, 200, 30);

TEST_F(GridDraw, SolidColoursIgnoreLayoutAndMargins)
{
    const TRect cell = Rect(10, 5, 190, 55);
    std::optional<TRect> boxes[2];
    int i = 0;
    for (TTextLayout layout : {tlTop, tlBottom}) {
        Surface s;
        s.Canvas.Brush().SetColor(clWhite);
        WriteText(s.Canvas, cell, true, 6, 8, "Label", taLeftJustify, layout, false, false, 30, 0);
        boxes[i++] = InkBox(s.Done(), clWhite, cell);
    }
    ASSERT_TRUE(boxes[0] && boxes[1]);
    EXPECT_EQ(*boxes[0], *boxes[1]) << "the fast path centres vertically whatever the layout";
    EXPECT_LT(boxes[0]->Left, cell.Left + 6) << "margins and DX have no effect";
    const int middle = (cell.Top + cell.Bottom) / 2;
    EXPECT_LE(boxes[0]->Top, middle);
    EXPECT_GE(boxes[0]->Bottom, middle);
}

TEST_F(GridDraw, OtherColoursHonourLayoutAndMargins)
{
    const TRect cell = Rect(10, 5, 190, 55);
    std::optional<TRect> boxes[2];
    TColor back = 0;
    int i = 0;
    for (TTextLayout layout : {tlTop, tlBottom}) {
        Surface s(QImage::Format_RGB16);
        ASSERT_FALSE(IsPureDeviceColor(s.Canvas, Dithered));
        ASSERT_TRUE(IsPureDeviceColor(s.Canvas, clWhite));
        s.Canvas.Brush().SetColor(Dithered);
        WriteText(s.Canvas, cell, true, 2, 3, "Label", taLeftJustify, layout, false, false, 30, 0);
        const QImage image = s.Done();
        back = FromQRgb(image.pixel(cell.Left, cell.Top));
        boxes[i++] = InkBox(image, back, cell);
    }
    ASSERT_TRUE(boxes[0] && boxes[1]);
    EXPECT_LT(boxes[0]->Top, cell.Top + 12) << "layout top: at the top, DY down";
    EXPECT_GT(boxes[1]->Bottom, cell.Bottom - 8) << "layout bottom";
    EXPECT_GE(boxes[0]->Left, cell.Left + 2 + 30) << "DX and the left margin";
}

TEST_F(GridDraw, EllipsisAndWrapping)
{
    const TRect narrow = Rect(10, 5, 60, 55);
    const std::string text = "a rather long cell text";
    Surface cut;
    cut.Canvas.Brush().SetColor(clWhite);
    WriteText(cut.Canvas, narrow, true, 0, 0, text, taLeftJustify, tlTop, false, false, 0, 0);
    const QImage one = cut.Done();
    const auto box = InkBox(one, clWhite, Rect(0, 0, 200, 60));
    ASSERT_TRUE(box);
    EXPECT_LE(box->Right, narrow.Right - 1) << "shortened with an ellipsis inside the cell";
    EXPECT_LT(box->Bottom - box->Top, 16) << "one line";

    Surface wrapped;
    wrapped.Canvas.Brush().SetColor(clWhite);
    WriteText(wrapped.Canvas, narrow, true, 0, 0, text, taLeftJustify, tlTop, true, false, 0, 0);
    const auto lines = InkBox(wrapped.Done(), clWhite, narrow);
    ASSERT_TRUE(lines);
    EXPECT_GT(lines->Bottom - lines->Top, 25) << "word wrap gives several lines";
}

TEST_F(GridDraw, VerticalTextRunsUpwards)
{
    Surface s(QImage::Format_RGB32, 60, 120);
    s.Canvas.Brush().SetColor(clWhite);
    const TRect cell = Rect(5, 5, 40, 115);
    const int measured = WriteTextVertical(s.Canvas, cell, true, 2, 2, "Vertical", taCenter, tlBottom, false, true);
    const int drawn = WriteTextVertical(s.Canvas, cell, true, 2, 2, "Vertical", taCenter, tlBottom, false, false);
    EXPECT_EQ(measured, drawn);
    const auto box = InkBox(s.Done(), clWhite, Rect(0, 0, 60, 120));
    ASSERT_TRUE(box);
    EXPECT_GT(box->Height(), 2 * box->Width()) << "taller than wide";
    EXPECT_LE(box->Height(), measured + 1);
    EXPECT_GE(box->Top, cell.Top);
    EXPECT_LE(box->Bottom, cell.Bottom);

    TFont font;
    font.SetName("Default");
    font.SetStyle({fsBold});
    const TVerticalFont v = CreateVerticalFont(font);
    EXPECT_EQ(v.FaceName, TFont().Name()) << "the system's default face";
    EXPECT_EQ(v.Weight, 700);
    EXPECT_EQ(v.Escapement, 900);
    font.SetName("Arial");
    EXPECT_EQ(CreateVerticalFont(font).FaceName, "Arial");
}

TEST_F(GridDraw, ImagesStayInTheirCell)
{
    TImageList images(30, 10);
    TBitmap red(30, 10);
    red.Canvas().Brush().SetColor(clRed);
    red.Canvas().FillRect(Rect(0, 0, 30, 10));
    images.Add(red);
    for (bool fits : {true, false}) {
        Surface s;
        s.Canvas.Brush().SetColor(clWhite);
        s.Canvas.FillRect(Rect(0, 0, 200, 60));
        const TRect cell = fits ? Rect(10, 10, 60, 30) : Rect(10, 10, 30, 30);
        const TRect clipBefore = s.Canvas.ClipRect();
        DrawClippedImage(images, s.Canvas, cell, 0, 0, taLeftJustify);
        EXPECT_EQ(s.Canvas.ClipRect(), clipBefore) << "the clipping is as it was";
        const auto box = InkBox(s.Done(), clWhite, Rect(0, 0, 200, 60));
        ASSERT_TRUE(box);
        EXPECT_EQ(*box, fits ? Rect(10, 15, 40, 25) : Rect(10, 15, 30, 25)) << (fits ? "fits" : "cut");
    }
}

TEST_F(GridDraw, EditButtonsPickTheirGlyph)
{
    const TRect cell = Rect(20, 10, 40, 30);
    // Each row: style, pressed, enabled; the glyph and where it lands.
    struct Row {
        int style;
        bool pressed, enabled;
        int image;
        TPoint at;
    } rows[] = {
        {1, false, true, 0, {24, 13}}, {1, false, false, 1, {24, 13}}, {1, true, false, 1, {25, 14}},
        {2, false, true, 2, {24, 13}}, {6, false, false, 3, {24, 13}}, {4, false, true, 4, {24, 13}},
        {9, false, true, 0, {24, 13}},
    };
    for (const Row& r : rows) {
        Surface drawn;
        drawn.Canvas.Brush().SetColor(clWhite);
        drawn.Canvas.FillRect(Rect(0, 0, 200, 60));
        DrawEditButton(drawn.Canvas, r.style, cell, r.pressed, r.enabled);
        Surface expected;
        expected.Canvas.Brush().SetColor(clWhite);
        expected.Canvas.FillRect(Rect(0, 0, 200, 60));
        XButtonBitmaps().Draw(expected.Canvas, r.at.X, r.at.Y, r.image, true);
        EXPECT_EQ(drawn.Done(), expected.Done()) << "style " << r.style;
    }
    Surface none;
    none.Canvas.Brush().SetColor(clWhite);
    none.Canvas.FillRect(Rect(0, 0, 200, 60));
    DrawEditButton(none.Canvas, 0, cell, false, true);
    EXPECT_FALSE(InkBox(none.Done(), clWhite, Rect(0, 0, 200, 60))) << "style 0 draws nothing";
}

TEST_F(GridDraw, GalleryGridSharesItsUpperTitleCells)
{
    RegisterGridGallerySamples();
    const auto names = GallerySampleNames();
    ASSERT_NE(std::find(names.begin(), names.end(), "XDBGrid-multi-title"), names.end());
    const QImage image = RenderGallerySample("XDBGrid-multi-title");
    ASSERT_FALSE(image.isNull());
    // The upper band over the first two data columns is one cell: no column
    // line crosses it, while the leaf titles below are separated.
    const int bandY = 12;
    const int leafY = 30;
    int bandLines = 0, leafLines = 0;
    for (int x = 70; x < 200; ++x) {
        bandLines += image.pixelColor(x, bandY).rgb() == QColor(128, 128, 128).rgb();
        leafLines += image.pixelColor(x, leafY).rgb() == QColor(128, 128, 128).rgb();
    }
    EXPECT_EQ(bandLines, 0);
    EXPECT_GE(leafLines, 1);
}

} // namespace
