// PLU records on any bytes: a PLU data file the user picks is checked as
// the file sender checks it, and the same bytes, as a fetch from a scale,
// are decoded into a commodity dataset (appended, or merged when the first
// byte is odd).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/download_plu_thread.h"
#include "core/plu_record.h"
#include "tests/support/commodity_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        TMemoryStream file(bytes);
        CheckPLUDataFile(file);
    } catch (const Exception&) {
    }
    // Made once (making it costs more than most inputs): the rows a run
    // adds are deleted after it, the two it may merge into stay.
    static const std::unique_ptr<TXADODataSet> dataSet = MakeCommodityDataSet({CommodityRow{1}, CommodityRow{2}});
    TMemoryStream fetched(bytes);
    try {
        ParsePLURecords(fetched, *dataSet, (data[0] & 1) != 0);
    } catch (const Exception&) {
        if (dataSet->State() != TDataSetState::dsBrowse)
            dataSet->Cancel();
    }
    while (dataSet->RecordCount() > 2) {
        dataSet->Last();
        dataSet->Delete();
    }
    return 0;
}
