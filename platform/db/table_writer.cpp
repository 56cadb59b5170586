#include "platform/db/table_writer.h"

#include <QSqlDriver>
#include <QSqlQuery>

#include <algorithm>

#include "platform/db/sql_session.h"
#include "platform/rtl/format.h"

namespace {

// Rows of one statement of many; beyond this the engine's work per row no
// longer shrinks.
constexpr int MostRowsPerStatement = 50;

const char* const RowNotFound =
    "Row cannot be located for updating. Some values may have been changed since it was last read.";

} // namespace

TTableWriter::TTableWriter(TADOConnection& connection, std::string table, TFieldDefs defs, std::vector<int> keyColumns)
    : FConnection(connection),
      FTable(std::move(table)),
      FDefs(std::move(defs)),
      FKeyColumns(std::move(keyColumns)),
      FSqlite(connection.Engine() == TDbEngine::Sqlite)
{
}

TTableWriter::~TTableWriter() = default;

const TTableWriter::TWriteText& TTableWriter::WriteText(TTextKind kind, const std::vector<bool>& columns)
{
    auto key = std::make_pair(kind, columns);
    auto found = FTexts.find(key);
    if (found != FTexts.end())
        return found->second;
    QSqlDatabase db = SessionDatabase(FConnection);
    QSqlDriver* driver = db.driver();
    auto ident = [&](const std::string& name) {
        return driver->escapeIdentifier(QString::fromStdString(name), QSqlDriver::FieldName).toStdString();
    };
    const std::string table =
        driver->escapeIdentifier(QString::fromStdString(FTable), QSqlDriver::TableName).toStdString();
    TWriteText text;
    for (int i = 0; i < FDefs.Count(); ++i)
        if (columns[static_cast<std::size_t>(i)])
            text.ValueColumns.push_back(i);
    auto list = [&](const std::vector<int>& cols, const char* separator, const char* suffix) {
        std::string s;
        for (int col : cols)
            s += (s.empty() ? "" : separator) + ident(FDefs[col].Name) + suffix;
        return s;
    };
    switch (kind) {
    case TTextKind::Insert:
    case TTextKind::InsertKeyed:
    case TTextKind::InsertMany: {
        if (kind != TTextKind::Insert)
            text.ValueColumns.push_back(FKeyColumns.front());
        if (text.ValueColumns.empty()) {
            text.Sql = "insert into " + table + " default values";
            break;
        }
        std::string marks = "(?";
        for (std::size_t i = 1; i < text.ValueColumns.size(); ++i)
            marks += ", ?";
        marks += ")";
        std::string rows = marks;
        for (int r = 1; kind == TTextKind::InsertMany && r < FRowsPerStatement; ++r)
            rows += ", " + marks;
        text.Sql = "insert into " + table + " (" + list(text.ValueColumns, ", ", "") + ") values " + rows;
        break;
    }
    case TTextKind::Update:
        text.KeyColumns = FKeyColumns;
        text.Sql = "update " + table + " set " + list(text.ValueColumns, ", ", " = ?") + " where " +
                   list(FKeyColumns, " and ", " = ?");
        break;
    case TTextKind::Delete:
        text.ValueColumns.clear();
        text.KeyColumns = FKeyColumns;
        text.Sql = "delete from " + table + " where " + list(FKeyColumns, " and ", " = ?");
        break;
    }
    return FTexts.emplace(std::move(key), std::move(text)).first->second;
}

TStatementLease& TTableWriter::Lease(const TWriteText& text)
{
    auto found = FLeases.find(&text);
    if (found != FLeases.end())
        return *found->second;
    // A lease is neither copied nor moved: made in place from the call.
    std::unique_ptr<TStatementLease> lease(new TStatementLease(LeaseWriteStatement(FConnection, text.Sql)));
    return *FLeases.emplace(&text, std::move(lease)).first->second;
}

// Out of a batch a write lets its statement go when it ends, even by failing.
class TTableWriter::TWriteScope {
public:
    explicit TWriteScope(TTableWriter& writer) : FWriter(writer) {}
    ~TWriteScope()
    {
        if (!FWriter.FInBatch)
            FWriter.FLeases.clear();
    }
    TWriteScope(const TWriteScope&) = delete;
    TWriteScope& operator=(const TWriteScope&) = delete;

private:
    TTableWriter& FWriter;
};

int TTableWriter::GeneratedColumn(const TRowReader& row) const
{
    for (int col : FKeyColumns) {
        // The identity column, or an integer key the insert leaves to the engine.
        const bool generated =
            FDefs[col].DataType == TFieldType::ftAutoInc ||
            (FKeyColumns.size() == 1 && IsIntegerType(FDefs[col].DataType) && row.KindAt(col) == TValueKind::Null);
        if (generated)
            return col;
    }
    return -1;
}

std::optional<std::int64_t> TTableWriter::ReadBackKey(TStatementLease& statement)
{
    if (TSqliteStatement* direct = statement.Direct())
        return direct->LastInsertRowid();
    QVariant id = statement.Query().lastInsertId();
    if (!id.isValid() || id.isNull()) {
        QSqlQuery ident(SessionDatabase(FConnection));
        if (ident.exec(FSqlite ? "SELECT last_insert_rowid()" : "SELECT @@IDENTITY") && ident.next())
            id = ident.value(0);
        if ((!id.isValid() || id.isNull()) && ident.exec("SELECT last_insert_rowid()") && ident.next())
            id = ident.value(0);
    }
    if (!id.isValid() || id.isNull())
        return std::nullopt;
    return id.toLongLong();
}

bool TTableWriter::KeyIsRowId(std::int64_t id)
{
    if (!FKeyIsRowId) {
        QSqlDatabase db = SessionDatabase(FConnection);
        QSqlDriver* driver = db.driver();
        const std::string sql =
            "select " +
            driver->escapeIdentifier(QString::fromStdString(FDefs[FKeyColumns.front()].Name), QSqlDriver::FieldName)
                .toStdString() +
            " from " + driver->escapeIdentifier(QString::fromStdString(FTable), QSqlDriver::TableName).toStdString() +
            " where rowid = ?";
        try {
            TSqliteStatement check(SqliteHandle(db), sql);
            check.Bind(0, TFieldValue::Integer(id));
            FKeyIsRowId = check.FirstInteger() == id;
        } catch (const EADOError&) {
            FKeyIsRowId = false; // a table without row ids
        }
    }
    return *FKeyIsRowId;
}

TStatementLease& TTableWriter::Write(TTextKind kind, const std::vector<bool>& columns, const TRowReader* row,
                                     const TRowReader* old)
{
    WriteHeld(); // the writes reach the engine in the order they came
    const TWriteText& text = WriteText(kind, columns);
    TStatementLease& statement = Lease(text);
    int position = 0;
    for (int col : text.ValueColumns)
        statement.BindColumn(position++, *row, col);
    for (int col : text.KeyColumns)
        statement.BindColumn(position++, *old, col);
    statement.Execute();
    return statement;
}

std::optional<TGeneratedKey> TTableWriter::Insert(const TRowReader& row)
{
    std::vector<bool> columns(static_cast<std::size_t>(FDefs.Count()), false);
    for (int i = 0; i < FDefs.Count(); ++i)
        columns[static_cast<std::size_t>(i)] = !FDefs[i].ReadOnly && row.KindAt(i) != TValueKind::Null;
    const int generated = GeneratedColumn(row);
    if (generated >= 0 && FNextKey && FRowsPerStatement > 1) {
        if (!FHeld.empty() && columns != FHeldColumns)
            WriteHeld();
        if (FHeld.empty()) {
            FHeldColumns = columns;
            FFirstHeldKey = *FNextKey;
        }
        FHeld.emplace_back(row.Row());
        const std::int64_t key = (*FNextKey)++;
        if (static_cast<int>(FHeld.size()) == FRowsPerStatement)
            WriteHeld();
        return TGeneratedKey{generated, key};
    }
    TWriteScope scope(*this);
    TStatementLease& statement = Write(TTextKind::Insert, columns, &row, nullptr);
    std::optional<TGeneratedKey> key;
    if (generated >= 0)
        if (std::optional<std::int64_t> id = ReadBackKey(statement))
            key = TGeneratedKey{generated, *id};
    // A run of new rows starts from a row id the engine chose; a key given
    // by the row itself ends it.
    if (FInBatch && FSqlite && key && FKeyColumns.size() == 1 && KeyIsRowId(key->Value))
        FNextKey = key->Value + 1;
    else
        FNextKey.reset();
    return key;
}

void TTableWriter::WriteHeld()
{
    if (FHeld.empty())
        return;
    std::vector<TRowPtr> held;
    held.swap(FHeld); // dropped even when the write fails
    const bool many = static_cast<int>(held.size()) == FRowsPerStatement;
    const TWriteText& text = WriteText(many ? TTextKind::InsertMany : TTextKind::InsertKeyed, FHeldColumns);
    TStatementLease& statement = Lease(text);
    const int keyColumn = FKeyColumns.front();
    std::int64_t key = FFirstHeldKey;
    int position = 0;
    TRowReader reader;
    for (const TRowPtr& row : held) {
        reader.Reset(row.get());
        for (int col : text.ValueColumns) {
            if (col == keyColumn)
                statement.Bind(position++, TFieldValue::Integer(key));
            else
                statement.BindColumn(position++, reader, col);
        }
        ++key;
        if (!many) {
            statement.Execute();
            position = 0;
        }
    }
    if (many)
        statement.Execute();
}

void TTableWriter::Update(const TRowReader& old, const TRowReader& row, const std::vector<bool>& changed)
{
    std::vector<bool> columns(static_cast<std::size_t>(FDefs.Count()), false);
    bool any = false;
    for (int i = 0; i < FDefs.Count(); ++i) {
        auto c = static_cast<std::size_t>(i);
        columns[c] = !FDefs[i].ReadOnly && c < changed.size() && changed[c];
        any = any || columns[c];
    }
    if (!any)
        return;
    TWriteScope scope(*this);
    TStatementLease& statement = Write(TTextKind::Update, columns, &row, &old);
    if (std::any_of(FKeyColumns.begin(), FKeyColumns.end(), [&](int col) { return columns[col]; }))
        FNextKey.reset(); // a key written by hand may take the ids to come
    if (statement.RowsAffected() == 0)
        throw EADOError(RowNotFound);
}

void TTableWriter::Delete(const TRowReader& old)
{
    TWriteScope scope(*this);
    TStatementLease& statement =
        Write(TTextKind::Delete, std::vector<bool>(static_cast<std::size_t>(FDefs.Count())), nullptr, &old);
    if (statement.RowsAffected() == 0)
        throw EADOError(RowNotFound);
}

void TTableWriter::BeginBatch()
{
    FInBatch = true;
    FNextKey.reset();
    if (FSqlite && FKeyColumns.size() == 1) {
        const int columns = FDefs.Count() + 1;
        FRowsPerStatement = std::clamp(SqliteParameterLimit(SqliteHandle(SessionDatabase(FConnection))) / columns, 1,
                                       MostRowsPerStatement);
    }
}

void TTableWriter::FlushBatch() { WriteHeld(); }

void TTableWriter::EndBatch()
{
    FHeld.clear();
    FLeases.clear();
    FNextKey.reset();
    FInBatch = false;
}
