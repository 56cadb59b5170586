#pragma once
// An in-memory commodity dataset with the columns of BAS_PLU_MAIN, in the
// program's dataset class, for the PLU workers' tests and benchmarks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/xado_dataset.h"

struct CommodityRow {
    CommodityRow(std::int64_t plu = 0, int dptid = 1, double rver = 50001, std::string name = "",
                 std::string price = "0", int mark = 0)
        : PLU(plu), DPTID(dptid), RVER(rver), PLUNAME(std::move(name)), SLPRC(std::move(price)), MARK(mark)
    {
    }
    std::int64_t PLU;
    int DPTID;
    double RVER;
    std::string PLUNAME; // UTF-8
    std::string SLPRC;   // decimal text
    int MARK;
};

std::unique_ptr<TXADODataSet> MakeCommodityDataSet(const std::vector<CommodityRow>& rows);
// The bookmark of the row with this PLU.
std::string CommodityBookmark(TDataSet& dataSet, std::int64_t plu);
