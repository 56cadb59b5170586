#pragma once
// Collects a scale's sales (file 0x51) into the sales table: each record is
// stored, committed, and only then deleted on the scale.
#include <memory>
#include <string>
#include <vector>

#include "core/download_thread.h"
#include "core/sales_database.h"

class TUploadTranDataThread : public TDownloadThread {
public:
    TUploadTranDataThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                          const TThreadParam& Param);
    std::string GetCaption() const override;
    const std::string& ConnectionString() const { return FConnectionString; }

protected:
    void Prepare() override;
    void Work() override;
    bool NeedRetry(std::uint8_t Stage) override;
    void Cleanup() override;

private:
    // One sale: stored and deleted, or described in unstored when it
    // cannot be stored exactly (it then stays on the scale).
    void CollectRecord(std::vector<std::string>& unstored);

    std::string FConnectionString;
    std::unique_ptr<TSalesDatabase> FDatabase;
    int FFailCount = 0;
};
