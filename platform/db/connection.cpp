#include "platform/db/connection.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>
#include <QTime>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/db/ado_dataset.h"
#include "platform/db/dataset.h"
#include "platform/db/db_error.h"
#include "platform/db/parameters.h"
#include "platform/db/sql_session.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/format.h"
#include "platform/rtl/sys_utils.h"

namespace {

// Qt takes the first thread that makes one of its objects for the main
// thread. A worker opening the process's first connection would be taken,
// and its record freed when it ends; the engine driver's objects, made on
// that worker, read it again at exit and corrupt the heap. So Qt meets the
// main thread first, when this layer is loaded.
const bool MainThreadKnownToQt = QThread::currentThread() != nullptr;

std::atomic<std::uint64_t> NextConnectionId{1};
std::atomic<std::uint64_t> NextSessionId{1};

// Statements kept per session; beyond this many the idle ones are dropped.
constexpr std::size_t MaxKeptStatements = 64;

// The engine connections opened by one thread; removed when the thread ends.
struct ThreadSessions {
    struct Entry {
        std::string Name;
        std::uint64_t Generation = 0;
        bool InTransaction = false;
        std::unordered_map<std::string, std::shared_ptr<TPreparedStatement>> Statements; // by SQL text
    };
    std::unordered_map<std::uint64_t, Entry> ByConnection;

    static void Remove(Entry& entry)
    {
        entry.Statements.clear(); // the queries go before their connection
        {
            QSqlDatabase db = QSqlDatabase::database(QString::fromStdString(entry.Name), false);
            if (db.isValid())
                db.close();
        }
        QSqlDatabase::removeDatabase(QString::fromStdString(entry.Name));
    }
    ~ThreadSessions()
    {
        for (auto& [id, e] : ByConnection)
            Remove(e);
    }
};

ThreadSessions& Sessions()
{
    thread_local ThreadSessions sessions;
    return sessions;
}

[[noreturn]] void RaiseEngine(const QSqlError& error, std::string_view context)
{
    std::string text = error.text().toStdString();
    if (Trim(text).empty())
        text = "Unknown database error";
    throw EADOError(context.empty() ? text : std::string(context) + ": " + text);
}

} // namespace

struct TADOConnection::Impl {
    std::uint64_t Id = NextConnectionId++;
    mutable std::mutex Mutex;
    std::uint64_t Generation = 1;
    // Each with the thread that bound it: only that thread may close it.
    struct Bound {
        TDataSet* DataSet;
        std::thread::id Thread;
    };
    std::vector<Bound> DataSets;
};

TADOConnection::TADOConnection() : FImpl(std::make_unique<Impl>()) {}

TADOConnection::~TADOConnection()
{
    try {
        Close();
    } catch (...) {
        // closing never fails in a way the owner could act on at this point
    }
    std::vector<Impl::Bound> dataSets;
    {
        std::lock_guard lock(FImpl->Mutex);
        dataSets.swap(FImpl->DataSets);
    }
    for (const Impl::Bound& bound : dataSets)
        if (auto* ado = dynamic_cast<TADODataSet*>(bound.DataSet))
            ado->ConnectionDestroyed(this);
    auto& s = Sessions();
    auto it = s.ByConnection.find(FImpl->Id);
    if (it != s.ByConnection.end()) {
        ThreadSessions::Remove(it->second);
        s.ByConnection.erase(it);
    }
}

void TADOConnection::SetConnectionString(std::string value)
{
    if (value == FConnectionString)
        return;
    Close();
    std::lock_guard lock(FImpl->Mutex);
    FConnectionString = std::move(value);
    ++FImpl->Generation;
}

std::string TADOConnection::EffectiveConnectionString() const
{
    std::string cs;
    {
        std::lock_guard lock(FImpl->Mutex);
        cs = FConnectionString;
    }
    if (FProvider.empty() || Trim(cs).empty())
        return cs;
    TConnectionStringItems items = TConnectionStringItems::Parse(cs);
    if (items.Has("Provider") || items.Has("Driver") || items.Has("DSN"))
        return cs;
    return "Provider=" + FProvider + ";" + cs;
}

TDbEngine TADOConnection::Engine() const { return TranslateConnectionString(EffectiveConnectionString()).Engine; }

std::string TADOConnection::SessionName()
{
    std::uint64_t generation;
    {
        std::lock_guard lock(FImpl->Mutex);
        generation = FImpl->Generation;
    }
    std::string cs = EffectiveConnectionString();
    auto& sessions = Sessions();
    auto it = sessions.ByConnection.find(FImpl->Id);
    if (it != sessions.ByConnection.end()) {
        if (it->second.Generation == generation &&
            QSqlDatabase::database(QString::fromStdString(it->second.Name), false).isOpen())
            return it->second.Name;
        ThreadSessions::Remove(it->second);
        sessions.ByConnection.erase(it);
    }
    TConnectionTarget target = TranslateConnectionString(cs);
    std::string name = Format("scalemgr-db-%u", static_cast<std::uint64_t>(NextSessionId++));
    QString qname = QString::fromStdString(name);
    {
        QSqlDatabase db;
        if (target.Engine == TDbEngine::Sqlite) {
            if (target.MustExist && !FileExists(target.DatabaseName))
                throw EADOError(Format("Could not find file '%s'.", target.DatabaseName));
            if (!target.MustExist)
                ForceDirectories(ExtractFilePath(target.DatabaseName));
            db = QSqlDatabase::addDatabase("QSQLITE", qname);
            db.setDatabaseName(QString::fromStdString(target.DatabaseName));
            // Threads write through their own connections: wait for a lock instead of failing at once.
            db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
        } else {
            db = QSqlDatabase::addDatabase("QODBC", qname);
            db.setDatabaseName(QString::fromStdString(target.DatabaseName));
            db.setNumericalPrecisionPolicy(QSql::HighPrecision);
        }
        if (!db.isValid()) {
            QSqlDatabase::removeDatabase(qname);
            throw EADOError(target.Engine == TDbEngine::Sqlite ? "The SQLite driver is not available" :
                                                                 "The ODBC driver is not available");
        }
        if (!db.open()) {
            QSqlError error = db.lastError();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(qname);
            std::string text = error.text().toStdString();
            throw EADOError(
                Format("%s (%s)", Trim(text).empty() ? std::string("Cannot connect") : text, MaskConnectionString(cs)));
        }
    }
    sessions.ByConnection[FImpl->Id] = ThreadSessions::Entry{name, generation, false, {}};
    return name;
}

QSqlDatabase SessionDatabase(TADOConnection& connection)
{
    return QSqlDatabase::database(QString::fromStdString(connection.SessionName()), false);
}

void TADOConnection::Open()
{
    SessionName();
    if (!FConnected) {
        FConnected = true;
        if (AfterConnect)
            AfterConnect(*this);
    }
}

void TADOConnection::Close()
{
    // A dataset another thread bound stays open: closing it here would pull
    // its rows from under that thread. Its thread reopens its engine
    // connection on the next use.
    std::vector<TDataSet*> dataSets;
    {
        std::lock_guard lock(FImpl->Mutex);
        for (const Impl::Bound& bound : FImpl->DataSets)
            if (bound.Thread == std::this_thread::get_id())
                dataSets.push_back(bound.DataSet);
        ++FImpl->Generation; // other threads reopen on their next use
    }
    for (TDataSet* ds : dataSets)
        ds->Close();
    auto& s = Sessions();
    auto it = s.ByConnection.find(FImpl->Id);
    if (it != s.ByConnection.end()) {
        ThreadSessions::Remove(it->second);
        s.ByConnection.erase(it);
    }
    if (FConnected) {
        FConnected = false;
        if (AfterDisconnect)
            AfterDisconnect(*this);
    }
}

std::string TADOConnection::DefaultDatabase()
{
    TConnectionTarget target = TranslateConnectionString(EffectiveConnectionString());
    if (target.Engine == TDbEngine::Sqlite)
        return "main";
    QSqlDatabase db = SessionDatabase(*this);
    QSqlQuery q(db);
    if (q.exec("SELECT DB_NAME()") && q.next())
        return q.value(0).toString().toStdString();
    return target.Catalog;
}

int TADOConnection::Execute(std::string_view sql) { return Execute(sql, {}); }

int TADOConnection::Execute(std::string_view sql, const std::vector<std::pair<std::string, TFieldValue>>& params)
{
    Open();
    if (params.empty() && ToPositionalSql(sql).Names.empty()) {
        QSqlQuery q(SessionDatabase(*this));
        if (!q.exec(QString::fromStdString(std::string(sql))))
            RaiseQueryError(q);
        return q.numRowsAffected();
    }
    TStatementLease statement = LeaseStatement(*this, sql);
    statement.BindByName(params);
    statement.Execute();
    return statement.Query().numRowsAffected();
}

void TADOConnection::BeginTrans()
{
    Open();
    QSqlDatabase db = SessionDatabase(*this);
    if (!db.transaction())
        RaiseEngine(db.lastError(), "BeginTrans");
    Sessions().ByConnection[FImpl->Id].InTransaction = true;
}

void TADOConnection::CommitTrans()
{
    QSqlDatabase db = SessionDatabase(*this);
    Sessions().ByConnection[FImpl->Id].InTransaction = false;
    if (!db.commit())
        RaiseEngine(db.lastError(), "CommitTrans");
}

void TADOConnection::RollbackTrans()
{
    QSqlDatabase db = SessionDatabase(*this);
    Sessions().ByConnection[FImpl->Id].InTransaction = false;
    if (!db.rollback())
        RaiseEngine(db.lastError(), "RollbackTrans");
}

bool TADOConnection::InTransaction() const
{
    auto& s = Sessions();
    auto it = s.ByConnection.find(FImpl->Id);
    return it != s.ByConnection.end() && it->second.InTransaction;
}

void TADOConnection::RegisterDataSet(TDataSet* dataSet)
{
    std::lock_guard lock(FImpl->Mutex);
    auto& list = FImpl->DataSets;
    if (std::none_of(list.begin(), list.end(), [dataSet](const Impl::Bound& b) { return b.DataSet == dataSet; }))
        list.push_back({dataSet, std::this_thread::get_id()});
}

void TADOConnection::UnregisterDataSet(TDataSet* dataSet)
{
    std::lock_guard lock(FImpl->Mutex);
    auto& list = FImpl->DataSets;
    list.erase(
        std::remove_if(list.begin(), list.end(), [dataSet](const Impl::Bound& b) { return b.DataSet == dataSet; }),
        list.end());
}

// ---- values ----

QVariant ToQVariant(const TFieldValue& value, TDbEngine engine)
{
    switch (value.Kind()) {
    case TValueKind::Null: return QVariant(QMetaType(QMetaType::QString));
    case TValueKind::Integer: return QVariant(static_cast<qlonglong>(value.AsInt64()));
    case TValueKind::Money: return QVariant(QString::fromStdString(value.AsCurrency().ToString()));
    case TValueKind::Float: return QVariant(value.AsFloat());
    case TValueKind::Text: return QVariant(QString::fromStdString(value.AsString()));
    case TValueKind::Boolean:
        return engine == TDbEngine::Sqlite ? QVariant(value.AsBoolean() ? 1 : 0) : QVariant(value.AsBoolean());
    case TValueKind::DateTime: {
        TDateTime dt = value.AsDateTime();
        if (engine == TDbEngine::Sqlite)
            return QVariant(QString::fromStdString(FormatDateTime("yyyy-mm-dd hh:nn:ss", dt)));
        int y, m, d, h, n, s, ms;
        DecodeDate(dt, y, m, d);
        DecodeTime(dt, h, n, s, ms);
        return QVariant(QDateTime(QDate(y, m, d), QTime(h, n, s, ms)));
    }
    case TValueKind::Blob: {
        const std::string& b = value.BlobBytes();
        return QVariant(QByteArray(b.data(), static_cast<qsizetype>(b.size())));
    }
    }
    return QVariant();
}

TFieldValue FromQVariant(const QVariant& v, TFieldType type)
{
    if (v.isNull() || !v.isValid())
        return TFieldValue::Null();
    int id = v.metaType().id();
    if (IsIntegerType(type)) {
        if (id == QMetaType::QString) {
            std::int64_t n = 0;
            if (TryStrToInt64(Trim(v.toString().toStdString()), n))
                return TFieldValue::Integer(n);
            return TFieldValue::Integer(static_cast<std::int64_t>(v.toDouble()));
        }
        return TFieldValue::Integer(v.toLongLong());
    }
    if (IsMoneyType(type)) {
        if (id == QMetaType::QString) {
            Currency c;
            if (Currency::TryFromString(Trim(v.toString().toStdString()), c))
                return TFieldValue::Money(c);
        }
        if (id == QMetaType::LongLong || id == QMetaType::Int || id == QMetaType::ULongLong || id == QMetaType::UInt)
            return TFieldValue::Money(Currency::FromInt(v.toLongLong()));
        return TFieldValue::Money(Currency::FromDouble(v.toDouble()));
    }
    switch (type) {
    case TFieldType::ftFloat: return TFieldValue::Float(v.toDouble());
    case TFieldType::ftBoolean:
        if (id == QMetaType::QString) {
            std::string t = Trim(v.toString().toStdString());
            return TFieldValue::Boolean(SameText(t, "true") || (t != "0" && t != "" && !SameText(t, "false")));
        }
        return TFieldValue::Boolean(v.toLongLong() != 0 || v.toBool());
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime: {
        if (id == QMetaType::QDateTime || id == QMetaType::QDate || id == QMetaType::QTime) {
            QDateTime q = id == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) :
                          id == QMetaType::QTime ? QDateTime(QDate(1899, 12, 30), v.toTime()) :
                                                   v.toDateTime();
            TDateTime dt = EncodeDate(q.date().year(), q.date().month(), q.date().day());
            dt += EncodeTime(q.time().hour(), q.time().minute(), q.time().second(), q.time().msec());
            return TFieldValue::DateTime(dt);
        }
        if (id == QMetaType::Double)
            return TFieldValue::DateTime(v.toDouble());
        TDateTime dt = 0;
        std::string t = Trim(v.toString().toStdString());
        if (t.size() > 19 && t[19] == '.')
            t.resize(19); // milliseconds of an engine's text form
        if (t.size() > 10 && t[10] == 'T')
            t[10] = ' ';
        if (TryStrToDateTime(t, dt))
            return TFieldValue::DateTime(dt);
        return TFieldValue::Text(v.toString().toStdString());
    }
    case TFieldType::ftBlob: {
        QByteArray b = v.toByteArray();
        return TFieldValue::Blob(std::string(b.constData(), static_cast<std::size_t>(b.size())));
    }
    default: return TFieldValue::Text(v.toString().toStdString());
    }
}

// ---- prepared statements ----

TStatementLease::TStatementLease(std::shared_ptr<TPreparedStatement> statement) : FStatement(std::move(statement))
{
    FStatement->InUse = true;
}

TStatementLease::~TStatementLease()
{
    if (!FStatement->Direct) // a direct statement is reset by each run
        FStatement->Query.finish();
    FStatement->InUse = false;
}

void TStatementLease::Bind(int position, const TFieldValue& value)
{
    if (FStatement->Direct)
        FStatement->Direct->Bind(position, value);
    else
        FStatement->Query.bindValue(position, ToQVariant(value, FStatement->Engine));
}

void TStatementLease::BindColumn(int position, const TRowReader& row, int column)
{
    TSqliteStatement* direct = FStatement->Direct.get();
    if (!direct) {
        Bind(position, row[static_cast<std::size_t>(column)]);
    } else if (row.KindAt(column) == TValueKind::Text) {
        direct->BindText(position, row.BytesAt(column), TSqliteStatement::TTextLife::UntilRun);
    } else if (std::optional<std::int64_t> whole = row.WholeAt(column)) {
        direct->BindInteger(position, *whole); // a Boolean as 0 or 1, as the Qt driver has it
    } else {
        Bind(position, row[static_cast<std::size_t>(column)]);
    }
}

void TStatementLease::BindByName(const std::vector<std::pair<std::string, TFieldValue>>& params)
{
    static const TFieldValue Missing;
    for (std::size_t i = 0; i < FStatement->Names.size(); ++i) {
        const TFieldValue* value = &Missing;
        for (const auto& [name, v] : params)
            if (SameText(name, FStatement->Names[i])) {
                value = &v;
                break;
            }
        Bind(static_cast<int>(i), *value);
    }
}

void TStatementLease::Execute()
{
    if (FStatement->Direct)
        FStatement->Direct->Run();
    else if (!FStatement->Query.exec())
        RaiseQueryError(FStatement->Query);
}

int TStatementLease::RowsAffected()
{
    return FStatement->Direct ? FStatement->Direct->Changes() : FStatement->Query.numRowsAffected();
}

// Statements kept under their text; the engine's own ones under a marked
// text, so that a query and a write of the same text never meet.
TStatementLease LeaseStatement(TADOConnection& connection, std::string_view sql, bool direct)
{
    const std::string name = connection.SessionName();
    ThreadSessions::Entry& entry = Sessions().ByConnection[connection.FImpl->Id];
    std::string text = direct ? "\x01" + std::string(sql) : std::string(sql);
    auto it = entry.Statements.find(text);
    if (it != entry.Statements.end() && !it->second->InUse)
        return TStatementLease(it->second);
    QSqlDatabase db = QSqlDatabase::database(QString::fromStdString(name), false);
    auto statement = std::make_shared<TPreparedStatement>();
    statement->Engine = db.driverName() == "QSQLITE" ? TDbEngine::Sqlite : TDbEngine::Odbc;
    TPositionalSql positional = ToPositionalSql(sql);
    sqlite3* handle = direct ? SqliteHandle(db) : nullptr;
    if (handle) {
        statement->Direct = std::make_unique<TSqliteStatement>(handle, positional.Sql);
    } else {
        statement->Query = QSqlQuery(db);
        statement->Query.setForwardOnly(true);
        if (!statement->Query.prepare(QString::fromStdString(positional.Sql)))
            RaiseQueryError(statement->Query);
    }
    statement->Names = std::move(positional.Names);
    if (it == entry.Statements.end()) {
        if (entry.Statements.size() >= MaxKeptStatements)
            std::erase_if(entry.Statements, [](const auto& kept) { return !kept.second->InUse; });
        entry.Statements.emplace(std::move(text), statement);
    }
    return TStatementLease(std::move(statement));
}

TStatementLease LeaseStatement(TADOConnection& connection, std::string_view sql)
{
    return LeaseStatement(connection, sql, false);
}

TStatementLease LeaseWriteStatement(TADOConnection& connection, std::string_view sql)
{
    return LeaseStatement(connection, sql, true);
}

void RaiseQueryError(const QSqlQuery& query)
{
    QSqlError e = query.lastError();
    std::string text = e.text().toStdString();
    if (Trim(text).empty())
        text = "The statement failed";
    throw EADOError(text);
}

// ---- compaction ----

void CompactDatabase(std::string_view sourceConnectionString, std::string_view destConnectionString)
{
    TConnectionTarget src = TranslateConnectionString(sourceConnectionString);
    TConnectionTarget dst = TranslateConnectionString(destConnectionString);
    if (src.Engine != TDbEngine::Sqlite || dst.Engine != TDbEngine::Sqlite)
        throw EDatabaseError("Only database files can be compacted");
    if (!FileExists(src.DatabaseName))
        throw EADOError(Format("Could not find file '%s'.", src.DatabaseName));
    if (FileExists(dst.DatabaseName))
        throw EADOError(Format("Database '%s' already exists.", dst.DatabaseName));
    QString name = QString::fromStdString(Format("scalemgr-compact-%u", static_cast<std::uint64_t>(NextSessionId++)));
    std::string failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(QString::fromStdString(src.DatabaseName));
        if (!db.open()) {
            failure = db.lastError().text().toStdString();
        } else {
            QSqlQuery q(db);
            std::string target = StringReplaceAll(dst.DatabaseName, "'", "''");
            if (!q.exec(QString::fromStdString("VACUUM INTO '" + target + "'")))
                failure = q.lastError().text().toStdString();
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!failure.empty()) {
        DeleteFile(dst.DatabaseName);
        throw EADOError(failure);
    }
}
