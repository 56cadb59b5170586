#pragma once
// The transaction manager's four views over POS_SCALE: their command texts
// with the three filter placeholders, and a query's text and parameters for
// the current filter values. Every value reaches the server as a bound
// parameter; the texts run on SQL Server and on the embedded engine alike.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/field_value.h"
#include "platform/rtl/date_time.h"

enum class TTranView { Serial, PID, CID, PLU };
constexpr int TranViewCount = 4;

// The view's command text as designed, with "[S_PID]", "[S_PLU]" and
// "[S_DPTID]" in its where clause.
const std::string& TranViewCommandText(TTranView View);
// The data set name ("ads_Serial", ...) and the report GUID of a view.
const char* TranViewDataSetName(TTranView View);
const char* TranViewReportGuid(TTranView View);

struct TTranFilter {
    TDateTime BDAT = 0;
    TDateTime EDAT = 0;
    int PID = 0; // 0: every scale
    int PLU = 0;
    int DPTID = 0;
};

struct TTranQuery {
    std::string CommandText;
    std::vector<std::pair<std::string, TFieldValue>> Params;
};

// Each placeholder (letters without case, every occurrence) becomes
// "PID = :PID" when its value is not 0, else "1=1". Both ends of the date
// range are included (sale times are whole minutes).
TTranQuery PrepareTranQueryText(const std::string& CommandText, const TTranFilter& Filter);
