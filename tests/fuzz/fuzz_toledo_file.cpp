// A Toledo-format PLU file on any bytes. A file that converts must give PLU
// records that pass the check every PLU data file passes before it is sent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/download_plu_thread.h"
#include "core/toledo_plu_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TStringList departments{"1", "3", "A"};
    TMemoryStream records;
    int count = 0;
    try {
        count = ConvertToledoFile(std::string_view(reinterpret_cast<const char*>(data), size), departments,
                                  TToledoDefaults{}, records);
    } catch (const Exception&) {
        return 0; // a refused line, named in the message
    }
    if (records.Size() == 0 ? count != 0 : CheckPLUDataFile(records) != count)
        std::abort();
    return 0;
}
