#pragma once
// Where an export writes: a temporary file beside the target, renamed over
// it only once everything is written, so a failed export leaves the old
// file as it was and no half-written file behind.
#include <cstdint>
#include <string>

#include "platform/rtl/streams.h"

// True for the program's own files, which no export may replace:
// "config.dat" and the databases in its "DB" folder.
bool IsProgramOwnFile(const std::string& path);

// A fresh name beside target for the file being written.
std::string ExportTempName(const std::string& target);

// Moves a finished temporary file over target; raises EWriteError naming target.
void ReplaceWithTemp(const std::string& temp, const std::string& target);

// A buffered write stream on a new temporary file beside the target.
// Commit renames it into place; without a commit the destructor deletes it.
class TExportFileStream : public TStream {
public:
    // Raises EFCreateError naming the target when the file cannot be made.
    explicit TExportFileStream(std::string target);
    ~TExportFileStream() override;
    TExportFileStream(const TExportFileStream&) = delete;
    TExportFileStream& operator=(const TExportFileStream&) = delete;

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    void SetSize(std::int64_t size) override;

    const std::string& Target() const { return FTarget; }
    // Flushes, syncs and renames the file over the target.
    void Commit();

private:
    void Flush();
    [[noreturn]] void RaiseWrite() const;

    std::string FTarget;
    std::string FTemp;
    int FHandle = -1;
    std::string FBuffer;
    std::int64_t FPosition = 0; // of the buffer's start in the file
    bool FCommitted = false;
};
