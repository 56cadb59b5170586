// Sending all 10,000 commodities to sixteen simulated scales from the main
// window's command ("全部下传"), beside a bare loop that writes the same
// records over plain sockets to the same scales at once (the protocol's
// limit, as the transfer benchmark measures it). Scales 120 to 135.
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "app/main_window.h"
#include "app/program_paths.h"
#include "core/config.h"
#include "core/data_module.h"
#include "core/plu_record.h"
#include "core/scale_protocol.h"
#include "core/utility.h"
#include "core/xado_dataset.h"
#include "platform/rtl/format.h"
#include "platform/thread/thread.h"
#include "platform/ui/forms.h"
#include "tests/support/plain_client.h"
#include "tools/scale-simulator/scale_fixtures.h"
#include "tools/scale-simulator/scale_simulator.h"

namespace {
constexpr int Records = 10000;
constexpr int Scales = 16;
constexpr int FirstScale = 120;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The main window on a program folder of its own, holding the commodities.
class TWindowSetup {
public:
    TWindowSetup()
    {
        setenv("SCALEMGR_HOME", FHome.path().toUtf8().constData(), 1);
        InitPaths();
        EnsureApplication();
        SetLocalIPProvider([] { return std::string("127.0.0.1"); });
        FDataModule = std::make_unique<Tdm_Main>();
        FWindow = new Tfrm_Main(nullptr);
        FWindow->Show();
        QApplication::processEvents();
        FDataModule->adc_Main.Execute(
            Format("with recursive n(i) as (select 1 union all select i + 1 from n where i < %d) "
                   "insert into BAS_PLU_MAIN (DPTID, PLU, PLUNO, PLUNAME, SLPRC, MARK, RVER) "
                   "select 1, i, i, 'Commodity ' || i, 12.34, 0, 50001 from n",
                   Records));
        FWindow->CommodityData().Requery();
        Config->SetThreadCount(Scales);
        Config->SetPluDownErrCount(1);
        FWindow->SetScaleChooser([](TStrings& list) {
            for (int i = 0; i < Scales; ++i)
                list.Add(Format("%d=127.0.0.%d", FirstScale + i, FirstScale + i));
            return true;
        });
        for (int i = 0; i < Scales; ++i) {
            FScales.push_back(std::make_unique<ScaleSimulator>(FirstScale + i));
            FScales.back()->Start();
        }
    }
    ~TWindowSetup()
    {
        delete FWindow;
        FDataModule.reset();
        SetLocalIPProvider({});
    }
    void ClearScales()
    {
        for (auto& scale : FScales) {
            scale->ClearFiles();
            scale->PutRecord(ScaleFileVersion, MakeVersionRecord(100832));
            scale->ClearRequestLog();
        }
    }
    // The window's command, until its last worker has ended.
    double WindowDownload()
    {
        ClearScales();
        const auto start = Clock::now();
        FWindow->ActionByName("act_Download")->Execute();
        while (FWindow->ThreadListCount() > 0) {
            QApplication::processEvents();
            CheckSynchronize(5);
        }
        const double seconds = Seconds(Clock::now() - start);
        for (auto& scale : FScales)
            if (scale->RecordCount(ScaleFilePLU) != static_cast<std::size_t>(Records))
                throw Exception(Format("a scale got %d of %d commodities: %s",
                                       static_cast<int>(scale->RecordCount(ScaleFilePLU)),
                                       FWindow->CommodityData().RecordCount(), FWindow->LogLines().Text()));
        return seconds;
    }
    // The same records written by one plain socket per scale, all at once.
    double BareDownload()
    {
        ClearScales();
        std::vector<std::string> records;
        TXADODataSet& data = FWindow->CommodityData();
        const TPLURecordBuilder builder(data, 4, 3, 3);
        for (data.First(); !data.Eof(); data.Next()) {
            TMemoryStream s;
            builder.Build(s);
            records.push_back(std::string("\xF1\x25", 2) + s.Bytes());
        }
        const auto start = Clock::now();
        std::vector<std::thread> threads;
        for (int i = 0; i < Scales; ++i)
            threads.emplace_back([&records, i] {
                PlainClient client(Format("127.0.0.%d", FirstScale + i).c_str(), 2000 + FirstScale + i);
                for (const std::string& r : records) {
                    client.Send(r);
                    client.Receive(1);
                }
            });
        for (std::thread& t : threads)
            t.join();
        return Seconds(Clock::now() - start);
    }

private:
    QTemporaryDir FHome;
    std::unique_ptr<Tdm_Main> FDataModule;
    Tfrm_Main* FWindow = nullptr;
    std::vector<std::unique_ptr<ScaleSimulator>> FScales;
};

void BM_WindowAllDownload(benchmark::State& state)
{
    TWindowSetup setup;
    setup.WindowDownload(); // warm-up
    double window = 0, bare = 0;
    for (auto _ : state) {
        const double w = setup.WindowDownload();
        bare += setup.BareDownload();
        window += w;
        state.SetIterationTime(w);
    }
    const double sent = static_cast<double>(Records) * Scales * static_cast<double>(state.iterations());
    state.counters["records_per_s"] = sent / window;
    state.counters["bare_records_per_s"] = sent / bare;
    state.counters["download_ratio"] = bare / window;
}
BENCHMARK(BM_WindowAllDownload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
