#pragma once
// Preview and printing need windows, which the engine's layer has not: the
// program installs them (platform/report/ui) when it starts. Without them
// ShowReport and PrintReport raise EReportError.
#include <string>

struct TfrPreparedReport;

class TfrReportViewer {
public:
    virtual ~TfrReportViewer() = default;
    // Shows the pages; returns when the preview is closed.
    virtual void ShowPreview(const TfrPreparedReport& Pages, const std::string& PrinterName) = 0;
    // Prints the pages chosen in the print dialog.
    virtual void PrintWithDialog(const TfrPreparedReport& Pages, const std::string& PrinterName) = 0;
};

// The viewer in use, nullptr when none is installed; the caller keeps it alive.
TfrReportViewer* frReportViewer();
void frSetReportViewer(TfrReportViewer* Viewer);
