#pragma once
// Horizontal alignment of a text in its box, in the platform's order (the
// numeric values are stored in component streams).
#include <cstdint>

enum TAlignment : std::uint8_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };
