#pragma once
// Sends a font data file to the scale's file 0xFC in numbered pieces of
// 1024 bytes (the last one shorter); no retry.
#include "core/download_thread.h"

constexpr std::size_t FontPieceSize = 1024;

class TDownloadFontDataThread : public TDownloadThread {
public:
    // Param: the file name (std::string), copied.
    TDownloadFontDataThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts,
                            const TThreadParam& Param);
    std::string GetCaption() const override;
    const std::string& FileName() const { return FFileName; }

protected:
    void Work() override;

private:
    const std::string FFileName;
};
