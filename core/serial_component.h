#pragma once
// Objects kept in files as their property stream, usually packed in the
// compressed container: u32 little-endian length of the content, then one
// zlib stream (level 9) of exactly that many bytes.
#include <string>

#include "platform/rtl/component.h"
#include "platform/rtl/property_stream.h"
#include "platform/rtl/streams.h"

class TCollection;

// Raised by TSerialComponent::LoadFromFile when the file cannot be read as
// the object's stream; the message names the file and where it was kept.
class ESerialFileDamaged : public Exception {
public:
    ESerialFileDamaged(std::string message, std::string keptAs)
        : Exception(std::move(message)), FKeptAs(std::move(keptAs))
    {
    }
    // Where the damaged file now lies ("" when it could not be moved).
    const std::string& KeptAs() const { return FKeptAs; }

private:
    std::string FKeptAs;
};

// Replaces the whole content of Stream by the container; position 0 after.
void CompressStream(TStream& Stream);
// The inverse, in place. A stated length beyond what the data could hold
// and damaged or short data raise EDecompressionError with the stream
// unchanged.
void DecompressStream(TStream& Stream);
TComponent& ReadComponentFromStream(TComponent& Component, TStream& Stream, bool Compressed);
void WriteComponentToStream(const TComponent& Component, TStream& Stream, bool Compressed);

class TXReader : public TReader {
public:
    using TReader::TReader;
};
class TXWriter : public TWriter {
public:
    using TWriter::TWriter;
};

// One collection stored as a bare value: raises EReadError "Invalid
// property value" when the next value is not a collection.
void ReadCollectionChecked(TXReader& Reader, TCollection& Collection);

class TSerialComponent : public TComponent {
    PUBLISHED_CLASS(TSerialComponent, TComponent)
public:
    explicit TSerialComponent(TComponent* AOwner) : TComponent(AOwner) {}

    // The file last named to LoadFromFile or SaveToFile (not streamed).
    const std::string& FileName() const { return FFileName; }

    virtual void LoadFromStream(TStream& Stream, bool Compressed);
    // A non-empty name replaces FileName; a missing file changes nothing.
    // The whole file is read into a copy of this object first, so a file
    // that fails to load leaves this object as it was: the file is then
    // moved aside to "<name>.damaged" (so a later save cannot put
    // half-read values over it) and ESerialFileDamaged says so.
    virtual void LoadFromFile(const std::string& AFileName, bool Compressed);
    virtual void SaveToStream(TStream& Stream, bool Compressed) const;
    // A non-empty name replaces FileName; without any name nothing happens.
    // Written to a temporary file renamed into place.
    virtual void SaveToFile(const std::string& AFileName, bool Compressed);

protected:
    // Permission bits of the files SaveToFile writes.
    void SetFileMode(unsigned Mode) { FFileMode = Mode; }

private:
    std::string FFileName;
    unsigned FFileMode = 0644;
};
