#pragma once
// Drawing routines every control of the library shares: colour shades in
// the HLS space, text drawing with a flag set, gradient fills, the flat
// one-pixel frame, a parent's background, and the shared glyph lists.
#include <cstdint>
#include <string>

#include "platform/rtl/alignment.h"
#include "platform/rtl/set_of.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/draw_text.h"
#include "platform/ui/image_list.h"

constexpr int HLSMAX = 240;
constexpr int RGBMAX = 255;

// One flag per flag of the platform's text-drawing call, in bit order.
enum class TTextFormatFlag {
    tfBottom,
    tfCalcRect,
    tfCenter,
    tfEditControl,
    tfEndEllipsis,
    tfPathEllipsis,
    tfExpandTabs,
    tfExternalLeading,
    tfLeft,
    tfModifyString,
    tfNoClip,
    tfNoPrefix,
    tfRight,
    tfRtlReading,
    tfSingleLine,
    tfTop,
    tfVerticalCenter,
    tfWordBreak
};
using enum TTextFormatFlag;
using TTextFormat = TSet<TTextFormatFlag>;

// The DrawTextEx flags of a format set.
unsigned TextFormatFlags(TTextFormat format);

// Left or right justified only (a check box's glyph side, an edit's text).
using TLeftRight = TAlignment;

enum class TXLabelFormat { lfEndEllipsis, lfPathEllipsis, lfExpandTabs, lfSingleLine, lfVerticalCenter, lfWordBreak };
using enum TXLabelFormat;
using TXLabelFormats = TSet<TXLabelFormat>;

enum TGradientDirection : int {
    gdHorizontal = 0,
    gdVertical = 1,
    gdHorizontalCenter = 2,
    gdVerticalCenter = 3,
    gdTopLeftToBottomRight = 4,
    gbBottomLeftToTopTight = 5,
    gbBorderToCenter = 6
};

constexpr TColor FlatFrameColor = 13276805; // 0xCA9685
constexpr bool UseGradientFill = true;

struct THLS {
    std::uint16_t H = 0;
    std::uint16_t L = 0;
    std::uint16_t S = 0;
    bool operator==(const THLS&) const = default;
};

void RGBToHLS(TColor Color, std::uint16_t& H, std::uint16_t& L, std::uint16_t& S);
THLS RGBToHLS(TColor Color);
// L and S may lie outside 0..240 (a shade pushed past white or black).
TColor HLSToRGB(int H, int L, int S);
TColor AdjustLuma(TColor Color, int Delta);
TColor GetShadowColor(TColor Color, int Delta);
TColor GetHighlightColor(TColor Color, int Delta);

void LabelFormatToTextFormat(TXLabelFormats LabelFormats, TAlignment Alignment, TTextFormat& TextFormat);

// Draws Text in Rect with the flags of Format; with tfModifyString the
// caller's Text becomes the text as drawn (with its ellipsis). Returns the
// height the text-drawing call returns.
int DrawTextFormat(TCanvas& Canvas, TRect& Rect, std::string& Text, TTextFormat Format,
                   TDrawTextParams* Params = nullptr);
int DrawTextFormatConst(TCanvas& Canvas, TRect& Rect, std::string Text, TTextFormat Format,
                        TDrawTextParams* Params = nullptr);

// Fills Rect; a direction outside the seven draws nothing.
void FillGradient(TCanvas& Canvas, TColor StartColor, TColor StopColor, int Direction, const TRect& Rect);
// The colour FillGradient gives the pixel (x, y) of Rect (for callers and
// tests that need it without drawing).
TColor GradientColorAt(TColor StartColor, TColor StopColor, int Direction, const TRect& Rect, int x, int y);

void DrawFlatFrame(TCanvas& Canvas, TColor InnerColor, const TRect& Rect, int Width);
// The flat frame over the control's whole window on the canvas of its
// non-client paint: inner lines in its published Color, else button face.
void DrawFlatBorder(TControl* Control, TCanvas& Canvas, int Width);
void DrawFlatBorderColor(TControl* Control, TCanvas& Canvas, int Width, TColor Color);
// Lets the parent paint its background under the control (looks transparent).
void DrawParentBackground(TControl* Control, TCanvas& Canvas);

constexpr int RectWidth(const TRect& R) { return R.Right - R.Left; }
constexpr int RectHeight(const TRect& R) { return R.Bottom - R.Top; }

void LoadImageStrip(TImageList& ImageList, TBitmap& Work, const TBitmap& Strip);

// The shared glyph lists, filled from their strips on first use.
TImageList& XButtonBitmaps();
TImageList& XCalendarButtons();
TImageList& XPageGroup();
TImageList& XPanelGroup();
TImageList& XCalender();
// Frees them (program end); a later use fills them again.
void FreeSharedImageLists();
