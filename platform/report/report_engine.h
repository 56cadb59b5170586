#pragma once
// The report engine object: one template, the data it may read (filled by
// whoever creates it, usually from the owner window's answers), and the
// operations on it: loading, saving, preparing pages, preview and printing.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/prepared_report.h"
#include "platform/report/report_template.h"
#include "platform/rtl/component.h"

class TDataSet;
class TDataSource;
class TStream;

// The engine's data source: a component (owned by the window whose data it
// reads, so that it is found among that window's components) bound to one
// data source.
class TfrDBDataSet : public TComponent {
    PUBLISHED_CLASS(TfrDBDataSet, TComponent)
public:
    explicit TfrDBDataSet(TComponent* AOwner) : TComponent(AOwner) {}
    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* Value) { FDataSource = Value; }
    TDataSet* DataSet() const;

private:
    TDataSource* FDataSource = nullptr;
};

class TfrReport {
public:
    TfrReport();
    // Destroys the report data sources with the report.
    ~TfrReport();
    TfrReport(const TfrReport&) = delete;
    TfrReport& operator=(const TfrReport&) = delete;

    TfrReportTemplate& Template() { return FTemplate; }
    const TfrReportTemplate& Template() const { return FTemplate; }
    bool Rotated() const { return FRotated; }
    void SetRotated(bool Value) { FRotated = Value; }

    // The stream from Stream's position; the first byte sets the rotation.
    void LoadFromStream(TStream& Stream);
    void SaveToStream(TStream& Stream) const;

    // The data: parallel lists, one entry per data set a report may use.
    // Field data sets give the fields, band data sets the names templates
    // use, report data sources the rows a band reads.
    int FieldDataSetCount() const { return static_cast<int>(FFieldDataSets.size()); }
    TDataSet* FieldDataSets(int Index) const { return FFieldDataSets.at(static_cast<std::size_t>(Index)); }
    int BandDataSetCount() const { return static_cast<int>(FBandDataSets.size()); }
    TDataSet* BandDataSets(int Index) const { return FBandDataSets.at(static_cast<std::size_t>(Index)); }
    int ReportDataSetCount() const { return static_cast<int>(FReportDataSets.size()); }
    TfrDBDataSet* ReportDataSets(int Index) const { return FReportDataSets.at(static_cast<std::size_t>(Index)); }
    const std::vector<std::string>& VariableNames() const { return FVariableNames; }

    std::vector<TDataSet*>& FieldDataSetList() { return FFieldDataSets; }
    std::vector<TDataSet*>& BandDataSetList() { return FBandDataSets; }
    std::vector<std::string>& VariableNameList() { return FVariableNames; }
    // Takes the data source into the report's list; the report frees it.
    void AddReportDataSet(TfrDBDataSet* DataSet) { FReportDataSets.push_back(DataSet); }

    // The first band data set whose name equals Name (ASCII case ignored), or -1.
    int IndexOfBandDataSet(std::string_view Name) const;

    // Asked for a name that is no field, special value or variable of the
    // engine: true with Value filled when the name is known.
    std::function<bool(const std::string& Name, std::string& Value)> OnGetVariable;

    // The designer's save hands the report to its owner through this hook;
    // false means not saved (the designer keeps its modified flag).
    std::function<bool(TfrReport& Sender)> OnSaveReport;
    // The hook's answer; true when no hook is assigned.
    bool DoSaveReport();
    // Set by a hook that kept the report without writing it to a disk, so
    // that the designer does not claim a saved file; cleared by each save.
    bool SaveKeptForSession() const { return FSaveKeptForSession; }
    void SetSaveKeptForSession(bool Value) { FSaveKeptForSession = Value; }

    // The pages; two passes when the template asks for them, so that the
    // total page count is known to every page.
    TfrPreparedReport PrepareReport();
    // Prepares, then hands the pages to the installed viewer (report_viewer.h).
    void ShowReport();
    void PrintReport();
    // The installed designer, modally; true when it saved at least once.
    bool DesignReport();
    // The report wizard the program installs (frSetAutoDesigner): 1 after
    // it built the report, 2 when cancelled, -1 when no kind was chosen.
    int RunAutoDesigner();

private:
    TfrReportTemplate FTemplate;
    bool FRotated = false;
    bool FSaveKeptForSession = false;
    std::vector<TDataSet*> FFieldDataSets;
    std::vector<TDataSet*> FBandDataSets;
    std::vector<TfrDBDataSet*> FReportDataSets;
    std::vector<std::string> FVariableNames;
};

// The wizard lives above the engine (it builds from the owner's data
// sets); the program installs it. Without it RunAutoDesigner raises.
using TfrAutoDesignerRun = int (*)(TfrReport& Report);
void frSetAutoDesigner(TfrAutoDesignerRun Run);

// The engine's list of special values its designer offers: the 13 built-in
// entries, then the variable names of the last report created for an owner.
std::vector<std::string>& frSpecialVariableNames();
constexpr int frBuiltInSpecialCount = 13;
