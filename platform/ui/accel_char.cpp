#include "platform/ui/accel_char.h"

#include <cctype>

bool IsAccel(char32_t Key, const std::string& Caption)
{
    if (Key > 0x7F)
        return false;
    const int wanted = std::tolower(static_cast<int>(Key));
    for (std::size_t i = 0; i + 1 < Caption.size(); ++i) {
        if (Caption[i] != '&')
            continue;
        if (Caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return std::tolower(static_cast<unsigned char>(Caption[i + 1])) == wanted;
    }
    return false;
}
