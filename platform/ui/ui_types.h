#pragma once
// The geometric types live in platform/rtl (the Widgets-free layers use
// them too); the layer's own sources and its users keep this name.
#include "platform/rtl/geometry.h"
