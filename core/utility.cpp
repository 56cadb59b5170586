#include "core/utility.h"

#include <cerrno>
#include <climits>
#include <mutex>
#include <unistd.h>
#include <vector>

#include "platform/net/socket_api.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/format.h"
#include "platform/rtl/guid.h"

#ifndef SCALEMGR_FILE_VERSION
#    error "SCALEMGR_FILE_VERSION comes from the project version"
#endif

namespace {

// Byte offsets where each character of a UTF-8 text starts.
std::vector<std::size_t> CharacterStarts(const std::string& s)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    return starts;
}

std::mutex ProviderLock;
TLocalIPProvider LocalIPProvider;

std::string CanonicalPath(const std::string& path)
{
    char buffer[PATH_MAX];
    return ::realpath(path.c_str(), buffer) ? std::string(buffer) : path;
}

} // namespace

std::string SubStr(const std::string& S, int Index, int Count)
{
    if (Index == 0)
        throw Exception("Error: SubStr: Index = 0");
    std::vector<std::size_t> starts = CharacterStarts(S);
    const long long length = static_cast<long long>(starts.size());
    long long start = Index > 0 ? Index : length + Index - Count + 2;
    if (start < 1)
        start = 1;
    if (Count < 0 || start > length)
        return {};
    long long end = start - 1 + Count; // last character, counted from 1
    if (end > length)
        end = length;
    if (end < start)
        return {};
    std::size_t from = starts[static_cast<std::size_t>(start - 1)];
    std::size_t to = end < length ? starts[static_cast<std::size_t>(end)] : S.size();
    return S.substr(from, to - from);
}

std::string GetComputerNameStr()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        throw Exception(Format("获取本机IP地址错误！ %d", errno));
    return name;
}

std::string GetIPByName(const std::string& HostName)
{
    auto address = net::ResolveHostIPv4(HostName);
    return address ? net::FormatIPv4(*address) : std::string();
}

std::string GetLocalIP()
{
    TLocalIPProvider provider;
    {
        std::lock_guard<std::mutex> lock(ProviderLock);
        provider = LocalIPProvider;
    }
    if (provider)
        return provider();
    // The host name resolves to 127.0.1.1 on many systems: ask the interfaces.
    auto address = net::FirstNonLoopbackIPv4();
    return address ? net::FormatIPv4(*address) : std::string();
}

void SetLocalIPProvider(TLocalIPProvider provider)
{
    std::lock_guard<std::mutex> lock(ProviderLock);
    LocalIPProvider = std::move(provider);
}

TVersionInfo::TVersionInfo() : FFilePath(ApplicationExeName()) { ReadInfo(); }

void TVersionInfo::SetFilePath(const std::string& value)
{
    if (value == FFilePath)
        return;
    FFilePath = value;
    ReadInfo();
}

void TVersionInfo::ReadInfo()
{
    FFound =
        !FFilePath.empty() && FileExists(FFilePath) && CanonicalPath(FFilePath) == CanonicalPath(ApplicationExeName());
}

std::string TVersionInfo::Value(const std::string& name) const
{
    if (FFound && name == "FileVersion")
        return SCALEMGR_FILE_VERSION;
    return {};
}

std::string GetFileVersionText(const std::string& FileName)
{
    TVersionInfo info;
    info.SetFilePath(FileName);
    return info.Value("FileVersion");
}

void RaiseError(const std::string& Msg) { throw Exception(Msg); }

void DeleteFileEx(const std::string& FileName)
{
    // A file in use can still be unlinked here; what cannot be deleted
    // (permissions) is left in place without a report.
    DeleteFile(FileName);
}

std::string CreateTempName() { return "TMP" + NewGuidHex(); }
