// The commodity table at shop scale: 100,000 rows of BAS_PLU_MAIN opened,
// filtered by department, sorted by two columns, cloned, and every row
// encoded as a PLU record. Peak memory is reported as the counter maxrss_kb.
// The *_ratio counters set the dataset against plain SQLite work in the same
// run (anchor ÷ ours, so higher is better): the memory of the rows against
// the file's size, opening against a plain QSqlQuery loop, sorting against
// re-querying with "order by", a batch of appends against one prepared
// insert in one transaction.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <chrono>
#include <filesystem>
#include <memory>

#include "core/local_database_template.h"
#include "core/plu_record.h"
#include "core/resource_routines.h"
#include "core/xado_dataset.h"
#include "platform/rtl/format.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sys_utils.h"

namespace {

constexpr int Rows = 100000;
constexpr int AppendedRows = 10000;

using Clock = std::chrono::steady_clock;
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Bytes the heap hands out at this moment (small blocks and mapped ones).
double HeapBytes()
{
    struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

double MaxRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss);
}

// The database file, made once for all benchmarks of the run.
struct Table {
    std::filesystem::path Folder = std::filesystem::temp_directory_path() / "scalemgr-bench-dataset";
    TADOConnection Connection;

    std::string File = (Folder / "maindata.mdb").string();

    Table()
    {
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        InitLocalDatabaseTemplate();
        {
            TFileStream out(File, TFileMode::fmCreate);
            CopyResourceToStream("maindata", out);
        }
        Connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + File);
        Connection.BeginTrans();
        for (int i = 1; i <= Rows; ++i)
            Connection.Execute(
                Format("insert into BAS_PLU_MAIN (DPTID, PLU, PLUNAME, SLPRC, CSPRC, PLUNO, F1F2, MARK, BCDFMT, "
                       "BCDTYP, PACK, LFMT, INGRE, RVER, IS_PRINT_PDAT) values (%d, %d, '商品 %d 号', %d.%.2d, 1.5, "
                       "'%d', '24', %d, %d, 1, 1, 17, '配料;盐;糖', %d, 1)",
                       i % 20, i, i, i % 100, i % 97, 100000 + i, i % 3, i % 7, 50000 + i));
        Connection.CommitTrans();
    }
    ~Table()
    {
        Connection.Close();
        std::filesystem::remove_all(Folder);
    }
};

Table& SharedTable()
{
    static Table table;
    return table;
}

// The anchor's own engine connection to the same file, outside the dataset layer.
class PlainConnection {
public:
    PlainConnection()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", Name);
        db.setDatabaseName(QString::fromStdString(SharedTable().File));
        db.open();
    }
    ~PlainConnection() { QSqlDatabase::removeDatabase(Name); }
    QSqlDatabase Db() const { return QSqlDatabase::database(Name); }

    // Steps through every row of sql reading every column; returns the rows.
    int ReadAll(const QString& sql) const
    {
        QSqlQuery q(Db());
        q.setForwardOnly(true);
        q.exec(sql);
        const int columns = q.record().count();
        int rows = 0;
        while (q.next()) {
            for (int i = 0; i < columns; ++i) {
                QVariant v = q.value(i);
                benchmark::DoNotOptimize(v);
            }
            ++rows;
        }
        return rows;
    }

private:
    static inline const QString Name = "bench-plain";
};

void ReportRatio(benchmark::State& state, const char* name, double anchorSeconds, double oursSeconds)
{
    state.counters["anchor_ms"] = anchorSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["ours_ms"] = oursSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters[name] = anchorSeconds / oursSeconds;
}

// The commodity values the append benchmarks write, row i.
struct AppendedValues {
    int Plu;
    std::string Name;
    std::string PluNo;
    explicit AppendedValues(int i) : Plu(1000000 + i), Name(Format("追加商品 %d 号", i)), PluNo(IntToStr(200000 + i)) {}
};

std::unique_ptr<TXADODataSet> OpenMain()
{
    auto ds = std::make_unique<TXADODataSet>();
    ds->SetConnection(&SharedTable().Connection);
    ds->SetCommandText("select * from BAS_PLU_MAIN order by PLU");
    ds->Open();
    return ds;
}

void BM_OpenPluMain(benchmark::State& state)
{
    SharedTable();
    for (auto _ : state) {
        auto ds = OpenMain();
        benchmark::DoNotOptimize(ds->RecordCount());
    }
    state.counters["rows"] = Rows;
    state.counters["maxrss_kb"] = MaxRssKb();
}

void BM_Memory_ratio(benchmark::State& state)
{
    PlainConnection plain;
    plain.ReadAll("select * from BAS_PLU_MAIN order by PLU"); // the engine's caches are warm before measuring
    double bytes = 0;
    for (auto _ : state) {
        const double before = HeapBytes();
        auto ds = OpenMain();
        bytes = HeapBytes() - before;
        benchmark::DoNotOptimize(ds->RecordCount());
    }
    const double fileBytes = static_cast<double>(std::filesystem::file_size(SharedTable().File));
    state.counters["bytes_per_row"] = bytes / Rows;
    state.counters["file_bytes_per_row"] = fileBytes / Rows;
    state.counters["memory_ratio"] = fileBytes / bytes; // goal: at least 0.5
}

void BM_Open_ratio(benchmark::State& state)
{
    PlainConnection plain;
    double anchor = 0, ours = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(plain.ReadAll("select * from BAS_PLU_MAIN order by PLU"));
        auto middle = Clock::now();
        auto ds = OpenMain();
        auto end = Clock::now();
        anchor += Seconds(middle - start);
        ours += Seconds(end - middle);
        state.SetIterationTime(Seconds(end - middle));
    }
    ReportRatio(state, "open_ratio", anchor, ours); // goal: at least 0.8
}

void BM_Sort_ratio(benchmark::State& state)
{
    PlainConnection plain;
    auto ds = OpenMain();
    double anchor = 0, ours = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(plain.ReadAll("select * from BAS_PLU_MAIN order by DPTID asc, PLUNAME desc"));
        auto middle = Clock::now();
        ds->SetSort("DPTID ASC, PLUNAME DESC");
        auto end = Clock::now();
        ds->SetSort("");
        anchor += Seconds(middle - start);
        ours += Seconds(end - middle);
        state.SetIterationTime(Seconds(end - middle));
    }
    ReportRatio(state, "sort_ratio", anchor, ours); // goal: at least 1
}

void BM_AppendBatch_ratio(benchmark::State& state)
{
    PlainConnection plain;
    QSqlDatabase db = plain.Db();
    auto removeAppended = [&] {
        QSqlQuery q(db);
        q.exec("delete from BAS_PLU_MAIN where PLU >= 1000000");
    };
    double anchor = 0, ours = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        db.transaction();
        {
            QSqlQuery q(db);
            q.prepare("insert into BAS_PLU_MAIN (DPTID, PLU, PLUNAME, SLPRC, CSPRC, PLUNO, F1F2, MARK, BCDFMT, BCDTYP, "
                      "PACK, LFMT, INGRE, RVER, IS_PRINT_PDAT) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            for (int i = 1; i <= AppendedRows; ++i) {
                AppendedValues v(i);
                const QVariant values[] = {i % 20,
                                           v.Plu,
                                           QString::fromStdString(v.Name),
                                           QString("12.34"),
                                           QString("1.5"),
                                           QString::fromStdString(v.PluNo),
                                           QString("24"),
                                           i % 3,
                                           i % 7,
                                           1,
                                           1,
                                           17,
                                           QString("配料;盐;糖"),
                                           60000 + i,
                                           1};
                for (int c = 0; c < 15; ++c)
                    q.bindValue(c, values[c]);
                q.exec();
            }
        }
        db.commit();
        auto middle = Clock::now();
        removeAppended();

        auto restart = Clock::now();
        TXADODataSet ds;
        ds.SetConnection(&SharedTable().Connection);
        ds.SetCommandText("select * from BAS_PLU_MAIN where PLU < 0");
        ds.Open();
        ds.SetLockType(TLockType::ltBatchOptimistic);
        TField& dpt = ds.FieldByName("DPTID");
        TField& plu = ds.FieldByName("PLU");
        TField& name = ds.FieldByName("PLUNAME");
        TField& price = ds.FieldByName("SLPRC");
        TField& cost = ds.FieldByName("CSPRC");
        TField& pluNo = ds.FieldByName("PLUNO");
        TField& f1f2 = ds.FieldByName("F1F2");
        TField& mark = ds.FieldByName("MARK");
        TField& format = ds.FieldByName("BCDFMT");
        TField& type = ds.FieldByName("BCDTYP");
        TField& pack = ds.FieldByName("PACK");
        TField& label = ds.FieldByName("LFMT");
        TField& ingredients = ds.FieldByName("INGRE");
        TField& version = ds.FieldByName("RVER");
        TField& printDate = ds.FieldByName("IS_PRINT_PDAT");
        for (int i = 1; i <= AppendedRows; ++i) {
            AppendedValues v(i);
            ds.Append();
            dpt.SetAsInteger(i % 20);
            plu.SetAsInteger(v.Plu);
            name.SetAsString(v.Name);
            price.SetAsCurrency(Currency::FromRaw(123400));
            cost.SetAsCurrency(Currency::FromRaw(15000));
            pluNo.SetAsString(v.PluNo);
            f1f2.SetAsString("24");
            mark.SetAsInteger(i % 3);
            format.SetAsInteger(i % 7);
            type.SetAsInteger(1);
            pack.SetAsInteger(1);
            label.SetAsInteger(17);
            ingredients.SetAsString("配料;盐;糖");
            version.SetAsFloat(60000 + i);
            printDate.SetAsBoolean(true);
            ds.Post();
        }
        ds.UpdateBatch();
        auto end = Clock::now();
        removeAppended();
        anchor += Seconds(middle - start);
        ours += Seconds(end - restart);
        state.SetIterationTime(Seconds(end - restart));
    }
    ReportRatio(state, "append_ratio", anchor, ours); // goal: at least 0.5
}

void BM_FilterByDepartment(benchmark::State& state)
{
    auto ds = OpenMain();
    for (auto _ : state) {
        ds->SetFilterText("DPTID = 3 or DPTID = 7");
        benchmark::DoNotOptimize(ds->RecordCount());
        ds->SetFilterText("");
    }
    state.counters["maxrss_kb"] = MaxRssKb();
}

void BM_SortByTwoColumns(benchmark::State& state)
{
    auto ds = OpenMain();
    for (auto _ : state) {
        ds->SetSort("DPTID ASC, PLUNAME DESC");
        ds->SetSort("");
    }
    state.counters["maxrss_kb"] = MaxRssKb();
}

void BM_Clone(benchmark::State& state)
{
    auto ds = OpenMain();
    ds->SetFilterText("DPTID = 3 or DPTID = 7");
    for (auto _ : state) {
        auto clone = ds->Clone();
        benchmark::DoNotOptimize(clone->RecordCount());
    }
    state.counters["maxrss_kb"] = MaxRssKb();
}

void BM_EncodeEveryRow(benchmark::State& state)
{
    auto ds = OpenMain();
    TMemoryStream out;
    for (auto _ : state) {
        std::size_t bytes = 0;
        ds->DisableControls();
        for (ds->First(); !ds->Eof(); ds->Next()) {
            out.SetPosition(0);
            bytes += BuildPLURecord(*ds, out, 3, 3, 3);
        }
        ds->EnableControls();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["records"] = Rows;
    state.counters["maxrss_kb"] = MaxRssKb();
}

} // namespace

BENCHMARK(BM_OpenPluMain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memory_ratio)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Open_ratio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Sort_ratio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AppendBatch_ratio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FilterByDepartment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByTwoColumns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Clone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeEveryRow)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
