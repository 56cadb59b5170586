// "config.dat" on any bytes, loaded as the program loads it: from the file,
// through the compressed container and the settings' property stream into a
// scratch copy, then over the settings in use; a damaged file is moved aside.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/config.h"

namespace {

std::string ScratchFile()
{
    char folder[] = "/tmp/scalemgr-fuzz-config-XXXXXX";
    if (!mkdtemp(folder))
        std::abort();
    return std::string(folder) + "/config.dat";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string file = ScratchFile();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    TQuendraConfig config;
    try {
        config.LoadFromFile(file, true);
    } catch (const ESerialFileDamaged&) {
    }
    return 0;
}
