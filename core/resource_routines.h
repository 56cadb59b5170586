#pragma once
// Data compiled into the program (Qt resources, each at the root of the
// resource tree under its own name, e.g. ":/Chiness"), read by name without
// regard to case. A library that adds a .qrc must make sure it is linked
// (Q_INIT_RESOURCE) before its resources are read.
#include <string>
#include <string_view>

#include "platform/rtl/exception.h"

class TStream;
class TStrings;
class TSerialComponent;

// The platform's "resource not found" error.
class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

// The named resource's bytes; raises EResNotFound "Resource <name> not found".
std::string ResourceBytes(std::string_view Name);
bool ResourceExists(std::string_view Name);

// Appends the bytes at Stream's position and rewinds Stream to 0.
bool LoadResourceStream(std::string_view Name, TStream& Stream);
// Replaces the lines of Strings by the resource's text lines (bytes as they stand).
bool LoadResourceStrings(std::string_view Name, TStrings& Strings);
// The resource is a compressed container holding Component's stream.
bool LoadResourceSerial(std::string_view Name, TSerialComponent& Component);
// Appends the bytes at Stream's position and leaves the position after them;
// a missing resource does nothing.
void CopyResourceToStream(std::string_view Name, TStream& Stream);
