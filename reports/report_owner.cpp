#include "reports/report_owner.h"

#include "platform/db/dataset.h"
#include "platform/rtl/sys_utils.h"
#include "reports/barcode_report_object.h"

namespace {

template <class T>
T& Payload(std::intptr_t p)
{
    return *reinterpret_cast<T*>(p);
}

template <class T>
std::intptr_t Pass(T& list)
{
    return reinterpret_cast<std::intptr_t>(&list);
}

void Send(TReportOwner& owner, unsigned msg, std::intptr_t wParam, std::intptr_t lParam = 0)
{
    TReportOwnerMessage m{msg, wParam, lParam, 0};
    owner.ReportDispatch(m);
}

// The report data sources: one per data source, at the band data set's
// position, owned by the owner's component.
void CreateOwnerDataSets(TfrReport& report, TReportOwner& owner)
{
    TReportDataSourceList sources;
    Send(owner, FRM_DATASOURCES, Pass(sources));
    for (std::size_t i = 0; i < sources.size(); ++i) {
        auto* d = new TfrDBDataSet(&owner.ReportComponentOwner());
        report.AddReportDataSet(d);
        const TDataSet* band = i < report.BandDataSetList().size() ? report.BandDataSetList()[i] : nullptr;
        d->SetName("fr" + (band ? band->Name() : std::string()));
        d->SetDataSource(sources[i]);
    }
}

bool IsVariableName(const TfrReport& report, const std::string& name)
{
    for (const std::string& v : report.VariableNames())
        if (SameText(v, name))
            return true;
    return false;
}

} // namespace

TReportDataSetList& ReportDataSetList(const TReportOwnerMessage& Message)
{
    return Payload<TReportDataSetList>(Message.WParam);
}
TReportDataSourceList& ReportDataSourceList(const TReportOwnerMessage& Message)
{
    return Payload<TReportDataSourceList>(Message.WParam);
}
TReportNameList& ReportNameList(const TReportOwnerMessage& Message) { return Payload<TReportNameList>(Message.WParam); }
const std::string& ReportVariableName(const TReportOwnerMessage& Message)
{
    return Payload<const std::string>(Message.WParam);
}
std::string& ReportVariableSlot(const TReportOwnerMessage& Message) { return Payload<std::string>(Message.LParam); }

bool AnswerReportDataSets(TReportOwnerMessage& Message, std::span<TDataSet* const> DataSets,
                          std::span<TDataSource* const> DataSources)
{
    switch (Message.Msg) {
    case FRM_FIELDDATASETS:
    case FRM_BANDDATASETS: ReportDataSetList(Message).assign(DataSets.begin(), DataSets.end()); return true;
    case FRM_DATASOURCES: ReportDataSourceList(Message).assign(DataSources.begin(), DataSources.end()); return true;
    default: return false;
    }
}

std::unique_ptr<TfrReport> CreateOwnedReport(TReportOwner* Owner)
{
    frRegisterBarCodeView();
    auto report = std::make_unique<TfrReport>();
    if (Owner) {
        Send(*Owner, FRM_FIELDDATASETS, Pass(report->FieldDataSetList()));
        Send(*Owner, FRM_BANDDATASETS, Pass(report->BandDataSetList()));
        CreateOwnerDataSets(*report, *Owner);
        Send(*Owner, FRM_VARIABLENAMES, Pass(report->VariableNameList()));
        TfrReport* r = report.get();
        report->OnGetVariable = [r, Owner](const std::string& name, std::string& value) {
            if (!IsVariableName(*r, name))
                return false;
            std::string slot;
            Send(*Owner, FRM_VARIABLEVALUE, reinterpret_cast<std::intptr_t>(&name), Pass(slot));
            value = slot;
            return true;
        };
    }
    std::vector<std::string>& special = frSpecialVariableNames();
    special.resize(frBuiltInSpecialCount);
    special.insert(special.end(), report->VariableNames().begin(), report->VariableNames().end());
    return report;
}
