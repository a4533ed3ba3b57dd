// SPDX-License-Identifier: MIT
#include "calc/reliability.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "calc/boxes.h"
#include "calc/command1_click.h"
#include "calc/result_text.h"
#include "state/numbers.h"

namespace bearing {
namespace {

TEST(ReliabilityFactor, OnlyTheTablesValues) {
    struct Case {
        const char* typed;
        std::optional<double> a1;
    };
    const Case cases[] = {
        {"90", 1},
        {"95", 0.64},
        {"99", 0.25},
        {"99.9", 0.093},
        {"99.90", 0.093},
        {"9.99e1", 0.093},
        {"99.95", 0.077},
        {"99.5", std::nullopt},
        {"89", std::nullopt},
        {"100", std::nullopt},
        {"99.950001", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(reliabilityFactor(readNumber(c.typed)), c.a1);
    }
    // Rising in both columns' directions: more reliability, less life.
    const auto table = reliabilityFactors();
    for (std::size_t i = 1; i < table.size(); ++i) {
        EXPECT_LT(table[i - 1].percent, table[i].percent);
        EXPECT_GT(table[i - 1].a1, table[i].a1);
    }
}

using test::boxes;

TEST(ReliableLife, A1TimesTheUnroundedLifeOrTheLifeBoxsMessage) {
    struct Case {
        const char* name;
        FormState s;
        double a1;
        const char* l10h;  // as the life box shows it
        const char* lnh;
    };
    const Case cases[] = {
        // 216e6 / 60000.1 = 3599.994 h; a quarter of it rounds to 900, not 3600 / 4.
        {"ball example at 99 %", boxes(0, "5", "1", "1000", "30", "20"), 0.25, "3600", "900"},
        {"90 % is L10h", boxes(0, "5", "1", "1000", "30", "20"), 1, "3600", "3600"},
        // (30/1)^3 = 27000 million revolutions at 60 rev/h is 4.5e8 h.
        {"above 10^6 h stays «Очень много»", boxes(0, "1", "0", "1", "30", "20"), 0.077,
         kVeryMuchText, kVeryMuchText},
        // 27e9 / 60000.1 = 449999 h: L10h a number, and so is Lnh.
        {"below 10^6 h either way", boxes(0, "1", "0", "1000", "30", "20"), 0.25, "449999",
         "112500"},
        // 2.7e10 / 6000.1 = 4.5e6 h: too much for L10h, a number for Lnh.
        {"«Очень много» in L10h, a number in Lnh", boxes(0, "1", "0", "100", "30", "20"), 0.093,
         kVeryMuchText, "418493"},
        {"no C0 for the ball band", boxes(0, "5", "1", "1000", "30", ""), 0.25, kNoC0Text,
         kNoC0Text},
        {"negative quotient under the roller exponent", boxes(1, "-2", "", "1000", "30", "20"),
         0.25, kUndefinedText, kUndefinedText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Calculation k = calculate(c.s);
        FormState after = c.s;
        Command1_Click(after);
        EXPECT_EQ(after.Text6.text, c.l10h);
        EXPECT_EQ(reliableLifeText(k, c.a1), c.lnh);
    }
}

}  // namespace
}  // namespace bearing
