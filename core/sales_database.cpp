#include "core/sales_database.h"

#include <QFile>

#include <mutex>

#include "platform/db/db_error.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/sys_utils.h"

// The scripts live in a resource file of this library; a static library
// must register it by hand.
static void InitSalesScripts() { Q_INIT_RESOURCE(sales_db_scripts); }

const char* const SalesInsertSql =
    "insert into POS_SCALE (HUID, DAT, SIGN, PMID, PORT, PID, CID, DUID, PLU, DPTID, PLUNO, PLUNAME, QTY, PRC, "
    "AMT, DIS) "
    "select :HUID, :DAT, :SIGN, :PMID, :PORT, :PID, :CID, :DUID, :PLU, :DPTID, :PLUNO, :PLUNAME, :QTY, :PRC, "
    ":AMT, :DIS "
    "where not exists (select 1 from POS_SCALE where PORT = :PORT and PID = :PID and HUID = :HUID and "
    "DUID = :DUID and DAT = :DAT)";

std::string LoadSalesScript(const std::string& name)
{
    InitSalesScripts();
    QFile file(QString::fromStdString(":/" + name));
    if (!file.open(QIODevice::ReadOnly))
        throw EDatabaseError("Script resource \"" + name + "\" not found");
    return file.readAll().toStdString();
}

std::vector<std::string> SqlScriptBatches(const std::string& script)
{
    TStringList lines;
    lines.SetText(script);
    std::vector<std::string> batches;
    std::vector<std::string> batch;
    for (const std::string& line : lines) {
        if (!SameText(line, "GO")) {
            batch.push_back(line);
            continue;
        }
        std::string text;
        for (std::size_t i = 0; i < batch.size(); ++i)
            text += (i ? "\r\n" : "") + batch[i];
        if (!Trim(text).empty())
            batches.push_back(text);
        batch.clear();
    }
    return batches;
}

TSalesParams SalesRowParams(const TTranRecord& r, TDateTime dat)
{
    // Quantity in thousandths, prices in hundredths: exact as money values.
    return {
        {"HUID", TFieldValue::Integer(r.HUID)},
        {"DAT", TFieldValue::DateTime(dat)},
        {"SIGN", TFieldValue::Integer(r.SIGN)},
        {"PMID", TFieldValue::Integer(r.PMID)},
        {"PORT", TFieldValue::Integer(r.PORT)},
        {"PID", TFieldValue::Integer(r.PID)},
        {"CID", TFieldValue::Integer(r.CID)},
        {"DUID", TFieldValue::Integer(r.DUID)},
        {"PLU", TFieldValue::Integer(r.PLU)},
        {"DPTID", TFieldValue::Integer(r.DPTID)},
        {"PLUNO", TFieldValue::Text(r.PLUNO)},
        {"PLUNAME", TFieldValue::Text(r.PLUNAME)},
        {"QTY", TFieldValue::Money(Currency::FromRaw(static_cast<std::int64_t>(r.Qty) * 10))},
        {"PRC", TFieldValue::Money(Currency::FromHundredths(r.PRC))},
        {"AMT", TFieldValue::Money(Currency::FromHundredths(r.AMT))},
        {"DIS", TFieldValue::Money(Currency())},
    };
}

TSalesDatabase::TSalesDatabase(std::string connectionString)
{
    FConnection.SetLoginPrompt(false);
    FConnection.SetConnectionString(std::move(connectionString));
    FInsert.SetConnection(&FConnection);
}

TSalesDatabase::~TSalesDatabase()
{
    try {
        Close();
    } catch (...) {
    }
}

void TSalesDatabase::Open()
{
    if (FPrepared)
        return;
    if (FConnection.Engine() == TDbEngine::Sqlite) {
        // Workers starting together on a new file race to create it, switch
        // its journal and create the table, and the engine answers the loser
        // "database is locked" at once instead of waiting: one at a time.
        static std::mutex setupLock;
        std::lock_guard<std::mutex> lock(setupLock);
        FConnection.Open();
        // Several workers write the same file at once: wait for a lock
        // instead of failing at once.
        FConnection.Execute("pragma busy_timeout = 30000");
        // One write of the log per stored sale, and readers (the sales
        // views) never block the collection.
        FConnection.Execute("pragma journal_mode = wal");
        for (const std::string& batch : SqlScriptBatches(LoadSalesScript("crtbas_sqlite")))
            FConnection.Execute(batch);
    } else {
        FConnection.Open();
    }
    FInsert.SetCommandText(SalesInsertSql);
    FPrepared = true;
}

void TSalesDatabase::Close()
{
    FPrepared = false;
    FConnection.Close();
}

bool TSalesDatabase::StoreSale(const TTranRecord& record, TDateTime dat)
{
    if (!FPrepared)
        Open();
    for (const auto& [name, value] : SalesRowParams(record, dat))
        FInsert.Parameters().ParamByName(name).SetValue(value);
    return FInsert.Execute() != 0;
}
