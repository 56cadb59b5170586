#pragma once
// Preview, printing and the designer need windows, which the engine's
// layer has not: the program installs them (platform/report/ui) when it
// starts. Without them ShowReport, PrintReport and DesignReport raise
// EReportError.
#include <string>

class TfrReport;
struct TfrPreparedReport;

class TfrReportViewer {
public:
    virtual ~TfrReportViewer() = default;
    // Shows the pages; returns when the preview is closed.
    virtual void ShowPreview(const TfrPreparedReport& Pages, const std::string& PrinterName) = 0;
    // Prints the pages chosen in the print dialog.
    virtual void PrintWithDialog(const TfrPreparedReport& Pages, const std::string& PrinterName) = 0;
    // The designer on Report, modally; true when it saved the report at
    // least once.
    virtual bool DesignReport(TfrReport& Report) = 0;
};

// The viewer in use, nullptr when none is installed; the caller keeps it alive.
TfrReportViewer* frReportViewer();
void frSetReportViewer(TfrReportViewer* Viewer);
