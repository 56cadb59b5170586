#pragma once
// The sales database: table POS_SCALE, reached through the connection string
// TranDBConStr. A SQL Server provider goes through ODBC (FreeTDS); the
// embedded SQLite file beside the local database (DefaultTranDBConStr) is
// the default and gets its table when it lacks one.
#include <string>
#include <utility>
#include <vector>

#include "core/tran_record.h"
#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/rtl/date_time.h"

// Embedded scripts: "createdb" and "crtbas" create the SQL Server database
// and its table (GO ends a batch); "crtbas_sqlite" is the embedded engine's table.
std::string LoadSalesScript(const std::string& name);
// The batches of a script: the lines between lines that hold only "GO"
// (letters without case); blank batches are left out, lines after the last
// GO are not part of any batch.
std::vector<std::string> SqlScriptBatches(const std::string& script);

// One insert per sale, skipped when the table already holds the sale: the
// same scale (PORT, PID), the same HUID and DUID and the same time. A sale
// whose row is stored but which is still on the scale (its delete failed)
// is therefore never stored twice. Two collections of one scale at once
// could both pass the test on a server that does not serialize them: the
// table's unique index on those columns holds there (on SQL Server it
// drops the second row instead of failing the insert).
extern const char* const SalesInsertSql;

using TSalesParams = std::vector<std::pair<std::string, TFieldValue>>;
// The values of one row, by column name; dat is the sale time.
TSalesParams SalesRowParams(const TTranRecord& record, TDateTime dat);

class TSalesDatabase {
public:
    explicit TSalesDatabase(std::string connectionString);
    ~TSalesDatabase();
    TSalesDatabase(const TSalesDatabase&) = delete;
    TSalesDatabase& operator=(const TSalesDatabase&) = delete;

    // Opens the connection on the calling thread and prepares the insert;
    // the embedded engine creates its table first when it is missing.
    void Open();
    // Drops the connection, so that the next Open starts afresh.
    void Close();
    bool Prepared() const { return FPrepared; }
    TDbEngine Engine() const { return FConnection.Engine(); }

    // Stores the sale (committed when this returns); false when the table
    // already held it.
    bool StoreSale(const TTranRecord& record, TDateTime dat);

private:
    TADOConnection FConnection;
    TADOCommand FInsert;
    bool FPrepared = false;
};
