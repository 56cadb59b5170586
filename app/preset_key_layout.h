#pragma once
// The scale's preset-key board: 56 keys in 8 columns and 7 rows on a board
// of 135 mm x 115 mm, and how the keys stand in a button grid laid out
// like it (key 1 is the bottom-left button, key 56 the top-right).
#include <string>

class TKeyItem;
class TXButtonGroup;

constexpr int KeyCount = 56;
constexpr int KeyColumns = 8;
constexpr int KeyRows = 7;
constexpr double KeyBoardWidthMm = 135;
constexpr double KeyBoardHeightMm = 115;

// The button of key Index (0-based), and the key of a button: the mapping
// is its own inverse.
constexpr int KeyButtonIndex(int Index)
{
    return KeyCount - (Index / KeyColumns + 1) * KeyColumns + Index % KeyColumns;
}

// Sizes Group to the board at PixelsPerInch times the scales, splits it
// into KeyColumns x KeyRows buttons and makes the 56 buttons anew; with
// Numbers each is captioned with its key number and a dot.
void BuildKeyGrid(TXButtonGroup& Group, int PixelsPerInch, double WidthScale, double HeightScale, bool Numbers);

// "12." for an empty key; "12.name" for a key without a commodity number;
// otherwise "12.name", a line break and the price with two decimals.
std::string KeyCaption(int Index, const TKeyItem& Key);
