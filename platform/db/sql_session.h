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

QSqlDatabase SessionDatabase(TADOConnection& connection);
QVariant ToQVariant(const TFieldValue& value, TDbEngine engine);
TFieldValue FromQVariant(const QVariant& value, TFieldType type);
// Raises EADOError with the engine's text.
[[noreturn]] void RaiseQueryError(const QSqlQuery& query);

// A statement prepared once per thread session and SQL text: its ":name"
// markers turned positional once, their names kept in marker order.
struct TPreparedStatement {
    QSqlQuery Query;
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

    QSqlQuery& Query() { return FStatement->Query; }
    TDbEngine Engine() const { return FStatement->Engine; }
    const std::vector<std::string>& Names() const { return FStatement->Names; }
    void Bind(int position, const TFieldValue& value);
    // Binds every marker by its name (ASCII case ignored; missing: null).
    void BindByName(const std::vector<std::pair<std::string, TFieldValue>>& params);
    // Raises EADOError with the engine's text when the statement fails.
    void Execute();

private:
    std::shared_ptr<TPreparedStatement> FStatement;
};

// The calling thread's statement for sql on connection, prepared on its
// first use (forward-only); a statement still in use further up the call
// gets a fresh twin that is not kept.
TStatementLease LeaseStatement(TADOConnection& connection, std::string_view sql);
