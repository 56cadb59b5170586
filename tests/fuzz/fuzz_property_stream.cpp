// The property-stream reader on any bytes, as the settings object reads
// it. A stream that loads is written again; what was written must load
// into a fresh object and write the very same bytes: no setting may change
// or be lost on the way through a save.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/config.h"

namespace {

std::string Saved(const TQuendraConfig& config)
{
    TMemoryStream stream;
    config.SaveToStream(stream, false);
    return stream.Bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TMemoryStream stream(std::string(reinterpret_cast<const char*>(data), size));
    TQuendraConfig config;
    try {
        config.LoadFromStream(stream, false);
    } catch (const Exception&) {
        return 0;
    }
    std::string first;
    try {
        first = Saved(config);
    } catch (const Exception&) {
        return 0; // a value the stream cannot hold (a text beyond GBK, ...)
    }
    TMemoryStream again(first);
    TQuendraConfig reloaded;
    reloaded.LoadFromStream(again, false);
    if (Saved(reloaded) != first)
        std::abort();
    return 0;
}
