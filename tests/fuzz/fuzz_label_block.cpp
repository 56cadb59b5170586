// The label block and label files on any bytes: the first byte says whether
// the block carries its texts (a label file) or not (as the scale's file
// 0x34 holds it). A block that loads is written again and must load back
// to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "labels/label_block.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool withText = (data[0] & 1) != 0;
    TMemoryStream stream(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    TLabelBlock block;
    try {
        block.LoadFromStream(stream, withText);
    } catch (const Exception&) {
        return 0;
    }
    std::string written;
    try {
        written = block.Bytes(withText);
    } catch (const ELabelBlockError&) {
        return 0; // texts too long for the block's 16-bit length
    }
    TMemoryStream again(written);
    TLabelBlock reloaded;
    reloaded.LoadFromStream(again, withText);
    if (reloaded.Bytes(withText) != written)
        std::abort();
    return 0;
}
