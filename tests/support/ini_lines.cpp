#include "tests/support/ini_lines.h"

#include "platform/rtl/string_list.h"

TMemIniFile IniOf(std::initializer_list<std::string> lines)
{
    TStringList list;
    for (const std::string& l : lines)
        list.Add(l);
    TMemIniFile ini;
    ini.SetStrings(list);
    return ini;
}
