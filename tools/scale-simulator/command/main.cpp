// scale-simulator: runs simulated scales until Ctrl-C, for trying the
// program without a scale. See SimulatorUsage for the arguments.
#include <csignal>
#include <cstdio>
#include <memory>
#include <pthread.h>
#include <string>
#include <vector>

#include "platform/rtl/exception.h"
#include "platform/rtl/file_utils.h"
#include "tools/scale-simulator/scale_simulator.h"
#include "tools/scale-simulator/scale_store.h"

int main(int argc, char** argv)
{
    // Ctrl-C and termination are taken by sigwait below; blocked before any
    // thread starts so that none of them receives the signal.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::vector<std::unique_ptr<ScaleSimulator>> scales;
    SimulatorOptions options;
    try {
        options = ParseSimulatorArguments(std::vector<std::string>(argv + 1, argv + argc));
        for (int n : options.scales)
            scales.push_back(std::make_unique<ScaleSimulator>(n));
        for (const auto& load : options.loads) {
            for (std::size_t i = 0; i < options.scales.size(); ++i)
                if (options.scales[i] == load.scale)
                    LoadScaleFileFrom(*scales[i], load.file, load.path);
        }
        for (auto& s : scales) {
            s->Start();
            std::printf("scale on %s port %u\n", s->Host().c_str(), static_cast<unsigned>(s->Port()));
        }
    } catch (const Exception& e) {
        std::fprintf(stderr, "scale-simulator: %s\n", e.Message().c_str());
        return 2;
    }
    std::printf("ready; press Ctrl-C to stop%s\n", options.saveDir.empty() ? "" : " and save");
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);

    int status = 0;
    for (std::size_t i = 0; i < scales.size(); ++i) {
        scales[i]->Stop();
        if (options.saveDir.empty())
            continue;
        std::string folder = IncludeTrailingPathDelimiter(options.saveDir) + ScaleFolderName(options.scales[i]);
        try {
            SaveScaleFiles(*scales[i], folder);
            std::printf("saved scale %d to %s\n", options.scales[i], folder.c_str());
        } catch (const Exception& e) {
            std::fprintf(stderr, "scale-simulator: %s\n", e.Message().c_str());
            status = 1;
        }
    }
    std::fflush(stdout);
    return status;
}
