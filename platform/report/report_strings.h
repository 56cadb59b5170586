#pragma once
// The engine's own texts: section "Strings" of the language file "FR.lng"
// in the program folder (GBK), each with a built-in default.
#include <string>
#include <string_view>

// The text of Key; the built-in one when the file or the key is missing,
// "" for a key the engine does not know.
std::string frLoadStr(std::string_view Key);
// Forgets the file read so far (the next lookup reads it again).
void frReloadStrings();
