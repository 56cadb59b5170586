#include "platform/report/ui/report_window_viewer.h"

#include "platform/report/report_viewer.h"
#include "platform/report/ui/report_designer.h"
#include "platform/report/ui/report_modal.h"
#include "platform/report/ui/report_preview.h"
#include "platform/report/ui/report_printing.h"

namespace {

class TWindowViewer : public TfrReportViewer {
public:
    void ShowPreview(const TfrPreparedReport& Pages, const std::string& PrinterName) override
    {
        TfrPreviewForm form(Pages, PrinterName);
        form.exec();
    }
    void PrintWithDialog(const TfrPreparedReport& Pages, const std::string& PrinterName) override
    {
        frPrintWithDialog(Pages, PrinterName, nullptr);
    }
    bool DesignReport(TfrReport& Report) override
    {
        TfrDesignerForm form(Report);
        return frRunModal(form) == QDialog::Accepted;
    }
};

} // namespace

void frInstallWindowViewer()
{
    static TWindowViewer viewer;
    frSetReportViewer(&viewer);
}
