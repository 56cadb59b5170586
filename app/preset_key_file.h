#pragma once
// Preset-key files: every scale's key sets as one bare collection value of
// the component stream (no signature, nothing before or after it).
#include <string>

class TScalePresetItems;

// Creates or replaces the file (written aside and renamed into place).
void SavePresetKeyFile(const TScalePresetItems& Presets, const std::string& FileName);
// Reads the whole file first: only a file that reads to its last item
// replaces Presets, and only when it holds at least one item; a damaged
// file raises the read error and changes no key set.
void LoadPresetKeyFile(const std::string& FileName, TScalePresetItems& Presets);
