#include "platform/db/record_store.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// A tag is the value's kind (TValueKind) in the high four bits and a width
// code in the low four:
//   integer, money   bytes of the little-endian two's complement, 0..8 (0: zero)
//   float, date-time 0..6 bytes of a whole value as an integer, 15: the 8-byte double
//   text, blob       the length 0..14, 15: a variable-length length follows
//   Boolean          the value; null none
constexpr std::uint8_t LongCode = 15;
constexpr int WholeRealBytes = 6; // whole numbers below 2^47 keep a shorter form

constexpr std::uint8_t Tag(TValueKind kind, unsigned code)
{
    return static_cast<std::uint8_t>((static_cast<unsigned>(kind) << 4) | code);
}
TValueKind KindOf(std::uint8_t tag) { return static_cast<TValueKind>(tag >> 4); }
unsigned CodeOf(std::uint8_t tag) { return tag & 15u; }

int IntegerWidth(std::int64_t v)
{
    if (v == 0)
        return 0;
    // Significant bits of the magnitude (of ~v for negatives), plus the sign bit.
    const auto magnitude = static_cast<std::uint64_t>(v < 0 ? ~v : v);
    const int bits = magnitude == 0 ? 1 : 65 - __builtin_clzll(magnitude);
    return (bits + 7) / 8;
}

std::int64_t ReadInteger(const unsigned char* p, unsigned bytes)
{
    if (bytes == 0)
        return 0;
    std::uint64_t u = 0;
    for (unsigned i = 0; i < bytes; ++i)
        u |= std::uint64_t{p[i]} << (8 * i);
    const unsigned shift = 64 - 8 * bytes; // sign-extends the top byte
    return static_cast<std::int64_t>(u << shift) >> shift;
}

double ReadReal(const unsigned char* p, unsigned code)
{
    if (code != LongCode)
        return static_cast<double>(ReadInteger(p, code));
    double d;
    std::memcpy(&d, p, sizeof d);
    return d;
}

// A long text's length: seven bits a byte, low bits first.
std::size_t ReadLength(const unsigned char* p, std::size_t& lengthBytes)
{
    std::size_t length = 0;
    lengthBytes = 0;
    unsigned shift = 0;
    unsigned char b;
    do {
        b = p[lengthBytes++];
        length |= static_cast<std::size_t>(b & 0x7F) << shift;
        shift += 7;
    } while (b & 0x80);
    return length;
}

// Where the bytes of a text or blob begin and how many there are.
std::string_view TextBytes(std::uint8_t tag, const unsigned char* p)
{
    if (CodeOf(tag) != LongCode)
        return {reinterpret_cast<const char*>(p), CodeOf(tag)};
    std::size_t lengthBytes;
    std::size_t length = ReadLength(p, lengthBytes);
    return {reinterpret_cast<const char*>(p + lengthBytes), length};
}

std::size_t ValueSize(std::uint8_t tag, const unsigned char* p)
{
    switch (KindOf(tag)) {
    case TValueKind::Null:
    case TValueKind::Boolean: return 0;
    case TValueKind::Integer:
    case TValueKind::Money: return CodeOf(tag);
    case TValueKind::Float:
    case TValueKind::DateTime: return CodeOf(tag) == LongCode ? sizeof(double) : CodeOf(tag);
    case TValueKind::Text:
    case TValueKind::Blob: {
        std::string_view bytes = TextBytes(tag, p);
        return static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(bytes.data()) - p) + bytes.size();
    }
    }
    return 0;
}

// Blocks of many rows: aligned to their size, so that a row finds its block
// from its own address; the count holds the block's live rows (and the
// packer still filling it).
constexpr std::size_t BlockBytes = 64 * 1024;
constexpr std::size_t LargestRowInBlock = BlockBytes / 8;
constexpr std::size_t BlockHeaderBytes = alignof(TPackedRow) > sizeof(std::atomic<std::uint32_t>) ?
                                             alignof(TPackedRow) :
                                             sizeof(std::atomic<std::uint32_t>);

std::atomic<std::uint32_t>& BlockCount(unsigned char* block)
{
    return *std::launder(reinterpret_cast<std::atomic<std::uint32_t>*>(block));
}

unsigned char* BlockOf(const void* row)
{
    return reinterpret_cast<unsigned char*>(reinterpret_cast<std::uintptr_t>(row) & ~(BlockBytes - 1));
}

void ReleaseBlock(unsigned char* block)
{
    if (BlockCount(block).fetch_sub(1, std::memory_order_acq_rel) == 1)
        std::free(block);
}

} // namespace

// ---- shared ownership ----

TRowPtr::TRowPtr(const TPackedRow* row) : FRow(row)
{
    if (FRow)
        FRow->FRefs.fetch_add(1, std::memory_order_relaxed);
}

TRowPtr::~TRowPtr()
{
    if (FRow && FRow->FRefs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        const bool inBlock = (FRow->FColumns & TPackedRow::InBlockFlag) != 0;
        FRow->~TPackedRow();
        if (inBlock)
            ReleaseBlock(BlockOf(FRow));
        else
            ::operator delete(const_cast<TPackedRow*>(FRow));
    }
}

// ---- packing ----

void TRowPacker::AddNull() { FTags.push_back(static_cast<char>(Tag(TValueKind::Null, 0))); }

void TRowPacker::AddWhole(std::uint8_t kind, std::int64_t value)
{
    const int bytes = IntegerWidth(value);
    FTags.push_back(static_cast<char>((kind << 4) | bytes));
    char little[8];
    for (int i = 0; i < bytes; ++i)
        little[i] = static_cast<char>(static_cast<std::uint64_t>(value) >> (8 * i));
    FPayload.append(little, static_cast<std::size_t>(bytes));
}

void TRowPacker::AddReal(std::uint8_t kind, double value)
{
    constexpr double WholeLimit = static_cast<double>(std::int64_t{1} << (8 * WholeRealBytes - 1));
    if (std::trunc(value) == value && std::fabs(value) < WholeLimit && !(value == 0 && std::signbit(value))) {
        AddWhole(kind, static_cast<std::int64_t>(value));
        return;
    }
    FTags.push_back(static_cast<char>((kind << 4) | LongCode));
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    FPayload.append(bytes, sizeof bytes);
}

void TRowPacker::AddLength(std::uint8_t kind, std::size_t length)
{
    if (length < LongCode) {
        FTags.push_back(static_cast<char>((kind << 4) | length));
        return;
    }
    FTags.push_back(static_cast<char>((kind << 4) | LongCode));
    do {
        FPayload.push_back(static_cast<char>((length & 0x7F) | (length > 0x7F ? 0x80 : 0)));
        length >>= 7;
    } while (length != 0);
}

void TRowPacker::AddBytes(std::uint8_t kind, std::string_view bytes)
{
    AddLength(kind, bytes.size());
    FPayload.append(bytes);
}

void TRowPacker::AddText(std::u16string_view utf16)
{
    // Most texts are plain ASCII: one pass, each unit one byte.
    std::size_t ascii = 0;
    while (ascii < utf16.size() && utf16[ascii] < 0x80)
        ++ascii;
    if (ascii == utf16.size()) {
        AddLength(static_cast<std::uint8_t>(TValueKind::Text), ascii);
        const std::size_t at = FPayload.size();
        FPayload.resize(at + ascii);
        for (std::size_t i = 0; i < ascii; ++i)
            FPayload[at + i] = static_cast<char>(utf16[i]);
        return;
    }
    auto highSurrogate = [&](std::size_t i) {
        return utf16[i] >= 0xD800 && utf16[i] < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
               utf16[i + 1] < 0xE000;
    };
    std::size_t length = 0;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t u = utf16[i];
        if (u < 0x80)
            length += 1;
        else if (u < 0x800)
            length += 2;
        else if (highSurrogate(i))
            length += 4, ++i;
        else
            length += 3;
    }
    AddLength(static_cast<std::uint8_t>(TValueKind::Text), length);
    std::size_t at = FPayload.size();
    FPayload.resize(at + length);
    char* out = FPayload.data() + at;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        if (c < 0x80) {
            *out++ = static_cast<char>(c);
            continue;
        }
        if (c < 0x800) {
            *out++ = static_cast<char>(0xC0 | (c >> 6));
            *out++ = static_cast<char>(0x80 | (c & 0x3F));
            continue;
        }
        if (highSurrogate(i)) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
            *out++ = static_cast<char>(0xF0 | (c >> 18));
            *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        } else {
            if (c >= 0xD800 && c < 0xE000)
                c = 0xFFFD;
            *out++ = static_cast<char>(0xE0 | (c >> 12));
        }
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
}

void TRowPacker::AddInteger(std::int64_t value) { AddWhole(static_cast<std::uint8_t>(TValueKind::Integer), value); }
void TRowPacker::AddMoney(Currency value) { AddWhole(static_cast<std::uint8_t>(TValueKind::Money), value.Raw()); }
void TRowPacker::AddFloat(double value) { AddReal(static_cast<std::uint8_t>(TValueKind::Float), value); }
void TRowPacker::AddDateTime(TDateTime value) { AddReal(static_cast<std::uint8_t>(TValueKind::DateTime), value); }
void TRowPacker::AddBoolean(bool value) { FTags.push_back(static_cast<char>(Tag(TValueKind::Boolean, value ? 1 : 0))); }
void TRowPacker::AddText(std::string_view utf8) { AddBytes(static_cast<std::uint8_t>(TValueKind::Text), utf8); }
void TRowPacker::AddBlob(std::string_view bytes) { AddBytes(static_cast<std::uint8_t>(TValueKind::Blob), bytes); }

void TRowPacker::Add(const TFieldValue& value)
{
    switch (value.Kind()) {
    case TValueKind::Null: AddNull(); break;
    case TValueKind::Integer: AddInteger(value.AsInt64()); break;
    case TValueKind::Money: AddMoney(value.AsCurrency()); break;
    case TValueKind::Float: AddFloat(value.AsFloat()); break;
    case TValueKind::Text: AddText(value.BlobBytes()); break;
    case TValueKind::Boolean: AddBoolean(value.AsBoolean()); break;
    case TValueKind::DateTime: AddDateTime(value.AsDateTime()); break;
    case TValueKind::Blob: AddBlob(value.BlobBytes()); break;
    }
}

TRowPacker::~TRowPacker()
{
    if (FBlock)
        ReleaseBlock(FBlock);
}

TRowPtr TRowPacker::Finish(std::int64_t key)
{
    const std::size_t size = sizeof(TPackedRow) + FTags.size() + FPayload.size();
    void* place;
    auto columns = static_cast<std::uint32_t>(FTags.size());
    if (FManyRows && size <= LargestRowInBlock) {
        const std::size_t rounded = (size + alignof(TPackedRow) - 1) & ~(alignof(TPackedRow) - 1);
        if (!FBlock || FBlockUsed + rounded > BlockBytes) {
            if (FBlock)
                ReleaseBlock(FBlock);
            FBlock = static_cast<unsigned char*>(std::aligned_alloc(BlockBytes, BlockBytes));
            if (!FBlock)
                throw std::bad_alloc();
            new (FBlock) std::atomic<std::uint32_t>(1);
            FBlockUsed = BlockHeaderBytes;
        }
        place = FBlock + FBlockUsed;
        FBlockUsed += rounded;
        BlockCount(FBlock).fetch_add(1, std::memory_order_relaxed);
        columns |= TPackedRow::InBlockFlag;
    } else {
        place = ::operator new(size);
    }
    auto* row = new (place) TPackedRow(columns, key);
    auto* bytes = static_cast<unsigned char*>(place) + sizeof(TPackedRow);
    std::memcpy(bytes, FTags.data(), FTags.size());
    std::memcpy(bytes + FTags.size(), FPayload.data(), FPayload.size());
    FTags.clear();
    FPayload.clear();
    return TRowPtr(row, TRowPtr::Adopt{});
}

TRowPtr TRowPacker::Repack(const TPackedRow& row, int column, const TFieldValue& value)
{
    const unsigned char* tags = row.Tags();
    const unsigned char* payload = row.Payload();
    for (int c = 0; c < row.ColumnCount(); ++c) {
        const std::size_t size = ValueSize(tags[c], payload);
        if (c == column) {
            Add(value);
        } else {
            FTags.push_back(static_cast<char>(tags[c]));
            FPayload.append(reinterpret_cast<const char*>(payload), size);
        }
        payload += size;
    }
    return Finish(row.Key());
}

TRowPtr TRowPacker::Pack(std::int64_t key, const std::vector<TFieldValue>& values)
{
    TRowPacker packer;
    for (const TFieldValue& v : values)
        packer.Add(v);
    return packer.Finish(key);
}

TRowData TPackedRow::Unpack() const
{
    TRowReader reader;
    reader.Reset(this);
    TRowData data;
    data.Key = FKey;
    data.Values.reserve(static_cast<std::size_t>(ColumnCount()));
    for (std::size_t i = 0; i < static_cast<std::size_t>(ColumnCount()); ++i)
        data.Values.push_back(reader[i]);
    return data;
}

// ---- reading ----

void TRowReader::Reset(const TPackedRow* row)
{
    if (row == FRow)
        return;
    FRow = row;
    if (!row)
        return;
    const auto n = static_cast<std::size_t>(row->ColumnCount());
    if (FOffsets.size() < n + 1)
        FOffsets.resize(n + 1);
    FOffsets[0] = 0;
    FOffsetsKnown = 1;
    if (FValues.size() < n) {
        FValues.resize(n);
        FDecodedIn.resize(n, 0);
    }
    if (++FReading == 0) { // after four billion rows: forget every stamp
        std::fill(FDecodedIn.begin(), FDecodedIn.end(), 0);
        FReading = 1;
    }
}

std::uint32_t TRowReader::Offset(std::size_t column) const
{
    const unsigned char* tags = FRow->Tags();
    const unsigned char* payload = FRow->Payload();
    while (FOffsetsKnown <= column) {
        const std::size_t before = FOffsetsKnown - 1;
        FOffsets[FOffsetsKnown++] =
            FOffsets[before] + static_cast<std::uint32_t>(ValueSize(tags[before], payload + FOffsets[before]));
    }
    return FOffsets[column];
}

TValueKind TRowReader::KindAt(int column) const { return KindOf(FRow->Tags()[column]); }

std::string_view TRowReader::BytesAt(int column) const
{
    const auto c = static_cast<std::size_t>(column);
    return TextBytes(FRow->Tags()[c], FRow->Payload() + Offset(c));
}

std::optional<std::int64_t> TRowReader::WholeAt(int column) const
{
    const auto c = static_cast<std::size_t>(column);
    const std::uint8_t tag = FRow->Tags()[c];
    switch (KindOf(tag)) {
    case TValueKind::Integer: return ReadInteger(FRow->Payload() + Offset(c), CodeOf(tag));
    case TValueKind::Boolean: return CodeOf(tag) != 0 ? 1 : 0;
    default: return std::nullopt;
    }
}

const TFieldValue& TRowReader::operator[](std::size_t column) const
{
    if (FDecodedIn[column] != FReading) {
        FValues[column] = Decode(static_cast<int>(column));
        FDecodedIn[column] = FReading;
    }
    return FValues[column];
}

TFieldValue TRowReader::Decode(int column) const
{
    const auto c = static_cast<std::size_t>(column);
    const std::uint8_t tag = FRow->Tags()[c];
    const unsigned char* p = FRow->Payload() + Offset(c);
    switch (KindOf(tag)) {
    case TValueKind::Null: return TFieldValue::Null();
    case TValueKind::Integer: return TFieldValue::Integer(ReadInteger(p, CodeOf(tag)));
    case TValueKind::Money: return TFieldValue::Money(Currency::FromRaw(ReadInteger(p, CodeOf(tag))));
    case TValueKind::Float: return TFieldValue::Float(ReadReal(p, CodeOf(tag)));
    case TValueKind::Text: return TFieldValue::Text(std::string(TextBytes(tag, p)));
    case TValueKind::Boolean: return TFieldValue::Boolean(CodeOf(tag) != 0);
    case TValueKind::DateTime: return TFieldValue::DateTime(ReadReal(p, CodeOf(tag)));
    case TValueKind::Blob: return TFieldValue::Blob(std::string(TextBytes(tag, p)));
    }
    return TFieldValue::Null();
}

// ---- stores ----

std::shared_ptr<TRecordStore> TRecordStore::CopyForChange() const
{
    auto copy = std::make_shared<TRecordStore>();
    copy->Defs = Defs;
    copy->NextKey = NextKey;
    copy->KeyColumn = KeyColumn;
    if (!Base) {
        copy->Rows = Rows;
        return copy;
    }
    copy->Rows.reserve(Picked.size());
    for (std::uint32_t index : Picked)
        copy->Rows.push_back(Base->Rows[index]);
    return copy;
}

std::shared_ptr<TRecordStore> TRecordStore::Narrow(const std::shared_ptr<const TRecordStore>& store,
                                                   std::vector<std::uint32_t> rows)
{
    auto narrowed = std::make_shared<TRecordStore>();
    narrowed->Defs = store->Defs;
    narrowed->NextKey = store->NextKey;
    narrowed->KeyColumn = store->KeyColumn;
    if (store->Base) {
        // Numbers into the same base, so that no chain of stores grows.
        for (std::uint32_t& index : rows)
            index = store->Picked[index];
        narrowed->Base = store->Base;
    } else {
        narrowed->Base = store;
    }
    narrowed->Picked = std::move(rows);
    return narrowed;
}
