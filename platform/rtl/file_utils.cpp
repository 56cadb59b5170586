#include "platform/rtl/file_utils.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rtl/guid.h"
#include "platform/rtl/streams.h"

bool FileExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ForceDirectories(const std::string& path)
{
    std::string p = ExcludeTrailingPathDelimiter(path);
    if (p.empty() || DirectoryExists(p))
        return true;
    std::string parent = ExcludeTrailingPathDelimiter(ExtractFilePath(p));
    if (!parent.empty() && parent != p && !ForceDirectories(parent))
        return false;
    return ::mkdir(p.c_str(), 0755) == 0 || DirectoryExists(p);
}

bool DeleteFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool RenameFile(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()) == 0; }

std::int64_t FileSize(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<std::int64_t>(st.st_size) : -1;
}

TDateTime FileDateTime(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return -1;
    return UnixToDateTimeLocal(static_cast<double>(st.st_mtim.tv_sec) + st.st_mtim.tv_nsec / 1e9);
}

std::int32_t FileAge(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    std::tm local{};
    ::localtime_r(&st.st_mtim.tv_sec, &local);
    const int year = std::clamp(local.tm_year + 1900, 1980, 2107);
    const std::uint32_t packed =
        static_cast<std::uint32_t>(year - 1980) << 25 | static_cast<std::uint32_t>(local.tm_mon + 1) << 21 |
        static_cast<std::uint32_t>(local.tm_mday) << 16 | static_cast<std::uint32_t>(local.tm_hour) << 11 |
        static_cast<std::uint32_t>(local.tm_min) << 5 | static_cast<std::uint32_t>(local.tm_sec / 2);
    return static_cast<std::int32_t>(packed);
}

std::string ExtractFilePath(std::string_view path)
{
    std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string ExtractFileName(std::string_view path)
{
    std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string ExtractFileExt(std::string_view path)
{
    std::size_t dot = path.find_last_of("./");
    return dot == std::string_view::npos || path[dot] != '.' ? std::string() : std::string(path.substr(dot));
}

std::string ChangeFileExt(std::string_view path, std::string_view ext)
{
    std::size_t dot = path.find_last_of("./");
    std::string_view stem = dot == std::string_view::npos || path[dot] != '.' ? path : path.substr(0, dot);
    return std::string(stem) + std::string(ext);
}

std::string IncludeTrailingPathDelimiter(std::string_view path)
{
    std::string p(path);
    if (p.empty() || p.back() != '/')
        p += '/';
    return p;
}

std::string ExcludeTrailingPathDelimiter(std::string_view path)
{
    std::string p(path);
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    return p;
}

std::string ResolvePath(std::string_view folder, std::string_view name)
{
    if (!name.empty() && name[0] == '/')
        return std::string(name);
    return IncludeTrailingPathDelimiter(folder) + std::string(name);
}

std::string ReadFileBytes(const std::string& path)
{
    TFileStream f(path, TFileMode::fmOpenRead);
    return f.ReadBytes(f.Size());
}

namespace {
template <class Call, class Byte>
std::int64_t Transfer(Call call, int fd, Byte* bytes, std::int64_t count)
{
    std::int64_t total = 0;
    while (total < count) {
        const ssize_t n = call(fd, bytes + total, static_cast<std::size_t>(count - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        total += n;
    }
    return total;
}
} // namespace

std::int64_t ReadFully(int fd, void* buffer, std::int64_t count)
{
    return Transfer(::read, fd, static_cast<char*>(buffer), count);
}

std::int64_t WriteFully(int fd, const void* buffer, std::int64_t count)
{
    return Transfer(::write, fd, static_cast<const char*>(buffer), count);
}

void WriteFileAtomic(const std::string& path, std::string_view bytes, unsigned mode)
{
    std::string temp = path + ".tmp" + NewGuidHex().substr(0, 8);
    int fd;
    do {
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw EFCreateError("Cannot create file \"" + path + "\". " + std::strerror(errno));
    const auto size = static_cast<std::int64_t>(bytes.size());
    if (WriteFully(fd, bytes.data(), size) != size) {
        std::string reason = std::strerror(errno);
        ::close(fd);
        ::unlink(temp.c_str());
        throw EWriteError("Cannot write file \"" + path + "\". " + reason);
    }
    ::fchmod(fd, mode);
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced || ::rename(temp.c_str(), path.c_str()) != 0) {
        std::string reason = std::strerror(errno);
        ::unlink(temp.c_str());
        throw EWriteError("Cannot write file \"" + path + "\". " + reason);
    }
}

std::string ApplicationExeName()
{
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

std::string ProgramFolder()
{
    if (const char* home = std::getenv("SCALEMGR_HOME"); home && *home)
        return IncludeTrailingPathDelimiter(home);
    return ExtractFilePath(ApplicationExeName());
}
