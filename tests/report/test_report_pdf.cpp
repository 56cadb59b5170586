// Output: prepared pages as images and as PDF files.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <cmath>
#include <tuple>

#include "platform/report/page_painter.h"
#include "platform/report/pdf_output.h"
#include "platform/report/report_error.h"
#include "platform/rtl/date_time.h"
#include "tests/report/report_fixture.h"
#include "tests/report/report_tools.h"

using namespace report_fixture;

namespace {

TfrPreparedReport Prepare(int rows)
{
    TTestData data(rows);
    TfrReport report;
    report.Template() = ListTemplate();
    data.BindTo(report);
    return report.PrepareReport();
}

// Columns of dark pixels inside a cell's rectangle (its frame lines left out).
std::pair<int, int> InkColumns(const QImage& image, const TfrPreparedItem& cell)
{
    int first = -1, last = -1;
    for (int x = cell.X + 2; x < cell.X + cell.DX - 1; ++x)
        for (int y = cell.Y + 2; y < cell.Y + cell.DY - 1; ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

const TfrPreparedItem& Item(const TfrPreparedPage& page, const std::string& text)
{
    for (const TfrPreparedItem& i : page.Items)
        if (i.Text == text)
            return i;
    throw std::runtime_error("no item " + text);
}

} // namespace

TEST(ReportOutput, TextsLeftAndNumbersRightInThePicture)
{
    const TfrPreparedReport r = Prepare(3);
    const QImage image = frRenderPage(r.Pages[0], 1.0);
    ASSERT_EQ(image.size(), QSize(794, 1123));
    const TfrPreparedItem& name = Item(r.Pages[0], "商品1");
    const TfrPreparedItem& price = Item(r.Pages[0], "1.50");
    const auto [nameFirst, nameLast] = InkColumns(image, name);
    const auto [priceFirst, priceLast] = InkColumns(image, price);
    ASSERT_GE(nameFirst, 0);
    ASSERT_GE(priceFirst, 0);
    EXPECT_LE(nameFirst - name.X, 5) << "a text starts at its cell's left";
    EXPECT_GT(name.X + name.DX - nameLast, 40) << "and leaves the right free";
    EXPECT_LE(price.X + price.DX - priceLast, 6) << "a number ends at its cell's right";
    EXPECT_GT(priceFirst - price.X, 20) << "and leaves the left free";
    // Frame lines on the cell's edges: left, right and bottom.
    EXPECT_LT(qGray(image.pixel(price.X, price.Y + 10)), 128);
    EXPECT_LT(qGray(image.pixel(price.X + price.DX, price.Y + 10)), 128);
    EXPECT_LT(qGray(image.pixel(price.X + 30, price.Y + price.DY)), 128);
    const TfrPreparedItem& title = Item(r.Pages[0], "测试清单");
    EXPECT_GT(qGray(image.pixel(title.X + 2, title.Y)), 128) << "the title has no frame";
    report_tools::SaveForLooking(image, "page");
}

TEST(ReportOutput, ATextAsWideAsItsCellIsNotCut)
{
    EnsureApplication();
    // Cells of the sales list as stored: the date column, the correction
    // column, a price column; each also drawn 100 pixels wider to compare.
    struct Case {
        const char* Text;
        int Width;
        TfrHAlign Align;
    } const cases[] = {
        {"2024-03-05 23:59", 98, TfrHAlign::haLeft},
        {"False", 32, TfrHAlign::haLeft},
        {"1234.50", 64, TfrHAlign::haRight},
    };
    TfrPreparedPage page;
    page.Width = 300;
    page.Height = 40 * 2 * static_cast<int>(std::size(cases));
    for (const Case& c : cases)
        for (int wider : {0, 100}) {
            TfrPreparedItem cell;
            cell.X = c.Align == TfrHAlign::haLeft ? 20 : 20 - wider;
            cell.Y = static_cast<int>(page.Items.size()) * 40 + 10;
            cell.DX = c.Width + wider;
            cell.DY = 22;
            cell.Text = c.Text;
            cell.HAlign = c.Align;
            cell.VAlign = TfrVAlign::vaCenter;
            cell.FrameLines = frLeft | frRight | frBottom;
            page.Items.push_back(cell);
        }
    for (double scale : {1.0, 3.0}) { // the screen, and a printer's finer dots
        const QImage image = frRenderPage(page, scale);
        // The first and last columns with ink between a cell's frame lines
        // (a line is one unit wide, centred on the cell's edge).
        const int line = static_cast<int>(std::ceil(scale / 2));
        auto ink = [&](const TfrPreparedItem& cell) {
            std::pair<int, int> span{-1, -1};
            const int left = static_cast<int>(cell.X * scale) + line,
                      right = static_cast<int>((cell.X + cell.DX) * scale) - line;
            const int top = static_cast<int>(cell.Y * scale),
                      bottom = static_cast<int>((cell.Y + cell.DY) * scale) - line;
            for (int x = std::max(left, 0); x < right; ++x)
                for (int y = top; y < bottom; ++y)
                    if (qGray(image.pixel(x, y)) < 160) {
                        span = {span.first < 0 ? x : span.first, x};
                        break;
                    }
            return std::tuple{span, left, right};
        };
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const auto [drawn, left, right] = ink(page.Items[2 * i]);
            const auto [free, freeLeft, freeRight] = ink(page.Items[2 * i + 1]);
            EXPECT_EQ(drawn, free) << cases[i].Text << " at scale " << scale << ": nothing cut";
            EXPECT_GT(drawn.first, left) << cases[i].Text << " at scale " << scale << ": clear of the left line";
            EXPECT_LT(drawn.second, right) << cases[i].Text << " at scale " << scale << ": clear of the right line";
        }
        report_tools::SaveForLooking(image, scale == 1.0 ? "tight-cells" : "tight-cells-fine");
    }
}

TEST(ReportOutput, PdfHoldsThePagesAndTheirTexts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = dir.filePath("list.pdf").toStdString();
    frExportPdf(Prepare(100), file, "测试清单");
    EXPECT_EQ(report_tools::PdfInfo(file, "Pages"), "3");
    EXPECT_NE(report_tools::PdfInfo(file, "Page size").find("(A4)"), std::string::npos);
    const std::string text = report_tools::PdfText(file);
    std::string packed; // the layout's blanks vary with the font
    for (char c : text)
        if (c != ' ')
            packed += c;
    for (const std::string& expected :
         {std::string("测试清单"), std::string("零售单价"), std::string("商品1"), std::string("100.50"),
          std::string("第1页共3页"), std::string("第3页共3页"), "打印日期:" + FormatDateTime("yyyy-mm-dd", Date())}) {
        EXPECT_NE(packed.find(expected), std::string::npos) << expected;
    }
    // Page 1 ends with row 41, page 2 begins with row 42.
    const std::size_t pageBreak = text.find('\f');
    ASSERT_NE(pageBreak, std::string::npos);
    EXPECT_NE(text.substr(0, pageBreak).find("商品41"), std::string::npos);
    EXPECT_EQ(text.substr(0, pageBreak).find("商品42"), std::string::npos);
    EXPECT_NE(text.substr(pageBreak).find("商品42"), std::string::npos);
}

TEST(ReportOutput, UnwritablePdfIsAnErrorNamingTheFile)
{
    const std::string file = "/nonexistent-folder/list.pdf";
    try {
        frExportPdf(Prepare(1), file);
        ADD_FAILURE() << "written";
    } catch (const EReportError& e) {
        EXPECT_NE(e.Message().find(file), std::string::npos) << e.Message();
    }
}
