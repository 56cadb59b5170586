#pragma once
// Where the bars and the characters of the value line of a barcode go on a
// control of a given size: pure geometry, painted by the barcode control.
#include <string>
#include <string_view>
#include <vector>

#include "labels/barcode_symbology.h"
#include "platform/rtl/geometry.h"

constexpr int BarCodeMargin = 2;
// Data bars stop this many pixels above the guard bars of EAN and UPC.
constexpr int GuardBarExtra = 5;

struct TBarCodeLayout {
    int ModuleWidth = 1;
    int StartX = 0;
    TRect BarRect;
    TRect TextRect;
    std::vector<TRect> Bars; // the filled runs, left to right
    bool HasSpan = false;    // false when no bar was drawn
    int SpanLeft = 0;
    int SpanRight = 0;
};

// The guard bars (left, centre and right) of EAN and UPC symbols, which
// reach lower than the data bars.
bool IsGuardBarModule(TXBarType type, int i, int count);

// Walks modules 1 to ModuleCount + 1; runs are filled only when drawing.
// textHeight is 0 when no value line is shown.
TBarCodeLayout LayoutBarCode(const TBarModules& modules, TXBarType type, bool drawing, int width, int height,
                             int textHeight);

// Spreads the characters (by their pixel widths) from spanLeft to spanRight,
// the last one ending flush with spanRight; a single one is centred.
std::vector<TRect> LayoutValueLine(int spanLeft, int spanRight, const TRect& textRect,
                                   const std::vector<int>& charWidths);

// The characters of a UTF-8 text, one string each.
std::vector<std::string> SplitCharacters(std::string_view utf8);
