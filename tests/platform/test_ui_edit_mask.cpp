// The platform's edit masks: places, literals, case, blanks, the saved
// text, validation, and typing, backspace and delete as the masked edit
// applies them.
#include <gtest/gtest.h>

#include <QString>

#include "platform/ui/edit_mask.h"

namespace {
std::u32string U(const char* s) { return QString::fromUtf8(s).toStdU32String(); }
std::string S(const std::u32string& s) { return QString::fromStdU32String(s).toStdString(); }

TEST(EditMask, FieldsLiteralsAndBlanks)
{
    struct Case {
        const char* mask;
        const char* blank;
        const char* value;
        const char* display;
        const char* text;
    } cases[] = {
        {"!9999-99-99;1; ", "    -  -  ", "20261226", "2026-12-26", "2026-12-26"},
        {"!9999-99-99;1; ", "    -  -  ", "2026-12-26", "2026-12-26", "2026-12-26"},
        {"!9999-99-99 99:99;1; ", "    -  -     :  ", "202612261405", "2026-12-26 14:05", "2026-12-26 14:05"},
        {"000/00;0;_", "___-__", "12345", "123-45", "12345"},
        {"(999)", "(___)", "7", "(7__)", "(7  )"},
        {">LL<ll", "____", "abCD", "ABcd", "ABcd"},
        {"\\0_0", "0 _", "5", "0 5", "0 5"},
        {"00:00", "__:__", "1230", "12:30", "12:30"},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        const TEditMask m(c.mask);
        EXPECT_EQ(S(m.BlankText()), c.blank) << c.mask;
        const std::u32string display = m.Apply(U(c.value));
        EXPECT_EQ(S(display), c.display) << c.mask << " with " << c.value;
        EXPECT_EQ(S(m.TextOf(display)), c.text) << c.mask << " with " << c.value;
    }
}

TEST(EditMask, FirstInvalidPlace)
{
    struct Case {
        const char* mask;
        const char* display;
        int expected;
    } cases[] = {
        {"000", "12_", 2},                     // a required digit left blank
        {"999", "1__", -1},                    // optional places may stay blank
        {"!9999-99-99;1; ", "2026-1 -  ", -1}, // the mask alone allows blanks
        {"LL", "A1", 1},                       // a digit in a letter place
        {"#99", "-12", -1},
        {"AA", "a-", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TEditMask(c.mask).FirstInvalid(U(c.display)), c.expected) << c.mask << " " << c.display;
}

TEST(EditMask, KeystrokesOnTheDisplay)
{
    // Each row types its keys from the blank text with the caret at 0:
    // a character, '<' backspace, '#' delete at the caret.
    struct Case {
        const char* mask;
        const char* keys;
        const char* display;
        int caret;
        int refused;
    } cases[] = {
        {"!9999-99-99;1; ", "20261226", "2026-12-26", 10, 0},
        {"!9999-99-99;1; ", "2026x", "2026-  -  ", 5, 1},         // a letter in a digit place
        {"!9999-99-99;1; ", "2026-1", "2026-1 -  ", 6, 0},        // the literal just passed is taken as typed
        {"!9999-99-99;1; ", "20261<", "2026-  -  ", 5, 0},        // backspace blanks the place before
        {"!9999-99-99;1; ", "2026<", "202 -  -  ", 3, 0},         // backspace over the literal
        {"!9999-99-99;1; ", "2026-12-2612", "2026-12-26", 10, 2}, // full: nothing more fits
        {">LL", "ab", "AB", 2, 0},
        {"00", "1<<<", "__", 0, 0},
    };
    for (const auto& c : cases) {
        const TEditMask m(c.mask);
        std::u32string display = m.BlankText();
        int caret = 0, refused = 0;
        for (const char* k = c.keys; *k; ++k) {
            if (*k == '<')
                m.Backspace(display, caret);
            else if (*k == '#')
                m.Delete(display, caret, 1);
            else if (!m.Type(display, caret, static_cast<char32_t>(*k)))
                ++refused;
        }
        EXPECT_EQ(S(display), c.display) << c.mask << " keys " << c.keys;
        EXPECT_EQ(caret, c.caret) << c.mask << " keys " << c.keys;
        EXPECT_EQ(refused, c.refused) << c.mask << " keys " << c.keys;
    }
    // Delete blanks the places of a selection, literals kept.
    const TEditMask m("!9999-99-99;1; ");
    std::u32string display = m.Apply(U"20261226");
    m.Delete(display, 3, 4);
    EXPECT_EQ(S(display), "202 -  -26");
}
} // namespace
