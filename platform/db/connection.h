#pragma once
// A database connection in the ADO manner. The object holds the connection
// string and settings; the engine connection itself is opened per thread
// (one QSqlDatabase per thread and connection), so datasets and commands on
// worker threads never share an engine handle with the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/connection_string.h"
#include "platform/db/field_value.h"

class TDataSet;
class TStatementLease;

enum class TConnectMode {
    cmUnknown,
    cmRead,
    cmWrite,
    cmReadWrite,
    cmShareDenyRead,
    cmShareDenyWrite,
    cmShareExclusive,
    cmShareDenyNone
};

class TADOConnection {
public:
    TADOConnection();
    ~TADOConnection();
    TADOConnection(const TADOConnection&) = delete;
    TADOConnection& operator=(const TADOConnection&) = delete;

    const std::string& ConnectionString() const { return FConnectionString; }
    // Closes the connection first when it is open.
    void SetConnectionString(std::string value);
    const std::string& Provider() const { return FProvider; }
    void SetProvider(std::string provider) { FProvider = std::move(provider); }
    bool LoginPrompt() const { return FLoginPrompt; }
    void SetLoginPrompt(bool value) { FLoginPrompt = value; }
    TConnectMode Mode() const { return FMode; }
    void SetMode(TConnectMode mode) { FMode = mode; }

    // Opens the calling thread's engine connection; raises EADOError with the
    // engine's text (passwords masked) when it fails.
    void Open();
    // Closes the datasets the calling thread bound to this connection and
    // the engine connections of all threads (a worker's is reopened by its
    // next use); datasets other threads bound stay open.
    void Close();
    bool Connected() const { return FConnected; }
    void SetConnected(bool value) { value ? Open() : Close(); }

    // The database the connection works in: SQLite "main"; ODBC the
    // server's current database (falls back to the string's catalog).
    std::string DefaultDatabase();

    // Runs one statement with `:name` parameters bound in order; returns
    // the rows affected (-1 when the engine does not tell).
    int Execute(std::string_view sql);
    int Execute(std::string_view sql, const std::vector<std::pair<std::string, TFieldValue>>& params);

    // Transactions on the calling thread's engine connection.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool InTransaction() const;

    // Datasets register themselves while they are bound to this connection,
    // on the thread that binds them, so that that thread's Close closes them
    // and the connection's end lets go of them.
    void RegisterDataSet(TDataSet* dataSet);
    void UnregisterDataSet(TDataSet* dataSet);

    // Name of the calling thread's engine connection, opened when needed
    // (used by the dataset layer; see sql_session.h).
    std::string SessionName();
    TDbEngine Engine() const;

    std::function<void(TADOConnection&)> AfterConnect;
    std::function<void(TADOConnection&)> AfterDisconnect;

private:
    friend TStatementLease LeaseStatement(TADOConnection& connection, std::string_view sql, bool direct);

    // The connection string as the engine sees it: one that names no
    // provider, driver or data source name takes the Provider property.
    std::string EffectiveConnectionString() const;

    struct Impl;
    std::unique_ptr<Impl> FImpl;
    std::string FConnectionString;
    std::string FProvider;
    bool FLoginPrompt = true;
    TConnectMode FMode = TConnectMode::cmUnknown;
    bool FConnected = false;
};

// Writes a compacted copy of the database of sourceConnectionString into
// the new file of destConnectionString (both SQLite files); the destination
// must not exist. The source stays untouched.
void CompactDatabase(std::string_view sourceConnectionString, std::string_view destConnectionString);
