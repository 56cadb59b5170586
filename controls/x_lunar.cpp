#include "controls/x_lunar.h"

#include <array>
#include <cmath>

namespace {
// Made from astronomical and lunar-calendar sources by
// resources/lunar/make_lunar_tables.py.
constexpr std::uint8_t kLunarYears[] = {
#include "resources/lunar/lunar_years.inc"
};
constexpr std::uint8_t kSolarTerms[] = {
#include "resources/lunar/solar_terms.inc"
};
constexpr int kYears = LunarLastYear - LunarFirstYear + 1;
static_assert(sizeof(kLunarYears) == 4 * kYears);
static_assert(sizeof(kSolarTerms) == 12 * kYears);

constexpr const char* kStems[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr const char* kBranches[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
constexpr const char* kAnimals[] = {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};
constexpr const char* kMonthNames[] = {"一月", "二月", "三月", "四月", "五月",   "六月",
                                       "七月", "八月", "九月", "十月", "十一月", "十二月"};
constexpr const char* kDayNames[] = {"初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
                                     "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
                                     "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
constexpr const char* kSolarTerms24[] = {"小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
                                         "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑",
                                         "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
constexpr int kMonthsPerRow = 16;

struct Ymd {
    int year, month, day;
};
Ymd Decode(TDateTime D)
{
    Ymd r{};
    DecodeDate(D, r.year, r.month, r.day);
    return r;
}

bool InTables(int year) { return year >= LunarFirstYear && year <= LunarLastYear; }

// Day of the year, 1 for 1 January.
int DayOfYear(const Ymd& d)
{
    return static_cast<int>(std::floor(EncodeDate(d.year, d.month, d.day) - EncodeDate(d.year, 1, 1))) + 1;
}

int LunarDateOf(const Ymd& d);

int Compute(const Ymd& d)
{
    const std::uint8_t* row = kLunarYears + 4 * (d.year - LunarFirstYear);
    std::array<int, kMonthsPerRow + 1> month{};
    std::array<int, kMonthsPerRow> length{};
    month[0] = (row[0] & 0x80) ? 12 : 11;
    const int d0 = row[0] & 0x7F;
    const int leap = row[3];
    const int bits = row[1] << 8 | row[2];
    for (int i = 0; i < kMonthsPerRow; ++i) {
        length[i] = (bits >> (15 - i)) & 1 ? 30 : 29;
        if (month[i] == leap) {
            month[i + 1] = -leap;
        } else {
            const int next = std::abs(month[i]) + 1;
            month[i + 1] = next == 13 ? 1 : next;
        }
    }
    const int n = DayOfYear(d) - 1;
    const int rest = length[0] - d0;
    int m = 0, day = 0;
    if (n > rest) {
        int a = rest, k = 1;
        while (n > a + length[k])
            a += length[k++];
        m = month[k];
        day = n - a;
    } else {
        day = d0 + n;
        m = month[0];
        // 1 January in a leap month begun the year before.
        if (d.year > LunarFirstYear && LunarDateOf({d.year - 1, 12, 31}) < 0)
            m = -m;
    }
    return m * 100 + (m < 0 ? -day : day);
}

int LunarDateOf(const Ymd& d) { return InTables(d.year) ? Compute(d) : 0; }
} // namespace

std::span<const std::uint8_t> LunarYearTable() { return kLunarYears; }
std::span<const std::uint8_t> SolarTermTable() { return kSolarTerms; }

int LunarDate(TDateTime D) { return LunarDateOf(Decode(D)); }

std::string LunarDateText(TDateTime D)
{
    const int lunar = LunarDate(D);
    const int day = std::abs(lunar) % 100;
    if (day == 0)
        return {};
    const int month = std::abs(lunar) / 100;
    if (lunar > 0 && month == 1 && day <= 3)
        return std::string("春节.") + kDayNames[day - 1];
    return std::string(lunar < 0 ? "闰" : "") + kMonthNames[month - 1] + kDayNames[day - 1];
}

std::string SolarTermText(TDateTime D)
{
    const Ymd d = Decode(D);
    if (!InTables(d.year))
        return {};
    const std::uint8_t b = kSolarTerms[(d.year - LunarFirstYear) * 12 + d.month - 1];
    const int candidate = d.day < 15 ? 15 - (b >> 4) : 15 + (b & 0x0F);
    if (d.day != candidate)
        return {};
    return kSolarTerms24[2 * (d.month - 1) + (d.day < 16 ? 0 : 1)];
}

int LunarYear(TDateTime D)
{
    const Ymd d = Decode(D);
    const int month = std::abs(LunarDateOf(d)) / 100;
    // Before the Spring Festival the day still lies in the 11th or 12th
    // month of the year before.
    return d.month <= 2 && month >= 11 ? d.year - 1 : d.year;
}

std::string StemBranchYearText(TDateTime D)
{
    const int y = LunarYear(D) - 4;
    const int stem = ((y % 10) + 10) % 10, branch = ((y % 12) + 12) % 12;
    return std::string(kStems[stem]) + kBranches[branch] + "年【" + kAnimals[branch] + "】";
}

std::string LunarInfoText(TDateTime D)
{
    std::string text = StemBranchYearText(D) + LunarDateText(D);
    if (const std::string term = SolarTermText(D); !term.empty())
        text += "\n " + term;
    return text;
}
