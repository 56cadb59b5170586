// The commodity table at shop scale: 100,000 rows of BAS_PLU_MAIN opened,
// filtered by department, sorted by two columns, cloned, and every row
// encoded as a PLU record. Peak memory is reported as the counter maxrss_kb.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <memory>

#include "core/local_database_template.h"
#include "core/plu_record.h"
#include "core/resource_routines.h"
#include "core/xado_dataset.h"
#include "platform/rtl/format.h"
#include "platform/rtl/streams.h"

namespace {

constexpr int Rows = 100000;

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

    Table()
    {
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        std::string file = (Folder / "maindata.mdb").string();
        InitLocalDatabaseTemplate();
        {
            TFileStream out(file, TFileMode::fmCreate);
            CopyResourceToStream("maindata", out);
        }
        Connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file);
        Connection.BeginTrans();
        for (int i = 1; i <= Rows; ++i)
            Connection.Execute(Format("insert into BAS_PLU_MAIN (DPTID, PLU, PLUNAME, SLPRC, CSPRC, PLUNO, F1F2, MARK, BCDFMT, "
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
BENCHMARK(BM_FilterByDepartment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByTwoColumns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Clone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeEveryRow)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
