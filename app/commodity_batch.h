#pragma once
// A write of many commodity rows as one transaction: the dataset keeps its
// posts and deletes until Commit writes them all at once; a failure before
// or during Commit drops them, so the rows are exactly as they were. The
// change stamps given meanwhile do not save "config.dat" per row: Commit
// saves it once.
#include "platform/db/dataset.h"

class TCommodityBatch {
public:
    // Bulk is the window's flag that holds back the save per posted row.
    TCommodityBatch(TDataSet& DataSet, bool& Bulk);
    ~TCommodityBatch();
    TCommodityBatch(const TCommodityBatch&) = delete;
    TCommodityBatch& operator=(const TCommodityBatch&) = delete;

    void Commit();

private:
    TDataSet& FDataSet;
    bool& FBulk;
    TLockType FLockType;
    bool FCommitted = false;
};
