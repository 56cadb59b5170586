#pragma once
// The scale's five request-reply commands on an open client: read a record,
// walk a file, write, delete and clear. Each routine keeps the text of its
// last failure for the calling thread, gives -1 or false on failure and, when
// Raise is set, raises an Exception with that text as well.
#include <cstdint>
#include <string>

#include "core/tcp_client.h"
#include "platform/rtl/streams.h"

// Scale files used by the system.
constexpr std::uint8_t ScaleFilePLU = 0x25;
constexpr std::uint8_t ScaleFileLabel = 0x34;
constexpr std::uint8_t ScaleFileText = 0x38;
constexpr std::uint8_t ScaleFileShopName = 0x3D;
constexpr std::uint8_t ScaleFilePresetKey = 0x41;
constexpr std::uint8_t ScaleFileSales = 0x51;
constexpr std::uint8_t ScaleFileFont = 0xFC;
constexpr std::uint8_t ScaleFileVersion = 0xFD;

// Command bytes.
constexpr std::uint8_t ScaleCmdReadRecord = 0xF0;
constexpr std::uint8_t ScaleCmdWriteRecord = 0xF1;
constexpr std::uint8_t ScaleCmdClearFile = 0xF2;
constexpr std::uint8_t ScaleCmdDeleteRecord = 0xF3;
constexpr std::uint8_t ScaleCmdNextRecord = 0xF7;

// Reply bytes.
constexpr std::uint8_t ScaleNoRecord = 0xE0;
constexpr std::uint8_t ScaleNoRecord2 = 0xE2;
constexpr std::uint8_t ScaleWriteRefused = 0xE1;
constexpr std::uint8_t ScaleWriteRefused2 = 0xE3;
constexpr std::uint8_t ScaleAck = 0x06;

// Limits of the scale's buffers: a reply (one record) is at most 4097 bytes,
// a written record at most 4095; every record has its 6-byte head.
constexpr int ScaleReplyBufferSize = 4097;
constexpr int ScaleMaxWriteRecord = 4095;
constexpr int ScaleRecordHeadSize = 6;
// Asked for after a repeated record, above every key in use, to end a walk.
constexpr std::uint32_t ScaleWalkEndKey = 0x1FFFFFFF;

// Copies the record of key into buffer (room for ScaleReplyBufferSize bytes)
// and returns its length; -1 on failure ("no record" when there is none).
std::int32_t ReadRecord(TTCPClient& client, std::uint8_t file, std::uint32_t key, void* buffer, bool Raise);
// ReadRecord; a record read is appended to the stream.
std::int32_t ReadRecordToStream(TTCPClient& client, std::uint8_t file, std::uint32_t key, TStream& stream, bool Raise);
// Appends every record of the file to the stream, counting them, rewinds the
// stream and returns its size; -1 on failure (records read so far stay).
std::int32_t ReadAllRecords(TTCPClient& client, std::uint8_t file, TStream& stream, int& count, bool Raise);
std::int32_t ReadFileRecords(TTCPClient& client, std::uint8_t file, TStream& stream, bool Raise);
// Sends the first length bytes of record (at most 4095).
bool WriteRecord(TTCPClient& client, std::uint8_t file, int length, const void* record, bool Raise);
// WriteRecord in its two halves, the request and then its reply byte, so a
// sender can prepare its next record while the scale stores this one. The
// scale sees the same bytes: the next request still waits for this reply.
bool SendWriteRequest(TTCPClient& client, std::uint8_t file, int length, const void* record, bool Raise);
bool ReadWriteReply(TTCPClient& client, std::uint8_t file, bool Raise);
bool DeleteRecord(TTCPClient& client, std::uint8_t file, std::uint32_t key, bool Raise);
bool ClearScaleFile(TTCPClient& client, std::uint8_t file, bool Raise);
// The calling thread's last failure text; empty after a successful call.
std::string GetLastErrorText();
