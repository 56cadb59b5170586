#pragma once
// The merge download: the scale's own PLU file is read and merged into a
// writable copy of the local commodities (the scale's values win, PLUs only
// the scale holds stay), and the whole copy is sent back. The local
// database is not changed.
#include <memory>

#include "core/download_plu_dataset_threads.h"
#include "platform/db/ado_dataset.h"
#include "platform/thread/event.h"

class TDownloadPLUMergeThread : public TDownloadPLUAllThread {
public:
    TDownloadPLUMergeThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                            const TThreadParam& Param);

    TADODataSet* MergeSet() const { return FMergeSet.get(); }

protected:
    void Prepare() override;
    // The inherited preparation, then the copy, then fetch and merge with
    // retries while a pulse keeps the progress display moving.
    void BeforeRun() override;
    // Clears the PLU file of an old scale, then sends MergeSet.
    void Work() override;
    void Cleanup() override;

private:
    void CopyData();
    void FetchAndMerge();

    std::unique_ptr<TADODataSet> FMergeSet;
};

// Progress pulse while the merge reads the scale: 0 to 99 once a second,
// reported for the merge worker, until it is woken.
class TDownloadMergingThread : public TDownloadThread {
public:
    // Made on the merge worker's thread, with that worker's settings.
    TDownloadMergingThread(const std::string& Host, std::uint16_t Port, const TThreadParam& Param,
                           const TWorkerSettings& Settings);
    // Ends the pulse at once.
    void Wake() { FWake.SetEvent(); }

protected:
    bool Connect() override { return true; }
    void Work() override;
    void DoProgress() override;

private:
    TSimpleEvent FWake;
};
