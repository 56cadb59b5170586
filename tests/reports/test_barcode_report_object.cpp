// The barcode report object: its geometry, its symbols read back by an
// independent reader (zbarimg), rotation, refused values and the stream.
#include <gtest/gtest.h>

#include <sstream>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QTransform>
#include <QtPrintSupport/QPrinter>

#include "platform/report/page_painter.h"
#include "platform/report/report_stream.h"
#include "platform/report/ui/report_printing.h"
#include "platform/rtl/streams.h"
#include "reports/barcode_report_object.h"
#include "tests/report/report_fixture.h"
#include "tests/report/report_tools.h"

using namespace report_fixture;

namespace {

TfrObject BarCode(TXBarType type, std::string text, int x, int y, int dx, int dy)
{
    TfrObject o;
    o.Type = TfrObjectType::otBarCode;
    o.BarType = static_cast<std::uint8_t>(type);
    o.Text = std::move(text);
    o.X = x, o.Y = y, o.DX = dx, o.DY = dy;
    return o;
}

// A page holding the prepared objects as they stand.
QImage Render(const std::vector<TfrObject>& objects, int width = 400, int height = 300, double scale = 1.0)
{
    EnsureApplication();
    frRegisterBarCodeView();
    TfrPreparedPage page;
    page.Width = width, page.Height = height;
    page.Items = objects;
    return frRenderPage(page, scale);
}

// What zbarimg reads in the picture, one "TYPE:value" a line.
std::string Decode(const QImage& image, const QString& name)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(name + ".png");
    image.save(file);
    report_tools::SaveForLooking(image, name);
    return report_tools::Run("zbarimg", {"-q", "-Scodabar.enable", file});
}

int Ink(const QImage& image, const QRect& r)
{
    int ink = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

} // namespace

TEST(BarCodeReportObject, GeometryOfAnEan13Object)
{
    TBarModules modules;
    std::string value = "6901234567892";
    EncodeBarCode(btEAN_13, value, modules);
    ASSERT_EQ(modules.ModuleCount, 95);
    const TBarCodeViewLayout l = LayoutBarCodeView(modules, btEAN_13, true, 30, 50, 200, 80);
    EXPECT_EQ(l.ModuleWidth, 2);
    EXPECT_EQ(l.Bars.front().Left, 30 + 5) << "bars start 5 pixels in";
    EXPECT_EQ(l.Bars.front().Top, 50 + 10);
    EXPECT_EQ(l.Bars.front().Bottom, 50 + 52) << "a guard bar";
    int dataBottom = 0;
    for (const TRect& bar : l.Bars)
        dataBottom = dataBottom ? std::min(dataBottom, bar.Bottom) : bar.Bottom;
    EXPECT_EQ(dataBottom, 50 + 44) << "data bars end 18 modules above the bottom";
    EXPECT_EQ(l.ValueLine.Top, 50 + 52);
    EXPECT_EQ(l.ValueLine.Bottom, 50 + 80);
    EXPECT_EQ(l.SpanRight, 30 + 5 + 95 * 2) << "the last module is a bar";
}

TEST(BarCodeReportObject, SymbolsReadBackByAnIndependentReader)
{
    struct Case {
        TXBarType Type;
        const char* Value;
        const char* Read;
    };
    const Case cases[] = {
        {btCode39, "SCALE-42", "CODE-39:SCALE-42"},         {btEAN_13, "6901234567892", "EAN-13:6901234567892"},
        {btEAN_13, "96385074", "EAN-8:96385074"},           {btEAN_8, "96385074", "EAN-8:96385074"},
        {btUPC_A, "0036000291452", "EAN-13:0036000291452"}, // the reader names UPC-A as EAN-13
        {btInterLeaved25, "12345670", "I2/5:12345670"},     {btCodaBar, "A40156B", "Codabar:A40156B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        const QImage image = Render({BarCode(c.Type, c.Value, 40, 40, 300, 120)});
        EXPECT_EQ(Decode(image, QString("barcode-%1").arg(int(c.Type))), std::string(c.Read) + "\n");
    }
}

TEST(BarCodeReportObject, RotatedIsTheUprightSymbolTurnedClockwise)
{
    const QImage upright = Render({BarCode(btEAN_13, "6901234567892", 0, 0, 200, 80)}, 200, 80);
    TfrObject turned = BarCode(btEAN_13, "6901234567892", 0, 0, 80, 200);
    turned.Rotate = true;
    const QImage rotated = Render({turned}, 80, 200);
    EXPECT_EQ(rotated, upright.transformed(QTransform().rotate(90)));
    // The value line runs along the left edge.
    EXPECT_GT(Ink(rotated, QRect(2, 20, 24, 160)), 0);
    EXPECT_EQ(Decode(Render({turned}, 300, 300, 2.0), "barcode-rotated"), "EAN-13:6901234567892\n");
}

TEST(BarCodeReportObject, RefusedValuesDrawNothing)
{
    struct Case {
        TXBarType Type;
        const char* Value;
    };
    const Case cases[] = {
        {btEAN_13, "690123456789"},  // 12 digits
        {btEAN_13, "6901234567891"}, // wrong check digit
        {btInterLeaved25, "12A4"},   {btCode128, "ABC"}, {btCode39, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        const QImage image = Render({BarCode(c.Type, c.Value, 20, 20, 200, 80)});
        EXPECT_EQ(Ink(image, QRect(0, 0, image.width(), image.height())), 0);
    }
    // Refused by the encoder: no bars, the value line alone.
    const QImage refused = Render({BarCode(btCodaBar, "40156", 20, 20, 200, 80)});
    EXPECT_EQ(Ink(refused, QRect(20, 20, 200, 40)), 0);
    EXPECT_GT(Ink(refused, QRect(20, 80, 200, 20)), 0);
}

TEST(BarCodeReportObject, FieldValuesAtPrintTimeEvenOfOneCharacter)
{
    frRegisterBarCodeView();
    TTestData data(3, "ads_Main");
    TfrReport report;
    report.Template() = ListTemplate("ads_Main");
    TfrBand& rows = report.Template().Pages[0].Bands[2];
    rows.DY = 60;
    rows.Objects = {BarCode(btCode39, "[ads_Main.\"PLU\"]", 300, 176, 160, 60)};
    data.BindTo(report);
    const TfrPreparedReport pages = report.PrepareReport();
    const QImage image = frRenderPage(pages.Pages[0], 2.0);
    QStringList read = QString::fromStdString(Decode(image, "barcode-fields")).split('\n', Qt::SkipEmptyParts);
    read.sort();
    EXPECT_EQ(read, QStringList({"CODE-39:1", "CODE-39:2", "CODE-39:3"})) << "one symbol a row, any order";
    // The one character stands centred under its bars.
    const TfrPreparedItem* first = nullptr;
    for (const TfrPreparedItem& i : pages.Pages[0].Items)
        if (i.Type == TfrObjectType::otBarCode && !first)
            first = &i;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Text, "1");
    TBarModules modules;
    std::string value = "1";
    EncodeBarCode(btCode39, value, modules);
    const TBarCodeViewLayout l = LayoutBarCodeView(modules, btCode39, true, first->X, first->Y, first->DX, first->DY);
    const QImage one = Render({*first}, 794, 400);
    int left = -1, right = -1;
    for (int x = first->X; x < first->X + first->DX; ++x)
        if (Ink(one, QRect(x, l.ValueLine.Top, 1, l.ValueLine.Bottom - l.ValueLine.Top)) > 0) {
            if (left < 0)
                left = x;
            right = x;
        }
    ASSERT_GE(left, 0) << "the value line shows";
    EXPECT_NEAR((left + right) / 2.0, (l.SpanLeft + l.SpanRight) / 2.0, 3.0);
}

TEST(BarCodeReportObject, StreamKeepsTypeRotationAndValueLine)
{
    TfrReportTemplate t = ListTemplate();
    TfrObject o = BarCode(btCodaBar, "[ads_Test.\"PLU\"]", 10, 20, 80, 200);
    o.Rotate = true;
    o.ShowText = false;
    t.Pages[0].Bands[2].Objects.push_back(o);
    t.Pages[0].Bands[2].Objects.push_back(BarCode(btCode39, "x", 1, 2, 3, 4));
    EXPECT_EQ(StreamedBack(t), t);
}

TEST(BarCodeReportObject, ReadableOnARotatedPrintedPage)
{
    frRegisterBarCodeView();
    TTestData data(1, "ads_Main");
    TfrReport report;
    report.Template() = ListTemplate("ads_Main");
    TfrObject symbol = BarCode(btEAN_13, "6901234567892", 300, 176, 80, 200);
    symbol.Rotate = true;
    TfrBand& rows = report.Template().Pages[0].Bands[2];
    rows.DY = 200;
    rows.Objects = {symbol};
    report.SetRotated(true);
    data.BindTo(report);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("turned.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    frPrintPages(printer, report.PrepareReport());
    report_tools::Run("pdftoppm", {"-r", "150", "-png", "-singlefile", pdf, dir.filePath("page")});
    const QImage page(dir.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(Decode(page, "barcode-printed-turned"), "EAN-13:6901234567892\n");

    // The turned symbol went into the PDF as a picture of at least the
    // printer's resolution (1200 dpi: 12.5 pixels a report unit), not of
    // the screen's (80 x 200).
    const std::string images = report_tools::Run("pdfimages", {"-list", pdf});
    std::istringstream list(images);
    std::string heading, rule, page_, number, type;
    int width = 0, height = 0;
    std::getline(list, heading), std::getline(list, rule); // then one line a picture
    list >> page_ >> number >> type >> width >> height;
    EXPECT_GE(width, 1000) << "80 units wide\n" << images;
    EXPECT_GE(height, 2500) << "200 units high\n" << images;
}
