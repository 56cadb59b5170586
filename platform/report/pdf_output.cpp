#include "platform/report/pdf_output.h"

#include <QtCore/QFile>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include "platform/report/page_painter.h"
#include "platform/report/prepared_report.h"
#include "platform/report/report_error.h"
#include "platform/report/report_strings.h"
#include "platform/rtl/format.h"

namespace {

constexpr int PdfDpi = 600;

QPageLayout LayoutOf(const TfrPreparedPage& page)
{
    const QPageSize size(QSizeF(page.PaperWidth / 10.0, page.PaperHeight / 10.0), QPageSize::Millimeter);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

} // namespace

void frExportPdf(const TfrPreparedReport& Pages, const std::string& FileName, const std::string& Title)
{
    // QPdfWriter reports an unwritable file only as a painter that will
    // not begin; opening it first gives the reason a name.
    {
        QFile probe(QString::fromStdString(FileName));
        if (!probe.open(QIODevice::WriteOnly))
            throw EReportError(Format(frLoadStr("SCannotWrite"), FileName) + ": " + probe.errorString().toStdString());
    }
    QPdfWriter writer(QString::fromStdString(FileName));
    writer.setResolution(PdfDpi);
    writer.setTitle(QString::fromStdString(Title));
    writer.setCreator(QStringLiteral("scalemgr"));
    if (!Pages.Pages.empty())
        writer.setPageLayout(LayoutOf(Pages.Pages.front()));
    QPainter painter;
    if (!painter.begin(&writer))
        throw EReportError(Format(frLoadStr("SCannotWrite"), FileName));
    for (std::size_t i = 0; i < Pages.Pages.size(); ++i) {
        const TfrPreparedPage& page = Pages.Pages[i];
        if (i > 0) {
            writer.setPageLayout(LayoutOf(page));
            writer.newPage();
        }
        painter.save();
        painter.scale(frScaleForDpi(PdfDpi), frScaleForDpi(PdfDpi));
        frPaintPage(painter, page);
        painter.restore();
    }
    painter.end();
}
