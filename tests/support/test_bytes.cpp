#include "tests/support/test_bytes.h"

#include <cstdint>

#include "core/stream_primitives.h"

std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

std::string Hex(std::string_view bytes)
{
    std::string text;
    BytesToHex(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), text);
    return text;
}
