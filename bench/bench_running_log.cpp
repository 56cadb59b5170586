// The running log as the main window keeps it (a shown, read-only memo
// scrolled to its newest line) taking 10,000 lines one at a time, as the
// automatic timers add them over a day; lines_per_second, and the time of
// the last 1,000 lines beside the first 1,000 (late_vs_early: about 1 when
// a line costs the same however long the log already is).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <string>

#include "bench/offscreen_bench_main.h"
#include "platform/ui/forms.h"
#include "platform/ui/std_controls.h"
#include "tests/support/ui_test_support.h"

namespace {

constexpr int Lines = 10000;
constexpr int Slice = 1000;

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_RunningLog_AddLines(benchmark::State& state)
{
    double total = 0, early = 0, late = 0;
    for (auto _ : state) {
        EnsureApplication();
        TForm form(nullptr);
        form.SetBounds(0, 0, 240, 400);
        auto* log = new TMemo(&form);
        log->SetReadOnly(true);
        log->SetScrollBars(ssVertical);
        log->SetParent(&form);
        log->SetAlign(alClient);
        form.Show();
        QApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        auto sliceStart = start;
        for (int i = 1; i <= Lines; ++i) {
            log->AddLine("2026-01-05 08:30:00|127.0.0.12,2012: 下载商品 执行成功！ " + std::to_string(i));
            if (i % Slice == 0) {
                const auto now = std::chrono::steady_clock::now();
                if (i == Slice)
                    early = Seconds(now - sliceStart);
                if (i == Lines)
                    late = Seconds(now - sliceStart);
                sliceStart = now;
            }
        }
        QApplication::processEvents();
        const double seconds = Seconds(std::chrono::steady_clock::now() - start);
        if (log->Lines().Count() != Lines)
            state.SkipWithError("lines were lost");
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["lines_per_second"] = Lines * static_cast<double>(state.iterations()) / total;
    state.counters["late_vs_early"] = late / early;
}
BENCHMARK(BM_RunningLog_AddLines)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
