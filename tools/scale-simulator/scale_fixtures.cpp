#include "tools/scale-simulator/scale_fixtures.h"

#include "platform/rtl/exception.h"

namespace {

void Put(std::string& bytes, std::size_t at, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
}

} // namespace

std::string MakeRecord(std::uint32_t key, std::string_view body)
{
    if (body.size() + 6 > 0xFFFF)
        throw Exception("A record holds at most 65535 bytes");
    std::string record(6, '\0');
    Put(record, 0, key, 4);
    Put(record, 4, static_cast<std::uint32_t>(body.size() + 6), 2);
    record.append(body);
    return record;
}

std::string MakeVersionRecord(std::uint32_t version, std::uint16_t totalLength)
{
    std::string record(std::max<std::size_t>(totalLength, 6), '\0');
    Put(record, 0, 1, 4);
    Put(record, 4, totalLength, 2);
    for (std::size_t i = 0; i < 3 && 6 + i < record.size(); ++i)
        record[6 + i] = static_cast<char>(version >> (8 * i));
    return record;
}

std::string MakeTextRecord(std::uint32_t number, std::string_view encodedText)
{
    return MakeRecord(number, encodedText);
}

std::string MakePresetKeyRecord(std::uint32_t page, const std::vector<std::uint32_t>& keys)
{
    constexpr std::size_t size = 518;
    if (10 + 4 * keys.size() > size)
        throw Exception("A preset-key page holds at most 127 keys");
    std::string record(size, '\xFF');
    Put(record, 0, page, 4);
    Put(record, 4, size, 2);
    Put(record, 6, 0, 4);
    for (std::size_t i = 0; i < keys.size(); ++i)
        Put(record, 10 + 4 * i, keys[i], 4);
    return record;
}

std::string MakeFontPieceRecord(std::uint32_t piece, std::string_view bytes) { return MakeRecord(piece, bytes); }

std::string MakeSalesRecord(const SalesRecordFields& f)
{
    std::string record(std::max<std::size_t>(f.totalLength, 116), '\0');
    Put(record, 0, f.duid, 2);
    Put(record, 2, f.huid, 2);
    Put(record, 4, f.totalLength, 2);
    Put(record, 6, f.dptid, 2);
    Put(record, 8, f.flags, 4);
    Put(record, 12, f.plu, 3);
    Put(record, 16, f.day, 1);
    Put(record, 17, f.month, 1);
    Put(record, 18, f.year, 2);
    Put(record, 20, f.hhmmss, 3);
    Put(record, 23, f.cid, 1);
    Put(record, 24, f.price, 3);
    Put(record, 28, f.amount, 3);
    Put(record, 32, f.grams, 3);
    Put(record, 38, f.pieces, 2);
    Put(record, 40, f.pid, 3);
    for (std::size_t i = 0; i < f.pluNo.size(); ++i)
        record[44 + i] = static_cast<char>(f.pluNo[i]);
    for (std::size_t i = 0; i < 48; ++i)
        record[68 + i] = i < f.name.size() ? f.name[i] : '\xFF';
    record.resize(f.totalLength);
    return record;
}
