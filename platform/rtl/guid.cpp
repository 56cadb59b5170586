#include "platform/rtl/guid.h"

#include <cstdio>

#include <QUuid>

TGUID CreateGUID()
{
    QByteArray raw = QUuid::createUuid().toRfc4122();
    TGUID g{};
    for (std::size_t i = 0; i < g.size(); ++i)
        g[i] = static_cast<std::uint8_t>(raw[static_cast<int>(i)]);
    return g;
}

std::string GUIDToString(const TGUID& g)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g[0], g[1],
                  g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9], g[10], g[11], g[12], g[13], g[14], g[15]);
    return buf;
}

std::string NewGuidHex()
{
    TGUID g = CreateGUID();
    std::string s;
    char buf[3];
    for (auto b : g) {
        std::snprintf(buf, sizeof buf, "%02X", b);
        s += buf;
    }
    return s;
}
