#pragma once
#include "platform/rtl/exception.h"

// Failures of the report engine: a damaged template stream, an expression
// it cannot evaluate, an output it cannot write.
class EReportError : public Exception {
public:
    using Exception::Exception;
};
