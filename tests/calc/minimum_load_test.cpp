// SPDX-License-Identifier: MIT
#include "calc/minimum_load.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/records.h"

namespace bearing {
namespace {

using namespace test;

constexpr char kSkid[] = ": тела качения проскальзывают, расчетная долговечность не достигается";

std::string below(const char* p, const char* rule, const char* least) {
    return std::string("P = ") + p + " кН меньше минимальной нагрузки " + rule + " = " + least +
           " кН" + kSkid;
}

// The makers' general rule, one row a type: balls 1 % of C, cylindrical and tapered rollers
// 2 % of C, spherical rollers 1 % of C0.
TEST(MinimumLoadRule, OneRowAType) {
    struct Case {
        int type;
        const char* name;
        int percent;
        MinimumLoadRating rating;
        const char* formula;
    };
    const Case cases[] = {
        {0, "balls", 1, MinimumLoadRating::C, "0.01·C"},
        {1, "roll1", 2, MinimumLoadRating::C, "0.02·C"},
        {2, "roll2", 1, MinimumLoadRating::C0, "0.01·C0"},
        {3, "roll3", 2, MinimumLoadRating::C, "0.02·C"},
    };
    ASSERT_EQ(minimumLoadRules().size(), 4u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MinimumLoadRule* r = minimumLoadRule(c.type);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->typeName, c.name);
        EXPECT_EQ(r->percent, c.percent);
        EXPECT_EQ(r->rating, c.rating);
        EXPECT_EQ(r->formula, c.formula);
    }
    EXPECT_EQ(minimumLoadRule(-1), nullptr);
    EXPECT_EQ(minimumLoadRule(4), nullptr);
}

TEST(MinimumLoad, ThePAgainstTheRuleOfItsType) {
    using V = MinimumLoadVerdict;
    struct Case {
        const char* name;
        FormState s;
        V verdict;
        double least;  // kN
        std::string note;
    };
    const Case cases[] = {
        // 6205: 0.01 · 14.8 = 0.148 kN.
        {"ball below", ball6205("0.1", "0"), V::Below, 0.148, below("0.1", "0.01·C", "0.148")},
        {"ball at its minimum", ball6205("0.148", "0"), V::Enough, 0.148, ""},
        {"ball just below keeps the digits that differ", ball6205("0.1479", "0"), V::Below, 0.148,
         below("0.1479", "0.01·C", "0.148")},
        // Fa/C0 = 0.0064, band 1 (Y = 2): P = 0.56·10^-20 + 2·0.05 = 0.1.
        {"ball, Fr = 0 with a small axial load", ball6205("0", "0.05"), V::Below, 0.148,
         below("0.1", "0.01·C", "0.148")},
        // No load at all: the 10^-20 kN that stands for Fr = 0 is P, and reads as no load.
        {"ball without any load", ball6205("0", "0"), V::Below, 0.148,
         below("0", "0.01·C", "0.148")},
        // Fa/C0 = 0.128, band 4 (Y = 1.4): P = 1.4.
        {"ball, Fr = 0 with an axial load", ball6205("0", "1"), V::Enough, 0.148, ""},
        // 0.02 · 108 = 2.16 kN.
        {"cylindrical below", nu212("1"), V::Below, 2.16, below("1", "0.02·C", "2.16")},
        {"cylindrical above", nu212("2.2"), V::Enough, 2.16, ""},
        // The type takes no axial load: P = Fr = 0.
        {"cylindrical, Fr = 0 with an axial load", nu212("0", "5"), V::Below, 2.16,
         below("0", "0.02·C", "2.16")},
        // 0.01 · C0 = 0.44 kN; by C it would be 0.499 kN, and 0.45 kN would be below.
        {"spherical below, by C0", sph22205("0.43", "0"), V::Below, 0.44,
         below("0.43", "0.01·C0", "0.44")},
        {"spherical by C0, not by C", sph22205("0.45", "0"), V::Enough, 0.44, ""},
        // Fa/Fr above e: P = 0.67·10^-20 + 2.9·0.1 = 0.29.
        {"spherical, Fr = 0 with an axial load", sph22205("0", "0.1"), V::Below, 0.44,
         below("0.29", "0.01·C0", "0.44")},
        // 0.02 · 63.2 = 1.264 kN, for people 1.26.
        {"tapered below", tap30207("1.2", "0"), V::Below, 1.264, below("1.2", "0.02·C", "1.26")},
        // P = 0.4·10^-20 + 1.6·0.5 = 0.8; with 1 kN, 1.6.
        {"tapered, Fr = 0 with an axial load", tap30207("0", "0.5"), V::Below, 1.264,
         below("0.8", "0.02·C", "1.26")},
        {"tapered, Fr = 0 with a larger axial load", tap30207("0", "1"), V::Enough, 1.264, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MinimumLoad m = minimumLoad(calculate(c.s));
        EXPECT_EQ(m.verdict, c.verdict);
        EXPECT_EQ(m.least, c.least);
        EXPECT_EQ(m.note, c.note);
        EXPECT_EQ(minimumLoad(calculate(c.s), MinimumLoadNotes::Said).note, c.note);
    }
}

// Where there is no minimum load or no P to hold against it, the note says which.
TEST(MinimumLoad, SaysWhyItComparesNothing) {
    using V = MinimumLoadVerdict;
    struct Case {
        const char* name;
        FormState s;
        V verdict;
        const char* note;
    };
    FormState noType = ball6205("1", "0");
    noType.List1.selection = -1;
    const Case cases[] = {
        {"a record with C = 0", boxes(0, "1", "0", "1000", "0", "7.8"), V::NoRating,
         "C = 0 кН: минимальная нагрузка 0.01·C не определяется"},
        {"a spherical record without C0",
         spherical("1", "0", "1000", "49.9", "", 0.35, 1.9, 2.9, 1.8), V::NoRating,
         "C0 = 0 кН: минимальная нагрузка 0.01·C0 не определяется"},
        {"a ball without C0 under an axial load", boxes(0, "1", "0.5", "1000", "14.8", ""),
         V::NoLoad, "нет C0: P не определена, минимальная нагрузка не проверяется"},
        // Fa/C0 = 4/7.8 = 0.513: P has no axial load in it.
        {"«НЕЛЬЗЯ!!!»", ball6205("1", "4"), V::NoLoad,
         "Fa/C0 = 0.513 больше 0.5: подшипник перегружен осевой нагрузкой, минимальная нагрузка "
         "не проверяется"},
        {"a negative load", nu212("-2"), V::NoLoad,
         "P = -2 кН меньше 0, минимальная нагрузка не проверяется"},
        {"no type", noType, V::NoLoad,
         "тип подшипника не выбран, минимальная нагрузка не проверяется"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MinimumLoad m = minimumLoad(calculate(c.s));
        EXPECT_EQ(m.verdict, c.verdict);
        EXPECT_EQ(m.least, 0);
        EXPECT_EQ(m.note, c.note);
        // Told only of no rating: the other notes say why there is no P.
        const MinimumLoad said = minimumLoad(calculate(c.s), MinimumLoadNotes::Said);
        EXPECT_EQ(said.verdict, c.verdict);
        EXPECT_EQ(said.note, c.verdict == V::NoLoad ? "" : c.note);
    }
    // A ball bearing without C0 and without an axial load has its P, and C gives the rule.
    EXPECT_EQ(minimumLoad(calculate(boxes(0, "0.1", "0", "1000", "14.8", ""))).verdict, V::Below);
}

}  // namespace
}  // namespace bearing
