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

}  // namespace
}  // namespace bearing
