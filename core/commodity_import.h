#pragma once
// The commodity text import: reads a GBK text file line by line, cuts each
// line into fields by the configuration's import settings and writes them
// into the commodity dataset, overwriting the commodity of the same PLU or
// appending a new one, and filling what the file leaves empty from the
// configuration's defaults. A bad line is logged and skipped; the posts go
// to the database in one batch (one transaction) at the end.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TDataSet;
class TQuendraConfig;

struct TImportResult {
    int Imported = 0;      // lines written
    int Failed = 0;        // lines logged and skipped
    std::string ErrorText; // the message of the last failed line, "" when none
};

class TCommodityImport {
public:
    // percent 0 to 100, handed on each change.
    using TProgressEvent = std::function<void(int percent)>;
    // lineNumber is 1-based.
    using TLineErrorEvent = std::function<void(int lineNumber, const std::string& message)>;

    // Reads settings and defaults from config, which must outlive the import.
    explicit TCommodityImport(const TQuendraConfig& config);

    TProgressEvent OnProgress;
    TLineErrorEvent OnLineError;

    // Imports the setting's ImportFileName; raises when it cannot be read.
    TImportResult ImportFile(TDataSet& commodities);
    // dataSet must be open, unfiltered and unsorted, in browse state.
    TImportResult ImportText(TDataSet& commodities, std::string_view gbkText);

private:
    // The dataset's fields the import writes, found once per import.
    struct TTargets;
    void ImportLine(const TTargets& targets, const std::vector<std::string>& fields);

    const TQuendraConfig& FConfig;
};

// The lines of a text, split at CR LF, LF or CR.
std::vector<std::string_view> SplitTextLines(std::string_view text);
