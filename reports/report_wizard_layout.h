#pragma once
// The layouts the report wizard generates: from the column rows of a data
// set and the page options, the bands and text objects of the report's
// first page, in report units. The wizard's window only fills these in.
#include <span>
#include <string>
#include <vector>

#include "platform/report/report_template.h"

class TDataSet;

enum class TWizardFieldKind { wfText, wfNumber, wfDateTime };

// One row of a wizard's field list.
struct TWizardColumn {
    bool Visible = true;
    std::string Label;
    int Width = 0;             // characters
    std::string Format;        // a number or date-time pattern, "" for none
    std::string Function;      // "", "合计" or "平均值"; page subtotals of a detail list
    std::string TableFunction; // the table total of a detail list, as Function
    std::string FieldName;
    TWizardFieldKind Kind = TWizardFieldKind::wfText;
};

// Column widths: by the fields' widths, evenly, or evenly by the widths.
enum TWizardColumnMode { cmFieldWidth = 0, cmEven = 1, cmEvenByWidth = 2 };

struct TWizardPageOptions {
    std::string Title;
    int PaperCode = 9;
    // Millimetres, read only for the custom paper; not a whole number
    // above 0: A4.
    std::string CustomWidth, CustomHeight;
    TfrOrientation Orientation = TfrOrientation::poPortrait;
    bool Frame = false, Grid = false;
    int ColumnMode = cmEvenByWidth;
    bool PageNumbers = false, PrintDate = false;
};

constexpr int frCustomPaper = 256;

struct TWizardPaper {
    int Code;
    const char* Name;
    int Width, Height; // tenths of a millimetre, portrait; 0 for the custom paper
};
// The printer's papers the wizard offers, the custom one last.
std::span<const TWizardPaper> WizardPapers();

// The master-detail wizard's detail rows: how many a master record gets,
// their height, and a new page after each master record.
struct TWizardDetailOptions {
    int Rows = 10;
    int RowHeight = 22;
    bool NewPage = true;
};

// The rows of a data set's fields, in field order.
std::vector<TWizardColumn> WizardColumns(const TDataSet& DataSet);

// The list report over DataSetName from the checked rows, replacing
// everything on the report's first page (created when missing).
void BuildListReport(TfrReportTemplate& Report, const std::string& DataSetName, const std::vector<TWizardColumn>& Rows,
                     const TWizardPageOptions& Options);

// The master-detail report: the master's fields in rows of three pairs in
// the page header, the detail list below, with page subtotals inside the
// detail band and table totals in a detail footer.
void BuildMasterDetailReport(TfrReportTemplate& Report, const std::string& MasterName,
                             const std::vector<TWizardColumn>& MasterRows, const std::string& DetailName,
                             const std::vector<TWizardColumn>& DetailRows, const TWizardPageOptions& Options,
                             const TWizardDetailOptions& Detail);
