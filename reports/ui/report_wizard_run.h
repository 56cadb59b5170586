#pragma once
// The report wizard from the designer's File > New entry: the start dialog,
// then the chosen kind's wizard, each run modally.
class TfrReport;

// Resets the report to the default printer, then asks. 1 after a build, 2
// when the kind's wizard was cancelled, -1 when the start dialog was.
int RunAutoDesigner(TfrReport& Report);
// Makes TfrReport::RunAutoDesigner run it (once, when the program starts).
void frInstallReportWizard();
