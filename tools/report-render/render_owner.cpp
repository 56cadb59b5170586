#include "tools/report-render/render_owner.h"

#include <QtCore/QFileInfo>
#include <string_view>

#include "platform/rtl/exception.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/format.h"
#include "platform/rtl/sys_utils.h"

namespace {

struct TViewQuery {
    std::string_view DataSetName;
    std::string_view Table;
    std::string_view Sql;
};

// The views of the transaction manager and of the commodity list, grouped
// the same way.
constexpr TViewQuery ViewQueries[] = {
    {"ads_Serial", "POS_SCALE", "select * from POS_SCALE order by DAT, UID"},
    {"ads_PID", "POS_SCALE",
     "select PID, sum(QTY) as QTY, sum(AMT) as AMT, sum(DIS) as DIS from POS_SCALE group by PID order by PID"},
    {"ads_CID", "POS_SCALE",
     "select CID, sum(QTY) as QTY, sum(AMT) as AMT, sum(DIS) as DIS from POS_SCALE group by CID order by CID"},
    {"ads_PLU", "POS_SCALE",
     "select PLU, max(PLUNO) as PLUNO, max(PLUNAME) as PLUNAME, sum(QTY) as QTY, sum(AMT) as AMT, sum(DIS) as DIS "
     "from POS_SCALE group by PLU order by PLU"},
    {"ads_Main", "BAS_PLU_MAIN", "select * from BAS_PLU_MAIN order by PLU"},
};

const TViewQuery& QueryOf(const std::string& dataSetName)
{
    for (const TViewQuery& q : ViewQueries)
        if (SameText(q.DataSetName, dataSetName))
            return q;
    throw Exception(Format("The report reads the data set \"%s\", which has no view here", dataSetName));
}

bool TableExists(TADOConnection& connection, std::string_view table)
{
    TADODataSet probe;
    probe.SetConnection(&connection);
    probe.SetCommandText("select name from sqlite_master where type = 'table' and name = :NAME");
    probe.Parameters().ParamByName("NAME").SetValue(TFieldValue::Text(std::string(table)));
    probe.Open();
    return !probe.IsEmpty();
}

} // namespace

TRenderOwner::TRenderOwner(const std::string& DatabaseFile, const std::string& DataSetName) : TComponent(nullptr)
{
    const TViewQuery& query = QueryOf(DataSetName);
    if (!FileExists(DatabaseFile))
        throw Exception(Format("The database %s does not exist", DatabaseFile));
    // The Jet provider maps to an SQLite file that must exist already; a
    // relative name is the caller's, not the program folder's.
    const std::string path = QFileInfo(QString::fromStdString(DatabaseFile)).absoluteFilePath().toStdString();
    FConnection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path);
    FConnection.SetLoginPrompt(false);
    FConnection.Open();
    if (!TableExists(FConnection, query.Table))
        throw Exception(Format("The database %s has no table %s", DatabaseFile, query.Table));
    FView.SetName(std::string(query.DataSetName));
    FView.SetConnection(&FConnection);
    FView.SetCommandText(std::string(query.Sql));
    FView.Open();
    FSource.SetDataSet(&FView);
}

void TRenderOwner::ReportDispatch(TReportOwnerMessage& Message)
{
    TDataSet* sets[] = {&FView};
    TDataSource* sources[] = {&FSource};
    AnswerReportDataSets(Message, sets, sources);
}
