#pragma once
// Prepared pages as a PDF file, one PDF page per prepared page at its paper
// size. Raises EReportError when the file cannot be written.
#include <string>

struct TfrPreparedReport;

void frExportPdf(const TfrPreparedReport& Pages, const std::string& FileName, const std::string& Title = {});
