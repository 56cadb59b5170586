#pragma once
// Random (version 4) GUIDs.
#include <array>
#include <cstdint>
#include <string>

using TGUID = std::array<std::uint8_t, 16>;

TGUID CreateGUID();
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
std::string GUIDToString(const TGUID& guid);
// The 32 upper-case hexadecimal digits of a new GUID.
std::string NewGuidHex();
