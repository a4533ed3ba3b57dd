// SPDX-License-Identifier: MIT
#include "calc/viscosity.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bearing {
namespace {

// An ISO VG 68 mineral oil of viscosity index about 100: ν40 = 68, ν100 = 8.7 mm²/s.
TEST(ViscosityAt, ThroughBothDataPointsAndBetween) {
    struct Case {
        double t;
        double nu;
        double tolerance;
    };
    const Case cases[] = {
        {40, 68, 1e-9},
        {100, 8.7, 1e-9},
        // By hand: log10(log10(68.7)) = 0.26410, log10(log10(9.4)) = -0.011830;
        // log10(313.15) = 2.495752, log10(373.15) = 2.571884, so B = 0.275930 / 0.076132 =
        // 3.62434; at 343.15 K: y = 0.26410 - 3.62434·(2.535484 - 2.495752) = 0.120097,
        // ν = 10^(10^y) - 0.7 = 10^1.31859 - 0.7 = 20.12.
        {70, 20.12, 0.01},
        // Colder and hotter than the data points the law goes on, thicker and thinner.
        {200, 1.880, 0.001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const OilViscosity v = viscosityAt(68, 8.7, c.t);
        EXPECT_EQ(v.refusal, "");
        EXPECT_NEAR(v.nu, c.nu, c.tolerance);
    }
    EXPECT_GT(viscosityAt(68, 8.7, -40).nu, 1e5);
}

// At the data sheet's own temperatures the viscosity is the data sheet's, to the last digit:
// through the double logarithms 68 came back as 67.9999999999995.
TEST(ViscosityAt, TheDataPointsExactly) {
    struct Case {
        double nu40, nu100;
    };
    const Case cases[] = {{68, 8.7}, {46, 6.8}, {320, 24.1}, {10, 2.7}, {1500, 0.31}, {0.9, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nu40);
        EXPECT_EQ(viscosityAt(c.nu40, c.nu100, 40).nu, c.nu40);
        EXPECT_EQ(viscosityAt(c.nu40, c.nu100, 100).nu, c.nu100);
        EXPECT_EQ(viscosityAt(c.nu40, c.nu100, 40).refusal, "");
    }
}

TEST(ViscosityRefusal, ItsRuleAlone) {
    struct Case {
        double nu;
        bool holds;
    };
    const Case cases[] = {
        {46, true}, {1e-300, true}, {0, false}, {-1, false}, {std::nan(""), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nu);
        EXPECT_EQ(viscosityHolds(c.nu), c.holds);
        EXPECT_EQ(viscosityRefusal(c.nu, "x").empty(), c.holds);
    }
}

TEST(ViscosityAt, RefusesWhatNoOilDoes) {
    struct Case {
        double nu40, nu100, t;
        const char* refusal;
    };
    const Case cases[] = {
        {0, 8.7, 70, "ν40: «0» — вязкость должна быть больше 0"},
        {68, -1, 70, "ν100: «-1» — вязкость должна быть больше 0"},
        {68, 68, 70, "ν100: «68» не меньше ν40 = 68: при нагреве масло становится жиже"},
        {8.7, 68, 70, "ν100: «68» не меньше ν40 = 8.7: при нагреве масло становится жиже"},
        {68, 8.7, -40.5, "t: «-40.5» — температура масла должна быть от -40 до 200 °C"},
        {68, 8.7, 201, "t: «201» — температура масла должна быть от -40 до 200 °C"},
        // Just beyond the range or each other: as many digits as tell them apart.
        {68, 8.7, 200.0004, "t: «200.0004» — температура масла должна быть от -40 до 200 °C"},
        {68, 8.7, -40.00001, "t: «-40.00001» — температура масла должна быть от -40 до 200 °C"},
        // Each figure of the two with the digits that set it apart from the other.
        {100.0002, 100.0004, 70,
         "ν100: «100.0004» не меньше ν40 = 100: при нагреве масло становится жиже"},
        // log10(ν + 0.7) is negative below 0.3 mm²/s: the double log has no value.
        {1e-300, 1e-301, 20,
         "ν40 = 1E-300, ν100 = 1E-301 мм²/с: по ASTM D341 вязкость при t = 20 °C не вычисляется"},
        // B is huge, and 10^(10^y) at -40 °C beyond the doubles.
        {1e300, 1e-300, -40,
         "ν40 = 1E+300, ν100 = 1E-300 мм²/с: по ASTM D341 вязкость при t = -40 °C не "
         "вычисляется"},
        {68, 8.7, std::nan(""),
         "t: «Не определено» — температура масла должна быть от -40 до 200 °C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        EXPECT_EQ(viscosityAt(c.nu40, c.nu100, c.t).refusal, c.refusal);
    }
}

}  // namespace
}  // namespace bearing
