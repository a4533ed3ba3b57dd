// SPDX-License-Identifier: MIT
#include "form/display_text.h"

#include <gtest/gtest.h>

#include <string>

namespace bearing {
namespace {

TEST(DisplayText, ShowsControlAndBidirectionalCharactersByTheirCode) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string item;
        std::string shown;
    };
    const Case cases[] = {
        {"plain", "6201", "6201"},
        {"Cyrillic and spaces kept", "НУ 202 ЕСР", "НУ 202 ЕСР"},
        {"empty", "", ""},
        {"right-to-left override", "\u202E1026", "⟨U+202E⟩1026"},
        {"every embedding and override", "\u202A\u202B\u202C\u202D",
         "⟨U+202A⟩⟨U+202B⟩⟨U+202C⟩⟨U+202D⟩"},
        {"isolates", "a\u2066b\u2067c\u2068d\u2069", "a⟨U+2066⟩b⟨U+2067⟩c⟨U+2068⟩d⟨U+2069⟩"},
        {"marks", "\u200E\u200F\u061C", "⟨U+200E⟩⟨U+200F⟩⟨U+061C⟩"},
        {"NUL",
         "62\0"s
         "01",
         "62⟨U+0000⟩01"},
        {"C0 controls", "\x01\x1F\x1B", "⟨U+0001⟩⟨U+001F⟩⟨U+001B⟩"},
        {"DEL", "\x7F", "⟨U+007F⟩"},
        {"C1 controls", "\u0080\u0085\u009F", "⟨U+0080⟩⟨U+0085⟩⟨U+009F⟩"},
        {"line and paragraph separators", "62\u202805\u2029", "62⟨U+2028⟩05⟨U+2029⟩"},
        {"neighbours stay", "\u00A0\u2027\u202F\u061B\u2065\u00AC",
         "\u00A0\u2027\u202F\u061B\u2065\u00AC"},
        {"astral", "\U0001F600", "\U0001F600"},
        {"bytes that are not UTF-8", "a\xFF\xC0\x80\xE2\x80", "a\xFF\xC0\x80\xE2\x80"},
        {"an overlong NUL is no NUL", "\xE0\x80\x80", "\xE0\x80\x80"},
        {"a surrogate is no character", "\xED\xA0\x80", "\xED\xA0\x80"},
        {"a cut sequence at the end", "x\xE2\x80", "x\xE2\x80"},
        {"a control after a broken one", "\xE2\x80\u202E", "\xE2\x80⟨U+202E⟩"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(displayText(c.item), c.shown);
    }
}

// Characters that show as nothing make look-alike designations: "6205⟨U+200B⟩" above 6205.
TEST(DisplayText, ShowsInvisibleCharactersByTheirCode) {
    struct Case {
        const char* name;
        std::string item;
        std::string shown;
    };
    const Case cases[] = {
        {"zero-width space", "6205\u200B", "6205⟨U+200B⟩"},
        {"joiners", "a\u200Cb\u200Dc", "a⟨U+200C⟩b⟨U+200D⟩c"},
        {"word joiner and invisible operators", "\u2060\u2064", "⟨U+2060⟩⟨U+2064⟩"},
        {"a byte-order mark inside", "62\uFEFF05", "62⟨U+FEFF⟩05"},
        {"soft hyphen", "62\u00AD05", "62⟨U+00AD⟩05"},
        {"combining grapheme joiner", "6\u034F2", "6⟨U+034F⟩2"},
        {"deprecated format characters", "\u206A\u206F", "⟨U+206A⟩⟨U+206F⟩"},
        {"Arabic number sign, Mongolian vowel separator", "\u0600\u180E", "⟨U+0600⟩⟨U+180E⟩"},
        {"interlinear annotation", "\uFFF9\uFFFB", "⟨U+FFF9⟩⟨U+FFFB⟩"},
        {"beyond the first plane: a tag character", "\U000E0041", "⟨U+E0041⟩"},
        {"shorthand format control", "\U0001BCA0", "⟨U+1BCA0⟩"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(displayText(c.item), c.shown);
    }
}

}  // namespace
}  // namespace bearing
