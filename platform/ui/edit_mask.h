#pragma once
// The platform's edit masks, "mask;save literals;blank": each mask
// character stands for one place of the edit's text:
//   L letter (required)    l letter (may stay blank)
//   A letter or digit      a letter or digit, optional
//   C any character        c any character, optional
//   0 digit                9 digit, optional      # digit, + or -, optional
//   :  the time separator  /  the date separator ("-")
//   \x the character x     _  a space
// Other characters stand for themselves. ">" turns what follows to upper
// case, "<" to lower case, "<>" ends either; "!" keeps blanks in front (it
// changes nothing here). The second field, "0", leaves the literals out of
// the edit's Text (default "1", they stay); the third is the character of
// an empty place (default "_").
#include <string>
#include <string_view>
#include <vector>

class TEditMask {
public:
    TEditMask() = default;
    explicit TEditMask(std::string_view mask);

    bool Empty() const { return FSlots.empty(); }
    int Length() const { return static_cast<int>(FSlots.size()); }
    bool SaveLiterals() const { return FSaveLiterals; }
    char32_t BlankChar() const { return FBlank; }
    bool IsLiteral(int pos) const;

    // The display text of nothing typed: literals and blanks.
    std::u32string BlankText() const;
    // The display text of a value: its characters fill the places in order;
    // a character equal to the literal of its place is taken as that literal.
    std::u32string Apply(std::u32string_view value) const;
    // The edit's Text of a display text: blanks become spaces, literals stay
    // or go by the save field.
    std::u32string TextOf(std::u32string_view display) const;
    // The first place that holds what its mask does not allow (a required
    // place left blank included), or -1 when the display text fits.
    int FirstInvalid(std::u32string_view display) const;

    // Typing ch with the caret at pos: the display text and the caret after
    // it; false (nothing changed) when no place from pos on takes it.
    bool Type(std::u32string& display, int& pos, char32_t ch) const;
    // Backspace: blanks the place before pos (over literals).
    void Backspace(std::u32string& display, int& pos) const;
    // Delete: blanks the places from pos, count of them (at least one).
    void Delete(std::u32string& display, int pos, int count) const;

private:
    struct TSlot {
        char32_t Literal = 0; // 0: a place for input
        char Class = 0;       // the mask character of an input place
        bool Required = false;
        int Case = 0; // 1 upper, -1 lower
    };
    // ch as the place takes it (case changed), or 0 when it is refused.
    char32_t Accept(const TSlot& slot, char32_t ch) const;
    std::vector<TSlot> FSlots;
    bool FSaveLiterals = true;
    char32_t FBlank = U'_';
};
