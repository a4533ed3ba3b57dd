// SPDX-License-Identifier: MIT
#include "calc/load_factor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/minimum_load.h"
#include "calc/records.h"
#include "calc/result_text.h"

namespace bearing {
namespace {

using namespace test;

TEST(LoadFactor, FromOneToThreeWithOneWording) {
    struct Case {
        double fw;
        const char* refusal;
    };
    const Case cases[] = {
        {1, ""},
        {1.2, ""},
        {3, ""},
        {0.999, "fw = 0.999: коэффициент нагрузки должен быть от 1 до 3"},
        // 3.0001 rounds to 3 for people, which would read as allowed.
        {3.0001, "fw = 3.0001: коэффициент нагрузки должен быть от 1 до 3"},
        {0, "fw = 0: коэффициент нагрузки должен быть от 1 до 3"},
        {-1.5, "fw = -1.5: коэффициент нагрузки должен быть от 1 до 3"},
        {std::nan(""), "fw = Не определено: коэффициент нагрузки должен быть от 1 до 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fw);
        EXPECT_EQ(loadFactorRefusal(c.fw), c.refusal);
        const FactoredLoads f = factoredLoads({2, 1, 1000}, c.fw);
        EXPECT_EQ(f.refusal, c.refusal);
        if (!f.refusal.empty()) {
            EXPECT_EQ(f.loads.fr, 0);
        }
    }
}

TEST(LoadFactor, MultipliesTheForcesAndNotTheSpeed) {
    const FactoredLoads one = factoredLoads({2, 0.5, 1500}, 1);
    EXPECT_EQ(one.loads.fr, 2);
    EXPECT_EQ(one.loads.fa, 0.5);
    EXPECT_EQ(one.loads.n, 1500);
    const FactoredLoads three = factoredLoads({2, 0.5, 1500}, 3);
    EXPECT_EQ(three.loads.fr, 6);
    EXPECT_EQ(three.loads.fa, 1.5);
    EXPECT_EQ(three.loads.n, 1500);
    const FactoredLoads beyond = factoredLoads({1e308, 0, 1500}, 3);
    EXPECT_EQ(beyond.refusal, "fw = 3: нагрузка fw·Fr вне диапазона чисел");
    EXPECT_EQ(factoredLoads({1, -1e308, 1500}, 2).refusal,
              "fw = 2: нагрузка fw·Fa вне диапазона чисел");
}

// Applied before e is compared: the figures of each type at fw 1 and 3, by hand.
TEST(LoadFactor, GoesInBeforeTheCalculation) {
    struct Case {
        const char* name;
        FormState s;
        double fw;
        double p, p0;
        bool forbidden;
    };
    const Case cases[] = {
        // 6205 (C0 7.8): Fa/C0 = 0.064, band 3 (e 0.27, Y 1.6): P = 0.56·1 + 1.6·0.5 = 1.36.
        {"ball at fw 1", ball6205("1", "0.5"), 1, 1.36, 1, false},
        // fw 3: Fa/C0 = 0.192, band 5 (e 0.37, Y 1.2): P = 0.56·3 + 1.2·1.5 = 3.48, not
        // 3·1.36 = 4.08; P0 = max(0.6·3 + 0.5·1.5, 3) = 3.
        {"ball at fw 3 takes the band of its factored Fa", ball6205("1", "0.5"), 3, 3.48, 3, false},
        // Fa/C0 = 4.5/7.8 = 0.577 above 0.5: P = 0.56·3 without Fa; P0 = 0.6·3 + 0.5·4.5 = 4.05.
        {"ball at fw 3 overloaded axially", ball6205("1", "1.5"), 3, 1.68, 4.05, true},
        {"cylindrical at fw 3", nu212("2"), 3, 6, 6, false},
        // Fr = 0 with an axial load: P = 0.67·10^-20 + 2.9·0.3, P0 = 10^-20 + 1.8·0.3.
        {"spherical, Fr = 0 with an axial load at fw 3", sph22205("0", "0.1"), 3, 0.87, 0.54,
         false},
        // Fa/Fr = 0.6 above e either way: P = 0.4·15 + 1.6·9 = 20.4 = 3·6.8;
        // P0 = max(0.5·15 + 0.9·9, 15) = 15.6.
        {"tapered at fw 3", tap30207("5", "3"), 3, 20.4, 15.6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FactoredLoads f = factoredLoads(readLoads(c.s), c.fw);
        ASSERT_EQ(f.refusal, "");
        const Calculation k = calculate(c.s, f.loads);
        EXPECT_DOUBLE_EQ(k.p, c.p);
        EXPECT_DOUBLE_EQ(k.p0, c.p0);
        EXPECT_EQ(k.forbidden, c.forbidden);
    }
}

// The 6205 at 0.1 kN is below its minimum load of 0.148 kN; at fw 3 its P is 0.3 kN.
TEST(LoadFactor, TheMinimumLoadIsJudgedOnTheFactoredP) {
    const FormState s = ball6205("0.1", "0");
    const FactoredLoads f = factoredLoads(readLoads(s), 3);
    EXPECT_EQ(minimumLoad(calculate(s)).verdict, MinimumLoadVerdict::Below);
    EXPECT_EQ(minimumLoad(calculate(s, f.loads)).verdict, MinimumLoadVerdict::Enough);
}

}  // namespace
}  // namespace bearing
