#pragma once
// Enumerations stored in "config.dat" by their value names.
#include <array>
#include <string_view>

#include "platform/rtl/published.h"

// The scale's font numbers.
enum class TFontSize { fsG00, fsG01, fsG02, fsG03, fsG04, fsG05, fsG06, fsG07 };

inline constexpr std::array<std::string_view, 8> TFontSizeNames = {"fsG00", "fsG01", "fsG02", "fsG03",
                                                                   "fsG04", "fsG05", "fsG06", "fsG07"};
inline constexpr TEnumTypeInfo TFontSizeInfo{"TFontSize", TFontSizeNames};
// Shown in lists: the number pair is the character size in printer dots.
inline constexpr std::array<std::string_view, 8> TFontSizeDisplayNames = {
    "G00", "G01", "G02(16*16)", "G03(24*24)", "G04(32*32)", "G05(48*48)", "G06(64*64)", "G07(96*96)"};

// Barcode layouts.
enum class TBCDFormat {
    bfFF5C5XS,
    bfF6C5XS,
    bfFF6C4CS,
    bfF5C5P5XS,
    bfF5C5X5PS,
    bfF6C5P5XS,
    bfF6C5X5PS,
    bfSPEC,
    bfNone
};

inline constexpr std::array<std::string_view, 9> TBCDFormatNames = {
    "bfFF5C5XS", "bfF6C5XS", "bfFF6C4CS", "bfF5C5P5XS", "bfF5C5X5PS", "bfF6C5P5XS", "bfF6C5X5PS", "bfSPEC", "bfNone"};
inline constexpr TEnumTypeInfo TBCDFormatInfo{"TBCDFormat", TBCDFormatNames};
inline constexpr std::array<std::string_view, 9> TBCDFormatDisplayNames = {
    "FFCCCCCXXXXXS",      "FCCCCCCXXXXXS",      "FFCCCCCCCCCCS",
    "FFCCCCCPPPPPWWWWWS", "FFCCCCCWWWWWPPPPPS", "FCCCCCCPPPPPWWWWWS",
    "FCCCCCCWWWWWPPPPPS", "SPEC DEFINE",        "NONE"};
