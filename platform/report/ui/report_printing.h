#pragma once
// Printing prepared pages through a QPrinter (a real printer, or a PDF file
// in tests). The rotation flag turns every page by 90 degrees clockwise on
// paper; the preview shows pages unrotated.
#include <string>

class QPrinter;
class QWidget;
struct TfrPreparedReport;

// Pages FromPage to ToPage (counted from 1; 0 = the last page). Raises
// EReportError when the printer cannot begin.
void frPrintPages(QPrinter& Printer, const TfrPreparedReport& Pages, int FromPage = 1, int ToPage = 0);
// The print dialog on the report's printer ("Default printer", or a name
// not installed here, means the system's default); prints what it chooses.
// Returns false when the user cancels.
bool frPrintWithDialog(const TfrPreparedReport& Pages, const std::string& PrinterName, QWidget* Parent);
