// Report preparation and output over a large data set: a sales list of
// 10,000 rows (about 245 pages).
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include "bench/offscreen_bench_main.h"
#include "platform/report/page_painter.h"
#include "platform/report/pdf_output.h"
#include "tests/report/report_fixture.h"

using namespace report_fixture;

namespace {

constexpr int Rows = 10000;

void BM_PrepareTwoPasses(benchmark::State& state)
{
    TTestData data(Rows);
    TfrReport report;
    report.Template() = ListTemplate();
    data.BindTo(report);
    for (auto _ : state)
        benchmark::DoNotOptimize(report.PrepareReport());
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_PrepareTwoPasses)->Unit(benchmark::kMillisecond);

void BM_RenderPreviewPage(benchmark::State& state)
{
    TTestData data(100);
    TfrReport report;
    report.Template() = ListTemplate();
    data.BindTo(report);
    const TfrPreparedReport pages = report.PrepareReport();
    for (auto _ : state)
        benchmark::DoNotOptimize(frRenderPage(pages.Pages[0], 1.0));
}
BENCHMARK(BM_RenderPreviewPage)->Unit(benchmark::kMillisecond);

void BM_ExportPdf(benchmark::State& state)
{
    TTestData data(Rows);
    TfrReport report;
    report.Template() = ListTemplate();
    data.BindTo(report);
    const TfrPreparedReport pages = report.PrepareReport();
    QTemporaryDir dir;
    for (auto _ : state)
        frExportPdf(pages, dir.filePath("bench.pdf").toStdString());
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
