#pragma once
// The rows of a record set. A store that has been shared (with a clone) is
// never changed again: the dataset copies it first (copy on write), and a
// copy shares the rows themselves, which are immutable.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/db/field.h"

struct TRowData {
    std::int64_t Key = 0;  // stable identity; its decimal text is the bookmark
    std::vector<TFieldValue> Values;
};
using TRowPtr = std::shared_ptr<const TRowData>;

struct TRecordStore {
    std::shared_ptr<const TFieldDefs> Defs;
    std::vector<TRowPtr> Rows;  // nullptr: deleted, kept so row indexes stay put
    std::int64_t NextKey = 1;   // key of the next row added in memory
    // Column whose value is the key (the single integer primary key), -1
    // when keys are positions in the result.
    int KeyColumn = -1;
};
