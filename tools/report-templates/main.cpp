// Build-time tool: the report store's templates from their readable
// description into the store's container (the resource "reportdata").
//   report-templates DESCRIPTION OUTPUT
#include <iostream>

#include "platform/report/report_engine.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/streams.h"
#include "reports/report_data.h"
#include "tools/report-templates/template_description.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: report-templates DESCRIPTION OUTPUT\n";
        return 2;
    }
    try {
        TReportData store(nullptr);
        for (const TTemplateDescription& d : ParseTemplateDescriptions(ReadFileBytes(argv[1]))) {
            TfrReport report;
            report.Template() = d.Template;
            TReportItem* item = store.ReportItems()->Add();
            item->SetGuid(d.Guid);
            item->SaveReport(report);
        }
        TMemoryStream out;
        store.SaveToStream(out, true);
        out.SaveToFile(argv[2]);
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
