#pragma once
// Inside the dataset layer only: the engine connection of the calling
// thread, its prepared statements and the conversion of values to and from
// Qt's variants.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/field_value.h"
#include "platform/db/record_store.h"
#include "platform/db/sqlite_statement.h"

QSqlDatabase SessionDatabase(TADOConnection& connection);
QVariant ToQVariant(const TFieldValue& value, TDbEngine engine);
TFieldValue FromQVariant(const QVariant& value, TFieldType type);
// Raises EADOError with the engine's text.
[[noreturn]] void RaiseQueryError(const QSqlQuery& query);

// A statement prepared once per thread session and SQL text: its ":name"
// markers turned positional once, their names kept in marker order. A write
// statement on SQLite is prepared on the engine itself (Direct) instead.
struct TPreparedStatement {
    QSqlQuery Query;
    std::unique_ptr<TSqliteStatement> Direct;
    std::vector<std::string> Names;
    TDbEngine Engine = TDbEngine::Sqlite;
    bool InUse = false;
};

// One use of a prepared statement. Ending the lease finishes the query, so
// that the engine holds no locks for a statement kept for later.
class TStatementLease {
public:
    explicit TStatementLease(std::shared_ptr<TPreparedStatement> statement);
    ~TStatementLease();
    TStatementLease(const TStatementLease&) = delete;
    TStatementLease& operator=(const TStatementLease&) = delete;

    // The Qt query; not for a statement leased by LeaseWriteStatement.
    QSqlQuery& Query() { return FStatement->Query; }
    // The engine statement of a write on SQLite; nullptr otherwise.
    TSqliteStatement* Direct() { return FStatement->Direct.get(); }
    TDbEngine Engine() const { return FStatement->Engine; }
    const std::vector<std::string>& Names() const { return FStatement->Names; }
    void Bind(int position, const TFieldValue& value);
    // The value of row's column, which the caller keeps until the statement
    // has run; texts and integers straight from the row on SQLite.
    void BindColumn(int position, const TRowReader& row, int column);
    // Binds every marker by its name (ASCII case ignored; missing: null).
    void BindByName(const std::vector<std::pair<std::string, TFieldValue>>& params);
    // Raises EADOError with the engine's text when the statement fails.
    void Execute();
    int RowsAffected();

private:
    std::shared_ptr<TPreparedStatement> FStatement;
};

// The calling thread's statement for sql on connection, prepared on its
// first use (forward-only); a statement still in use further up the call
// gets a fresh twin that is not kept.
TStatementLease LeaseStatement(TADOConnection& connection, std::string_view sql);
// The same for a statement that returns no rows (insert, update, delete): on
// SQLite prepared on the engine itself, bound without variants.
TStatementLease LeaseWriteStatement(TADOConnection& connection, std::string_view sql);
