#pragma once
// The platform's plain event: a method pointer called with its sender.
#include <functional>

#include "platform/rtl/persistent.h"

using TObject = TPersistent;
using TNotifyEvent = std::function<void(TObject* Sender)>;
