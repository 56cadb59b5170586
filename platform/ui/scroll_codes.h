#pragma once
// The scroll requests of WM_VSCROLL and WM_HSCROLL: the low word of WParam
// is the request, the high word the thumb position of SB_THUMBPOSITION and
// SB_THUMBTRACK.
#include "platform/ui/messages.h"

constexpr int SB_LINEUP = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_ENDSCROLL = 8;

constexpr WPARAM MakeScrollWParam(int request, int position) {
    return static_cast<WPARAM>((static_cast<unsigned>(position & 0xFFFF) << 16) | static_cast<unsigned>(request & 0xFFFF));
}
constexpr int ScrollRequest(WPARAM w) { return static_cast<int>(w & 0xFFFF); }
constexpr int ScrollPosition(WPARAM w) { return static_cast<int>((w >> 16) & 0xFFFF); }
