// The grid's footers over 100,000 commodities: the time from a footer
// request to its results on the main thread (the footer thread's 50 ms
// gathering pause included), and what the request costs the main thread:
// taking the clone, and the first post after it (which copies the row
// table the clone shares; the rows themselves stay shared).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/offscreen_bench_main.h"
#include "core/xado_dataset.h"
#include "grid/x_db_grid.h"
#include "grid/x_footer_calc.h"
#include "platform/db/data_source.h"
#include "platform/db/field.h"
#include "platform/thread/thread.h"
#include "tests/support/ui_test_support.h"

namespace {

constexpr int Rows = 100000;

using Clock = std::chrono::steady_clock;
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A grid with a sum, a count and an average footer over the commodities.
struct FooterGrid {
    std::unique_ptr<TPanel> Host = NewHostPanel(800, 400);
    TXADODataSet Data;
    TDataSource Source{&Data};
    TXDBGrid* Grid = nullptr;
    TXColumn* Price = nullptr;
    TXColumn* Name = nullptr;
    TXColumn* Tare = nullptr;

    FooterGrid()
    {
        TFieldDefs defs;
        defs.Add({"PLU", TFieldType::ftInteger});
        defs.Add({"PLUNAME", TFieldType::ftString, 40});
        defs.Add({"SLPRC", TFieldType::ftCurrency});
        defs.Add({"TARE", TFieldType::ftInteger});
        Data.CreateDataSet(defs);
        for (int i = 1; i <= Rows; ++i) {
            Data.Append();
            Data.FieldByName("PLU").SetAsInteger(i);
            Data.FieldByName("PLUNAME").SetAsString("commodity " + std::to_string(i));
            Data.FieldByName("SLPRC").SetAsCurrency(Currency::FromRaw(12345 + i % 1000));
            Data.FieldByName("TARE").SetAsInteger(i % 50);
            Data.Post();
        }
        Data.First();
        Grid = new TXDBGrid(Host.get());
        Grid->SetParent(Host.get());
        Grid->SetBounds(0, 0, 780, 380);
        Grid->HandleNeeded();
        for (const char* name : {"PLU", "PLUNAME", "SLPRC", "TARE"})
            Grid->Columns().Add()->SetFieldName(name);
        Price = Grid->Columns().Items(2);
        Name = Grid->Columns().Items(1);
        Tare = Grid->Columns().Items(3);
        Price->Footer()->SetValueType(fvtSum);
        Name->Footer()->SetValueType(fvtCount);
        Tare->Footer()->SetValueType(fvtAvg);
        Grid->SetFooterRowCount(1);
        Grid->SetDataSource(&Source);
        WaitForResults();
    }
    void WaitForResults()
    {
        WaitUntil([&] { return Price->Footer()->Calculated() && Tare->Footer()->Calculated(); });
    }
    void ForgetResults()
    {
        for (TXColumn* c : {Price, Name, Tare})
            c->Footer()->SetCalculation(Currency(), 0, false);
    }
};

FooterGrid& Shared()
{
    static FooterGrid* grid = new FooterGrid; // lives to the end of the run
    return *grid;
}

void BM_FooterRequestToResult(benchmark::State& state)
{
    FooterGrid& g = Shared();
    for (auto _ : state) {
        g.ForgetResults();
        const auto start = Clock::now();
        g.Grid->RequestFooterRecalc();
        g.WaitForResults();
        state.SetIterationTime(Seconds(Clock::now() - start));
    }
    if (g.Name->Footer()->GetFooterText() != "计:" + std::to_string(Rows))
        state.SkipWithError("wrong count");
}

void BM_FooterMainThreadClone(benchmark::State& state)
{
    FooterGrid& g = Shared();
    double post = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        g.Grid->RequestFooterRecalc();
        state.SetIterationTime(Seconds(Clock::now() - start));
        state.PauseTiming();
        // The first change after the clone copies the row table.
        const auto before = Clock::now();
        g.Data.Edit();
        g.Data.FieldByName("TARE").SetAsInteger(7);
        g.Data.Post();
        post += Seconds(Clock::now() - before);
        g.WaitForResults();
        state.ResumeTiming();
    }
    state.counters["first_post_after_clone_ms"] = 1000.0 * post / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(BM_FooterRequestToResult)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FooterMainThreadClone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
