#pragma once
// The main window over a few commodities in its local database, with
// simulated scales and a chooser that answers from a list.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/scale_protocol.h"
#include "core/xado_dataset.h"
#include "platform/rtl/format.h"
#include "tests/app/app_fixture.h"
#include "tests/support/simulated_scale.h"

// One row per PLU: department, stamp and name.
struct TestCommodity {
    int PLU;
    int DPTID;
    double RVER;
    std::string Name;
};

class CommodityWindowTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        OpenMainWindow();
        Config->SetPluDownErrCount(1);
        Config->SetErrTimeOut(0);
        Config->SetShowLogTime(false);
    }
    using Row = TestCommodity;
    // Names go into SQL as they stand (a quote written doubled).
    void AddCommodities(const std::vector<Row>& rows)
    {
        for (const Row& r : rows)
            Sql(Format("insert into BAS_PLU_MAIN (DPTID, PLU, PLUNO, PLUNAME, SLPRC, MARK, RVER) values "
                       "(%d, %d, '%d', '%s', 1.5, 0, %.0f)",
                       r.DPTID, r.PLU, r.PLU, r.Name, r.RVER));
        Data().Requery();
    }
    TXADODataSet& Data() { return FWindow->CommodityData(); }
    // A scale that takes partial downloads.
    SimulatedScale& NewScale(int n)
    {
        FScales[n] = std::make_unique<SimulatedScale>(n);
        FScales[n]->Sim().PutRecord(ScaleFileVersion, MakeVersionRecord(100832));
        return *FScales[n];
    }
    SimulatedScale& Scale(int n) { return *FScales.at(n); }
    // The chooser answers with these scales at 127.0.0.N; none: cancelled.
    void Choose(std::vector<int> numbers)
    {
        FWindow->SetScaleChooser([numbers](TStrings& list) {
            for (int n : numbers)
                list.Add(Format("%d=127.0.0.%d", n, n));
            return !numbers.empty();
        });
    }
    bool Run(const char* action, std::vector<int> scales)
    {
        Choose(std::move(scales));
        if (!FWindow->ActionByName(action)->Execute())
            return false;
        return PumpUntil([&] { return FWindow->ThreadListCount() == 0; });
    }
    // The PLU keys the scale holds, and those written to it since the log was cleared.
    static std::vector<std::uint32_t> Held(SimulatedScale& scale)
    {
        std::vector<std::uint32_t> keys;
        for (const std::string& record : scale.Sim().Records(ScaleFilePLU))
            keys.push_back(static_cast<std::uint8_t>(record[0]) | static_cast<std::uint8_t>(record[1]) << 8 |
                           static_cast<std::uint8_t>(record[2]) << 16 | static_cast<std::uint32_t>(record[3]) << 24);
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    static std::vector<std::uint32_t> Written(SimulatedScale& scale)
    {
        std::vector<std::uint32_t> keys;
        for (const ScaleRequest& r : Requests(scale.Sim(), ScaleCmdWriteRecord))
            if (r.file == ScaleFilePLU)
                keys.push_back(r.key);
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    // Edits the row of this PLU and posts it (stamped).
    void Rename(int plu, const std::string& name)
    {
        ASSERT_TRUE(Data().Locate("PLU", TFieldValue::Integer(plu)));
        Data().Edit();
        Data().FieldByName("PLUNAME").SetAsString(name);
        Data().Post();
    }
    std::map<int, std::unique_ptr<SimulatedScale>> FScales;
};
using Keys = std::vector<std::uint32_t>;
