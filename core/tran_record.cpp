#include "core/tran_record.h"

#include <algorithm>

#include "core/byte_view.h"
#include "core/language.h"
#include "core/scale_protocol.h"
#include "core/stream_primitives.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/format.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/sys_utils.h"

namespace {

// Field offsets of the sales record.
constexpr std::size_t offDPTID = 6, offFlags = 8, offPLU = 12, offDay = 16, offMonth = 17, offYear = 18, offTime = 20,
                      offCID = 23, offPRC = 24, offAMT = 28, offGrams = 32, offPieces = 38, offPID = 40, offPLUNO = 44,
                      offName = 68;
constexpr std::size_t PLUNOBytes = 8, NameBytes = 48;

std::string TranKeyText(std::uint32_t key) { return Format("%u (HUID %u, DUID %u)", key, key >> 16, key & 0xFFFF); }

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
        throw ETranRecordError(0, OwnText("销售记录在数据末尾被截断", "Sales record cut off at the end of the data"));
    }
    const std::string headBytes = stream.ReadBytes(ScaleRecordHeadSize);
    const TByteView head(headBytes);
    const std::uint32_t key = head.U32(0);
    const std::uint16_t length = head.U16(4);
    if (length < ScaleRecordHeadSize || length > available) {
        stream.Seek(0, TSeekOrigin::soEnd);
        throw ETranRecordError(key,
                               Format(OwnText("销售记录 %s 的长度 %d 不正确", "Sales record %s has a bad length %d"),
                                      TranKeyText(key), static_cast<int>(length)));
    }
    stream.SetPosition(start);
    const std::string bytes = stream.ReadBytes(length);
    const TByteView b(bytes);
    if (length < TranRecordMinLength)
        throw ETranRecordError(key,
                               Format(OwnText("销售记录 %s 太短：%d 字节", "Sales record %s is too short: %d bytes"),
                                      TranKeyText(key), static_cast<int>(length)));

    record.DUID = b.U16(0);
    record.HUID = b.U16(2);
    record.DPTID = b.U16(offDPTID);
    const bool weighed = (b.U32(offFlags) & TranWeighedFlag) != 0;
    record.SIGN = 1;
    record.PMID = 1;
    record.PLU = b.U24(offPLU);
    record.CID = b.U8(offCID);
    record.Qty = weighed ? b.U24(offGrams) : b.U16(offPieces) * 1000u;
    record.PID = b.U24(offPID);
    if (!DecodeItemNumber(bytes, record.PLUNO))
        throw ETranRecordError(key, Format(OwnText("销售记录 %s 的商品编码不是十进制数字",
                                                   "Sales record %s has an item number that is not decimal"),
                                           TranKeyText(key)));
    record.PLUNAME = DecodeName(bytes);
    record.PRC = b.U24(offPRC);
    record.AMT = b.U24(offAMT);
    record.Day = b.U8(offDay);
    record.Month = b.U8(offMonth);
    record.Year = b.U16(offYear);
    // HHMMSS as a decimal number; a value of more than six digits is no time.
    const std::uint32_t time = b.U24(offTime);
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
