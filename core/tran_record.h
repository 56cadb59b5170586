#pragma once
// The sales record of the scale's file 0x51 and its decoded form, one row of
// the sales table POS_SCALE.
#include <cstdint>
#include <string>

#include "platform/rtl/exception.h"
#include "platform/rtl/streams.h"

// Bytes up to the end of the name field; a shorter record cannot be decoded.
constexpr std::uint16_t TranRecordMinLength = 116;
constexpr std::uint32_t TranWeighedFlag = 0x100;

// A sales record that cannot be read: too short, cut off by the end of the
// stream, or holding an item number that is not packed decimal.
class ETranRecordError : public Exception {
public:
    ETranRecordError(std::uint32_t key, std::string message) : Exception(std::move(message)), Key(key) {}
    std::uint32_t Key;
};

struct TTranRecord {
    std::uint32_t HUID = 0;
    std::uint16_t Year = 0;
    std::uint8_t Month = 0;
    std::uint8_t Day = 0;
    std::uint8_t Hour = 0;
    std::uint8_t Minute = 0;
    std::uint8_t SIGN = 1;
    std::uint8_t PMID = 1;
    std::uint8_t PORT = 0;
    std::uint32_t PID = 0;
    std::uint32_t CID = 0;
    std::uint32_t DUID = 0;
    std::uint16_t DPTID = 0;
    std::uint32_t PLU = 0;
    std::string PLUNO;     // decimal text without leading zeros
    std::string PLUNAME;   // UTF-8
    std::uint32_t Qty = 0; // thousandths (grams, or pieces times 1000)
    std::uint32_t PRC = 0; // hundredths
    std::uint32_t AMT = 0; // hundredths

    // The record's key on the scale.
    std::uint32_t Key() const { return DUID + HUID * 65536u; }
};

// Decodes the record at the stream's position and leaves the position at the
// record's start plus its total length. A record that cannot be read raises
// ETranRecordError naming its key; the position is still moved past it
// whenever its length is known and lies within the stream, so the records
// after it can be read.
void ReadTranRecord(TStream& stream, TTranRecord& record);

// The sale time as a valid date-time, or false when the record's date or
// time is no real moment (month 13, hour 25, ...).
bool TranRecordDateTime(const TTranRecord& record, double& dateTime);
