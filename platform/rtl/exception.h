#pragma once
// The plain exception class every user-level failure derives from: it carries
// the message the user sees.
#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : FMessage(std::move(message)) {}
    const std::string& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
};

// Conversion failures of the string routines (StrToInt and friends).
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
