// The preview window offscreen: page turning, zoom and printing to a PDF
// printer (never its modal dialogs).
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtGui/QKeyEvent>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>

#include "platform/report/ui/report_preview.h"
#include "platform/report/ui/report_printing.h"
#include "tests/report/report_fixture.h"
#include "tests/report/report_tools.h"

using namespace report_fixture;

namespace {

TfrPreparedReport Prepare(int rows, bool rotated = false)
{
    TTestData data(rows);
    TfrReport report;
    report.Template() = ListTemplate();
    report.SetRotated(rotated);
    data.BindTo(report);
    return report.PrepareReport();
}

// 100 rows: three pages.
class ReportPreview : public ::testing::Test {
protected:
    ReportPreview() : Form(Prepare(100), "Default printer")
    {
        Form.resize(900, 700);
        Form.show();
    }
    TfrPreviewForm Form;
};

} // namespace

TEST_F(ReportPreview, TurnsPagesWithButtonsAndKeys)
{
    ASSERT_EQ(Form.PageCount(), 3);
    EXPECT_EQ(Form.PageIndex(), 0);
    EXPECT_EQ(Form.PageCaption().toStdString(), "第 1 页  共 3 页");
    EXPECT_FALSE(Form.Button("SPriorPage")->isEnabled());
    const QImage first = Form.PageImage();

    Form.Button("SNextPage")->click();
    report_tools::SaveForLooking(Form.grab().toImage(), "preview");
    EXPECT_EQ(Form.PageIndex(), 1);
    EXPECT_EQ(Form.PageCaption().toStdString(), "第 2 页  共 3 页");
    EXPECT_NE(Form.PageImage(), first) << "the image shows the new page";

    Form.Button("SLastPage")->click();
    EXPECT_EQ(Form.PageIndex(), 2);
    EXPECT_FALSE(Form.Button("SNextPage")->isEnabled());
    Form.NextPage();
    EXPECT_EQ(Form.PageIndex(), 2) << "no page after the last";

    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    QCoreApplication::sendEvent(&Form, &home);
    EXPECT_EQ(Form.PageIndex(), 0);
    QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(&Form, &pageDown);
    EXPECT_EQ(Form.PageIndex(), 1);
    Form.Button("SFirstPage")->click();
    EXPECT_EQ(Form.PageIndex(), 0);
    EXPECT_EQ(Form.PageImage(), first);
}

TEST_F(ReportPreview, ZoomsWithinItsLimits)
{
    EXPECT_EQ(Form.PageImage().size(), QSize(794, 1123)) << "100% is the page at 96 dpi";
    Form.Button("SZoomIn")->click();
    EXPECT_DOUBLE_EQ(Form.Zoom(), 1.25);
    EXPECT_EQ(Form.PageImage().width(), 993);
    Form.Button("SZoomOut")->click();
    Form.Button("SZoomOut")->click();
    EXPECT_DOUBLE_EQ(Form.Zoom(), 0.8);
    EXPECT_EQ(Form.PageImage().width(), 635);
    Form.SetZoom(100);
    EXPECT_DOUBLE_EQ(Form.Zoom(), TfrPreviewForm::MaxZoom);
    EXPECT_FALSE(Form.Button("SZoomIn")->isEnabled());
    Form.SetZoom(0);
    EXPECT_DOUBLE_EQ(Form.Zoom(), TfrPreviewForm::MinZoom);

    Form.Button("SWholePage")->click();
    const QSize room = Form.findChild<QScrollArea*>()->viewport()->size();
    EXPECT_LE(Form.PageImage().height(), room.height());
    EXPECT_LE(Form.PageImage().width(), room.width());
    Form.Button("SPageWidth")->click();
    EXPECT_LE(Form.PageImage().width(), room.width());
    EXPECT_GT(Form.PageImage().width(), room.width() - 60);
}

TEST_F(ReportPreview, AnEmptyReportShowsNoPageAndCannotPrint)
{
    TfrPreviewForm empty(TfrPreparedReport{}, "Default printer");
    empty.show();
    EXPECT_EQ(empty.PageCount(), 0);
    EXPECT_TRUE(empty.PageImage().isNull());
    EXPECT_EQ(empty.PageCaption().toStdString(), "第 0 页  共 0 页");
    EXPECT_FALSE(empty.Button("SPrint")->isEnabled());
    empty.NextPage();
    empty.ZoomWholePage();
    EXPECT_EQ(empty.PageIndex(), 0);
}

TEST_F(ReportPreview, PrintsItsPagesToAPdfPrinter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        int From, To;
        const char* Pages;
        const char* FirstPageText; // blanks removed
        const char* Why;
    };
    const Case cases[] = {
        {1, 0, "3", "第1页共3页", "all pages"},
        {2, 3, "2", "第2页共3页", "a range keeps the pages' own numbers"},
        {3, 9, "1", "第3页共3页", "a range past the end stops at the last page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        const QString file = dir.filePath("print.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        frPrintPages(printer, Form.Pages(), c.From, c.To);
        EXPECT_EQ(report_tools::PdfInfo(file.toStdString(), "Pages"), c.Pages);
        std::string text;
        for (char ch : report_tools::PdfText(file.toStdString()))
            if (ch != ' ')
                text += ch;
        EXPECT_LT(text.find(c.FirstPageText), text.find('\f')) << "on the first printed page";
    }
}

TEST(ReportPrinting, RotatedReportsPrintOnTurnedPaper)
{
    EnsureApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (bool rotated : {false, true}) {
        const QString file = dir.filePath(rotated ? "turned.pdf" : "upright.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        frPrintPages(printer, Prepare(3, rotated));
        const std::string size = report_tools::PdfInfo(file.toStdString(), "Page size");
        EXPECT_EQ(size.substr(0, 3), rotated ? "842" : "595") << size;
        EXPECT_NE(report_tools::PdfText(file.toStdString()).find("商品3"), std::string::npos);
    }
}
