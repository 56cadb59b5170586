#pragma once
// Inside the dataset layer only: a statement prepared straight on the SQLite
// engine, under the session's Qt connection. It runs on the same engine
// handle as the session's queries, so it shares their transaction, and it
// binds values by position without going through variants.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/db/field_value.h"

class QSqlDatabase;
struct sqlite3;
struct sqlite3_stmt;

// The engine handle of an open SQLite session (the driver links the
// system's SQLite, the one this layer links); nullptr for another engine.
sqlite3* SqliteHandle(const QSqlDatabase& db);

class TSqliteStatement {
public:
    // Raises EADOError with the engine's text when sql does not compile.
    TSqliteStatement(sqlite3* db, std::string_view sql);
    ~TSqliteStatement();
    TSqliteStatement(const TSqliteStatement&) = delete;
    TSqliteStatement& operator=(const TSqliteStatement&) = delete;

    // Values are stored as the Qt driver stores the dataset's values: money
    // and date-times as their text, Booleans as 0 or 1.
    void Bind(int position, const TFieldValue& value); // 0-based
    // UntilRun: the caller keeps the text until the statement has run, so
    // the engine need not copy it (every run binds every value anew).
    enum class TTextLife { Copied, UntilRun };
    void BindText(int position, std::string_view utf8, TTextLife life = TTextLife::Copied);
    void BindInteger(int position, std::int64_t value);
    // Runs the statement to its end and resets it, so that it holds no
    // locks; the bindings stay. Raises EADOError with the engine's text.
    void Run();
    // Runs a query; its first row's first value when that is an integer.
    std::optional<std::int64_t> FirstInteger();
    int Changes() const;
    std::int64_t LastInsertRowid() const;

private:
    void Check(int result) const;
    [[noreturn]] void Fail();

    sqlite3* FDb;
    sqlite3_stmt* FStatement = nullptr;
};

// The most parameters one statement of db may have.
int SqliteParameterLimit(sqlite3* db);
