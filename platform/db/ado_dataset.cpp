#include "platform/db/ado_dataset.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlRecord>

#include <map>
#include <optional>
#include <regex>

#include "platform/db/sql_session.h"
#include "platform/db/table_writer.h"
#include "platform/rtl/format.h"
#include "platform/rtl/sys_utils.h"

namespace {

struct DeclaredType {
    const char* Prefix;
    TFieldType Type;
};

// Declared column types of the SQLite files (the Jet type names among them).
constexpr DeclaredType DeclaredTypes[] = {
    {"COUNTER", TFieldType::ftAutoInc},     {"AUTOINCREMENT", TFieldType::ftAutoInc},
    {"SMALLINT", TFieldType::ftSmallint},   {"SHORT", TFieldType::ftSmallint},
    {"INT16", TFieldType::ftSmallint},      {"TINYINT", TFieldType::ftByte},
    {"BYTE", TFieldType::ftByte},           {"BIGINT", TFieldType::ftLargeint},
    {"INTEGER", TFieldType::ftInteger},     {"INT", TFieldType::ftInteger},
    {"LONG", TFieldType::ftInteger},        {"BIT", TFieldType::ftBoolean},
    {"BOOLEAN", TFieldType::ftBoolean},     {"BOOL", TFieldType::ftBoolean},
    {"YESNO", TFieldType::ftBoolean},       {"LOGICAL", TFieldType::ftBoolean},
    {"CURRENCY", TFieldType::ftCurrency},   {"MONEY", TFieldType::ftCurrency},
    {"SMALLMONEY", TFieldType::ftCurrency}, {"NUMERIC", TFieldType::ftBCD},
    {"DECIMAL", TFieldType::ftBCD},         {"DOUBLE", TFieldType::ftFloat},
    {"FLOAT", TFieldType::ftFloat},         {"REAL", TFieldType::ftFloat},
    {"DATETIME", TFieldType::ftDateTime},   {"TIMESTAMP", TFieldType::ftDateTime},
    {"DATE", TFieldType::ftDate},           {"TIME", TFieldType::ftTime},
    {"NVARCHAR", TFieldType::ftWideString}, {"VARCHAR", TFieldType::ftString},
    {"NCHAR", TFieldType::ftFixedChar},     {"CHAR", TFieldType::ftFixedChar},
    {"MEMO", TFieldType::ftMemo},           {"LONGTEXT", TFieldType::ftMemo},
    {"TEXT", TFieldType::ftString},         {"BLOB", TFieldType::ftBlob},
    {"IMAGE", TFieldType::ftBlob},          {"LONGBINARY", TFieldType::ftBlob},
    {"VARBINARY", TFieldType::ftBlob},      {"BINARY", TFieldType::ftBlob},
};

// "TEXT(255)" -> ftString size 255; "NUMERIC(12,4)" -> BCD precision 4.
TFieldDef DefFromDeclared(const std::string& name, std::string declared)
{
    TFieldDef d;
    d.Name = name;
    declared = UpperCase(Trim(declared));
    std::string base = declared.substr(0, declared.find('('));
    base = Trim(base);
    d.DataType = TFieldType::ftString;
    for (const auto& t : DeclaredTypes)
        if (base == t.Prefix) {
            d.DataType = t.Type;
            break;
        }
    std::size_t open = declared.find('(');
    if (open != std::string::npos) {
        std::vector<std::string> args = SplitString(declared.substr(open + 1, declared.find(')') - open - 1), ',');
        int a = args.empty() ? 0 : StrToIntDef(Trim(args[0]), 0);
        int b = args.size() > 1 ? StrToIntDef(Trim(args[1]), 0) : 0;
        if (IsTextType(d.DataType))
            d.Size = a;
        else if (d.DataType == TFieldType::ftBCD) {
            d.Precision = b;
            if (b > 4)
                d.DataType = TFieldType::ftFloat;
        }
    } else if (base == "TEXT" || base.empty()) {
        d.DataType = base.empty() ? TFieldType::ftString : TFieldType::ftMemo;
    }
    if (d.DataType == TFieldType::ftAutoInc)
        d.ReadOnly = true;
    return d;
}

// ODBC SQL type codes as the driver manager reports them.
TFieldDef DefFromOdbc(const QSqlField& f)
{
    TFieldDef d;
    d.Name = f.name().toStdString();
    int sqlType = f.typeID();
    int length = f.length();
    int scale = f.precision();
    switch (sqlType) {
    case -6: d.DataType = TFieldType::ftByte; break;     // SQL_TINYINT
    case 5: d.DataType = TFieldType::ftSmallint; break;  // SQL_SMALLINT
    case 4: d.DataType = TFieldType::ftInteger; break;   // SQL_INTEGER
    case -5: d.DataType = TFieldType::ftLargeint; break; // SQL_BIGINT
    case -7: d.DataType = TFieldType::ftBoolean; break;  // SQL_BIT
    case 2:                                              // SQL_NUMERIC
    case 3:                                              // SQL_DECIMAL
        d.DataType = scale >= 0 && scale <= 4 ? TFieldType::ftBCD : TFieldType::ftFloat;
        d.Precision = scale;
        break;
    case 6:
    case 7:
    case 8: d.DataType = TFieldType::ftFloat; break; // FLOAT, REAL, DOUBLE
    case 9:
    case 91: d.DataType = TFieldType::ftDate; break;
    case 10:
    case 92: d.DataType = TFieldType::ftTime; break;
    case 11:
    case 93: d.DataType = TFieldType::ftDateTime; break;
    case 1:
        d.DataType = TFieldType::ftFixedChar;
        d.Size = length;
        break;
    case 12:
        d.DataType = TFieldType::ftString;
        d.Size = length;
        break;
    case -8:
    case -9:
        d.DataType = TFieldType::ftWideString;
        d.Size = length;
        break;
    case -1:
    case -10: d.DataType = TFieldType::ftMemo; break;
    case -2:
    case -3:
    case -4: d.DataType = TFieldType::ftBlob; break;
    default:
        switch (f.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt: d.DataType = TFieldType::ftInteger; break;
        case QMetaType::LongLong:
        case QMetaType::ULongLong: d.DataType = TFieldType::ftLargeint; break;
        case QMetaType::Double: d.DataType = TFieldType::ftFloat; break;
        case QMetaType::Bool: d.DataType = TFieldType::ftBoolean; break;
        case QMetaType::QDateTime: d.DataType = TFieldType::ftDateTime; break;
        case QMetaType::QDate: d.DataType = TFieldType::ftDate; break;
        case QMetaType::QTime: d.DataType = TFieldType::ftTime; break;
        case QMetaType::QByteArray: d.DataType = TFieldType::ftBlob; break;
        default:
            d.DataType = TFieldType::ftString;
            d.Size = length > 0 && length < 8000 ? length : 0;
            break;
        }
    }
    if (f.isAutoValue()) {
        d.DataType = TFieldType::ftAutoInc;
        d.ReadOnly = true;
    }
    return d;
}

// A column of a result without table metadata: from the values' type.
TFieldDef DefFromValueType(const QSqlField& f)
{
    TFieldDef d;
    d.Name = f.name().toStdString();
    switch (f.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: d.DataType = TFieldType::ftLargeint; break;
    case QMetaType::Double: d.DataType = TFieldType::ftFloat; break;
    case QMetaType::Bool: d.DataType = TFieldType::ftBoolean; break;
    case QMetaType::QDateTime: d.DataType = TFieldType::ftDateTime; break;
    case QMetaType::QByteArray: d.DataType = TFieldType::ftBlob; break;
    default: d.DataType = TFieldType::ftString; break;
    }
    return d;
}

// The columns of an SQLite table as declared.
std::vector<TFieldDef> SqliteTableDefs(QSqlDatabase& db, const QString& table)
{
    std::vector<TFieldDef> defs;
    QSqlQuery info(db);
    if (info.exec("PRAGMA table_info(" + db.driver()->escapeIdentifier(table, QSqlDriver::TableName) + ")"))
        while (info.next()) {
            TFieldDef d =
                DefFromDeclared(info.value(1).toString().toStdString(), info.value(2).toString().toStdString());
            d.Required = info.value(3).toInt() != 0 && info.value(4).isNull(); // NOT NULL without a default
            d.InPrimaryKey = info.value(5).toInt() != 0;
            defs.push_back(d);
        }
    return defs;
}

// A result column that comes straight from a table column other than the
// one written to (a join): that column's declared type, neither key nor
// required here; none when the engine names no such column.
std::optional<TFieldDef> SourceColumnDef(QSqlDatabase& db, const QSqlField& field,
                                         std::map<QString, std::vector<TFieldDef>>& tables)
{
    if (field.tableName().isEmpty())
        return std::nullopt;
    auto it = tables.find(field.tableName());
    if (it == tables.end())
        it = tables.emplace(field.tableName(), SqliteTableDefs(db, field.tableName())).first;
    const std::string name = field.name().toStdString();
    for (const TFieldDef& d : it->second)
        if (SameText(d.Name, name)) {
            TFieldDef def = d;
            def.Name = name;
            def.InPrimaryKey = false;
            def.Required = false;
            return def;
        }
    return std::nullopt;
}

// The one table of a plain "select ... from T [where ...] [order by ...]".
std::string SingleTableOf(const std::string& sql)
{
    static const std::regex re(
        R"(^\s*select\s+(?:top\s+\d+\s+)?[\s\S]+?\s+from\s+(\[[^\]]+\]|"[^"]+"|[A-Za-z_][A-Za-z0-9_]*)\s*(?:(?:where|order\s+by)\b[\s\S]*)?;?\s*$)",
        std::regex::icase);
    static const std::regex notPlain(R"(\b(join|group\s+by|union|distinct|having)\b)", std::regex::icase);
    std::smatch m;
    if (!std::regex_match(sql, m, re) || std::regex_search(sql, notPlain))
        return std::string();
    std::string t = m[1].str();
    if (!t.empty() && (t.front() == '[' || t.front() == '"'))
        t = t.substr(1, t.size() - 2);
    return t;
}

} // namespace

// Follows the master dataset's moves.
class TADODataSet::TMasterLink : public TDataLink {
public:
    explicit TMasterLink(TADODataSet& detail) : FDetail(detail) {}

protected:
    void ActiveChanged() override { Changed(); }
    void DataSetChanged() override { Changed(); }
    void DataSetScrolled(int) override { Changed(); }
    void RecordChanged(TField* field) override
    {
        if (field)
            Changed();
    }

private:
    void Changed()
    {
        if (FDetail.Active())
            FDetail.MasterChanged();
    }
    TADODataSet& FDetail;
};

TADODataSet::TADODataSet() = default;

TADODataSet::~TADODataSet()
{
    if (FConnection)
        FConnection->UnregisterDataSet(this);
}

void TADODataSet::SetConnection(TADOConnection* connection)
{
    if (connection == FConnection)
        return;
    Close();
    if (FConnection)
        FConnection->UnregisterDataSet(this);
    FConnection = connection;
    if (FConnection)
        FConnection->RegisterDataSet(this);
}

void TADODataSet::ConnectionDestroyed(TADOConnection* connection)
{
    if (FConnection == connection)
        FConnection = nullptr;
    if (FWriteConnection == connection)
        FWriteConnection = nullptr;
}

void TADODataSet::SetCommandText(const std::string& text)
{
    FCommandText = text;
    FParameters.ParseSql(text);
}

std::string TADODataSet::UpdateTable() const
{
    if (!FUpdateTable.empty())
        return FUpdateTable;
    if (FCommandType == TCommandType::cmdTable)
        return Trim(FCommandText);
    return SingleTableOf(FCommandText);
}

void TADODataSet::SetMasterSource(TDataSource* source)
{
    FMasterSource = source;
    if (!FMasterLink)
        FMasterLink = std::make_unique<TMasterLink>(*this);
    FMasterLink->SetDataSource(source);
    if (Active())
        MasterChanged();
}

void TADODataSet::SetMasterFields(std::string fields)
{
    FMasterFields = std::move(fields);
    if (Active())
        MasterChanged();
}

void TADODataSet::MasterChanged()
{
    CheckBrowseMode(); // a pending detail row is settled before the rows change
    FMasterValues.clear();
    if (HasMasterFields()) {
        TDataSet* master = FMasterSource->DataSet();
        std::vector<std::string> masterNames = SplitString(FMasterFields, ';');
        std::vector<std::string> detailNames =
            FIndexFieldNames.empty() ? masterNames : SplitString(FIndexFieldNames, ';');
        for (std::size_t i = 0; i < masterNames.size() && i < detailNames.size(); ++i) {
            TFieldValue v; // no master record: matches no detail row
            if (master && master->Active() && !master->IsEmpty())
                v = master->FieldByName(Trim(masterNames[i])).Value();
            FMasterValues.emplace_back(FieldByName(Trim(detailNames[i])).Index(), v);
        }
    }
    RefreshView(false);
}

bool TADODataSet::RowPassesMaster(const TRowReader& row) const
{
    for (const auto& [col, value] : FMasterValues) {
        const TFieldValue& have = row[static_cast<std::size_t>(col)];
        if (value.IsNull() || have.IsNull() || CompareFieldValues(have, value) != 0)
            return false;
    }
    return true;
}

std::shared_ptr<TRecordStore> TADODataSet::InternalFetch()
{
    if (!FConnection)
        throw EDatabaseError("Missing Connection or ConnectionString");
    FConnection->Open();
    QSqlDatabase db = SessionDatabase(*FConnection);
    TDbEngine engine = db.driverName() == "QSQLITE" ? TDbEngine::Sqlite : TDbEngine::Odbc;
    std::string sql =
        FCommandType == TCommandType::cmdTable ?
            "select * from " + db.driver()
                                   ->escapeIdentifier(QString::fromStdString(Trim(FCommandText)), QSqlDriver::TableName)
                                   .toStdString() :
            FCommandText;
    std::vector<std::pair<std::string, TFieldValue>> params;
    for (int i = 0; i < FParameters.Count(); ++i)
        params.emplace_back(FParameters[i].Name(), FParameters[i].Value());

    TStatementLease statement = LeaseStatement(*FConnection, sql);
    statement.BindByName(params);
    statement.Execute();
    QSqlQuery& q = statement.Query();

    std::string table = UpdateTable();
    QSqlRecord rec = q.record();
    auto store = std::make_shared<TRecordStore>();
    auto defs = std::make_shared<TFieldDefs>();
    std::vector<TFieldDef> tableDefs;
    QSqlIndex primary;
    if (!table.empty()) {
        QString qtable = QString::fromStdString(table);
        if (engine == TDbEngine::Sqlite) {
            tableDefs = SqliteTableDefs(db, qtable);
            // An INTEGER column that is the whole primary key is the row id: autoincrement.
            int pkCount = 0;
            for (const auto& d : tableDefs)
                pkCount += d.InPrimaryKey ? 1 : 0;
            for (auto& d : tableDefs)
                if (pkCount == 1 && d.InPrimaryKey && d.DataType == TFieldType::ftInteger) {
                    d.DataType = TFieldType::ftAutoInc;
                    d.ReadOnly = true;
                }
        } else {
            QSqlRecord trec = db.record(qtable);
            QSqlIndex pk = db.primaryIndex(qtable);
            for (int i = 0; i < trec.count(); ++i) {
                TFieldDef d = DefFromOdbc(trec.field(i));
                // The driver cannot tell whether a NOT NULL column has a default: the server checks.
                d.InPrimaryKey = pk.contains(trec.fieldName(i));
                tableDefs.push_back(d);
            }
        }
        if (tableDefs.empty())
            table.clear();
    }
    std::vector<int> keyCols;
    std::map<QString, std::vector<TFieldDef>> sourceTables;
    for (int i = 0; i < rec.count(); ++i) {
        std::string name = rec.fieldName(i).toStdString();
        TFieldDef d;
        auto it = std::find_if(tableDefs.begin(), tableDefs.end(),
                               [&](const TFieldDef& t) { return SameText(t.Name, name); });
        if (it != tableDefs.end()) {
            d = *it;
            d.Name = name;
            if (engine == TDbEngine::Odbc && rec.field(i).isAutoValue()) {
                d.DataType = TFieldType::ftAutoInc; // the result's column attributes know the identity
                d.ReadOnly = true;
            }
        } else if (engine == TDbEngine::Odbc && rec.field(i).typeID() != 0) {
            d = DefFromOdbc(rec.field(i));
            d.ReadOnly = !table.empty();
        } else if (auto source = engine == TDbEngine::Sqlite && table.empty() ?
                                     SourceColumnDef(db, rec.field(i), sourceTables) :
                                     std::nullopt) {
            d = *source;
        } else {
            d = DefFromValueType(rec.field(i));
            d.ReadOnly = !table.empty(); // a computed column of a table query
        }
        if (d.InPrimaryKey)
            keyCols.push_back(i);
        defs->Add(std::move(d));
    }
    int pkTotal = 0;
    for (const auto& d : tableDefs)
        pkTotal += d.InPrimaryKey ? 1 : 0;
    if (pkTotal == 0 || static_cast<int>(keyCols.size()) != pkTotal)
        keyCols.clear(); // without its whole key in the result no row can be written back
    store->KeyColumn = -1;
    if (keyCols.size() == 1 && (*defs)[keyCols[0]].DataType == TFieldType::ftAutoInc)
        store->KeyColumn = keyCols[0];

    std::int64_t position = 0;
    const int n = defs->Count();
    // Values go straight into the packed rows: the engine's usual types as
    // FromQVariant would convert them, without an intermediate value; any
    // other through FromQVariant.
    enum class ReadAs : std::uint8_t { Text, Integer, Float, Money, Boolean, Other };
    std::vector<TFieldType> types;
    std::vector<ReadAs> readAs;
    for (int i = 0; i < n; ++i) {
        const TFieldType t = (*defs)[i].DataType;
        types.push_back(t);
        readAs.push_back(IsTextType(t)              ? ReadAs::Text :
                         IsIntegerType(t)           ? ReadAs::Integer :
                         IsMoneyType(t)             ? ReadAs::Money :
                         t == TFieldType::ftFloat   ? ReadAs::Float :
                         t == TFieldType::ftBoolean ? ReadAs::Boolean :
                                                      ReadAs::Other);
    }
    TRowPacker packer(true);
    const bool sqlite = engine == TDbEngine::Sqlite;
    while (q.next()) {
        if (FMaxRecords > 0 && position >= FMaxRecords)
            break;
        ++position;
        std::int64_t key = position;
        for (int i = 0; i < n; ++i) {
            const QVariant v = q.value(i);
            const int id = v.typeId();
            // The SQLite driver hands a null over as a null text: its numbers
            // need no null check (the filter and sort tests read nulls back).
            const bool sqliteNumber = sqlite && (id == QMetaType::LongLong || id == QMetaType::Double);
            if (!sqliteNumber && (v.isNull() || !v.isValid())) {
                packer.AddNull();
                continue;
            }
            // The engine's own number types read in place, as FromQVariant converts them.
            const bool whole = id == QMetaType::LongLong;
            const auto wholeValue = [&] { return *static_cast<const qlonglong*>(v.constData()); };
            const auto realValue = [&] { return *static_cast<const double*>(v.constData()); };
            switch (readAs[static_cast<std::size_t>(i)]) {
            case ReadAs::Text:
                if (id == QMetaType::QString) {
                    const QString& text = *static_cast<const QString*>(v.constData());
                    packer.AddText(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                       static_cast<std::size_t>(text.size())));
                    continue;
                }
                break;
            case ReadAs::Integer:
                if (whole) {
                    packer.AddInteger(wholeValue());
                    if (i == store->KeyColumn)
                        key = wholeValue();
                    continue;
                }
                break;
            case ReadAs::Float:
                if (id == QMetaType::Double) {
                    packer.AddFloat(realValue());
                    continue;
                }
                break;
            case ReadAs::Money:
                if (whole) {
                    packer.AddMoney(Currency::FromInt(wholeValue()));
                    continue;
                }
                if (id == QMetaType::Double) {
                    packer.AddMoney(Currency::FromDouble(realValue()));
                    continue;
                }
                break;
            case ReadAs::Boolean:
                if (whole) {
                    packer.AddBoolean(wholeValue() != 0);
                    continue;
                }
                break;
            case ReadAs::Other: break;
            }
            TFieldValue value = FromQVariant(v, types[static_cast<std::size_t>(i)]);
            if (i == store->KeyColumn && !value.IsNull())
                key = value.AsInt64();
            packer.Add(value);
        }
        store->Rows.push_back(packer.Finish(key));
    }
    store->Rows.shrink_to_fit();
    if (q.lastError().isValid() && q.lastError().type() != QSqlError::NoError)
        RaiseQueryError(q);
    store->NextKey = store->KeyColumn >= 0 ? 1 : position + 1;
    store->Defs = std::move(defs);
    FFetchedTable = keyCols.empty() ? std::string() : table;
    FKeyColumns = keyCols;
    FWriteConnection = FConnection;
    FWriter.reset();
    return store;
}

bool TADODataSet::CanWrite() const
{
    if (!FWriteConnection)
        return true; // rows held in memory only
    return !FFetchedTable.empty();
}

TTableWriter& TADODataSet::Writer()
{
    if (!FWriter)
        FWriter = std::make_unique<TTableWriter>(*FWriteConnection, FFetchedTable, FieldDefs(), FKeyColumns);
    return *FWriter;
}

std::optional<TGeneratedKey> TADODataSet::WriteRow(TUpdateStatus kind, const TRowReader* oldRow,
                                                   const TRowReader* newRow, const std::vector<bool>& changed)
{
    if (!FWriteConnection)
        return std::nullopt;
    if (FFetchedTable.empty() || FKeyColumns.empty())
        throw EDatabaseError("Insufficient key column information for updating or refreshing.");
    switch (kind) {
    case TUpdateStatus::usInserted: return Writer().Insert(*newRow);
    case TUpdateStatus::usModified: Writer().Update(*oldRow, *newRow, changed); break;
    case TUpdateStatus::usDeleted: Writer().Delete(*oldRow); break;
    case TUpdateStatus::usUnmodified: break;
    }
    return std::nullopt;
}

void TADODataSet::BeginWriteBatch()
{
    if (!FWriteConnection)
        return;
    FWriteConnection->BeginTrans();
    if (!FFetchedTable.empty() && !FKeyColumns.empty())
        Writer().BeginBatch();
}

void TADODataSet::CommitWriteBatch()
{
    if (!FWriteConnection)
        return;
    if (FWriter) {
        FWriter->FlushBatch();
        FWriter->EndBatch();
    }
    FWriteConnection->CommitTrans();
}

void TADODataSet::RollbackWriteBatch()
{
    if (!FWriteConnection)
        return;
    if (FWriter)
        FWriter->EndBatch();
    FWriteConnection->RollbackTrans();
}

void TADODataSet::Requery()
{
    TDataSet::Requery();
    TEventStatus status = TEventStatus::esOK;
    if (OnFetchComplete)
        OnFetchComplete(*this, nullptr, status);
}

void TADODataSet::Clone(TADODataSet& source, TLockType lockType)
{
    TDataSetSnapshot snapshot = source.TakeSnapshot();
    // Keeps no filter of the source: the caller sets its own.
    snapshot.FilterText.clear();
    snapshot.Filtered = false;
    snapshot.BookmarkFilter.clear();
    snapshot.BookmarkFiltered = false;
    OpenSnapshot(snapshot, lockType == TLockType::ltReadOnly);
    if (lockType != TLockType::ltReadOnly) {
        std::lock_guard lock(source.SharedLock());
        FWriteConnection = source.FWriteConnection;
        FFetchedTable = source.FFetchedTable;
        FKeyColumns = source.FKeyColumns;
        FWriter.reset();
    }
}

void TADODataSet::DetachFromSource()
{
    FWriteConnection = nullptr;
    FFetchedTable.clear();
    FKeyColumns.clear();
    FWriter.reset();
}

void TADODataSet::SetActive(bool value)
{
    bool wasActive = Active();
    TDataSet::SetActive(value);
    if (value && !wasActive && Active()) {
        TEventStatus status = TEventStatus::esOK;
        if (OnFetchComplete)
            OnFetchComplete(*this, nullptr, status);
    }
}
