// SPDX-License-Identifier: MIT
#include "state/characters.h"

#include <gtest/gtest.h>

#include <string>

namespace bearing {
namespace {

TEST(Quoted, CutsALongTextAfterFortyCharacters) {
    EXPECT_EQ(quotedText("1,5"), "«1,5»");
    EXPECT_EQ(quotedText(""), "«»");
    const std::string forty(40, 'x');
    EXPECT_EQ(quotedText(forty), "«" + forty + "»");
    // Forty letters of two bytes each, then the cut.
    std::string cyrillic;
    for (int i = 0; i < 41; ++i)
        cyrillic += "Ж";
    EXPECT_EQ(quotedText(cyrillic), "«" + cyrillic.substr(0, 80) + "…»");
    EXPECT_EQ(cutText(cyrillic), cyrillic.substr(0, 80) + "…");
    EXPECT_EQ(cutText("6206"), "6206");
}

// For a terminal the same cut, with what would hide or move the text shown as U+FFFD; each
// such character stays one character, so the cut falls where it falls in the text.
TEST(Quoted, ForATerminalShowsWhatHidesTextByItsCodeAndCutsAlike) {
    struct Case {
        std::string text;
        std::string quoted;  // inQuotes()
        std::string asIs;    // quotedText(): for the window's notes, the text as it is
    };
    const std::string x39(39, 'x');
    const Case cases[] = {
        {"6205", "«6205»", "«6205»"},
        {"6205\x1B[2J", "«6205\uFFFD[2J»", "«6205\x1B[2J»"},
        {"62\u200B05", "«62\uFFFD05»", "«62\u200B05»"},
        {"\u202E5026", "«\uFFFD5026»", "«\u202E5026»"},
        {"62\u202805\u2029", "«62\uFFFD05\uFFFD»", "«62\u202805\u2029»"},
        // A byte that forms no character is one character, kept as it is.
        {"62\xFF", "«62\xFF»", "«62\xFF»"},
        // The fortieth character a control one, and a forty-first after it.
        {x39 + "\x01", "«" + x39 + "\uFFFD»", "«" + x39 + "\x01»"},
        {x39 + "\x01y", "«" + x39 + "\uFFFD…»", "«" + x39 + "\x01…»"},
        {x39 + "y\x01", "«" + x39 + "y…»", "«" + x39 + "y…»"},
        // A sequence cut short by the next byte: its lead byte alone is the fortieth.
        {x39 + "\xE2!!", "«" + x39 + "\xE2…»", "«" + x39 + "\xE2…»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(inQuotes(c.text), c.quoted);
        EXPECT_EQ(quotedText(c.text), c.asIs);
    }
}

// Judged on the first character that shows: spaces of every width and what can't be seen
// before a formula's sign don't keep a spreadsheet from running it.
TEST(StartsLikeFormula, JudgedOnTheFirstCharacterThatShows) {
    struct Case {
        const char* text;
        bool formula;
    };
    const Case cases[] = {
        {"=1+1", true},
        {"+7", true},
        {"-6", true},
        {"@SUM(A1)", true},
        {"\t=1", true},
        {"\r", true},
        {" =1+1", true},
        {"   -6", true},
        {"\u00A0=1+1", true},
        {"\u2003=1", true},
        {"\u3000+1", true},
        {"\uFEFF=1", true},
        {"\u200B@A1", true},
        {"\u2060=1", true},
        {"\u2028=1", true},
        {"\u202E=1", true},
        {" \u00A0\u200B =1", true},
        {"6205", false},
        {" 6205", false},
        {"62=05", false},
        {"", false},
        {"   ", false},
        {"\u00A0", false},
        {"'=1", false},
        // Shown by their code, these start the cell with «⟨»: no formula.
        {"\n=1", false},
        {"\u0085=1", false},
        // A byte that is no character.
        {"\xFF=1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(startsLikeFormula(c.text), c.formula);
    }
}

TEST(CyrillicRunEnd, LettersOfU0400ToU047FAlone) {
    struct Case {
        const char* text;
        std::size_t from;
        std::size_t end;
    };
    const Case cases[] = {
        {"Очень много", 0, 10},   // up to the space
        {"Очень много", 11, 21},  // from the second word to the end
        {"кН", 0, 4},
        {"\u0400\u047F", 0, 4},  // the first and the last letter of the run
        {"\u0500", 0, 0},        // beyond it: other lead bytes
        {"\u00B7", 0, 0},        // the middle dot, 0xC2 0xB7
        {"Ж\xD0"
         "A",
         0, 2},           // a lead byte without its continuation
        {"Ж\xD1", 0, 2},  // a lead byte at the end
        {"abc", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cyrillicRunEnd(c.text, c.from), c.end);
    }
}

}  // namespace
}  // namespace bearing
