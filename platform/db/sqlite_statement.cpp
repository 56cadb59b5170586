#include "platform/db/sqlite_statement.h"

#include <QByteArrayView>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QVariant>

#include <sqlite3.h>

#include <string>

#include "platform/db/db_error.h"
#include "platform/rtl/date_time.h"

sqlite3* SqliteHandle(const QSqlDatabase& db)
{
    if (!db.isOpen() || db.driverName() != "QSQLITE")
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

int SqliteParameterLimit(sqlite3* db) { return sqlite3_limit(db, SQLITE_LIMIT_VARIABLE_NUMBER, -1); }

TSqliteStatement::TSqliteStatement(sqlite3* db, std::string_view sql) : FDb(db)
{
    Check(sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &FStatement,
                             nullptr));
}

TSqliteStatement::~TSqliteStatement() { sqlite3_finalize(FStatement); }

void TSqliteStatement::Check(int result) const
{
    if (result == SQLITE_OK || result == SQLITE_DONE || result == SQLITE_ROW)
        return;
    const char* text = sqlite3_errmsg(FDb);
    throw EADOError(text && *text ? text : "The statement failed");
}

void TSqliteStatement::Fail()
{
    const std::string text = sqlite3_errmsg(FDb); // before the reset can change it
    sqlite3_reset(FStatement);
    throw EADOError(text.empty() ? "The statement failed" : text);
}

void TSqliteStatement::BindText(int position, std::string_view utf8, TTextLife life)
{
    const int index = position + 1;
    if (QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())).isValidUtf8()) {
        Check(sqlite3_bind_text(FStatement, index, utf8.data(), static_cast<int>(utf8.size()),
                                life == TTextLife::UntilRun ? SQLITE_STATIC : SQLITE_TRANSIENT));
        return;
    }
    // As the Qt driver would store it: each broken sequence a replacement character.
    const QByteArray mended = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUtf8();
    Check(sqlite3_bind_text(FStatement, index, mended.constData(), static_cast<int>(mended.size()), SQLITE_TRANSIENT));
}

void TSqliteStatement::BindInteger(int position, std::int64_t value)
{
    Check(sqlite3_bind_int64(FStatement, position + 1, value));
}

void TSqliteStatement::Bind(int position, const TFieldValue& value)
{
    const int index = position + 1;
    auto bindText = [&](const std::string& text) { BindText(position, text); };
    switch (value.Kind()) {
    case TValueKind::Null: Check(sqlite3_bind_null(FStatement, index)); return;
    case TValueKind::Integer: BindInteger(position, value.AsInt64()); return;
    case TValueKind::Money: bindText(value.AsCurrency().ToString()); return;
    case TValueKind::Float: Check(sqlite3_bind_double(FStatement, index, value.AsFloat())); return;
    case TValueKind::Text: bindText(value.BlobBytes()); return;
    case TValueKind::Boolean: Check(sqlite3_bind_int(FStatement, index, value.AsBoolean() ? 1 : 0)); return;
    case TValueKind::DateTime: bindText(FormatDateTime("yyyy-mm-dd hh:nn:ss", value.AsDateTime())); return;
    case TValueKind::Blob: {
        const std::string& bytes = value.BlobBytes();
        Check(sqlite3_bind_blob(FStatement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT));
        return;
    }
    }
}

void TSqliteStatement::Run()
{
    int result;
    do
        result = sqlite3_step(FStatement);
    while (result == SQLITE_ROW);
    if (result != SQLITE_DONE)
        Fail();
    sqlite3_reset(FStatement);
}

std::optional<std::int64_t> TSqliteStatement::FirstInteger()
{
    const int result = sqlite3_step(FStatement);
    std::optional<std::int64_t> value;
    if (result == SQLITE_ROW && sqlite3_column_type(FStatement, 0) == SQLITE_INTEGER)
        value = sqlite3_column_int64(FStatement, 0);
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        Fail();
    sqlite3_reset(FStatement);
    return value;
}

int TSqliteStatement::Changes() const { return sqlite3_changes(FDb); }

std::int64_t TSqliteStatement::LastInsertRowid() const { return sqlite3_last_insert_rowid(FDb); }
