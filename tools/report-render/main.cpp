// Prepares one stored report over the rows of a database file and writes
// it as a PDF, for people checking the reports:
//   report-render GUID DATABASE OUT.pdf
// The sales reports read the table POS_SCALE, the commodity list the table
// BAS_PLU_MAIN.
#include <QtGui/QGuiApplication>
#include <iostream>

#include "core/resource_routines.h"
#include "platform/report/pdf_output.h"
#include "platform/report/report_engine.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/format.h"
#include "platform/rtl/sys_utils.h"
#include "reports/report_data.h"
#include "tools/report-render/render_owner.h"

namespace {

// Looked up without adding: a GUID not in the store is the caller's mistake.
TReportItem& StoredReport(TReportData& store, const std::string& guid)
{
    for (int i = 0; i < store.ReportItems()->Count(); ++i)
        if (SameText(store.ReportItems()->GetItem(i)->Guid(), guid))
            return *store.ReportItems()->GetItem(i);
    throw Exception(Format("No stored report has the GUID %s", guid));
}

std::string BandDataSetName(const TfrReportTemplate& t)
{
    for (const TfrPage& page : t.Pages)
        for (const TfrBand& band : page.Bands)
            if (band.Type == TfrBandType::btMasterData && !band.DataSetName.empty())
                return band.DataSetName;
    throw Exception("The report has no data band");
}

void Render(const std::string& guid, const std::string& database, const std::string& output)
{
    TReportData store(nullptr);
    LoadResourceSerial(ReportDataResource, store);
    TReportItem& item = StoredReport(store, guid);
    TfrReport probe;
    item.Define().SetPosition(0);
    probe.LoadFromStream(item.Define());
    TRenderOwner owner(database, BandDataSetName(probe.Template()));
    std::unique_ptr<TfrReport> report = CreateOwnedReport(&owner);
    item.Define().SetPosition(0);
    report->LoadFromStream(item.Define());
    frExportPdf(report->PrepareReport(), output, guid);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: report-render GUID DATABASE OUT.pdf\n";
        return 2;
    }
    // Nothing is shown: fonts and painting need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        Render(argv[1], argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::cerr << "report-render: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
