// Every export kind writing 100,000 commodity rows (the worksheet: the
// 65,535 rows a sheet holds), reported as rows per second. The CSV export
// is also timed against the sqlite3 command writing the same rows as CSV in
// the same run: csv_ratio = sqlite3's time / ours (above 1: we are faster).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "export/excel_export.h"
#include "export/export_provider.h"
#include "platform/db/ado_dataset.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/format.h"
#include "platform/rtl/published.h"

namespace {

constexpr int Rows = 100000;

const char* const Columns = "PLU int, DPTID int, PLUNAME varchar(255), SLPRC currency, CSPRC currency, "
                            "PLUNO varchar(10), TARE int, INGRE varchar(255), RVER float, MDATE datetime";
const char* const ColumnNames = "PLU, DPTID, PLUNAME, SLPRC, CSPRC, PLUNO, TARE, INGRE, RVER, MDATE";

// The commodity table in a database file, made once for the run, and opened.
struct Commodities {
    std::filesystem::path Folder = std::filesystem::temp_directory_path() / "scalemgr-bench-export";
    std::string File = (Folder / "commodities.db").string();
    TADOConnection Connection;
    TADODataSet DataSet;

    Commodities()
    {
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        Connection.SetConnectionString("Provider=SQLite;Data Source=" + File);
        Connection.Execute(std::string("create table BAS_PLU_MAIN (ID integer primary key, ") + Columns + ")");
        Connection.BeginTrans();
        for (int i = 1; i <= Rows; ++i)
            Connection.Execute(Format(
                "insert into BAS_PLU_MAIN (%s) values (%d, %d, '商品 %d 号, \"特价\"', %d.%.2d, 1.5, "
                "'%d', %d, '配料;盐;糖', %d, '2024-%.2d-%.2d 08:30:00')",
                ColumnNames, i, i % 20, i, i % 100, i % 97, 100000 + i, i % 50, 50000 + i, i % 12 + 1, i % 28 + 1));
        Connection.CommitTrans();
        DataSet.SetName("ads_PLU");
        DataSet.SetConnection(&Connection);
        DataSet.SetCommandText(std::string("select ") + ColumnNames + " from BAS_PLU_MAIN order by ID");
        DataSet.Open();
    }
    ~Commodities()
    {
        DataSet.Close();
        Connection.Close();
        std::filesystem::remove_all(Folder);
    }
    std::string Target(const std::string& name) const { return (Folder / name).string(); }
};

Commodities& Shared()
{
    static Commodities table;
    return table;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Runs one export of the provider's kind index; returns its wall time.
double RunExport(int kind, const std::string& target)
{
    std::unique_ptr<TZ7ExportBasic> exporter = ExportProvider().GetItem(kind).Create();
    SetStrProp(*exporter, "FileName", target);
    exporter->OnConfirmReplace = [](TZ7ExportBasic&, const std::string&) { return true; };
    auto start = std::chrono::steady_clock::now();
    exporter->ExportDataSet(nullptr, &Shared().DataSet);
    return Seconds(std::chrono::steady_clock::now() - start);
}

void BM_Export(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    Commodities& table = Shared();
    const bool sheet = ExportProvider().GetItem(kind).Info->Name() == std::string("TZ7ExcelExport");
    if (sheet) {
        table.DataSet.SetFilterText(Format("PLU <= %d", TZ7ExcelExport::MaxRow));
        table.DataSet.SetFiltered(true);
    }
    const std::string target = table.Target(Format("out%d.dat", kind));
    int rows = table.DataSet.RecordCount();
    for (auto _ : state)
        RunExport(kind, target);
    table.DataSet.SetFiltered(false);
    state.SetLabel(ExportProvider().GetItem(kind).Info->Name());
    state.counters["rows_per_second"] = benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Export)->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CsvAgainstSqlite3(benchmark::State& state)
{
    Commodities& table = Shared();
    const int csv = 1;
    const std::string ours = table.Target("ours.csv");
    const std::string theirs = table.Target("sqlite3.csv");
    const std::string command = "sqlite3 -csv -header '" + table.File + "' 'select " + ColumnNames +
                                " from BAS_PLU_MAIN order by ID' > '" + theirs + "'";
    double ourTime = 0, theirTime = 0;
    for (auto _ : state) {
        ourTime = RunExport(csv, ours);
        state.PauseTiming();
        auto start = std::chrono::steady_clock::now();
        int status = std::system(command.c_str());
        theirTime = Seconds(std::chrono::steady_clock::now() - start);
        state.ResumeTiming();
        if (status != 0) {
            state.SkipWithError("the sqlite3 command failed (is Debian's sqlite3 installed?)");
            return;
        }
    }
    state.counters["rows_per_second"] = Rows / ourTime;
    state.counters["csv_ratio"] = theirTime / ourTime;
}
BENCHMARK(BM_CsvAgainstSqlite3)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
