#pragma once
// What the configuration tests share: the plain stream of a configuration,
// a property path as that stream holds it, and a compressed round trip.
#include <string>
#include <string_view>

#include "core/config.h"
#include "platform/rtl/streams.h"

inline std::string StreamOf(const TQuendraConfig& c)
{
    TMemoryStream m;
    c.SaveToStream(m, false);
    return m.Bytes();
}

// Length byte + name.
inline std::string Path(std::string_view name)
{
    return std::string(1, static_cast<char>(name.size())) + std::string(name);
}

// into takes from's settings through a compressed stream.
inline void Reload(TQuendraConfig& into, const TQuendraConfig& from)
{
    TMemoryStream m;
    from.SaveToStream(m, true);
    into.LoadFromStream(m, true);
}
