#include "export/export_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/rtl/file_utils.h"
#include "platform/rtl/guid.h"

namespace {

// Big enough that a row costs no system call, small enough to stay in cache.
constexpr std::size_t FlushSize = 256 * 1024;

// The program's own files, relative to the program folder.
constexpr const char* ProgramOwnFiles[] = {"config.dat", "DB/maindata.mdb", "DB/DBPOS.db"};

std::filesystem::path Canonical(const std::string& path)
{
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    return ec ? std::filesystem::path(path).lexically_normal() : p;
}

} // namespace

bool IsProgramOwnFile(const std::string& path)
{
    std::filesystem::path target = Canonical(path);
    for (const char* own : ProgramOwnFiles)
        if (target == Canonical(ProgramFolder() + own))
            return true;
    return false;
}

std::string ExportTempName(const std::string& target) { return target + ".tmp" + NewGuidHex().substr(0, 8); }

void ReplaceWithTemp(const std::string& temp, const std::string& target)
{
    if (::rename(temp.c_str(), target.c_str()) != 0)
        throw EWriteError("Cannot write file \"" + target + "\". " + std::strerror(errno));
}

TExportFileStream::TExportFileStream(std::string target) : FTarget(std::move(target)), FTemp(ExportTempName(FTarget))
{
    do {
        FHandle = ::open(FTemp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (FHandle < 0 && errno == EINTR);
    if (FHandle < 0)
        throw EFCreateError("Cannot create file \"" + FTarget + "\". " + std::strerror(errno));
    FBuffer.reserve(FlushSize);
}

TExportFileStream::~TExportFileStream()
{
    if (FHandle >= 0)
        ::close(FHandle);
    if (!FCommitted)
        ::unlink(FTemp.c_str());
}

void TExportFileStream::RaiseWrite() const
{
    throw EWriteError("Cannot write file \"" + FTarget + "\". " + std::strerror(errno));
}

void TExportFileStream::Flush()
{
    std::size_t done = 0;
    while (done < FBuffer.size()) {
        ssize_t n = ::pwrite(FHandle, FBuffer.data() + done, FBuffer.size() - done,
                             static_cast<off_t>(FPosition + static_cast<std::int64_t>(done)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            RaiseWrite();
        done += static_cast<std::size_t>(n);
    }
    FPosition += static_cast<std::int64_t>(FBuffer.size());
    FBuffer.clear();
}

std::int64_t TExportFileStream::Write(const void* buffer, std::int64_t count)
{
    if (count <= 0)
        return 0;
    FBuffer.append(static_cast<const char*>(buffer), static_cast<std::size_t>(count));
    if (FBuffer.size() >= FlushSize)
        Flush();
    return count;
}

std::int64_t TExportFileStream::Read(void* buffer, std::int64_t count)
{
    Flush();
    ssize_t n;
    do {
        n = ::pread(FHandle, buffer, static_cast<std::size_t>(count), static_cast<off_t>(FPosition));
    } while (n < 0 && errno == EINTR);
    if (n <= 0)
        return 0;
    FPosition += n;
    return n;
}

std::int64_t TExportFileStream::Seek(std::int64_t offset, TSeekOrigin origin)
{
    if (origin == TSeekOrigin::soCurrent && offset == 0)
        return FPosition + static_cast<std::int64_t>(FBuffer.size());
    Flush();
    std::int64_t base = 0;
    if (origin == TSeekOrigin::soCurrent) {
        base = FPosition;
    } else if (origin == TSeekOrigin::soEnd) {
        struct stat st {};
        if (::fstat(FHandle, &st) != 0)
            RaiseWrite();
        base = st.st_size;
    }
    FPosition = base + offset < 0 ? 0 : base + offset;
    return FPosition;
}

void TExportFileStream::SetSize(std::int64_t size)
{
    Flush();
    if (::ftruncate(FHandle, static_cast<off_t>(size)) != 0)
        RaiseWrite();
}

void TExportFileStream::Commit()
{
    Flush();
    if (::fsync(FHandle) != 0)
        RaiseWrite(); // the destructor closes and deletes the file
    ::close(FHandle);
    FHandle = -1;
    ReplaceWithTemp(FTemp, FTarget);
    FCommitted = true;
}
