#pragma once
// The platform's text-drawing service (DrawTextEx) and its flags.
#include <string>

#include "platform/ui/canvas.h"

constexpr unsigned DT_TOP = 0x0;
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_VCENTER = 0x4;
constexpr unsigned DT_BOTTOM = 0x8;
constexpr unsigned DT_WORDBREAK = 0x10;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_EXPANDTABS = 0x40;
constexpr unsigned DT_TABSTOP = 0x80;
constexpr unsigned DT_NOCLIP = 0x100;
constexpr unsigned DT_EXTERNALLEADING = 0x200;
constexpr unsigned DT_CALCRECT = 0x400;
constexpr unsigned DT_NOPREFIX = 0x800;
constexpr unsigned DT_EDITCONTROL = 0x2000;
constexpr unsigned DT_PATH_ELLIPSIS = 0x4000;
constexpr unsigned DT_END_ELLIPSIS = 0x8000;
constexpr unsigned DT_MODIFYSTRING = 0x10000;
constexpr unsigned DT_RTLREADING = 0x20000;

struct TDrawTextParams {
    int iTabLength = 8; // in average character widths
    int iLeftMargin = 0;
    int iRightMargin = 0;
    unsigned uiLengthDrawn = 0;
};

// Draws (or with DT_CALCRECT measures: Right and Bottom are set to the text's
// extent) Text in Rect. Returns the text's height; with DT_VCENTER or
// DT_BOTTOM on a single line, the offset of the text's bottom from Rect's top.
// With DT_MODIFYSTRING and an ellipsis, Text becomes the text as drawn.
int DrawTextEx(TCanvas& canvas, std::string& text, TRect& rect, unsigned format, TDrawTextParams* params = nullptr);
// The same for a text that is not to be changed.
int DrawText(TCanvas& canvas, const std::string& text, TRect& rect, unsigned format);
