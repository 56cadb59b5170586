#include "app/tran_queries.h"

#include "platform/rtl/sys_utils.h"

namespace {
const std::string WhereClause = "where DAT between :BDAT and :EDAT and [S_PID] and [S_PLU] and [S_DPTID]";

// The summaries name their sums with "as", which both engines accept.
std::string Summary(const std::string& key)
{
    return "select " + key + ", sum(QTY) as QTY, sum(AMT) as AMT, sum(DIS) as DIS\r\nfrom POS_SCALE\r\n" + WhereClause +
           "\r\ngroup by " + key + "\r\norder by " + key;
}

const std::array<std::string, TranViewCount> CommandTexts = {
    "select * \r\nfrom POS_SCALE\r\n" + WhereClause,
    Summary("PID"),
    Summary("CID"),
    "select PLU, max(PLUNO) as PLUNO, max(PLUNAME) as PLUNAME, sum(QTY) as QTY, sum(AMT) as AMT, sum(DIS) as DIS"
    "\r\nfrom POS_SCALE\r\n" +
        WhereClause + "\r\ngroup by PLU\r\norder by PLU",
};

constexpr const char* DataSetNames[TranViewCount] = {"ads_Serial", "ads_PID", "ads_CID", "ads_PLU"};
constexpr const char* ReportGuids[TranViewCount] = {
    "{8C9775AF-87C6-4825-8D04-741D6C98D7BD}", "{DDD96E9A-4109-4C82-805B-DBF12119BEC7}",
    "{C6DFDE5A-6BCD-4CF0-82B7-4EC7F32682AE}", "{52D4C277-044C-4986-810F-E56F7E3AECC4}"};

std::size_t At(TTranView View) { return static_cast<std::size_t>(View); }

} // namespace

const std::string& TranViewCommandText(TTranView View) { return CommandTexts.at(At(View)); }
const char* TranViewDataSetName(TTranView View) { return DataSetNames[At(View)]; }
const char* TranViewReportGuid(TTranView View) { return ReportGuids[At(View)]; }

TTranQuery PrepareTranQueryText(const std::string& CommandText, const TTranFilter& Filter)
{
    TTranQuery query;
    query.CommandText = CommandText;
    query.Params.emplace_back("BDAT", TFieldValue::DateTime(Filter.BDAT));
    query.Params.emplace_back("EDAT", TFieldValue::DateTime(Filter.EDAT));
    const std::pair<const char*, int> filters[] = {{"PID", Filter.PID}, {"PLU", Filter.PLU}, {"DPTID", Filter.DPTID}};
    for (const auto& [column, value] : filters) {
        const std::string name = column;
        query.CommandText =
            StringReplaceAll(query.CommandText, "[S_" + name + "]", value != 0 ? name + " = :" + name : "1=1", true);
        if (value != 0)
            query.Params.emplace_back(name, TFieldValue::Integer(value));
    }
    return query;
}
