#pragma once
// TDateTime: days since 1899-12-30 with the time of day as the fraction, as
// the platform keeps dates in files and databases.
#include <cstdint>
#include <string>
#include <string_view>

using TDateTime = double;

constexpr double MSecsPerDay = 86400000.0;

TDateTime EncodeDate(int year, int month, int day); // raises EConvertError when invalid
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
TDateTime EncodeTime(int hour, int minute, int second, int msec);
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& out);
void DecodeDate(TDateTime dt, int& year, int& month, int& day);
void DecodeTime(TDateTime dt, int& hour, int& minute, int& second, int& msec);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

TDateTime Now();
TDateTime Date();
TDateTime UnixToDateTimeLocal(double unixSeconds);

// Patterns: yyyy yy m mm d dd h hh n nn s ss z zzz, "m" after an hour is
// minutes, "c" is "yyyy-mm-dd hh:nn:ss", '/' is the date separator "-",
// quoted text is literal.
std::string FormatDateTime(std::string_view pattern, TDateTime dt);
// Reads "yyyy-mm-dd", "yyyy/mm/dd" or "yyyy.mm.dd", optionally followed by
// " hh:nn" or " hh:nn:ss".
bool TryStrToDateTime(std::string_view text, TDateTime& out);
TDateTime StrToDateTime(std::string_view text);
