// SPDX-License-Identifier: MIT
#include "calc/iso281.h"

#include <gtest/gtest.h>

#include "calc/boxes.h"
#include "calc/result_text.h"

namespace bearing {
namespace {

using test::boxes;

// ISO 281:2007 Table 3 read by hand: the rows themselves, halfway between rows, beyond the
// ends, and the catalogue form on Fa/C0 when the record gives no f0.
TEST(IsoBallFactors, TableThreeInterpolatedAndClamped) {
    struct Case {
        const char* name;
        double fr, fa, c0, f0;
        double e, x, y;
    };
    const Case cases[] = {
        // f0·Fa/C0 = 14·1.5/11.2 = 1.875, 0.717 of the way from 1.38 to 2.07.
        {"between 1.38 and 2.07", 3, 1.5, 11.2, 14, 0.30 + 0.04 * (0.495 / 0.69), 0.56,
         1.45 - 0.14 * (0.495 / 0.69)},
        {"on the row 0.345", 1, 0.345, 10, 10, 0.22, 0.56, 1.99},
        {"on the row 3.45", 1, 3.45, 10, 10, 0.38, 0.56, 1.15},
        {"halfway 5.17 to 6.89", 1, 6.03, 10, 10, 0.43, 0.56, 1.02},
        {"below the first row: the first", 0.1, 0.1, 100, 12, 0.19, 0.56, 2.30},
        {"beyond the last row: the last", 1, 9, 10, 10, 0.44, 0.56, 1.00},
        // Fa/C0 = 0.1339 between the catalogue form's 0.11 and 0.17.
        {"no f0: the catalogue form", 3, 1.5, 11.2, 0, 0.30 + 0.04 * (0.0239286 / 0.06), 0.56,
         1.45 - 0.14 * (0.0239286 / 0.06)},
        {"no f0 at the row 0.028", 0.01, 0.028, 1, 0, 0.22, 0.56, 1.99},
        {"a negative f0 is none", 0.01, 0.028, 1, -3, 0.22, 0.56, 1.99},
        // Fa/Fr = 0.1 is not above e = 0.22: the radial load alone.
        {"Fa/Fr not above e", 1, 0.028, 1, 0, 0.22, 1, 0},
        {"no radial load: purely axial", 0, 1, 10, 0, 0.28 + 0.02 * (0.016 / 0.026), 0.56,
         1.55 - 0.10 * (0.016 / 0.026)},
        // f0·Fa/C0 = 2, 0.899 of the way from 1.38 to 2.07, however large f0 and C0 are:
        // f0·Fa alone passes the largest double.
        {"f0 = C0 = 1.8E+308, Fa = 2", 0, 2, 1.7976931348623157e308, 1.7976931348623157e308,
         0.30 + 0.04 * (0.62 / 0.69), 0.56, 1.45 - 0.14 * (0.62 / 0.69)},
        {"f0 = C0 = 1E+308, Fa = 2", 0, 2, 1e308, 1e308, 0.30 + 0.04 * (0.62 / 0.69), 0.56,
         1.45 - 0.14 * (0.62 / 0.69)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IsoBallFactors f = isoBallFactors(c.fr, c.fa, c.c0, c.f0);
        EXPECT_NEAR(f.e, c.e, 1e-6);
        EXPECT_EQ(f.x, c.x);
        EXPECT_NEAR(f.y, c.y, 1e-6);
    }
}

TEST(IsoBallLife, EquivalentLoadLifeAndTheLifeBoxsText) {
    FormState s = boxes(0, "3", "1.5", "1500", "20.3", "11.2");
    s.selF0 = 14;
    const Calculation k = calculate(s);
    ASSERT_TRUE(hasIsoComparison(k));
    const IsoBallLife iso = isoBallLife(k);
    // P = 0.56·3 + 1.349565·1.5 = 3.704348; (20.3/P)^3 = 164.571; / 90000.1 rev/h.
    EXPECT_NEAR(iso.p, 3.7043478260869565, 1e-12);
    EXPECT_NEAR(iso.revolutions, 164.57082167, 1e-6);
    EXPECT_NEAR(iso.hours, 1828.56265349, 1e-6);
    EXPECT_EQ(isoLifeText(k, iso), "1829");

    // A light load lives beyond the life box's limit.
    const Calculation light = calculate(boxes(0, "0.1", "0.05", "10", "20.3", "11.2"));
    EXPECT_EQ(isoLifeText(light, isoBallLife(light)), kVeryMuchText);
}

TEST(IsoBallLife, OnlyForTheBallTypeWithAnAxialLoad) {
    struct Case {
        const char* name;
        FormState s;
        bool applies;
        bool takesFactors;  // ISO's P in the table's place (the modified life, --method iso281)
    };
    const Case cases[] = {
        {"ball, axial load", boxes(0, "5", "1", "1000", "30", "20"), true, true},
        {"ball, purely axial", boxes(0, "0", "1", "1000", "30", "20"), true, true},
        {"ball, no axial load", boxes(0, "5", "0", "1000", "30", "20"), false, false},
        {"ball, negative axial load", boxes(0, "5", "-1", "1000", "30", "20"), false, false},
        {"ball, negative radial load", boxes(0, "-5", "1", "1000", "30", "20"), false, false},
        {"ball, no C0", boxes(0, "5", "1", "1000", "30", ""), false, false},
        {"ball, no C", boxes(0, "5", "1", "1000", "", "20"), false, true},
        {"ball, Fa/C0 above 0.5", boxes(0, "5", "11", "1000", "30", "20"), true, false},
        {"roller", boxes(3, "5", "1", "1000", "30", "20"), false, false},
        {"no type", boxes(-1, "5", "1", "1000", "30", "20"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Calculation k = calculate(c.s);
        EXPECT_EQ(hasIsoComparison(k), c.applies);
        EXPECT_EQ(takesIsoFactors(k), c.takesFactors);
        // Where it doesn't, the calculation stays as it is; where it does, P is ISO's and
        // the life follows from it.
        const Calculation rated = withIsoFactors(k);
        EXPECT_EQ(rated.p, c.takesFactors ? isoBallLife(k).p : k.p);
        EXPECT_EQ(rated.load, c.takesFactors ? rated.p : k.load);
        EXPECT_EQ(rated.e, c.takesFactors ? isoBallFactors(k.fr, k.fa, k.c0, k.f0).e : k.e);
    }
    // 5 kN and 1 kN on C0 = 20: Fa/C0 = 0.05, e = 0.22 + 0.04·0.022/0.028 = 0.25143 above
    // Fa/Fr = 0.2, so X = 1, Y = 0, P = 5 kN, where the table's band gives e = 0.27, Y = 1.6.
    const Calculation rated = withIsoFactors(calculate(boxes(0, "5", "1", "1000", "30", "20")));
    EXPECT_NEAR(rated.e, 0.251428571, 1e-9);
    EXPECT_EQ(rated.y1, 0);
    EXPECT_EQ(rated.p, 5);
}

}  // namespace
}  // namespace bearing
