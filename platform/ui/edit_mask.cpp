#include "platform/ui/edit_mask.h"

#include <QChar>
#include <QString>

namespace {
constexpr char32_t kDateSeparator = U'-';
constexpr char32_t kTimeSeparator = U':';

std::u32string ToU32(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toStdU32String();
}

bool IsLetter(char32_t c) { return QChar::isLetter(c); }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
} // namespace

TEditMask::TEditMask(std::string_view maskText)
{
    const std::u32string all = ToU32(maskText);
    // The fields are split at the last two unescaped semicolons.
    std::vector<std::size_t> semis;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == U'\\') {
            ++i;
            continue;
        }
        if (all[i] == U';')
            semis.push_back(i);
    }
    std::u32string mask = all;
    if (semis.size() >= 2) {
        const std::size_t a = semis[semis.size() - 2], b = semis.back();
        mask = all.substr(0, a);
        const std::u32string save = all.substr(a + 1, b - a - 1);
        FSaveLiterals = save != U"0";
        if (b + 1 < all.size())
            FBlank = all[b + 1];
    } else if (semis.size() == 1) {
        mask = all.substr(0, semis[0]);
        FSaveLiterals = all.substr(semis[0] + 1) != U"0";
    }
    int caseMode = 0;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const char32_t c = mask[i];
        TSlot slot;
        switch (c) {
        case U'!': continue;
        case U'>': caseMode = 1; continue;
        case U'<':
            if (i + 1 < mask.size() && mask[i + 1] == U'>') {
                caseMode = 0;
                ++i;
            } else
                caseMode = -1;
            continue;
        case U'\\':
            if (i + 1 < mask.size())
                slot.Literal = mask[++i];
            else
                continue;
            break;
        case U'L':
        case U'A':
        case U'C':
        case U'0':
            slot.Class = static_cast<char>(c);
            slot.Required = true;
            break;
        case U'l':
        case U'a':
        case U'c':
        case U'9':
        case U'#': slot.Class = static_cast<char>(c); break;
        case U':': slot.Literal = kTimeSeparator; break;
        case U'/': slot.Literal = kDateSeparator; break;
        case U'_': slot.Literal = U' '; break;
        default: slot.Literal = c; break;
        }
        slot.Case = caseMode;
        FSlots.push_back(slot);
    }
}

bool TEditMask::IsLiteral(int pos) const
{
    return pos >= 0 && pos < Length() && FSlots[static_cast<std::size_t>(pos)].Literal != 0;
}

char32_t TEditMask::Accept(const TSlot& slot, char32_t ch) const
{
    bool ok = false;
    switch (slot.Class) {
    case 'L':
    case 'l': ok = IsLetter(ch); break;
    case 'A':
    case 'a': ok = IsLetter(ch) || IsDigit(ch); break;
    case 'C':
    case 'c': ok = ch >= U' '; break;
    case '0':
    case '9': ok = IsDigit(ch); break;
    case '#': ok = IsDigit(ch) || ch == U'+' || ch == U'-'; break;
    default: break;
    }
    if (!ok)
        return 0;
    if (slot.Case > 0)
        return QChar::toUpper(ch);
    if (slot.Case < 0)
        return QChar::toLower(ch);
    return ch;
}

std::u32string TEditMask::BlankText() const
{
    std::u32string out;
    for (const TSlot& s : FSlots)
        out += s.Literal ? s.Literal : FBlank;
    return out;
}

std::u32string TEditMask::Apply(std::u32string_view value) const
{
    std::u32string out = BlankText();
    std::size_t v = 0;
    for (std::size_t p = 0; p < FSlots.size() && v < value.size(); ++p) {
        const TSlot& s = FSlots[p];
        if (s.Literal) {
            if (value[v] == s.Literal)
                ++v;
            continue;
        }
        const char32_t ch = value[v++];
        if (ch == U' ' || ch == FBlank)
            continue;
        if (const char32_t taken = Accept(s, ch))
            out[p] = taken;
    }
    return out;
}

std::u32string TEditMask::TextOf(std::u32string_view display) const
{
    std::u32string out;
    for (std::size_t p = 0; p < FSlots.size() && p < display.size(); ++p) {
        if (FSlots[p].Literal) {
            if (FSaveLiterals)
                out += FSlots[p].Literal;
        } else {
            out += display[p] == FBlank ? U' ' : display[p];
        }
    }
    return out;
}

int TEditMask::FirstInvalid(std::u32string_view display) const
{
    for (std::size_t p = 0; p < FSlots.size(); ++p) {
        const TSlot& s = FSlots[p];
        if (s.Literal)
            continue;
        const char32_t ch = p < display.size() ? display[p] : FBlank;
        const bool blank = ch == FBlank || ch == U' ';
        if (blank ? s.Required : Accept(s, ch) == 0)
            return static_cast<int>(p);
    }
    return -1;
}

bool TEditMask::Type(std::u32string& display, int& pos, char32_t ch) const
{
    int p = std::max(0, pos);
    // Typing the literal of the place moves over it; typing the one the caret
    // has just been moved over changes nothing.
    if (p < Length() && FSlots[static_cast<std::size_t>(p)].Literal == ch) {
        pos = p + 1;
        return true;
    }
    if (p > 0 && p <= Length() && FSlots[static_cast<std::size_t>(p - 1)].Literal == ch)
        return true;
    while (p < Length() && IsLiteral(p))
        ++p;
    if (p >= Length())
        return false;
    const char32_t taken = Accept(FSlots[static_cast<std::size_t>(p)], ch);
    if (!taken)
        return false;
    if (display.size() < FSlots.size())
        display.resize(FSlots.size(), FBlank);
    display[static_cast<std::size_t>(p)] = taken;
    ++p;
    while (p < Length() && IsLiteral(p))
        ++p;
    pos = p;
    return true;
}

void TEditMask::Backspace(std::u32string& display, int& pos) const
{
    int p = std::min(pos, Length()) - 1;
    while (p >= 0 && IsLiteral(p))
        --p;
    if (p < 0)
        return;
    display[static_cast<std::size_t>(p)] = FBlank;
    pos = p;
}

void TEditMask::Delete(std::u32string& display, int pos, int count) const
{
    const int end = std::min(Length(), pos + std::max(1, count));
    for (int p = std::max(0, pos); p < end; ++p)
        if (!IsLiteral(p))
            display[static_cast<std::size_t>(p)] = FBlank;
}
