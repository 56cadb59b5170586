// The flat push button and speed button: size, pressed and hovered looks,
// etched captions and the glyph and caption layout.
#include <gtest/gtest.h>

#include <QImage>

#include <memory>

#include "controls/control_gallery.h"
#include "controls/x_buttons.h"
#include "tests/support/ui_test_support.h"

namespace {
class Buttons : public ::testing::Test {
protected:
    void SetUp() override { host = NewHostPanel(200, 100); }
    TXButton* NewButton(const std::string& caption)
    {
        auto* b = new TXButton(host.get());
        b->SetParent(host.get());
        b->SetLeft(10);
        b->SetTop(10);
        b->SetCaption(caption);
        return b;
    }
    std::unique_ptr<TPanel> host;
};

TEST_F(Buttons, NewButtonIs75By24WithCentredLayout)
{
    TXButton b(nullptr);
    EXPECT_EQ(b.Width(), 75);
    EXPECT_EQ(b.Height(), 24);
    EXPECT_EQ(b.Margin(), -1);
}

// Looks of a captionless 75 x 24 button: frame, inner 3D frame at inset 2
// and the face at the centre (37, 12).
struct Look {
    TColor topLeft;     // (2, 2)
    TColor bottomRight; // (72, 21)
    TColor centre;      // (37, 12)
};
const Look kRaised{clBtnHighlight, clBtnShadow, clBtnFace};
const Look kSunken{clBtnShadow, clBtnHighlight, clWhite};

void ExpectLook(const QImage& image, const Look& look, const char* source)
{
    EXPECT_EQ(At(image, 0, 0), FlatFrameColor) << source;
    EXPECT_EQ(At(image, 74, 23), FlatFrameColor) << source;
    EXPECT_EQ(At(image, 2, 2), ColorToRGB(look.topLeft)) << source;
    EXPECT_EQ(At(image, 72, 21), ColorToRGB(look.bottomRight)) << source;
    EXPECT_EQ(At(image, 37, 12), ColorToRGB(look.centre)) << source;
}

TEST_F(Buttons, PressedAndHoveredLooks)
{
    struct Case {
        const char* source;
        std::function<void(TXButton*)> drive;
        Look look;
    } cases[] = {
        {"up", [](TXButton*) {}, kRaised},
        {"hovered only: no change of look", [](TXButton* b) { SimulateMouseEnter(b); }, kRaised},
        {"pressed with the mouse inside: white-centred gradient, sunken",
         [](TXButton* b) {
             SimulateMouseEnter(b);
             SimulateMousePress(b, {30, 12});
         },
         kSunken},
        {"pressed and dragged out: raised",
         [](TXButton* b) {
             SimulateMouseEnter(b);
             SimulateMousePress(b, {30, 12});
             SimulateMouseMove(b, {120, 50}, true);
             SimulateMouseLeave(b);
         },
         kRaised},
        {"released inside: raised again",
         [](TXButton* b) {
             SimulateMouseEnter(b);
             SimulateMousePress(b, {30, 12});
             SimulateMouseRelease(b, {30, 12});
         },
         kRaised},
    };
    for (const auto& c : cases) {
        TXButton* b = NewButton("");
        c.drive(b);
        ExpectLook(RenderControl(b), c.look, c.source);
        delete b;
    }
}

TEST_F(Buttons, ClickFiresOnReleaseInsideOnly)
{
    TXButton* b = NewButton("OK");
    int clicks = 0;
    b->OnClick = [&](TObject*) { ++clicks; };
    SimulateMousePress(b, {30, 12});
    SimulateMouseRelease(b, {30, 12});
    EXPECT_EQ(clicks, 1);
    SimulateMousePress(b, {30, 12});
    SimulateMouseMove(b, {120, 60}, true);
    SimulateMouseRelease(b, {120, 60});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, PressedCaptionMovesOnePixelRightAndDown)
{
    TXButton* b = NewButton("确定");
    const PixelSet up = PixelsOf(RenderControl(b), clBlack);
    ASSERT_FALSE(up.empty());
    SimulateMouseEnter(b);
    SimulateMousePress(b, {30, 12});
    EXPECT_EQ(PixelsOf(RenderControl(b), clBlack), Shifted(up, 1, 1));
}

TEST_F(Buttons, DisabledButtonIsEtchedAndIgnoresHover)
{
    TXButton* b = NewButton("取消");
    const PixelSet text = PixelsOf(RenderControl(b), clBlack);
    ASSERT_FALSE(text.empty());
    b->SetEnabled(false);
    SimulateMouseEnter(b);
    EXPECT_FALSE(b->MouseInControl());
    const QImage image = RenderControl(b);
    // Highlight copy at the layout position, shadow copy one up and left.
    PixelSet shadow = PixelsOf(image, clBtnShadow);
    const PixelSet expectedShadow = Shifted(text, -1, -1);
    for (auto p : expectedShadow)
        EXPECT_TRUE(shadow.count(p)) << p.first << "," << p.second;
    for (auto [x, y] : text) {
        if (!expectedShadow.count({x, y})) {
            EXPECT_EQ(At(image, x, y), ColorToRGB(clBtnHighlight)) << x << "," << y;
        }
    }
    EXPECT_TRUE(PixelsOf(image, clBlack).empty());
}

TEST_F(Buttons, GlyphAndCaptionLayoutTable)
{
    struct Case {
        const char* source;
        TRect client;
        TPoint offset;
        TSize glyph, text;
        TButtonLayout layout;
        int margin, spacing;
        TPoint glyphPos, textPos;
    } cases[] = {
        {"glyph left, margin (75-16-4-24+1) div 2 = 16",
         {0, 0, 75, 24},
         {0, 0},
         {16, 16},
         {24, 12},
         blGlyphLeft,
         -1,
         4,
         {16, 4},
         {36, 6}},
        {"glyph right: 75-16-16 = 43, text 43-4-24",
         {0, 0, 75, 24},
         {0, 0},
         {16, 16},
         {24, 12},
         blGlyphRight,
         -1,
         4,
         {43, 4},
         {15, 6}},
        {"margin and spacing -1: both (75-16-24) div 3 = 11",
         {0, 0, 75, 24},
         {0, 0},
         {16, 16},
         {24, 12},
         blGlyphLeft,
         -1,
         -1,
         {11, 4},
         {38, 6}},
        {"margin 2, spacing (75-2-16-24) div 2 = 16",
         {0, 0, 75, 24},
         {0, 0},
         {16, 16},
         {24, 12},
         blGlyphLeft,
         2,
         -1,
         {2, 4},
         {34, 6}},
        {"no glyph: spacing counts 0, margin (75-24+1) div 2",
         {0, 0, 75, 24},
         {0, 0},
         {0, 0},
         {24, 12},
         blGlyphLeft,
         -1,
         4,
         {26, 12},
         {26, 6}},
        {"glyph top: centred across, margin (44-16-4-12+1) div 2 = 6",
         {0, 0, 75, 44},
         {0, 0},
         {16, 16},
         {24, 12},
         blGlyphTop,
         -1,
         4,
         {30, 6},
         {26, 26}},
        {"glyph bottom: 44-6-16 = 22, text 22-4-12",
         {0, 0, 75, 44},
         {0, 0},
         {16, 16},
         {24, 12},
         blGlyphBottom,
         -1,
         4,
         {30, 22},
         {26, 6}},
        {"pressed: moved by the (1, 1) offset",
         {0, 0, 75, 24},
         {1, 1},
         {16, 16},
         {24, 12},
         blGlyphLeft,
         -1,
         4,
         {17, 5},
         {37, 7}},
        {"moved by the client origin",
         {3, 2, 78, 26},
         {0, 0},
         {16, 16},
         {24, 12},
         blGlyphLeft,
         -1,
         4,
         {19, 6},
         {39, 8}},
    };
    for (const auto& c : cases) {
        const auto r = CalcButtonLayout(c.client, c.offset, c.glyph, c.text, c.layout, c.margin, c.spacing);
        EXPECT_EQ(r.GlyphPos, c.glyphPos) << c.source;
        EXPECT_EQ(r.TextBounds.TopLeft(), c.textPos) << c.source;
        EXPECT_EQ(r.TextBounds.Width(), c.text.cx) << c.source;
    }
}

TEST_F(Buttons, GlyphImageByState)
{
    // Two images of 8 x 8: red (up) and blue (disabled), magenta background.
    TBitmap glyph(16, 8);
    glyph.Canvas().Brush().SetColor(clFuchsia);
    glyph.Canvas().FillRect(Rect(0, 0, 16, 8));
    glyph.Canvas().Brush().SetColor(clRed);
    glyph.Canvas().FillRect(Rect(2, 2, 6, 6));
    glyph.Canvas().Brush().SetColor(clBlue);
    glyph.Canvas().FillRect(Rect(10, 2, 14, 6));
    TXButton* b = NewButton("");
    b->SetGlyph(glyph);
    b->SetNumGlyphs(2);
    // Centred: x = (75-8+1) div 2 = 34, y = (24-8+1) div 2 = 8; the image's
    // inside at +2..+5.
    QImage image = RenderControl(b);
    EXPECT_EQ(At(image, 37, 11), clRed);
    EXPECT_EQ(At(image, 34, 8), ColorToRGB(clBtnFace)) << "the bottom-left colour is transparent";
    b->SetEnabled(false);
    image = RenderControl(b);
    EXPECT_EQ(At(image, 37, 11), clBlue);
}

TEST_F(Buttons, SpeedButtonBorderAndEdges)
{
    struct Case {
        const char* source;
        bool drawBorder;
        std::function<void(TXSpeedButton*)> drive;
        TColor corner; // (0, 0)
        TColor inset;  // (2, 2)
    } cases[] = {
        {"frame shows with the mouse elsewhere", true, [](TXSpeedButton*) {}, FlatFrameColor, clBtnFace},
        {"no border: nothing until hovered", false, [](TXSpeedButton*) {}, clBtnFace, clBtnFace},
        {"hovered with border: frame and raised edge 2 in", true,
         [](TXSpeedButton* b) {
             SimulateMouseMove(b, {5, 5}, false);
         },
         FlatFrameColor, clBtnHighlight},
        {"hovered without border: raised edge outside", false,
         [](TXSpeedButton* b) {
             SimulateMouseMove(b, {5, 5}, false);
         },
         clBtnHighlight, clBtnFace},
        {"down with border: sunken edge 2 in", true,
         [](TXSpeedButton* b) {
             SimulateMouseMove(b, {5, 5}, false);
             SimulateMousePress(b, {5, 5});
         },
         FlatFrameColor, clBtnShadow},
    };
    for (const auto& c : cases) {
        auto* b = new TXSpeedButton(host.get());
        b->SetParent(host.get());
        b->SetBounds(20, 20, 23, 22);
        b->SetDrawBorder(c.drawBorder);
        c.drive(b);
        const QImage image = RenderControl(b);
        EXPECT_EQ(At(image, 0, 0), ColorToRGB(c.corner)) << c.source;
        EXPECT_EQ(At(image, 2, 2), ColorToRGB(c.inset)) << c.source;
        SimulateMouseLeave(b);
        delete b;
    }
}

TEST_F(Buttons, ModalResultReachesTheForm)
{
    TForm form(nullptr);
    auto* b = new TXButton(&form);
    b->SetParent(&form);
    b->SetModalResult(mrOk);
    b->Click();
    EXPECT_EQ(form.ModalResult(), mrOk);
}
} // namespace

namespace {
TEST_F(Buttons, FocusedButtonDrawsTheFocusRectangleThreePixelsIn)
{
    TXButton* b = NewButton("");
    TBitmap surface(75, 24);
    TDrawItemStruct dis;
    dis.itemState = ODS_FOCUS;
    dis.rcItem = Rect(0, 0, 75, 24);
    dis.Canvas = &surface.Canvas();
    b->Perform(DrawItemMessage(dis));
    const QImage& image = surface.Image();
    const TColor face = ColorToRGB(clBtnFace);
    const TColor inverted = RGB(255 - GetRValue(face), 255 - GetGValue(face), 255 - GetBValue(face));
    EXPECT_EQ(At(image, 3, 3), inverted) << "dotted focus frame, inverted face";
    EXPECT_EQ(At(image, 4, 3), face) << "every other pixel";
    EXPECT_EQ(At(image, 71, 3), inverted) << "the right column of the 3-pixel inset";
    EXPECT_EQ(At(image, 71, 4), face);
    EXPECT_EQ(At(image, 4, 4), face) << "inside the frame";
}
} // namespace
