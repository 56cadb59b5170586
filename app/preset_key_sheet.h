#pragma once
// The printed key sheet of one scale: the key board at its own size, each
// key showing the names of its three pages one under another.
class QPaintDevice;
class TPresetKeys;

// Draws the sheet from the device's top-left corner at the board's size in
// the device's resolution (one page).
void PaintKeySheet(const TPresetKeys& Keys, QPaintDevice& Device);
