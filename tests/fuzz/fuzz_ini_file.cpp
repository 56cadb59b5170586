// An INI text on any bytes, read as a language file is read: GBK to text,
// lines, sections, then every text the program takes from it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/language.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/gbk_codec.h"
#include "platform/rtl/ini_file.h"
#include "platform/rtl/string_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        TStringList lines;
        lines.SetText(GbkToUtf8(std::string(reinterpret_cast<const char*>(data), size)));
        LanguageIni().SetStrings(lines);
        LoadTexts();
        TStringList sections;
        LanguageIni().ReadSections(sections);
        for (int i = 0; i < sections.Count(); ++i) {
            TStringList values;
            LanguageIni().ReadSectionValues(sections[i], values);
        }
    } catch (const Exception&) {
    }
    return 0;
}
