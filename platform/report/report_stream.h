#pragma once
// The report stream: one first byte (bits 0-6 the stream version, bit 7
// the rotated-printing flag), then the template's pages in our own
// little-endian layout.
#include <cstdint>

#include "platform/report/report_template.h"

class TStream;

constexpr std::uint8_t frCurrentVersion = 22;
constexpr std::uint8_t frRotatedFlag = 0x80;
// Streams of versions below this one have no version byte at all.
constexpr std::uint8_t frFirstVersionWithHeader = 21;

struct TfrStreamHeader {
    int Version = frCurrentVersion;
    bool Rotated = false;
};

// Reads the first byte; a byte whose version is below 21 belongs to an old
// stream without it: the stream goes back to where it was, version 21, not
// rotated.
TfrStreamHeader ReadReportHeader(TStream& Stream);
// Writes version 22 with the flag.
void WriteReportHeader(TStream& Stream, bool Rotated);

// The whole stream. Reading raises EReportError for a damaged stream.
void WriteReportStream(TStream& Stream, const TfrReportTemplate& Template, bool Rotated);
TfrStreamHeader ReadReportStream(TStream& Stream, TfrReportTemplate& Template);
