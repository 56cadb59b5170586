#include "core/tran_record.h"

#include <algorithm>

#include "core/scale_protocol.h"
#include "core/stream_primitives.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/format.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/sys_utils.h"

namespace {

// Field offsets of the sales record.
constexpr std::size_t offDPTID = 6, offFlags = 8, offPLU = 12, offDay = 16, offMonth = 17, offYear = 18,
                      offTime = 20, offCID = 23, offPRC = 24, offAMT = 28, offGrams = 32, offPieces = 38,
                      offPID = 40, offPLUNO = 44, offName = 68;
constexpr std::size_t PLUNOBytes = 8, NameBytes = 48;

std::uint32_t U8(const std::string& b, std::size_t at) { return static_cast<std::uint8_t>(b[at]); }
std::uint32_t U16(const std::string& b, std::size_t at) { return U8(b, at) | U8(b, at + 1) << 8; }
std::uint32_t U24(const std::string& b, std::size_t at) { return U16(b, at) | U8(b, at + 2) << 16; }
std::uint32_t U32(const std::string& b, std::size_t at) { return U24(b, at) | U8(b, at + 3) << 24; }

std::string TranKeyText(std::uint32_t key)
{
    return Format("%u (HUID %u, DUID %u)", key, key >> 16, key & 0xFFFF);
}

// Packed decimal, least significant byte first, two digits per byte.
bool DecodeItemNumber(const std::string& b, std::string& text)
{
    std::uint8_t reversed[PLUNOBytes];
    for (std::size_t i = 0; i < PLUNOBytes; ++i)
        reversed[i] = static_cast<std::uint8_t>(b[offPLUNO + PLUNOBytes - 1 - i]);
    std::string hex;
    BytesToHex(reversed, PLUNOBytes, hex);
    if (!std::all_of(hex.begin(), hex.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const std::size_t first = hex.find_first_not_of('0');
    text = first == std::string::npos ? "0" : hex.substr(first);
    return true;
}

std::string DecodeName(const std::string& b)
{
    std::string name = b.substr(offName, NameBytes);
    name.erase(std::remove(name.begin(), name.end(), '\xFF'), name.end());
    return GbkToUtf8(Trim(name));
}

} // namespace

void ReadTranRecord(TStream& stream, TTranRecord& record)
{
    record = TTranRecord();
    const std::int64_t start = stream.Position();
    const std::int64_t available = stream.Size() - start;
    if (available < ScaleRecordHeadSize) {
        stream.Seek(0, TSeekOrigin::soEnd);
        throw ETranRecordError(0, "Sales record cut off at the end of the data");
    }
    const std::string head = stream.ReadBytes(ScaleRecordHeadSize);
    const std::uint32_t key = U32(head, 0);
    const std::uint16_t length = static_cast<std::uint16_t>(U16(head, 4));
    if (length < ScaleRecordHeadSize || length > available) {
        stream.Seek(0, TSeekOrigin::soEnd);
        throw ETranRecordError(key, "Sales record " + TranKeyText(key) + " has a bad length " + IntToStr(length));
    }
    stream.SetPosition(start);
    const std::string b = stream.ReadBytes(length);
    if (length < TranRecordMinLength)
        throw ETranRecordError(key, "Sales record " + TranKeyText(key) + " is too short: " + IntToStr(length) +
                                        " bytes");

    record.DUID = U16(b, 0);
    record.HUID = U16(b, 2);
    record.DPTID = static_cast<std::uint16_t>(U16(b, offDPTID));
    const bool weighed = (U32(b, offFlags) & TranWeighedFlag) != 0;
    record.SIGN = 1;
    record.PMID = 1;
    record.PLU = U24(b, offPLU);
    record.CID = U8(b, offCID);
    record.Qty = weighed ? U24(b, offGrams) : U16(b, offPieces) * 1000;
    record.PID = U24(b, offPID);
    if (!DecodeItemNumber(b, record.PLUNO))
        throw ETranRecordError(key, "Sales record " + TranKeyText(key) + " has an item number that is not decimal");
    record.PLUNAME = DecodeName(b);
    record.PRC = U24(b, offPRC);
    record.AMT = U24(b, offAMT);
    record.Day = static_cast<std::uint8_t>(U8(b, offDay));
    record.Month = static_cast<std::uint8_t>(U8(b, offMonth));
    record.Year = static_cast<std::uint16_t>(U16(b, offYear));
    // HHMMSS as a decimal number; a value of more than six digits is no time.
    const std::uint32_t time = U24(b, offTime);
    record.Hour = time <= 999999 ? static_cast<std::uint8_t>(time / 10000) : 0xFF;
    record.Minute = static_cast<std::uint8_t>(time / 100 % 100);
}

bool TranRecordDateTime(const TTranRecord& record, double& dateTime)
{
    TDateTime date = 0, time = 0;
    if (!TryEncodeDate(record.Year, record.Month, record.Day, date))
        return false;
    if (!TryEncodeTime(record.Hour, record.Minute, 0, 0, time))
        return false;
    dateTime = date + time;
    return true;
}
