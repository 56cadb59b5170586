// The lunar line of the calendar: the tables against the rows and dates
// the system's documents give, and every lunar month of 1901-2049 against
// Debian's independent `lunar` converter.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "controls/x_lunar.h"
#include "platform/rtl/date_time.h"

namespace {
TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }

TEST(LunarTables, RowsGivenAsSamples)
{
    struct Row {
        int year;
        std::uint8_t bytes[4];
    } rows[] = {
        {1901, {0x0B, 0x52, 0xBA, 0x00}}, {2010, {0x11, 0xEA, 0x56, 0x00}}, {2033, {0x81, 0xA5, 0x75, 0x0B}},
        {2034, {0x0B, 0x52, 0xB6, 0x00}}, {2050, {0x88, 0x2A, 0xD8, 0x03}},
    };
    const auto table = LunarYearTable();
    ASSERT_EQ(table.size(), 600u);
    for (const auto& r : rows) {
        const auto* got = table.data() + 4 * (r.year - 1901);
        EXPECT_EQ(got[0], r.bytes[0]) << r.year;
        EXPECT_EQ(got[1], r.bytes[1]) << r.year;
        // The sample row of 2050 has no data for the months that begin in
        // 2051 (bits 1 and 0); the calendar never reads them.
        const std::uint8_t mask = r.year == 2050 ? 0xFC : 0xFF;
        EXPECT_EQ(got[2] & mask, r.bytes[2] & mask) << r.year;
        EXPECT_EQ(got[3], r.bytes[3]) << r.year;
    }
    const std::uint8_t terms1901[] = {0x96, 0xB4, 0x96, 0xA6, 0x97, 0x97, 0x78, 0x79, 0x79, 0x69, 0x78, 0x77};
    const std::uint8_t terms2010[] = {0xA5, 0xB4, 0x96, 0xA5, 0xA6, 0x96, 0x88, 0x88, 0x78, 0x78, 0x87, 0x87};
    const auto terms = SolarTermTable();
    ASSERT_EQ(terms.size(), 1800u);
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(terms[m], terms1901[m]) << "1901 month " << m + 1;
        EXPECT_EQ(terms[(2010 - 1901) * 12 + m], terms2010[m]) << "2010 month " << m + 1;
    }
}

TEST(LunarLine, SampleDates)
{
    struct Case {
        const char* source;
        TDateTime date;
        int lunar;
        const char* text;
    } cases[] = {
        {"Spring Festival 2010", D(2010, 2, 14), 101, "春节.初一"},
        {"second and third festival day", D(2010, 2, 16), 103, "春节.初三"},
        {"fourth day is a plain day", D(2010, 2, 17), 104, "一月初四"},
        {"22 September 2010", D(2010, 9, 22), 815, "八月十五"},
        {"first day of the leap 2nd month 2023", D(2023, 3, 22), -201, "闰二月初一"},
        {"1 January 2034 in the leap 11th month of 2033", D(2034, 1, 1), -1111, "闰十一月十一"},
        {"1 January 2010: day 17 of the 11th month", D(2010, 1, 1), 1117, "十一月十七"},
        {"first day of the tables", D(1901, 1, 1), 1111, "十一月十一"},
        {"last day of the tables", D(2050, 12, 31), 1118, "十一月十八"},
        {"before the tables", D(1900, 12, 31), 0, ""},
        {"after the tables", D(2051, 1, 1), 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LunarDate(c.date), c.lunar) << c.source;
        EXPECT_EQ(LunarDateText(c.date), c.text) << c.source;
    }
}

TEST(LunarLine, SolarTermDays)
{
    struct Case {
        const char* source;
        TDateTime date;
        const char* term;
    } cases[] = {
        {"5 January 2010", D(2010, 1, 5), "小寒"},        {"15 January 2010 is none", D(2010, 1, 15), ""},
        {"20 January 2010", D(2010, 1, 20), "大寒"},      {"beginning of spring 2024", D(2024, 2, 4), "立春"},
        {"summer solstice 2008", D(2008, 6, 21), "夏至"}, {"winter solstice 2023", D(2023, 12, 22), "冬至"},
        {"the day before it", D(2023, 12, 21), ""},       {"first table month", D(1901, 1, 6), "小寒"},
        {"last table month", D(2050, 12, 22), "冬至"},    {"outside the tables", D(2051, 1, 5), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SolarTermText(c.date), c.term) << c.source;
    // Every month has its two terms, one before and one after the 15th.
    for (int y = LunarFirstYear; y <= LunarLastYear; ++y)
        for (int m = 1; m <= 12; ++m) {
            int found = 0;
            for (int d = 1; d <= DaysInMonth(y, m); ++d)
                found += !SolarTermText(D(y, m, d)).empty();
            ASSERT_EQ(found, 2) << y << "-" << m;
        }
}

TEST(LunarLine, YearFollowsTheSpringFestival)
{
    struct Case {
        const char* source;
        TDateTime date;
        const char* text;
    } cases[] = {
        {"Part's example: 2010 is 庚寅, the tiger", D(2010, 6, 1), "庚寅年【虎】"},
        {"the day before the 2010 festival is still the ox", D(2010, 2, 13), "己丑年【牛】"},
        {"festival day", D(2010, 2, 14), "庚寅年【虎】"},
        {"1 January 2034 still belongs to 2033", D(2034, 1, 1), "癸丑年【牛】"},
        {"outside the tables: the Gregorian year", D(2051, 1, 1), "辛未年【羊】"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StemBranchYearText(c.date), c.text) << c.source;
    EXPECT_EQ(LunarInfoText(D(2010, 1, 5)), "己丑年【牛】十一月廿一\n 小寒");
    EXPECT_EQ(LunarInfoText(D(2010, 2, 14)), "庚寅年【虎】春节.初一");
}

// ---- the sweep against the `lunar` command (Debian package "lunar")

std::string FindLunarCommand()
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (std::filesystem::exists(std::filesystem::path(dir) / "lunar"))
            return (std::filesystem::path(dir) / "lunar").string();
    return {};
}

struct YmdKey {
    int y, m, d;
    auto operator<=>(const YmdKey&) const = default;
};
struct LunarAnswer {
    int year, lunar;
};

// Runs the converter once per date through xargs, reading "Solar : y.m.d.h"
// and "Lunar : y.m[Leap].d.hour" lines.
std::map<YmdKey, LunarAnswer> AskLunar(const std::string& command, const std::vector<YmdKey>& dates, int chunk)
{
    const auto list = std::filesystem::temp_directory_path() /
                      ("lunar_dates_" + std::to_string(::getpid()) + "_" + std::to_string(chunk));
    {
        std::ofstream out(list);
        for (const auto& d : dates)
            out << d.y << ' ' << d.m << ' ' << d.d << '\n';
    }
    std::map<YmdKey, LunarAnswer> answers;
    const std::string run = "xargs -n 3 " + command + " < " + list.string();
    FILE* pipe = ::popen(run.c_str(), "r");
    if (!pipe)
        return answers;
    char line[512];
    YmdKey solar{};
    while (std::fgets(line, sizeof line, pipe)) {
        int y, m, d, h;
        char month[32];
        if (std::sscanf(line, "Solar : %d.%d.%d.%d", &y, &m, &d, &h) == 4) {
            solar = {y, m, d};
        } else if (std::sscanf(line, "Lunar : %d.%31[0-9Leap].%d", &y, month, &d) == 3) {
            const bool leap = std::string(month).find("Leap") != std::string::npos;
            const int mm = std::atoi(month);
            answers[solar] = {y, (leap ? -1 : 1) * (mm * 100 + d)};
        }
    }
    ::pclose(pipe);
    std::filesystem::remove(list);
    return answers;
}

TEST(LunarLine, SweepAgainstLunarCommand)
{
    const std::string command = FindLunarCommand();
    if (command.empty())
        GTEST_SKIP() << "the `lunar` command (Debian package \"lunar\") is not installed";
    // Every lunar month of 1901-2049 by its first day and the day before it
    // (so its number, leap flag and length), the first day of every
    // Gregorian month, and every day of 2000 to 2019.
    std::vector<YmdKey> dates;
    for (TDateTime t = D(1901, 1, 1); t <= D(2049, 12, 31); t += 1) {
        int y, m, d;
        DecodeDate(t, y, m, d);
        const int day = std::abs(LunarDate(t)) % 100;
        int ny, nm, nd;
        DecodeDate(t + 1, ny, nm, nd);
        const bool nextStarts = ny <= 2049 && std::abs(LunarDate(t + 1)) % 100 == 1;
        if (day == 1 || nextStarts || d == 1 || (y >= 2000 && y <= 2019))
            dates.push_back({y, m, d});
    }
    constexpr int kChunks = 6;
    std::vector<std::map<YmdKey, LunarAnswer>> parts(kChunks);
    std::vector<std::thread> threads;
    const std::size_t per = (dates.size() + kChunks - 1) / kChunks;
    for (int k = 0; k < kChunks; ++k)
        threads.emplace_back([&, k] {
            const auto from = dates.begin() + static_cast<std::ptrdiff_t>(std::min(dates.size(), k * per));
            const auto to = dates.begin() + static_cast<std::ptrdiff_t>(std::min(dates.size(), (k + 1) * per));
            parts[static_cast<std::size_t>(k)] = AskLunar(command, std::vector<YmdKey>(from, to), k);
        });
    for (auto& t : threads)
        t.join();
    std::map<YmdKey, LunarAnswer> answers;
    for (auto& p : parts)
        answers.merge(p);
    ASSERT_EQ(answers.size(), dates.size()) << "the converter did not answer every date";
    int failures = 0;
    for (const auto& d : dates) {
        const TDateTime t = D(d.y, d.m, d.d);
        const LunarAnswer& a = answers.at(d);
        if (LunarDate(t) != a.lunar || LunarYear(t) != a.year) {
            ADD_FAILURE() << d.y << "-" << d.m << "-" << d.d << ": ours " << LunarYear(t) << " " << LunarDate(t)
                          << ", lunar " << a.year << " " << a.lunar;
            if (++failures > 20)
                break;
        }
    }
    RecordProperty("dates_compared", static_cast<int>(dates.size()));
}
} // namespace
