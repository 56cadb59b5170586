#include "platform/rtl/streams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/rtl/file_utils.h"

std::int64_t TStream::Size()
{
    std::int64_t pos = Seek(0, TSeekOrigin::soCurrent);
    std::int64_t size = Seek(0, TSeekOrigin::soEnd);
    Seek(pos, TSeekOrigin::soBeginning);
    return size;
}

void TStream::ReadBuffer(void* buffer, std::int64_t count)
{
    if (count != 0 && Read(buffer, count) != count)
        throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, std::int64_t count)
{
    if (count != 0 && Write(buffer, count) != count)
        throw EWriteError("Stream write error");
}

std::string TStream::ReadBytes(std::int64_t count)
{
    std::string s(static_cast<std::size_t>(count), '\0');
    ReadBuffer(s.data(), count);
    return s;
}

std::int64_t TStream::CopyFrom(TStream& source, std::int64_t count)
{
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    std::int64_t copied = 0;
    char buf[65536];
    while (copied < count) {
        std::int64_t n = std::min<std::int64_t>(count - copied, sizeof buf);
        source.ReadBuffer(buf, n);
        WriteBuffer(buf, n);
        copied += n;
    }
    return copied;
}

std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count)
{
    if (count <= 0 || FPosition >= Size())
        return 0;
    std::int64_t n = std::min(count, Size() - FPosition);
    std::memcpy(buffer, FData.data() + FPosition, static_cast<std::size_t>(n));
    FPosition += n;
    return n;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count)
{
    if (count <= 0)
        return 0;
    if (FPosition + count > Size())
        FData.resize(static_cast<std::size_t>(FPosition + count));
    std::memcpy(FData.data() + FPosition, buffer, static_cast<std::size_t>(count));
    FPosition += count;
    return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin)
{
    std::int64_t base = origin == TSeekOrigin::soBeginning ? 0 : origin == TSeekOrigin::soCurrent ? FPosition : Size();
    FPosition = std::max<std::int64_t>(0, base + offset);
    return FPosition;
}

void TMemoryStream::SetSize(std::int64_t size)
{
    FData.resize(static_cast<std::size_t>(std::max<std::int64_t>(0, size)));
    FPosition = std::min(FPosition, Size());
}

void TMemoryStream::Clear()
{
    FData.clear();
    FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& source)
{
    source.SetPosition(0);
    std::int64_t n = source.Size();
    FData.resize(static_cast<std::size_t>(n));
    source.ReadBuffer(FData.data(), n);
    FPosition = 0;
}

void TMemoryStream::SaveToStream(TStream& target) const
{
    target.WriteBuffer(FData.data(), static_cast<std::int64_t>(FData.size()));
}

void TMemoryStream::LoadFromFile(const std::string& path)
{
    TFileStream f(path, TFileMode::fmOpenRead);
    LoadFromStream(f);
}

void TMemoryStream::SaveToFile(const std::string& path) const
{
    WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(FData.data()), FData.size()));
}

TFileStream::TFileStream(const std::string& path, TFileMode mode) : FFileName(path)
{
    int flags = O_CLOEXEC;
    switch (mode) {
    case TFileMode::fmCreate: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
    case TFileMode::fmOpenRead: flags |= O_RDONLY; break;
    case TFileMode::fmOpenWrite: flags |= O_WRONLY; break;
    case TFileMode::fmOpenReadWrite: flags |= O_RDWR; break;
    }
    do {
        FHandle = ::open(path.c_str(), flags, 0644);
    } while (FHandle < 0 && errno == EINTR);
    if (FHandle < 0) {
        std::string reason = std::strerror(errno);
        if (mode == TFileMode::fmCreate)
            throw EFCreateError("Cannot create file \"" + path + "\". " + reason);
        throw EFOpenError("Cannot open file \"" + path + "\". " + reason);
    }
}

TFileStream::~TFileStream()
{
    if (FHandle >= 0)
        ::close(FHandle);
}

std::int64_t TFileStream::Read(void* buffer, std::int64_t count) { return ReadFully(FHandle, buffer, count); }

std::int64_t TFileStream::Write(const void* buffer, std::int64_t count) { return WriteFully(FHandle, buffer, count); }

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin)
{
    int whence = origin == TSeekOrigin::soBeginning ? SEEK_SET : origin == TSeekOrigin::soCurrent ? SEEK_CUR : SEEK_END;
    return ::lseek(FHandle, offset, whence);
}

void TFileStream::SetSize(std::int64_t size)
{
    if (::ftruncate(FHandle, size) != 0)
        throw EWriteError("Stream write error");
}
