#pragma once
// Made-up commodities for the grid's gallery page and benchmark: the same
// rows as values and as a dataset, so other views can show the same data.
#include <memory>
#include <string>

#include "platform/rtl/currency.h"

class TDataSet;

struct TSampleCommodity {
    int PluNo;
    std::string Name;
    Currency Price;
    Currency MemberPrice;
    std::string Unit;
    int DptNo;
    bool Weighed;
    int ShelfDays;
};

// Commodity Index (from 0).
TSampleCommodity SampleCommodity(int Index);
// An open in-memory dataset of the first Count commodities (PLUNO,
// PLUNAME, PRICE, MEMBERPRICE, UNIT, DPTNO, WEIGHED, SHELFDAYS), at its
// first record; prices show two decimals.
std::unique_ptr<TDataSet> SampleCommodityDataSet(int Count);
