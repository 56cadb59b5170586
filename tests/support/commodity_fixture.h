#pragma once
// An in-memory commodity dataset with the columns of BAS_PLU_MAIN, in the
// program's dataset class, for the PLU workers' tests and benchmarks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/xado_dataset.h"

struct CommodityRow {
    std::int64_t PLU = 0;
    int DPTID = 1;
    double RVER = 50001;
    std::string PLUNAME;    // UTF-8
    std::string SLPRC = "0"; // decimal text
    int MARK = 0;
};

std::unique_ptr<TXADODataSet> MakeCommodityDataSet(const std::vector<CommodityRow>& rows);
// The bookmark of the row with this PLU.
std::string CommodityBookmark(TDataSet& dataSet, std::int64_t plu);
