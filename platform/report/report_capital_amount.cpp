#include "platform/report/report_capital_amount.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/rtl/sys_utils.h"

namespace {

constexpr std::array<std::string_view, 10> CapitalDigits = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
constexpr std::array<std::string_view, 14> PositionUnits = {"分", "角", "圆", "拾", "佰", "仟", "万",
                                                            "拾", "佰", "仟", "亿", "拾", "佰", "仟"};
// Applied one after the other, in this order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> ZeroRuns = {{
    {"零角零分", "整"},
    {"零分", "整"},
    {"零万零仟零佰零拾零圆", "圆"},
    {"零仟零佰零拾零圆", "圆"},
    {"零佰零拾零圆", "圆"},
    {"零拾零圆", "圆"},
    {"零圆", "圆"},
}};

std::string_view UnitOf(std::size_t k) { return k < PositionUnits.size() ? PositionUnits[k] : std::string_view(); }

double AmountOf(std::string_view piece)
{
    std::string cleaned;
    for (char c : piece)
        if (c != ',' && c != ' ')
            cleaned += c;
    double amount = 0;
    if (!TryStrToFloat(cleaned, amount) || !std::isfinite(amount))
        return 0;
    return amount;
}

// The amount in hundredths, rounded, right-aligned in digits characters.
std::string HundredthsField(double hundredths, int digits)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%*.0f", digits, std::round(hundredths));
    return buffer;
}

std::string CapitalText(const std::string& field, int mode)
{
    std::string r;
    for (std::size_t k = 0; k < field.size(); ++k) {
        const char c = field[field.size() - 1 - k];
        std::string piece;
        if (c >= '0' && c <= '9')
            piece = std::string(CapitalDigits[std::size_t(c - '0')]) + std::string(mode == 0 ? "  " : UnitOf(k));
        else if (mode == 0)
            piece = "零  ";
        else if (mode == 1)
            piece = "零" + std::string(UnitOf(k));
        r.insert(0, piece);
    }
    if (mode > 1)
        for (const auto& [from, to] : ZeroRuns)
            r = StringReplaceAll(r, from, to);
    return r;
}

} // namespace

std::string frExpandRMB(std::string_view Text)
{
    std::string t(Text);
    const std::size_t p = UpperCase(t).find("RMB(");
    if (p == std::string::npos)
        return t;
    const std::size_t q = t.find(')');
    if (q == std::string::npos || q <= p + 4)
        return t;
    const std::vector<std::string> pieces = SplitString(std::string_view(t).substr(p + 4, q - p - 4), ':');
    if (pieces.size() != 3)
        return t;
    const int digits = StrToIntDef(Trim(pieces[1]), 0);
    const int mode = StrToIntDef(Trim(pieces[2]), 0);
    t.erase(p, q - p + 1);
    if (digits < 1 || digits > 14)
        return t;
    const double hundredths = std::round(AmountOf(pieces[0]) * 100 + 0.005);
    // The sign is written in front as a word, never as a padding position.
    const bool negative = hundredths < 0;
    std::string r = CapitalText(HundredthsField(std::fabs(hundredths), digits), mode);
    if (negative)
        r.insert(0, "负");
    t.insert(p, r);
    return t;
}
