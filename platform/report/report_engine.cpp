#include "platform/report/report_engine.h"

#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/report/report_error.h"
#include "platform/report/report_stream.h"
#include "platform/report/report_strings.h"
#include "platform/report/report_viewer.h"
#include "platform/rtl/published.h"
#include "platform/rtl/sys_utils.h"

const TClassInfo& TfrDBDataSet::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TfrDBDataSet>{});
    return info;
}

TDataSet* TfrDBDataSet::DataSet() const { return FDataSource ? FDataSource->DataSet() : nullptr; }

TfrReport::TfrReport() = default;

TfrReport::~TfrReport()
{
    for (TfrDBDataSet* d : FReportDataSets)
        delete d;
}

void TfrReport::LoadFromStream(TStream& Stream) { FRotated = ReadReportStream(Stream, FTemplate).Rotated; }

void TfrReport::SaveToStream(TStream& Stream) const { WriteReportStream(Stream, FTemplate, FRotated); }

bool TfrReport::DoSaveReport()
{
    FSaveKeptForSession = false;
    return OnSaveReport ? OnSaveReport(*this) : true;
}

int TfrReport::IndexOfBandDataSet(std::string_view Name) const
{
    for (std::size_t i = 0; i < FBandDataSets.size(); ++i)
        if (FBandDataSets[i] && SameText(FBandDataSets[i]->Name(), Name))
            return static_cast<int>(i);
    return -1;
}

namespace {

TfrReportViewer*& InstalledViewer()
{
    static TfrReportViewer* viewer = nullptr;
    return viewer;
}

TfrReportViewer& RequireViewer()
{
    if (!InstalledViewer())
        throw EReportError(frLoadStr("SNoPreviewWindow"));
    return *InstalledViewer();
}

} // namespace

TfrReportViewer* frReportViewer() { return InstalledViewer(); }
void frSetReportViewer(TfrReportViewer* Viewer) { InstalledViewer() = Viewer; }

void TfrReport::ShowReport()
{
    TfrReportViewer& viewer = RequireViewer();
    viewer.ShowPreview(PrepareReport(), FTemplate.PrinterName);
}

void TfrReport::PrintReport()
{
    TfrReportViewer& viewer = RequireViewer();
    viewer.PrintWithDialog(PrepareReport(), FTemplate.PrinterName);
}

bool TfrReport::DesignReport() { return RequireViewer().DesignReport(*this); }

namespace {

TfrAutoDesignerRun& InstalledAutoDesigner()
{
    static TfrAutoDesignerRun run = nullptr;
    return run;
}

} // namespace

void frSetAutoDesigner(TfrAutoDesignerRun Run) { InstalledAutoDesigner() = Run; }

int TfrReport::RunAutoDesigner()
{
    if (!InstalledAutoDesigner())
        throw EReportError(frLoadStr("SNoReportWizard"));
    return InstalledAutoDesigner()(*this);
}

std::vector<std::string>& frSpecialVariableNames()
{
    static std::vector<std::string> names = {"PAGE#",        "",           "DATE",         "TIME",       "LINE#",
                                             "LINETHROUGH#", "COLUMN#",    "CURRENT#",     "TOTALPAGES", "MPAGE#",
                                             "MTOTALPAGES",  "SUBPAGENO#", "SUBPAGECOUNT#"};
    return names;
}
