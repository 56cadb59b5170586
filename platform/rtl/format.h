#pragma once
// Delphi-style Format: "%" [index ":"] ["-"] [width] ["." precision] type,
// with types d u x e f g n m p s and "*" for width or precision taken from the
// arguments. Hexadecimal digits are upper case; "%.2x" pads to two digits.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/rtl/currency.h"

class FormatArg {
public:
    using Value = std::variant<std::int64_t, std::uint64_t, double, std::string, Currency, const void*>;

    template <typename T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T>, int> = 0>
    FormatArg(T v) : FValue(static_cast<std::int64_t>(v))
    {
    }
    template <typename T,
              std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FormatArg(T v) : FValue(static_cast<std::uint64_t>(v))
    {
    }
    FormatArg(bool v) : FValue(static_cast<std::int64_t>(v)) {}
    FormatArg(double v) : FValue(v) {}
    FormatArg(float v) : FValue(static_cast<double>(v)) {}
    FormatArg(long double v) : FValue(static_cast<double>(v)) {}
    FormatArg(Currency v) : FValue(v) {}
    FormatArg(const char* v) : FValue(std::string(v ? v : "")) {}
    FormatArg(std::string_view v) : FValue(std::string(v)) {}
    FormatArg(const std::string& v) : FValue(v) {}
    FormatArg(const void* v) : FValue(v) {}

    const Value& value() const { return FValue; }

private:
    Value FValue;
};

// Raises EConvertError ("Format '%s' invalid or incompatible with argument")
// on a malformed format or a type mismatch, as the original routine does.
std::string FormatV(std::string_view format, const std::vector<FormatArg>& args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args)
{
    return FormatV(format, std::vector<FormatArg>{FormatArg(args)...});
}
