#pragma once
// What a control answers to WM_GETDLGCODE: the keys it wants for itself
// rather than for the window's keyboard navigation.
#include "platform/ui/messages.h"

constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
