#pragma once
// Sort text "F ASC, G DESC" parsed into columns and directions.
#include <string_view>
#include <vector>

#include "platform/db/field.h"

struct TSortKey {
    int Column = 0;
    bool Descending = false;
};

struct TSortSpec {
    std::vector<TSortKey> Keys;
    // Raises EDatabaseError for an unknown field or a malformed entry.
    static TSortSpec Parse(std::string_view text, const TFieldDefs& defs);
};
