#pragma once
// Sends one scale's three pages of preset keys to its file 0x41 (the file
// is not cleared: the three page records replace those on the scale).
#include <array>
#include <string>

#include "core/download_thread.h"

class TDownloadKeysThread : public TDownloadThread {
public:
    // Param: the configuration's preset keys (TScalePresetItems*); the
    // pages of this scale (port - 2000) are copied.
    TDownloadKeysThread(const std::string& Host, std::uint16_t Port, const TStrings* Depts, const TThreadParam& Param);
    std::string GetCaption() const override;

protected:
    // A scale without preset keys ends here with a message, before any
    // attempt; so do pages with more keys than a record holds.
    void Prepare() override;
    void Work() override;
    bool NeedRetry(std::uint8_t Stage) override;

private:
    bool FHasPreset = false;
    std::array<std::vector<std::uint32_t>, 3> FPages;
    std::array<std::string, 3> FRecords;
    int FErrCount = 0;
};
