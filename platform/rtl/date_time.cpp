#include "platform/rtl/date_time.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/rtl/exception.h"
#include "platform/rtl/sys_utils.h"

namespace {

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t yy = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

constexpr std::int64_t DeltaUnix = 25569; // 1970-01-01 as TDateTime

// Total milliseconds of dt, rounded, so that decoding never shows 59.999 s.
std::int64_t TotalMSecs(TDateTime dt) { return static_cast<std::int64_t>(std::llround(dt * MSecsPerDay)); }

} // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& out)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return false;
    out =
        static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DeltaUnix);
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime dt;
    if (!TryEncodeDate(year, month, day, dt))
        throw EConvertError("Invalid argument to date encode");
    return dt;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& out)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 || msec > 999)
        return false;
    out = (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + msec) / MSecsPerDay;
    return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec)
{
    TDateTime dt;
    if (!TryEncodeTime(hour, minute, second, msec, dt))
        throw EConvertError("Invalid argument to time encode");
    return dt;
}

void DecodeDate(TDateTime dt, int& year, int& month, int& day)
{
    std::int64_t ms = TotalMSecs(dt);
    std::int64_t days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
    CivilFromDays(days - DeltaUnix, year, month, day);
}

void DecodeTime(TDateTime dt, int& hour, int& minute, int& second, int& msec)
{
    std::int64_t ms = TotalMSecs(std::fabs(dt)) % 86400000;
    hour = static_cast<int>(ms / 3600000);
    minute = static_cast<int>(ms / 60000 % 60);
    second = static_cast<int>(ms / 1000 % 60);
    msec = static_cast<int>(ms % 1000);
}

TDateTime UnixToDateTimeLocal(double unixSeconds)
{
    std::time_t t = static_cast<std::time_t>(std::floor(unixSeconds));
    std::tm local{};
    ::localtime_r(&t, &local);
    double frac = unixSeconds - std::floor(unixSeconds);
    return static_cast<double>(DaysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                             static_cast<unsigned>(local.tm_mday)) +
                               DeltaUnix) +
           ((local.tm_hour * 60.0 + local.tm_min) * 60.0 + local.tm_sec + frac) / 86400.0;
}

TDateTime Now()
{
    using namespace std::chrono;
    auto us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return UnixToDateTimeLocal(static_cast<double>(us) / 1e6);
}

TDateTime Date() { return std::floor(Now()); }

std::string FormatDateTime(std::string_view pattern, TDateTime dt)
{
    int y, mo, d, h, mi, s, ms;
    DecodeDate(dt, y, mo, d);
    DecodeTime(dt, h, mi, s, ms);
    std::string out;
    bool lastWasHour = false;
    auto two = [](int v) {
        char b[8];
        std::snprintf(b, sizeof b, "%02d", v);
        return std::string(b);
    };
    std::size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        char lc = static_cast<char>(c | 0x20);
        std::size_t run = 1;
        while (i + run < pattern.size() && (pattern[i + run] | 0x20) == lc &&
               std::isalpha(static_cast<unsigned char>(c)))
            ++run;
        if (c == '"' || c == '\'') {
            std::size_t close = pattern.find(c, i + 1);
            if (close == std::string_view::npos)
                close = pattern.size();
            out += pattern.substr(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        switch (lc) {
        case 'y': out += run >= 3 ? std::to_string(y) : two(y % 100); break;
        case 'm':
            if (lastWasHour)
                out += run >= 2 ? two(mi) : std::to_string(mi);
            else
                out += run >= 2 ? two(mo) : std::to_string(mo);
            break;
        case 'd': out += run >= 2 ? two(d) : std::to_string(d); break;
        case 'h': out += run >= 2 ? two(h) : std::to_string(h); break;
        case 'n': out += run >= 2 ? two(mi) : std::to_string(mi); break;
        case 's': out += run >= 2 ? two(s) : std::to_string(s); break;
        case 'z': {
            char b[8];
            std::snprintf(b, sizeof b, run >= 3 ? "%03d" : "%d", ms);
            out += b;
            break;
        }
        case 'c': out += FormatDateTime("yyyy-mm-dd hh:nn:ss", dt); break;
        default:
            out += c == '/' ? '-' : c;
            run = 1;
            break;
        }
        if (std::isalpha(static_cast<unsigned char>(c)))
            lastWasHour = lc == 'h';
        i += run;
    }
    return out;
}

bool TryStrToDateTime(std::string_view text, TDateTime& out)
{
    std::string t = Trim(text);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char sep1 = 0, sep2 = 0;
    int consumed = 0;
    if (std::sscanf(t.c_str(), "%4d%c%2d%c%2d%n", &y, &sep1, &mo, &sep2, &d, &consumed) != 5 || sep1 != sep2 ||
        (sep1 != '-' && sep1 != '/' && sep1 != '.'))
        return false;
    std::string rest = Trim(t.substr(static_cast<std::size_t>(consumed)));
    if (!rest.empty()) {
        int n = 0;
        int fields = std::sscanf(rest.c_str(), "%2d:%2d%n:%2d%n", &h, &mi, &n, &s, &n);
        if (fields < 2 || static_cast<std::size_t>(n) != rest.size())
            return false;
    }
    TDateTime date, time;
    if (!TryEncodeDate(y, mo, d, date) || !TryEncodeTime(h, mi, s, 0, time))
        return false;
    out = date + time;
    return true;
}

TDateTime StrToDateTime(std::string_view text)
{
    TDateTime dt;
    if (!TryStrToDateTime(text, dt))
        throw EConvertError("'" + std::string(text) + "' is not a valid date and time");
    return dt;
}
