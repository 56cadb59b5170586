#pragma once
// An INI file in memory from its lines, as a test writes them out.
//
//   const TMemIniFile ini = IniOf({"[frm_Main]", "frm_Main.Caption=Main"});
#include <initializer_list>
#include <string>

#include "platform/rtl/ini_file.h"

TMemIniFile IniOf(std::initializer_list<std::string> lines);
