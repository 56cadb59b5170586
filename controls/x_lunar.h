#pragma once
// The Chinese calendar line of the month calendar: lunar month and day,
// leap months, the Spring Festival days, solar terms and the stem-branch
// year, from two compact tables of the Gregorian years 1901 to 2050.
#include <cstdint>
#include <span>
#include <string>

#include "platform/rtl/date_time.h"

constexpr int LunarFirstYear = 1901;
constexpr int LunarLastYear = 2050;

// 4 bytes a year: day and month of 1 January, month lengths, leap month.
std::span<const std::uint8_t> LunarYearTable();
// 1 byte a month: the days of its two solar terms.
std::span<const std::uint8_t> SolarTermTable();

// Lunar month x 100 + day, the month negative for a leap month (-503 is day
// 3 of the leap 5th month); 0 outside the tables' years.
int LunarDate(TDateTime D);
// "五月初三", "闰二月初一", "春节.初一"; empty outside the tables' years.
std::string LunarDateText(TDateTime D);
// The solar term's name on its day, else empty.
std::string SolarTermText(TDateTime D);
// The lunar year of D, which begins at the Spring Festival; the Gregorian
// year outside the tables' years.
int LunarYear(TDateTime D);
// "庚寅年【虎】" for the lunar year of D.
std::string StemBranchYearText(TDateTime D);
// The year text, the lunar date text and, on a term day, a line break, a
// space and the term's name.
std::string LunarInfoText(TDateTime D);
