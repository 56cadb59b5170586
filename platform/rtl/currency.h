#pragma once
// Money as an exact fixed-point value with four decimal places (int64
// ten-thousandths). Never a double: prices reach the scale as whole
// hundredths and must not drift.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency FromRaw(std::int64_t tenThousandths) { return Currency(tenThousandths); }
    static constexpr Currency FromInt(std::int64_t units) { return Currency(units * Scale); }
    // Rounded to the nearest ten-thousandth (ties to even), as the platform
    // converts a floating value to money. Raises EConvertError for NaN and
    // for values beyond the range of money.
    static Currency FromDouble(double value);
    // Decimal text such as "-12.3456" or "4.35"; further decimals round half
    // away from zero. Raises EConvertError on anything else.
    static Currency FromString(std::string_view text);
    static bool TryFromString(std::string_view text, Currency& out);

    constexpr std::int64_t Raw() const { return FRaw; }
    double ToDouble() const { return static_cast<double>(FRaw) / Scale; }
    // Shortest text: "4.35", "8", "-0.01".
    std::string ToString() const;
    // Fixed decimals (0 to 4), rounded half away from zero: ToFixed(2) of 1.005 is "1.01".
    std::string ToFixed(int decimals) const;
    // Whole hundredths, further decimals cut off toward zero (8.999 -> 899).
    constexpr std::int64_t TruncHundredths() const { return FRaw / 100; }
    static constexpr Currency FromHundredths(std::int64_t hundredths) { return Currency(hundredths * 100); }

    constexpr Currency operator-() const { return Currency(-FRaw); }
    constexpr Currency operator+(Currency o) const { return Currency(FRaw + o.FRaw); }
    constexpr Currency operator-(Currency o) const { return Currency(FRaw - o.FRaw); }
    constexpr Currency operator*(std::int64_t n) const { return Currency(FRaw * n); }
    // Product rounded to the nearest ten-thousandth (half away from zero).
    Currency operator*(Currency o) const;
    Currency& operator+=(Currency o)
    {
        FRaw += o.FRaw;
        return *this;
    }
    Currency& operator-=(Currency o)
    {
        FRaw -= o.FRaw;
        return *this;
    }
    constexpr auto operator<=>(const Currency&) const = default;

private:
    constexpr explicit Currency(std::int64_t raw) : FRaw(raw) {}
    std::int64_t FRaw = 0;
};
