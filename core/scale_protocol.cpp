#include "core/scale_protocol.h"

#include <cstring>
#include <set>
#include <vector>

#include "core/byte_view.h"
#include "platform/rtl/format.h"

namespace {

thread_local std::string LastErrorText;

std::uint32_t KeyOf(const std::uint8_t* bytes) { return static_cast<std::uint32_t>(GetLE(bytes, 4)); }

void PutKey(std::uint8_t* bytes, std::uint32_t key) { PutLE(bytes, 4, key); }

void SendKeyRequest(TTCPClient& client, std::uint8_t command, std::uint8_t file, std::uint32_t key)
{
    std::uint8_t request[6] = {command, file};
    PutKey(request + 2, key);
    client.WriteBuffer(request, sizeof request);
}

std::uint8_t ReadReplyByte(TTCPClient& client)
{
    std::uint8_t byte = 0;
    client.ReadBuffer(&byte, 1);
    return byte;
}

// One reply of F0 or F7 into buffer (room for ScaleReplyBufferSize bytes):
// the record's length, or 0 when the scale has no record.
int ReadRecordReply(TTCPClient& client, std::uint8_t file, std::uint8_t* buffer)
{
    client.ReadBuffer(buffer, 1);
    if (buffer[0] == ScaleNoRecord || buffer[0] == ScaleNoRecord2) {
        // A status byte is followed by silence; more bytes mean it was the
        // low byte of a key such as 0x1E0.
        if (!client.WaitForData(1000))
            return 0;
    }
    client.ReadBuffer(buffer + 1, ScaleRecordHeadSize - 1);
    const int length = static_cast<int>(GetLE(buffer + 4, 2));
    // Refused before reading on: a length below the head would read
    // backwards, one above the reply buffer would overrun it.
    if (length < ScaleRecordHeadSize || length > ScaleReplyBufferSize)
        throw Exception(Format("Read %.2xH Record Error: length %d", file, length));
    client.ReadBuffer(buffer + ScaleRecordHeadSize, length - ScaleRecordHeadSize);
    return length;
}

void SendWrite(TTCPClient& client, std::uint8_t file, int length, const void* record)
{
    if (length < 0 || length > ScaleMaxWriteRecord)
        throw Exception(Format("Write %.2xH Record Error: length %d", file, length));
    std::uint8_t request[ScaleMaxWriteRecord + 2];
    request[0] = ScaleCmdWriteRecord;
    request[1] = file;
    if (length > 0)
        std::memcpy(request + 2, record, static_cast<std::size_t>(length));
    client.WriteBuffer(request, length + 2);
}

void ReadWriteReplyByte(TTCPClient& client, std::uint8_t file)
{
    std::uint8_t reply = ReadReplyByte(client);
    if (reply == ScaleWriteRefused || reply == ScaleWriteRefused2)
        throw Exception(Format("Write %.2xH Record Error: %.2x", file, reply));
}

template <class Result, class Body>
Result Guarded(Result failure, bool Raise, Body body)
{
    try {
        Result result = body();
        LastErrorText.clear();
        return result;
    } catch (const std::exception& e) {
        LastErrorText = e.what();
    }
    if (Raise)
        throw Exception(LastErrorText);
    return failure;
}

} // namespace

std::int32_t ReadRecord(TTCPClient& client, std::uint8_t file, std::uint32_t key, void* buffer, bool Raise)
{
    return Guarded<std::int32_t>(-1, Raise, [&] {
        std::uint8_t reply[ScaleReplyBufferSize];
        SendKeyRequest(client, ScaleCmdReadRecord, file, key);
        int length = ReadRecordReply(client, file, reply);
        if (length == 0)
            throw Exception("no record");
        std::memcpy(buffer, reply, static_cast<std::size_t>(length));
        return static_cast<std::int32_t>(length);
    });
}

std::int32_t ReadRecordToStream(TTCPClient& client, std::uint8_t file, std::uint32_t key, TStream& stream, bool Raise)
{
    std::vector<std::uint8_t> buffer(ScaleReplyBufferSize);
    std::int32_t result = ReadRecord(client, file, key, buffer.data(), Raise);
    if (result > 0) {
        stream.Seek(0, TSeekOrigin::soEnd);
        stream.WriteBuffer(buffer.data(), result);
    }
    return result;
}

std::int32_t ReadAllRecords(TTCPClient& client, std::uint8_t file, TStream& stream, int& count, bool Raise)
{
    count = 0;
    return Guarded<std::int32_t>(-1, Raise, [&] {
        std::vector<std::uint8_t> reply(ScaleReplyBufferSize);
        std::set<std::uint32_t> seen;
        std::uint32_t requestKey = 0;
        stream.Seek(0, TSeekOrigin::soEnd);
        for (;;) {
            SendKeyRequest(client, ScaleCmdNextRecord, file, requestKey);
            int length = ReadRecordReply(client, file, reply.data());
            if (length == 0)
                break;
            std::uint32_t key = KeyOf(reply.data());
            if (seen.insert(key).second) {
                stream.WriteBuffer(reply.data(), length);
                requestKey = key;
                ++count;
            } else {
                // The scale repeated a record: ask past every key so the walk ends.
                requestKey = ScaleWalkEndKey;
            }
        }
        stream.SetPosition(0);
        return static_cast<std::int32_t>(stream.Size());
    });
}

std::int32_t ReadFileRecords(TTCPClient& client, std::uint8_t file, TStream& stream, bool Raise)
{
    int count = 0;
    return ReadAllRecords(client, file, stream, count, Raise);
}

bool WriteRecord(TTCPClient& client, std::uint8_t file, int length, const void* record, bool Raise)
{
    return Guarded<bool>(false, Raise, [&] {
        SendWrite(client, file, length, record);
        ReadWriteReplyByte(client, file);
        return true;
    });
}

bool SendWriteRequest(TTCPClient& client, std::uint8_t file, int length, const void* record, bool Raise)
{
    return Guarded<bool>(false, Raise, [&] {
        SendWrite(client, file, length, record);
        return true;
    });
}

bool ReadWriteReply(TTCPClient& client, std::uint8_t file, bool Raise)
{
    return Guarded<bool>(false, Raise, [&] {
        ReadWriteReplyByte(client, file);
        return true;
    });
}

bool DeleteRecord(TTCPClient& client, std::uint8_t file, std::uint32_t key, bool Raise)
{
    return Guarded<bool>(false, Raise, [&] {
        SendKeyRequest(client, ScaleCmdDeleteRecord, file, key);
        std::uint8_t reply = ReadReplyByte(client);
        if (reply != ScaleAck)
            throw Exception(Format("Delete %.2xH Record Error: %.2x", file, reply));
        return true;
    });
}

bool ClearScaleFile(TTCPClient& client, std::uint8_t file, bool Raise)
{
    return Guarded<bool>(false, Raise, [&] {
        std::uint8_t request[2] = {ScaleCmdClearFile, file};
        client.WriteBuffer(request, sizeof request);
        std::uint8_t reply = ReadReplyByte(client);
        if (reply != ScaleAck)
            throw Exception(Format("Delete %.2xH File Error: %.2x", file, reply));
        return true;
    });
}

std::string GetLastErrorText() { return LastErrorText; }
