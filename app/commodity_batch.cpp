#include "app/commodity_batch.h"

#include "core/config.h"

TCommodityBatch::TCommodityBatch(TDataSet& DataSet, bool& Bulk)
    : FDataSet(DataSet), FBulk(Bulk), FLockType(DataSet.LockType())
{
    FDataSet.CheckBrowseMode();
    FDataSet.SetLockType(TLockType::ltBatchOptimistic);
    FDataSet.DisableControls();
    FBulk = true;
}

TCommodityBatch::~TCommodityBatch()
{
    FBulk = false;
    if (!FCommitted)
        FDataSet.CancelBatch();
    FDataSet.SetLockType(FLockType);
    FDataSet.EnableControls();
}

void TCommodityBatch::Commit()
{
    FDataSet.UpdateBatch();
    FCommitted = true;
    Config->SaveToFile("", true);
}
