#pragma once
// The scroll requests of WM_VSCROLL and WM_HSCROLL (ScrollMessage and
// TWMScroll of messages.h carry them with the thumb position).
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

// The scroll request of an action of Qt's scroll bar (QAbstractSlider's
// SliderAction), or -1 for one that asks nothing.
int ScrollRequestOf(int SliderAction);
