// SPDX-License-Identifier: MIT
#include "calc/static_safety.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/records.h"

namespace bearing {
namespace {

using namespace test;

// The makers' published guideline values for rotating bearings, ball / roller.
TEST(S0min, TheGuidelineTableByClass) {
    using Q = QuietRunning;
    using O = Operation;
    struct Case {
        O operation;
        Q quiet;
        double ball, roller;
    };
    const Case cases[] = {
        {O::Smooth, Q::Unimportant, 0.5, 1},
        {O::Smooth, Q::Normal, 1, 1.5},
        {O::Smooth, Q::High, 2, 3},
        {O::Normal, Q::Unimportant, 0.5, 1},
        {O::Normal, Q::Normal, 1, 1.5},
        {O::Normal, Q::High, 2, 3.5},
        {O::Shock, Q::Unimportant, 1.5, 2.5},
        {O::Shock, Q::Normal, 1.5, 3},
        {O::Shock, Q::High, 2, 4},
    };
    for (const Case& c : cases) {
        const StaticClass k{c.quiet, c.operation};
        SCOPED_TRACE(staticClassText(k));
        EXPECT_EQ(s0min(0, k), c.ball);
        for (int rollers : {1, 2, 3})
            EXPECT_EQ(s0min(rollers, k), c.roller);
    }
    EXPECT_EQ(s0min(-1, {}), std::nullopt);
    EXPECT_EQ(s0min(4, {}), std::nullopt);
}

TEST(StaticClass, OneWordAndOneRussianNameEach) {
    for (const QuietRunningName& q : quietRunnings()) {
        SCOPED_TRACE(std::string(q.name));
        EXPECT_EQ(quietRunningNamed(q.name), q.quietRunning);
        EXPECT_EQ(&quietRunningName(q.quietRunning), &q);
        EXPECT_FALSE(q.russianName.empty());
    }
    for (const OperationName& o : operations()) {
        SCOPED_TRACE(std::string(o.name));
        EXPECT_EQ(operationNamed(o.name), o.operation);
        EXPECT_EQ(&operationName(o.operation), &o);
        EXPECT_FALSE(o.russianName.empty());
    }
    EXPECT_EQ(quietRunningNamed("high"), QuietRunning::High);
    EXPECT_EQ(operationNamed("shock"), Operation::Shock);
    for (const char* word : {"", "Normal", "quiet", "shocks", " smooth"}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(quietRunningNamed(word), std::nullopt);
        EXPECT_EQ(operationNamed(word), std::nullopt);
    }
    EXPECT_EQ(staticClassText({}),
              "требования к бесшумности работы — нормальные, режим работы — нормальный");
}

constexpr char kDents[] = "): возможны остаточные деформации тел и дорожек качения";

std::string below(const char* s0, const char* least, const char* kind, const char* quiet,
                  const char* operation) {
    return std::string("s0 = ") + s0 + " меньше рекомендуемого " + least + " для " + kind +
           " подшипников (требования к бесшумности работы — " + quiet + ", режим работы — " +
           operation + kDents;
}

TEST(StaticSafety, S0AgainstTheGuidelineOfTheClass) {
    using V = StaticSafetyVerdict;
    using Q = QuietRunning;
    using O = Operation;
    struct Case {
        const char* name;
        FormState s;
        StaticClass k;
        V verdict;
        double s0;
        std::string note;
    };
    const Case cases[] = {
        // 6200, C0 = 2.36 kN: P0 = max(0.6·3, 3) = 3, s0 = 0.787.
        {"6200 at 3 kN",
         boxes(0, "3", "0", "100", "5.4", "2.36"),
         {},
         V::Below,
         2.36 / 3,
         below("0.787", "1", "шариковых", "нормальные", "нормальный")},
        // 6206, C0 = 11.2 kN, a 400 kN step: s0 = 0.028.
        {"6206 at 400 kN",
         boxes(0, "400", "0", "100", "20.3", "11.2"),
         {},
         V::Below,
         0.028,
         below("0.028", "1", "шариковых", "нормальные", "нормальный")},
        {"just below 1 keeps the digits that differ",
         boxes(0, "10", "0", "100", "14.8", "9.996"),
         {},
         V::Below,
         0.9996,
         below("0.9996", "1", "шариковых", "нормальные", "нормальный")},
        {"6200 where quiet running is unimportant",
         boxes(0, "3", "0", "100", "5.4", "2.36"),
         {Q::Unimportant, O::Smooth},
         V::Enough,
         2.36 / 3,
         ""},
        // Fr = 0 with an axial load: P0 = 0.6·10^-20 + 0.5·1 = 0.5, s0 = 15.6.
        {"ball, Fr = 0 with an axial load", ball6205("0", "1"), {}, V::Enough, 15.6, ""},
        // «НЕЛЬЗЯ!!!» (8/7.8 above 0.5) leaves P0 = 4 and s0 = 1.95.
        {"ball overloaded axially still has its s0",
         ball6205("0", "8"),
         {Q::High, O::Normal},
         V::Below,
         1.95,
         below("1.95", "2", "шариковых", "высокие", "нормальный")},
        {"roller at its guideline", boxes(1, "10", "", "100", "20", "15"), {}, V::Enough, 1.5, ""},
        // NU 212 ECP at 50 kN: s0 = 102/50 = 2.04.
        {"cylindrical, high quiet running",
         nu212("50"),
         {Q::High, O::Normal},
         V::Below,
         2.04,
         below("2.04", "3.5", "роликовых", "высокие", "нормальный")},
        // 22205 E: P0 = 10 + 1.8·2 = 13.6, s0 = 44/13.6 = 3.235.
        {"spherical under shock loads",
         sph22205("10", "2"),
         {Q::High, O::Shock},
         V::Below,
         44 / 13.6,
         below("3.24", "4", "роликовых", "высокие", "с выраженными ударными нагрузками")},
        // 30207: P0 = max(0.5·5 + 0.9·3, 5) = 5.2, s0 = 56/5.2 = 10.8.
        {"tapered", tap30207("5", "3"), {Q::High, O::Shock}, V::Enough, 56 / 5.2, ""},
        {"a record with C = 0", boxes(0, "3", "0", "100", "0", "7.8"), {}, V::Enough, 2.6, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StaticSafety r = staticSafety(calculate(c.s), c.k);
        EXPECT_EQ(r.verdict, c.verdict);
        EXPECT_DOUBLE_EQ(r.s0, c.s0);
        EXPECT_EQ(r.s0min, s0min(c.s.List1.selection, c.k));
        EXPECT_EQ(r.atLeast, c.k.operation == O::Shock);
        EXPECT_EQ(r.note, c.note);
    }
}

// Without C0, or without a static load, the note says so instead of comparing C0/10^-20.
TEST(StaticSafety, SaysWhyS0IsNoFigure) {
    using V = StaticSafetyVerdict;
    struct Case {
        const char* name;
        FormState s;
        V verdict;
        const char* note;
    };
    FormState noType = ball6205("1", "0");
    noType.List1.selection = -1;
    constexpr char kNoLoad[] = "P0 = 0: статической нагрузки нет, s0 не определяется";
    const Case cases[] = {
        {"a record without C0", boxes(1, "5", "", "1000", "108", ""), V::NoRating,
         "C0 = 0 кН: статическая грузоподъемность не задана, s0 не определяется"},
        // Fr = 0 becomes 10^-20, and P0 with it: C0/P0 would be 7.8E+20.
        {"a ball without loads", ball6205("0", "0"), V::NoStaticLoad, kNoLoad},
        {"cylindrical, Fr = 0 with an axial load", nu212("0", "3"), V::NoStaticLoad, kNoLoad},
        {"spherical record without Y0, Fr = 0 with an axial load",
         spherical("0", "1", "1000", "49.9", "44", 0.35, 1.9, 2.9, 0), V::NoStaticLoad, kNoLoad},
        {"a negative load", nu212("-2"), V::NoStaticLoad,
         "P0 = -2 кН меньше 0: s0 не определяется"},
        {"no type", noType, V::NoStaticLoad, "тип подшипника не выбран: s0 не определяется"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StaticSafety r = staticSafety(calculate(c.s), {});
        EXPECT_EQ(r.verdict, c.verdict);
        EXPECT_EQ(r.note, c.note);
        EXPECT_EQ(r.s0, 0);
    }
}

}  // namespace
}  // namespace bearing
