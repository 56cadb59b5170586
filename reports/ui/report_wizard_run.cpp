#include "reports/ui/report_wizard_run.h"

#include "platform/report/report_engine.h"
#include "platform/report/ui/report_doc_options.h"
#include "platform/report/ui/report_modal.h"
#include "reports/ui/report_wizard_list.h"
#include "reports/ui/report_wizard_master_detail.h"
#include "reports/ui/report_wizard_start.h"

int RunAutoDesigner(TfrReport& Report)
{
    TfrReportTemplate& t = Report.Template();
    if (t.Pages.empty())
        t.Pages.emplace_back();
    // The printer list always ends with the system's default printer.
    t.PrintToDefault = true;
    t.PrinterName = frPrinterNames().last().toStdString();

    TfrAutoDesigner start;
    if (frRunModal(start) != QDialog::Accepted)
        return -1;
    if (start.Kind() == 0) {
        TfrAutoDesigner1 wizard(Report);
        return frRunModal(wizard) == QDialog::Accepted ? 1 : 2;
    }
    TfrAutoDesigner2 wizard(Report);
    return frRunModal(wizard) == QDialog::Accepted ? 1 : 2;
}

void frInstallReportWizard() { frSetAutoDesigner(RunAutoDesigner); }
