#pragma once
// Empties one file of a scale (Param: the file number, 0x25 for the
// commodities); no retry.
#include "core/download_thread.h"

class TDeleteFileThread : public TDownloadThread {
public:
    TDeleteFileThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts, const TThreadParam& Param);
    std::string GetCaption() const override;

protected:
    void Work() override;

private:
    const std::uint8_t FFileNo;
};
