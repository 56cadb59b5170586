// The commodity text import at shop scale: 100,000 delimited lines imported
// into an empty commodity table, beside the sqlite3 shell's own ".import" of
// the same rows in the same run. The counter import_ratio is sqlite3's time ÷
// ours (higher is better; goal at least 0.5); sqlite3 imports the rows our
// import stores, every column, into the commodity table of a fresh database,
// so both pay for the same columns and indexes. plain_table_ratio keeps the
// lighter anchor: the file's three columns into a table without indexes.
// Ours splits into posting_ms (cutting, converting and posting the lines)
// and write_ms (the dataset's batch write). For scale, the rows our import
// wrote are written once more into a fresh commodity table by two bare
// loops of one prepared single-row insert in one transaction: qtsql_loop_ms
// through QSqlQuery, engine_loop_ms through the SQLite C API.
#include <benchmark/benchmark.h>

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/commodity_import.h"
#include "core/config.h"
#include "core/local_database_template.h"
#include "core/resource_routines.h"
#include "core/xado_dataset.h"
#include "platform/rtl/format.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/streams.h"

namespace {

constexpr int Lines = 100000;

using Clock = std::chrono::steady_clock;
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

const std::filesystem::path Folder = std::filesystem::temp_directory_path() / "scalemgr-bench-import";

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A fresh database from the program's template, with a plain table for sqlite3.
std::string FreshDatabase(const char* name)
{
    std::string file = (Folder / name).string();
    {
        TFileStream out(file, TFileMode::fmCreate);
        CopyResourceToStream("maindata", out);
    }
    TADOConnection connection;
    connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file);
    connection.Execute("create table IMPORTED (PLU INTEGER, PLUNAME TEXT(255), SLPRC CURRENCY)");
    connection.Close();
    return file;
}

// The commodity table of a database, open for the import.
struct CommodityTable {
    explicit CommodityTable(const std::string& file)
    {
        Connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file);
        Commodities.SetConnection(&Connection);
        Commodities.SetCommandText("select * from BAS_PLU_MAIN");
        Commodities.Open();
    }
    TADOConnection Connection;
    TXADODataSet Commodities;
};

// The columns our import filled and their values, row by row, as stored.
struct StoredRows {
    QStringList Columns;
    std::vector<std::vector<QVariant>> Rows;
};

StoredRows ReadStoredRows(const std::string& file)
{
    StoredRows stored;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench-import-read");
        db.setDatabaseName(QString::fromStdString(file));
        db.open();
        QSqlQuery q(db);
        q.exec("select * from BAS_PLU_MAIN order by ID");
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                if (!q.value(i).isNull() && q.record().fieldName(i) != "ID")
                    stored.Columns << q.record().fieldName(i);
        q.exec("select " + stored.Columns.join(", ") + " from BAS_PLU_MAIN order by ID");
        while (q.next()) {
            std::vector<QVariant>& row = stored.Rows.emplace_back();
            for (int i = 0; i < stored.Columns.size(); ++i)
                row.push_back(q.value(i));
        }
    }
    QSqlDatabase::removeDatabase("bench-import-read");
    return stored;
}

QString InsertText(const StoredRows& stored)
{
    QStringList marks;
    for (int i = 0; i < stored.Columns.size(); ++i)
        marks << "?";
    return "insert into BAS_PLU_MAIN (" + stored.Columns.join(", ") + ") values (" + marks.join(", ") + ")";
}

// Every column of the stored commodity rows as CSV lines for sqlite3's
// ".import" into the commodity table (empty for NULL, quoted when needed).
void WriteRowsAsCsv(const std::string& file, const std::filesystem::path& csv)
{
    std::ofstream out(csv, std::ios::binary);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench-import-csv");
        db.setDatabaseName(QString::fromStdString(file));
        db.open();
        QSqlQuery q(db);
        q.exec("select * from BAS_PLU_MAIN order by ID");
        while (q.next()) {
            for (int i = 0; i < q.record().count(); ++i) {
                if (i > 0)
                    out << ',';
                if (q.value(i).isNull())
                    continue;
                QString value = q.value(i).toString();
                if (value.contains(QRegularExpression("[,\"\r\n]")))
                    value = '"' + value.replace("\"", "\"\"") + '"';
                out << value.toStdString();
            }
            out << '\n';
        }
    }
    QSqlDatabase::removeDatabase("bench-import-csv");
}

// Runs sqlite3's ".import" of csv into table of file; its wall time.
double ShellImportSeconds(const std::string& file, const std::filesystem::path& csv, const char* table)
{
    const std::string command = "sqlite3 '" + file + "' -cmd '.mode csv' '.import " + csv.string() + " " + table + "'";
    auto start = Clock::now();
    const int status = std::system(command.c_str());
    const double seconds = Seconds(Clock::now() - start);
    return status == 0 ? seconds : -1;
}

double QtSqlLoopSeconds(const StoredRows& stored, const std::string& file)
{
    double seconds = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench-import-loop");
        db.setDatabaseName(QString::fromStdString(file));
        db.open();
        auto start = Clock::now();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(InsertText(stored));
        for (const std::vector<QVariant>& row : stored.Rows) {
            for (int i = 0; i < static_cast<int>(row.size()); ++i)
                q.bindValue(i, row[static_cast<std::size_t>(i)]);
            q.exec();
            q.lastInsertId();
        }
        db.commit();
        seconds = Seconds(Clock::now() - start);
    }
    QSqlDatabase::removeDatabase("bench-import-loop");
    return seconds;
}

double EngineLoopSeconds(const StoredRows& stored, const std::string& file)
{
    // The values in the engine's own forms, made before the clock starts.
    std::vector<std::vector<std::string>> texts;
    for (const std::vector<QVariant>& row : stored.Rows) {
        std::vector<std::string>& t = texts.emplace_back();
        for (const QVariant& v : row)
            t.push_back(v.toString().toStdString());
    }
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    auto start = Clock::now();
    sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    const std::string sql = InsertText(stored).toStdString();
    sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr);
    for (std::size_t r = 0; r < stored.Rows.size(); ++r) {
        for (std::size_t i = 0; i < stored.Rows[r].size(); ++i) {
            const QVariant& v = stored.Rows[r][i];
            const int at = static_cast<int>(i) + 1;
            if (v.typeId() == QMetaType::LongLong)
                sqlite3_bind_int64(insert, at, v.toLongLong());
            else if (v.typeId() == QMetaType::Double)
                sqlite3_bind_double(insert, at, v.toDouble());
            else
                sqlite3_bind_text(insert, at, texts[r][i].data(), static_cast<int>(texts[r][i].size()), SQLITE_STATIC);
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
        sqlite3_last_insert_rowid(db);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    const double seconds = Seconds(Clock::now() - start);
    sqlite3_close(db);
    return seconds;
}

void BM_Import_ratio(benchmark::State& state)
{
    std::filesystem::remove_all(Folder);
    std::filesystem::create_directories(Folder);
    InitLocalDatabaseTemplate();
    std::string utf8;
    for (int i = 1; i <= Lines; ++i)
        utf8 += Format("%d,商品 %d 号,%d.%.2d\n", i, i, i % 100, i % 97);
    const std::filesystem::path utf8File = Folder / "plu.csv";
    const std::filesystem::path gbkFile = Folder / "plu.txt";
    WriteFile(utf8File, utf8);
    WriteFile(gbkFile, Utf8ToGbk(utf8));

    TQuendraConfig config;
    TImportSetting& setting = *config.ImportSetting();
    setting.SetImportFileName(gbkFile.string());
    setting.PLU()->SetSequence(0);
    setting.PLUNAME()->SetSequence(1);
    setting.PRICE()->SetSequence(2);

    // The rows as our import stores them, for sqlite3's import of the same rows.
    const std::filesystem::path rowsFile = Folder / "rows.csv";
    {
        const std::string rowsDb = FreshDatabase("rows.mdb");
        {
            CommodityTable table(rowsDb);
            TCommodityImport(config).ImportFile(table.Commodities);
        }
        WriteRowsAsCsv(rowsDb, rowsFile);
    }

    double anchor = 0, plain = 0, ours = 0, posting = 0;
    int imported = 0, progressCalls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string anchorDb = FreshDatabase("anchor.mdb");
        const std::string plainDb = FreshDatabase("plain.mdb");
        CommodityTable table(FreshDatabase("ours.mdb"));
        state.ResumeTiming();

        const double anchorSeconds = ShellImportSeconds(anchorDb, rowsFile, "BAS_PLU_MAIN");
        const double plainSeconds = ShellImportSeconds(plainDb, utf8File, "IMPORTED");
        if (anchorSeconds < 0 || plainSeconds < 0)
            state.SkipWithError("sqlite3 .import failed");
        auto middle = Clock::now();
        TCommodityImport importer(config); // not "import": formatters take that for a module import
        Clock::time_point posted = middle; // the last line's progress: the batch write follows
        importer.OnProgress = [&](int) {
            ++progressCalls;
            posted = Clock::now();
        };
        imported = importer.ImportFile(table.Commodities).Imported;
        auto end = Clock::now();
        anchor += anchorSeconds;
        plain += plainSeconds;
        ours += Seconds(end - middle);
        posting += Seconds(posted - middle);
    }
    const StoredRows stored = ReadStoredRows((Folder / "ours.mdb").string());
    const double qtsqlLoop = QtSqlLoopSeconds(stored, FreshDatabase("qtsql.mdb"));
    const double engineLoop = EngineLoopSeconds(stored, FreshDatabase("engine.mdb"));
    const double iterations = static_cast<double>(state.iterations());
    state.counters["lines"] = imported;
    state.counters["progress_calls"] = progressCalls;
    state.counters["anchor_ms"] = anchor * 1000 / iterations;
    state.counters["plain_table_ms"] = plain * 1000 / iterations;
    state.counters["ours_ms"] = ours * 1000 / iterations;
    state.counters["posting_ms"] = posting * 1000 / iterations;
    state.counters["write_ms"] = (ours - posting) * 1000 / iterations;
    state.counters["qtsql_loop_ms"] = qtsqlLoop * 1000;
    state.counters["engine_loop_ms"] = engineLoop * 1000;
    state.counters["import_ratio"] = anchor / ours; // goal: at least 0.5
    state.counters["plain_table_ratio"] = plain / ours;
    std::filesystem::remove_all(Folder);
}

} // namespace

BENCHMARK(BM_Import_ratio)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
