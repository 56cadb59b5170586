#include "core/serial_component.h"

#include <memory>

#include "core/byte_view.h"
#include "platform/rtl/collection.h"
#include "platform/rtl/file_utils.h"
#include "platform/rtl/format.h"
#include "platform/rtl/published.h"
#include "platform/rtl/zlib_utils.h"

namespace {

// Beyond the deflate ratio bound, a stated length is refused outright.
constexpr std::uint64_t MaxContainerContent = 512ull * 1024 * 1024;

} // namespace

void CompressStream(TStream& Stream)
{
    Stream.SetPosition(0);
    const std::string content = Stream.ReadBytes(Stream.Size());
    const std::string packed = ZCompress(content, 9);
    const std::uint32_t n = static_cast<std::uint32_t>(content.size());
    std::uint8_t head[4];
    PutLE(head, 4, n);
    Stream.SetPosition(0);
    Stream.WriteBuffer(head, 4);
    Stream.WriteBytes(packed);
    Stream.SetSize(4 + static_cast<std::int64_t>(packed.size()));
    Stream.SetPosition(0);
}

void DecompressStream(TStream& Stream)
{
    const std::int64_t size = Stream.Size();
    if (size < 4)
        throw EDecompressionError("Decompression error: the container has no length");
    Stream.SetPosition(0);
    std::uint8_t head[4];
    Stream.ReadBuffer(head, 4);
    const std::uint64_t n = GetLE(head, 4);
    const std::size_t compressed = static_cast<std::size_t>(size - 4);
    if (n > MaxContainerContent || n > ZMaxInflatedSize(compressed))
        throw EDecompressionError(Format("Decompression error: the stated length %u cannot come from %u bytes", n,
                                         static_cast<std::uint64_t>(compressed)));
    const std::string content = ZDecompress(Stream.ReadBytes(static_cast<std::int64_t>(compressed)), n);
    Stream.SetPosition(0);
    Stream.WriteBytes(content);
    Stream.SetSize(static_cast<std::int64_t>(content.size()));
    Stream.SetPosition(0);
}

TComponent& ReadComponentFromStream(TComponent& Component, TStream& Stream, bool Compressed)
{
    if (Compressed)
        DecompressStream(Stream);
    TReader(Stream).ReadRootComponent(Component);
    return Component;
}

void WriteComponentToStream(const TComponent& Component, TStream& Stream, bool Compressed)
{
    TWriter(Stream).WriteRootComponent(Component);
    if (Compressed)
        CompressStream(Stream);
}

void ReadCollectionChecked(TXReader& Reader, TCollection& Collection)
{
    if (Reader.ReadValue() != TValueType::vaCollection)
        throw EReadError("Invalid property value");
    Reader.ReadCollection(Collection);
}

const TClassInfo& TSerialComponent::StaticClassInfo()
{
    static const TClassInfo info(TPublished<TSerialComponent>{});
    return info;
}

void TSerialComponent::LoadFromStream(TStream& Stream, bool Compressed)
{
    if (auto* memory = dynamic_cast<TMemoryStream*>(&Stream)) {
        ReadComponentFromStream(*this, *memory, Compressed);
        return;
    }
    // Only what stands from the position on (CopyFrom would take a count
    // of 0 as "the whole stream from its start").
    TMemoryStream copy;
    const std::int64_t rest = Stream.Size() - Stream.Position();
    if (rest > 0)
        copy.CopyFrom(Stream, rest);
    copy.SetPosition(0);
    ReadComponentFromStream(*this, copy, Compressed);
}

void TSerialComponent::LoadFromFile(const std::string& AFileName, bool Compressed)
{
    if (!AFileName.empty())
        FFileName = AFileName;
    if (FFileName.empty() || !FileExists(FFileName))
        return;
    TMemoryStream data;
    {
        TFileStream file(FFileName, TFileMode::fmOpenRead);
        data.CopyFrom(file, 0);
    }
    data.SetPosition(0);
    std::unique_ptr<TPersistent> scratch = ClassInfo().Create();
    auto& copy = static_cast<TSerialComponent&>(*scratch);
    try {
        // The copy starts as this object, so what the file leaves out keeps
        // this object's values, as a direct read would.
        AssignProperties(copy, *this);
        copy.LoadFromStream(data, Compressed);
    } catch (const Exception& e) {
        const std::string aside = FFileName + ".damaged";
        const bool moved = (!FileExists(aside) || DeleteFile(aside)) && RenameFile(FFileName, aside);
        if (moved)
            throw ESerialFileDamaged(
                Format("The file \"%s\" is damaged and was not loaded (%s). It was kept as \"%s\"; "
                       "the values in use stay as they were and the next save writes a new file.",
                       FFileName, e.Message(), aside),
                aside);
        throw ESerialFileDamaged(Format("The file \"%s\" is damaged and was not loaded (%s). It could not be moved "
                                        "aside to \"%s\".",
                                        FFileName, e.Message(), aside),
                                 "");
    }
    AssignProperties(*this, copy);
    SetName(copy.Name());
}

void TSerialComponent::SaveToStream(TStream& Stream, bool Compressed) const
{
    if (auto* memory = dynamic_cast<TMemoryStream*>(&Stream)) {
        WriteComponentToStream(*this, *memory, Compressed);
        return;
    }
    TMemoryStream scratch;
    WriteComponentToStream(*this, scratch, Compressed);
    Stream.WriteBytes(scratch.Bytes());
}

void TSerialComponent::SaveToFile(const std::string& AFileName, bool Compressed)
{
    if (!AFileName.empty())
        FFileName = AFileName;
    if (FFileName.empty())
        return;
    TMemoryStream scratch;
    WriteComponentToStream(*this, scratch, Compressed);
    WriteFileAtomic(FFileName, scratch.Bytes(), FFileMode);
}
