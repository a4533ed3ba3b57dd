#include "form/note_text.h"

#include <gtest/gtest.h>

#include <limits>

#include "calc/result_text.h"

namespace bearing {
namespace {

TEST(RoundedFigure, GivesThreeSignificantDigitsAsShownNumbersAreWritten) {
    struct Case {
        const char* name;
        double x;
        const char* text;
    };
    const Case cases[] = {
        {"a ratio", 11.6 / 13.7, "0.847"},  // 0.846715...
        {"two thirds", 2.0 / 3.0, "0.667"},
        {"short figures stay as they are", 0.6, "0.6"},
        {"a whole number", 12345, "12300"},
        {"a tie on the binary value rounds to even", 999.5, "1000"},
        {"small", 0.000123456, "0.000123"},
        {"negative", -0.0049999, "-0.005"},
        {"beyond the plain range", 1.23456e25, "1.23E+25"},
        {"zero", 0, "0"},
        // Rounding up would leave the range of doubles: shown as showNumber shows it.
        {"the largest double", std::numeric_limits<double>::max(), "1.79769313486231E+308"},
        {"no real value", std::numeric_limits<double>::quiet_NaN(), kUndefinedText},
        {"overflow", std::numeric_limits<double>::infinity(), kOutOfRangeText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(roundedFigure(c.x), c.text);
    }
}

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

}  // namespace
}  // namespace bearing
