#pragma once
// Millimetres on the label and pixels on the designer's label panel: one
// pixel per printer dot, 8 dots per mm, the y axis of millimetre rectangles
// upwards from the label's bottom edge, 10 mm of margin below the label.
#include <cstdint>
#include <string>

#include "platform/rtl/geometry.h"

constexpr int LabelDotsPerMM = 8;
constexpr int LabelMarginMM = 10;

// The scale fonts' display names "G00" to "G07(96*96)"; empty beyond 7.
std::string FontSizeName(std::uint8_t fontData);
// Character size in printer dots from the display name; 12 x 12 without one.
void ParseFontSize(std::uint8_t fontData, int& width, int& height);

// mm rectangles: Top is the lower edge (y above the label's bottom), Bottom
// the upper one. panelHeight is the label panel's pixel height.
TRect MMToPixel(const TRect& mm, int panelHeight, int scale = LabelDotsPerMM);
TRect PixelToMM(const TRect& pixels, int panelHeight, int scale = LabelDotsPerMM);

// A mm rectangle kept inside a label of w x h mm: one wider or higher than
// the label is cut to its size, then it is shifted back inside from the
// left, the right, below and above. (Cut, not left hanging out at a
// negative Left: an element's fields cannot hold that, so the screen would
// show what the scale never prints.)
TRect ClampLabelRect(TRect mm, int w, int h);

// Panel size for a label of widthMM x heightMM.
constexpr int LabelPanelWidth(int widthMM) { return widthMM * LabelDotsPerMM; }
constexpr int LabelPanelHeight(int heightMM) { return heightMM * LabelDotsPerMM + LabelMarginMM * LabelDotsPerMM; }

// The bands of a label in mm.
constexpr TRect BodyRect(int w, int h) { return Rect(0, 0, w, h - 12); }
constexpr TRect StripRect(int w, int h) { return Rect(0, h - 12, w, h - 10); }
constexpr TRect TopRect(int w, int h) { return Rect(0, h - 10, w, h); }
constexpr TRect MarginRect(int w) { return Rect(0, -LabelMarginMM, w, 0); }
