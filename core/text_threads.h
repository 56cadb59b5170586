#pragma once
// Workers that send the shop names (file 0x3D) and label texts (file 0x38):
// the file is cleared, then every slot that is not blank is written.
#include <vector>

#include "core/download_thread.h"
#include "core/text_records.h"

class TDownloadTextThread : public TDownloadThread {
protected:
    // Param: the text configuration (a pointer to it); its slots are copied.
    TDownloadTextThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts, const TThreadParam& Param,
                        std::uint8_t FileNo);

    void Work() override;
    bool NeedRetry(std::uint8_t Stage) override;

private:
    const std::uint8_t FFileNo;
    const std::vector<TTextRecordItem> FItems;
    int FErrCount = 0;
};

class TDownloadShopNameThread : public TDownloadTextThread {
public:
    TDownloadShopNameThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                            const TThreadParam& Param);
    std::string GetCaption() const override;
};

class TDownloadTextFileThread : public TDownloadTextThread {
public:
    TDownloadTextFileThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                            const TThreadParam& Param);
    std::string GetCaption() const override;
};
