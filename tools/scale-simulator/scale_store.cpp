#include "tools/scale-simulator/scale_store.h"

#include <algorithm>
#include <cstdlib>

#include "platform/rtl/exception.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/format.h"

const char* const SimulatorUsage =
    "usage: scale-simulator --scale N [--scale M ...] [--load N:FILE:path ...] [--save-dir DIR]\n"
    "  --scale N          simulate scale N on 127.0.0.N, TCP port 2000+N (N from 1 to 254)\n"
    "  --load N:FILE:path fill file FILE (decimal or 0x hex) of scale N from path\n"
    "  --save-dir DIR     on Ctrl-C save every scale's files to DIR/scale-N/file-XX.bin\n"
    "A file holds the scale file's records concatenated, each with its key and length head.\n";

namespace {

[[noreturn]] void Refuse(const std::string& reason) { throw Exception(reason + "\n" + SimulatorUsage); }

// Whole decimal or 0x-hexadecimal number within [low, high].
int ParseNumber(const std::string& text, int low, int high, const std::string& what)
{
    int base = 10;
    std::string digits = text;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits = digits.substr(2);
    }
    char* end = nullptr;
    long value = digits.empty() ? -1 : std::strtol(digits.c_str(), &end, base);
    if (digits.empty() || *end != '\0' || value < low || value > high)
        Refuse(Format("%s \"%s\" is not a number from %d to %d", what, text, low, high));
    return static_cast<int>(value);
}

} // namespace

std::string ScaleFileName(std::uint8_t file) { return Format("file-%.2x.bin", file); }

std::string ScaleFolderName(int scaleNumber) { return Format("scale-%d", scaleNumber); }

void LoadScaleFileFrom(ScaleSimulator& scale, std::uint8_t file, const std::string& path)
{
    scale.LoadFile(file, ReadFileBytes(path));
}

void SaveScaleFiles(const ScaleSimulator& scale, const std::string& folder)
{
    if (!ForceDirectories(folder))
        throw Exception(Format("Cannot create the folder \"%s\"", folder));
    std::vector<std::uint8_t> present = scale.FileNumbers();
    for (int file = 0; file <= 0xFF; ++file) {
        auto number = static_cast<std::uint8_t>(file);
        std::string path = IncludeTrailingPathDelimiter(folder) + ScaleFileName(number);
        if (std::find(present.begin(), present.end(), number) != present.end())
            WriteFileAtomic(path, scale.FileBytes(number));
        else if (FileExists(path))
            DeleteFile(path);
    }
}

SimulatorOptions ParseSimulatorArguments(const std::vector<std::string>& args)
{
    SimulatorOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a != "--scale" && a != "--load" && a != "--save-dir")
            Refuse(Format("unknown argument \"%s\"", a));
        if (i + 1 >= args.size())
            Refuse(Format("%s needs a value", a));
        const std::string& value = args[++i];
        if (a == "--scale") {
            int n = ParseNumber(value, 1, 254, "scale");
            if (std::find(options.scales.begin(), options.scales.end(), n) != options.scales.end())
                Refuse(Format("scale %d is given twice", n));
            options.scales.push_back(n);
        } else if (a == "--load") {
            std::size_t first = value.find(':');
            std::size_t second = first == std::string::npos ? first : value.find(':', first + 1);
            if (second == std::string::npos || second + 1 >= value.size())
                Refuse(Format("--load \"%s\" is not N:FILE:path", value));
            SimulatorLoad load;
            load.scale = ParseNumber(value.substr(0, first), 1, 254, "scale");
            load.file =
                static_cast<std::uint8_t>(ParseNumber(value.substr(first + 1, second - first - 1), 0, 255, "file"));
            load.path = value.substr(second + 1);
            options.loads.push_back(load);
        } else {
            options.saveDir = value;
        }
    }
    if (options.scales.empty())
        Refuse("no --scale given");
    for (const auto& load : options.loads)
        if (std::find(options.scales.begin(), options.scales.end(), load.scale) == options.scales.end())
            Refuse(Format("--load names scale %d, which is not simulated", load.scale));
    return options;
}
