// The text-drawing service: measuring, ellipses, prefixes, tabs, breaking.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "platform/ui/bitmap.h"
#include "platform/ui/draw_text.h"
#include "platform/ui/forms.h"
#include "platform/ui/qt_bridge.h"

namespace {
class UiDrawText : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureApplication();
        bitmap.SetSize(200, 100);
    }
    TCanvas& C() { return bitmap.Canvas(); }
    TBitmap bitmap;
};

TEST_F(UiDrawText, MeasuringTable)
{
    const int line = C().TextHeight("W");
    struct Case {
        const char* source;
        std::string text;
        unsigned flags;
        int width; // of the starting rectangle
        int expectWidth, expectHeight;
    } cases[] = {
        {"single line: the text's width", "Hello", DT_SINGLELINE, 200, C().TextWidth("Hello"), line},
        {"prefix: the ampersand is not drawn", "&File", DT_SINGLELINE, 200, C().TextWidth("File"), line},
        {"no prefix: the ampersand is drawn", "&File", DT_SINGLELINE | DT_NOPREFIX, 200, C().TextWidth("&File"), line},
        {"double ampersand is one", "A&&B", DT_SINGLELINE, 200, C().TextWidth("A&B"), line},
        {"line breaks make lines", "one\r\ntwo\nthree", 0, 200, C().TextWidth("three"), 3 * line},
        {"single line ignores breaks", "one\ntwo", DT_SINGLELINE, 200, C().TextWidth("one two"), line},
        {"word break at spaces", "aaa bbb ccc", DT_WORDBREAK, C().TextWidth("aaa bbb") + 1, C().TextWidth("aaa bbb"),
         2 * line},
        {"word break between CJK characters", "中文字符", DT_WORDBREAK, C().TextWidth("中文") + 1,
         C().TextWidth("中文"), 2 * line},
        {"end ellipsis keeps within the rectangle", "a long long caption", DT_SINGLELINE | DT_END_ELLIPSIS, 60, -1,
         line},
    };
    for (const auto& c : cases) {
        TRect r = Rect(0, 0, c.width, 10);
        const int h = DrawText(C(), c.text, r, c.flags | DT_CALCRECT);
        EXPECT_EQ(h, c.expectHeight) << c.source;
        EXPECT_EQ(r.Height(), c.expectHeight) << c.source;
        if (c.expectWidth >= 0)
            EXPECT_EQ(r.Width(), c.expectWidth) << c.source;
        else
            EXPECT_LE(r.Width(), c.width) << c.source;
    }
}

TEST_F(UiDrawText, TabsExpandToEightAverageCharacters)
{
    TRect r = Rect(0, 0, 400, 20);
    DrawText(C(), "a\tb", r, DT_SINGLELINE | DT_EXPANDTABS | DT_CALCRECT);
    QFontMetrics fm(C().QtFont());
    EXPECT_EQ(r.Width(), 8 * fm.averageCharWidth() + C().TextWidth("b"));
}

TEST_F(UiDrawText, EllipsesModifyTheString)
{
    struct Case {
        const char* source;
        std::string text;
        unsigned flags;
        std::string startsWith, endsWith;
        std::string extra; // the width is half the text's plus this one's
    } cases[] = {
        {"end ellipsis", "Commodity list of the shop", DT_END_ELLIPSIS, "Comm", "...", ""},
        {"path ellipsis keeps the file name", "/home/shop/reports/daily/sales.rpt", DT_PATH_ELLIPSIS, "/",
         ".../sales.rpt", ".../sales.rpt"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        const int width = C().TextWidth(c.text) / 2 + C().TextWidth(c.extra);
        TRect r = Rect(0, 0, width, 20);
        DrawTextEx(C(), text, r, c.flags | DT_SINGLELINE | DT_MODIFYSTRING);
        EXPECT_LT(text.size(), c.text.size()) << c.source;
        EXPECT_EQ(text.substr(0, c.startsWith.size()), c.startsWith) << c.source;
        EXPECT_EQ(text.substr(text.size() - c.endsWith.size()), c.endsWith) << c.source;
        EXPECT_LE(C().TextWidth(text), width) << c.source;
    }
    std::string fits = "fits";
    TRect r = Rect(0, 0, 200, 20);
    DrawTextEx(C(), fits, r, DT_END_ELLIPSIS | DT_SINGLELINE | DT_MODIFYSTRING);
    EXPECT_EQ(fits, "fits");
}

TEST_F(UiDrawText, VerticalCentreOfASingleLine)
{
    const int line = C().TextHeight("W");
    TRect r = Rect(0, 0, 100, 40);
    const int result = DrawText(C(), "x", r, DT_SINGLELINE | DT_VCENTER);
    EXPECT_EQ(result, (40 - line) / 2 + line) << "the offset of the text's bottom from the top";
    TRect b = Rect(0, 0, 100, 40);
    EXPECT_EQ(DrawText(C(), "x", b, DT_SINGLELINE | DT_BOTTOM), 40);
}

TEST_F(UiDrawText, DrawsInTheFontColourAndClips)
{
    C().Brush().SetColor(clWhite);
    C().FillRect(Rect(0, 0, 200, 100));
    C().Brush().SetStyle(bsClear);
    C().Font().SetColor(clRed);
    TRect r = Rect(10, 10, 30, 30);
    DrawText(C(), "WWWWWWWWWW", r, DT_SINGLELINE);
    int red = 0, outside = 0;
    const QImage& img = bitmap.Image();
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (FromQRgb(img.pixel(x, y)) == clRed) {
                ++red;
                if (x >= 30 || y >= 30 || x < 10 || y < 10)
                    ++outside;
            }
    EXPECT_GT(red, 0);
    EXPECT_EQ(outside, 0);
}
} // namespace

namespace {
TEST_F(UiDrawText, UnderlineStaysInsideTheMeasuredBox)
{
    C().Brush().SetColor(clWhite);
    C().FillRect(Rect(0, 0, 200, 100));
    C().Font().SetStyle({fsUnderline});
    C().Font().SetColor(clBlue);
    TRect r = Rect(0, 0, 200, 100);
    DrawText(C(), "mmmm", r, DT_SINGLELINE | DT_CALCRECT);
    DrawText(C(), "mmmm", r, DT_SINGLELINE);
    // One row below the baseline, or the box's last row when the face's
    // descent leaves no room.
    const int row = std::min(QFontMetrics(C().QtFont()).ascent() + 1, r.Bottom - 1);
    const QImage& img = bitmap.Image();
    int run = 0;
    for (int x = 0; x < r.Right; ++x)
        run += FromQRgb(img.pixel(x, row)) == clBlue;
    EXPECT_EQ(run, r.Width()) << "a full line under the text";
}
} // namespace

namespace {
TEST_F(UiDrawText, MarginsNarrowTheTextArea)
{
    TDrawTextParams params;
    params.iLeftMargin = 10;
    params.iRightMargin = 5;
    std::string text = "Margins";
    TRect r = Rect(0, 0, 200, 20);
    DrawTextEx(C(), text, r, DT_SINGLELINE | DT_CALCRECT, &params);
    EXPECT_EQ(r.Width(), 10 + C().TextWidth("Margins") + 5);
    EXPECT_EQ(params.uiLengthDrawn, text.size());

    // Drawn right-aligned, the text ends 5 pixels in from the right edge.
    C().Brush().SetColor(clWhite);
    C().FillRect(Rect(0, 0, 200, 100));
    C().Font().SetColor(clBlack);
    C().Brush().SetStyle(bsClear);
    TRect box = Rect(0, 0, 100, 20);
    DrawTextEx(C(), text, box, DT_SINGLELINE | DT_RIGHT, &params);
    int rightmost = -1;
    const QImage& img = bitmap.Image();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x)
            if (FromQRgb(img.pixel(x, y)) == clBlack)
                rightmost = std::max(rightmost, x);
    EXPECT_GE(rightmost, 0);
    EXPECT_LT(rightmost, 95);
}
} // namespace
