#pragma once
// The rows of a record set. Each row is packed into one immutable block the
// way the engine packs its own records: a tag byte per column (the value's
// kind and width), then the values' bytes (integers in as few bytes as they
// need, texts inline), so a record set costs about what its rows cost on
// disk. Rows are shared by a count in their block between stores (clones,
// copies on write, narrowed copies) and never change once packed. A store
// that has been shared is never changed again: the dataset copies it first,
// and the copy shares the rows.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/field.h"

// A row decoded: the edit buffer, and what a write reads.
struct TRowData {
    std::int64_t Key = 0; // stable identity; its decimal text is the bookmark
    std::vector<TFieldValue> Values;
};

class TPackedRow;

// Shared ownership of a packed row.
class TRowPtr {
public:
    TRowPtr() = default;
    TRowPtr(std::nullptr_t) {}
    // Shares a row another owner holds (the count is in the row itself).
    explicit TRowPtr(const TPackedRow* row);
    TRowPtr(const TRowPtr& other) : TRowPtr(other.FRow) {}
    TRowPtr(TRowPtr&& other) noexcept : FRow(std::exchange(other.FRow, nullptr)) {}
    TRowPtr& operator=(TRowPtr other) noexcept
    {
        std::swap(FRow, other.FRow);
        return *this;
    }
    ~TRowPtr();

    const TPackedRow* get() const { return FRow; }
    const TPackedRow* operator->() const { return FRow; }
    const TPackedRow& operator*() const { return *FRow; }
    explicit operator bool() const { return FRow != nullptr; }

private:
    friend class TRowPacker;
    struct Adopt {};
    TRowPtr(const TPackedRow* row, Adopt) : FRow(row) {}
    const TPackedRow* FRow = nullptr;
};

class TPackedRow {
public:
    TPackedRow(const TPackedRow&) = delete;
    TPackedRow& operator=(const TPackedRow&) = delete;

    std::int64_t Key() const { return FKey; }
    int ColumnCount() const { return static_cast<int>(FColumns & ~InBlockFlag); }
    // Every value decoded.
    TRowData Unpack() const;

private:
    friend class TRowPtr;
    friend class TRowPacker;
    friend class TRowReader;
    static constexpr std::uint32_t InBlockFlag = 0x80000000u; // shares a block of many rows
    TPackedRow(std::uint32_t columns, std::int64_t key) : FColumns(columns), FKey(key) {}
    // The tags follow the header in the same block, then the values' bytes.
    const unsigned char* Tags() const { return reinterpret_cast<const unsigned char*>(this + 1); }
    const unsigned char* Payload() const { return Tags() + ColumnCount(); }

    mutable std::atomic<std::uint32_t> FRefs{1};
    std::uint32_t FColumns; // and InBlockFlag
    std::int64_t FKey;
};

// Packs rows value by value; one packer serves every row of a fetch.
class TRowPacker {
public:
    // Rows of a whole fetch or file share blocks of memory, one allocation
    // for many rows (a block is freed with its last row); a row packed on its
    // own (an edit) gets an allocation of its own.
    explicit TRowPacker(bool manyRows = false) : FManyRows(manyRows) {}
    ~TRowPacker();
    TRowPacker(const TRowPacker&) = delete;
    TRowPacker& operator=(const TRowPacker&) = delete;

    void AddNull();
    void AddInteger(std::int64_t value);
    void AddMoney(Currency value);
    void AddFloat(double value);
    void AddBoolean(bool value);
    void AddDateTime(TDateTime value);
    void AddText(std::string_view utf8);
    // A text of UTF-16 code units (as the engine's driver hands texts over),
    // stored as UTF-8; a lone surrogate becomes U+FFFD.
    void AddText(std::u16string_view utf16);
    void AddBlob(std::string_view bytes);
    void Add(const TFieldValue& value);
    // The row of the values added since the last one.
    TRowPtr Finish(std::int64_t key);
    // A copy of row, its key kept, with value in column instead; the other
    // values' bytes copied as they are.
    TRowPtr Repack(const TPackedRow& row, int column, const TFieldValue& value);

    static TRowPtr Pack(std::int64_t key, const std::vector<TFieldValue>& values);

private:
    void AddWhole(std::uint8_t kind, std::int64_t value);
    void AddReal(std::uint8_t kind, double value);
    void AddBytes(std::uint8_t kind, std::string_view bytes);
    void AddLength(std::uint8_t kind, std::size_t length);

    std::string FTags;
    std::string FPayload;
    bool FManyRows;
    unsigned char* FBlock = nullptr; // the block being filled, held by the packer too
    std::size_t FBlockUsed = 0;
};

// Reads one packed row: each value is decoded when first asked for and then
// kept until the reader moves to another row. Texts and blobs can also be
// read in place.
class TRowReader {
public:
    // Reads row, which its owner keeps while it is read; the same row again
    // keeps the values already decoded.
    void Reset(const TPackedRow* row);
    const TPackedRow* Row() const { return FRow; }
    std::int64_t Key() const { return FRow->Key(); }
    int ColumnCount() const { return FRow->ColumnCount(); }

    const TFieldValue& operator[](std::size_t column) const;
    TValueKind KindAt(int column) const;
    // The bytes of a text or blob value, in the row itself.
    std::string_view BytesAt(int column) const;
    // An integer or Boolean value (1 or 0) read from the row without making
    // a value of it, as AsInt64 gives it; none for the other kinds.
    std::optional<std::int64_t> WholeAt(int column) const;

private:
    TFieldValue Decode(int column) const;
    // Where the column's bytes begin, found by walking the tags once.
    std::uint32_t Offset(std::size_t column) const;

    const TPackedRow* FRow = nullptr;
    mutable std::vector<std::uint32_t> FOffsets; // where each column's bytes begin
    mutable std::size_t FOffsetsKnown = 0;       // columns whose offset is in FOffsets
    mutable std::vector<TFieldValue> FValues;
    mutable std::vector<std::uint32_t> FDecodedIn; // the reading in which each value was decoded
    std::uint32_t FReading = 0;
};

struct TRecordStore {
    std::shared_ptr<const TFieldDefs> Defs;
    std::vector<TRowPtr> Rows; // null: deleted, kept so row indexes stay put
    // A narrowed store keeps the rows it holds as numbers into the rows of
    // Base (never itself narrowed, never changed again), four bytes a row;
    // Rows stays empty until the store is copied for a change.
    std::shared_ptr<const TRecordStore> Base;
    std::vector<std::uint32_t> Picked;
    std::int64_t NextKey = 1; // key of the next row added in memory
    // Column whose value is the key (the single integer primary key), -1
    // when keys are positions in the result.
    int KeyColumn = -1;

    std::size_t RowCount() const { return Base ? Picked.size() : Rows.size(); }
    // Null for a deleted row.
    const TPackedRow* Row(std::size_t index) const
    {
        return Base ? Base->Rows[Picked[index]].get() : Rows[index].get();
    }
    // A store of its own rows with the same contents, to be changed.
    std::shared_ptr<TRecordStore> CopyForChange() const;
    // The rows of store at these indexes, in this order, shared with it.
    static std::shared_ptr<TRecordStore> Narrow(const std::shared_ptr<const TRecordStore>& store,
                                                std::vector<std::uint32_t> rows);
};
