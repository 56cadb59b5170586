#pragma once
// The grid's link to its data source: it tells the grid when the dataset
// opens or closes, changes its records or its fields, and keeps the
// window of records the grid's rows show.
#include "platform/db/data_source.h"

class TXCustomDBGrid;

class TXGridDataLink : public TDataLink {
public:
    explicit TXGridDataLink(TXCustomDBGrid& Grid) : FGrid(Grid) {}
    TXCustomDBGrid& Grid() const { return FGrid; }

protected:
    void ActiveChanged() override;
    void DataSetChanged() override;
    void DataSetScrolled(int Distance) override;
    void LayoutChanged() override;
    void RecordChanged(TField* Field) override;

private:
    TXCustomDBGrid& FGrid;
};
