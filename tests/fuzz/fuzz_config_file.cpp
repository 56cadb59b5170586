// "config.dat" on any bytes: the compressed container and the settings'
// property stream inside it, loaded as the program loads the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TMemoryStream file(std::string(reinterpret_cast<const char*>(data), size));
    TQuendraConfig config;
    try {
        config.LoadFromStream(file, true);
    } catch (const Exception&) {
    }
    return 0;
}
