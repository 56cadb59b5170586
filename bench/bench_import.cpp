// The commodity text import at shop scale: 100,000 delimited lines imported
// into an empty commodity table, beside the sqlite3 shell's own ".import" of
// the same rows into a table of the same file in the same run. The counter
// import_ratio is sqlite3's time ÷ ours (higher is better; goal at least 0.5).
#include <benchmark/benchmark.h>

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

    double anchor = 0, ours = 0;
    int imported = 0, progressCalls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string anchorDb = FreshDatabase("anchor.mdb");
        std::string oursDb = FreshDatabase("ours.mdb");
        TADOConnection connection;
        connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + oursDb);
        TXADODataSet commodities;
        commodities.SetConnection(&connection);
        commodities.SetCommandText("select * from BAS_PLU_MAIN");
        commodities.Open();
        const std::string command =
            "sqlite3 '" + anchorDb + "' -cmd '.mode csv' '.import " + utf8File.string() + " IMPORTED'";
        state.ResumeTiming();

        auto start = Clock::now();
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("sqlite3 .import failed");
        auto middle = Clock::now();
        TCommodityImport import(config);
        import.OnProgress = [&](int) { ++progressCalls;
    };
    imported = import.ImportFile(commodities).Imported;
    auto end = Clock::now();
    anchor += Seconds(middle - start);
    ours += Seconds(end - middle);
}
state.counters["lines"] = imported;
state.counters["progress_calls"] = progressCalls;
state.counters["anchor_ms"] = anchor * 1000 / static_cast<double>(state.iterations());
state.counters["ours_ms"] = ours * 1000 / static_cast<double>(state.iterations());
state.counters["import_ratio"] = anchor / ours; // goal: at least 0.5
std::filesystem::remove_all(Folder);
} // namespace

} // namespace

BENCHMARK(BM_Import_ratio)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
