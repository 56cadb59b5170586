#pragma once
// The CSV export of the commodity list: a header of the visible fields'
// labels in the list's field order, then one line per row of the dataset
// under its filter and sort, CR LF after each, in GBK. Values holding a
// comma, a quote or a line break are quoted the standard way (RFC 4180),
// so every line keeps its columns; the line breaks of INGRE and DSC
// become ";" first, as the scales write them.
#include <functional>
#include <string>

class TDataSet;

// Progress gets the percent after each row. The file is replaced whole
// once every row is written.
void ExportCommodityCsv(TDataSet& DataSet, const std::string& FileName, const std::function<void(int)>& Progress);

// One CSV value, quoted when it must be.
std::string CsvValue(const std::string& Text);
