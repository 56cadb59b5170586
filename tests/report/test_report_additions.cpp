// The engine's save hook, turned pictures and rotated printing on paper.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtPrintSupport/QPrinter>

#include "platform/report/report_bitmap_rotation.h"
#include "platform/report/ui/report_printing.h"
#include "tests/report/report_fixture.h"
#include "tests/report/report_tools.h"

using namespace report_fixture;

TEST(ReportSaveHook, DoSaveReportAnswersWithTheHook)
{
    TfrReport report;
    EXPECT_TRUE(report.DoSaveReport()) << "no hook: saved";
    TfrReport* sender = nullptr;
    for (bool answer : {false, true}) {
        report.OnSaveReport = [&](TfrReport& Sender) {
            sender = &Sender;
            return answer;
        };
        EXPECT_EQ(report.DoSaveReport(), answer);
        EXPECT_EQ(sender, &report);
    }
}

TEST(ReportBitmapRotation, TurnsClockwiseInEveryPixelFormat)
{
    for (QImage::Format format : {QImage::Format_RGB888, QImage::Format_ARGB32, QImage::Format_Indexed8}) {
        SCOPED_TRACE(int(format));
        // 3 wide, 2 high; every pixel its own colour.
        QImage image(3, 2, format);
        if (format == QImage::Format_Indexed8)
            for (int i = 0; i < 6; ++i)
                image.setColor(i, qRgb(40 * i, 255 - 40 * i, 7 * i));
        const auto colour = [](int x, int y) {
            return qRgb(40 * (y * 3 + x), 255 - 40 * (y * 3 + x), 7 * (y * 3 + x));
        };
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                if (format == QImage::Format_Indexed8)
                    image.setPixel(x, y, uint(y * 3 + x));
                else
                    image.setPixel(x, y, colour(x, y));
        frRotateBitmap90(image);
        ASSERT_EQ(image.size(), QSize(2, 3));
        EXPECT_EQ(image.format(), format);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(image.pixel(2 - 1 - y, x), colour(x, y)) << x << "," << y;
    }
}

namespace {

// The first page of a PDF as a picture at 20 dots per inch.
QImage PdfPicture(const QString& file, const QString& dir)
{
    report_tools::Run("pdftoppm", {"-r", "20", "-f", "1", "-l", "1", "-png", "-singlefile", file, dir + "/page"});
    return QImage(dir + "/page.png");
}

// Dark pixels inside the rectangle, in fractions of the picture's size.
int InkIn(const QImage& image, double left, double top, double right, double bottom)
{
    int ink = 0;
    for (int y = int(top * image.height()); y < int(bottom * image.height()); ++y)
        for (int x = int(left * image.width()); x < int(right * image.width()); ++x)
            ink += qGray(image.pixel(x, y)) < 160;
    return ink;
}

} // namespace

TEST(ReportPrinting, RotatedPagesAreTurnedClockwiseOnPaper)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TTestData data(3);
    TfrReport report;
    report.Template() = ListTemplate();
    report.SetRotated(true);
    data.BindTo(report);
    const QString file = dir.filePath("turned.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    frPrintPages(printer, report.PrepareReport());
    const QImage page = PdfPicture(file, dir.path());
    ASSERT_FALSE(page.isNull());
    ASSERT_GT(page.width(), page.height()) << "landscape paper";
    report_tools::SaveForLooking(page, "turned-print");
    // The page's top (the title, centred) now runs down the right edge, its
    // left edge (the first column) along the top.
    EXPECT_GT(InkIn(page, 0.88, 0.35, 1.0, 0.65), 0) << "the title at the right";
    EXPECT_EQ(InkIn(page, 0.0, 0.35, 0.12, 0.65), 0) << "nothing at the left middle";
    EXPECT_GT(InkIn(page, 0.6, 0.0, 0.88, 0.12), 0) << "the first column along the top";
    EXPECT_EQ(InkIn(page, 0.6, 0.88, 0.88, 1.0), 0) << "and nothing along the bottom";
}
