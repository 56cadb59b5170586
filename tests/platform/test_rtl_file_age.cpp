// A file's age packed as an MS-DOS date and time in local time.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/rtl/file_utils.h"

namespace {
// Sets the file's modification time to a local wall-clock time.
void SetLocalMTime(const std::string& path, int year, int month, int day, int hour, int minute, int second)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    const timespec times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}
} // namespace

TEST(FileAgeTest, PacksTheLocalModificationTime)
{
    QTemporaryDir dir;
    const std::string file = dir.path().toStdString() + "/a.txt";
    EXPECT_EQ(FileAge(file), -1) << "missing";
    EXPECT_EQ(FileAge(dir.path().toStdString()), -1) << "a folder is no file";
    WriteFileAtomic(file, "x");
    struct Case {
        int Year, Month, Day, Hour, Minute, Second;
        std::uint32_t Expected;
        const char* Why;
    };
    const Case cases[] = {
        {2024, 3, 5, 14, 37, 58, 44u << 25 | 3u << 21 | 5u << 16 | 14u << 11 | 37u << 5 | 29u, "by hand"},
        {2024, 3, 5, 14, 37, 59, 44u << 25 | 3u << 21 | 5u << 16 | 14u << 11 | 37u << 5 | 29u,
         "odd seconds halve down"},
        {1980, 1, 1, 0, 0, 0, 1u << 21 | 1u << 16, "the first day the format holds"},
        {2050, 12, 31, 23, 59, 30, 70u << 25 | 12u << 21 | 31u << 16 | 23u << 11 | 59u << 5 | 15u, "bit 31 set"},
        {1975, 6, 1, 12, 0, 0, 6u << 21 | 1u << 16 | 12u << 11, "before 1980: the year clamps to 1980"},
    };
    for (const Case& c : cases) {
        SetLocalMTime(file, c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second);
        EXPECT_EQ(static_cast<std::uint32_t>(FileAge(file)), c.Expected) << c.Why;
    }
}
