#pragma once
// Failures of the dataset layer and of the database engines behind it.
#include "platform/rtl/exception.h"

class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

// A failure reported by the database engine (SQLite, ODBC): its own text.
class EADOError : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};
