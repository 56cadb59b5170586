#include "platform/report/ui/report_printing.h"

#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>
#include <algorithm>

#include "platform/report/page_painter.h"
#include "platform/report/prepared_report.h"
#include "platform/report/report_error.h"

namespace {

QPageLayout PrinterLayout(const TfrPreparedPage& page, bool rotated)
{
    const QPageSize size(QSizeF(page.PaperWidth / 10.0, page.PaperHeight / 10.0), QPageSize::Millimeter);
    // Sizes are oriented already; a turned page needs the paper turned too.
    const QSizeF mm = size.size(QPageSize::Millimeter);
    const QPageSize paper = rotated ? QPageSize(QSizeF(mm.height(), mm.width()), QPageSize::Millimeter) : size;
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

void PaintOnPrinter(QPainter& painter, QPrinter& printer, const TfrPreparedPage& page, bool rotated)
{
    const double scale = frScaleForDpi(printer.resolution());
    painter.save();
    if (rotated) {
        painter.translate(page.Height * scale, 0);
        painter.rotate(90);
    }
    painter.scale(scale, scale);
    frPaintPage(painter, page);
    painter.restore();
}

} // namespace

void frPrintPages(QPrinter& Printer, const TfrPreparedReport& Pages, int FromPage, int ToPage)
{
    const int count = static_cast<int>(Pages.Pages.size());
    const int first = std::max(1, FromPage);
    const int last = ToPage <= 0 ? count : std::min(ToPage, count);
    if (first > last)
        return;
    Printer.setFullPage(true);
    Printer.setPageLayout(PrinterLayout(Pages.Pages[std::size_t(first - 1)], Pages.Rotated));
    QPainter painter;
    if (!painter.begin(&Printer))
        throw EReportError("The printer cannot start printing");
    for (int n = first; n <= last; ++n) {
        const TfrPreparedPage& page = Pages.Pages[std::size_t(n - 1)];
        if (n > first) {
            Printer.setPageLayout(PrinterLayout(page, Pages.Rotated));
            Printer.newPage();
        }
        PaintOnPrinter(painter, Printer, page, Pages.Rotated);
    }
    painter.end();
}

bool frPrintWithDialog(const TfrPreparedReport& Pages, const std::string& PrinterName, QWidget* Parent)
{
    QPrinter printer(QPrinter::HighResolution);
    const QString name = QString::fromStdString(PrinterName);
    if (QPrinterInfo::availablePrinterNames().contains(name))
        printer.setPrinterName(name);
    const int count = static_cast<int>(Pages.Pages.size());
    printer.setFromTo(1, std::max(1, count));
    QPrintDialog dialog(&printer, Parent);
    dialog.setMinMax(1, std::max(1, count));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (printer.printRange() == QPrinter::PageRange)
        frPrintPages(printer, Pages, printer.fromPage(), printer.toPage());
    else
        frPrintPages(printer, Pages);
    return true;
}
