// SPDX-License-Identifier: MIT
#include "calc/required_rating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/command1_click.h"
#include "calc/iso281.h"
#include "calc/records.h"
#include "calc/reliability.h"
#include "state/numbers.h"

namespace bearing {
namespace {

using namespace test;

// The form with the bearing's C made `c`: what a record rated C_req would show.
FormState ratedAt(FormState s, double c) {
    s.Text2.text = showNumber(c);
    return s;
}

struct Case {
    const char* name;
    FormState s;
    double hours, a1;
    double c;  // C_req, kN, by hand
};

// C_req = P·(60·n·Lh/10^6)^(1/p), with the life's 60·n + 0.1, which moves no figure below by
// more than 10^-6 of itself.
const Case kCases[] = {
    // 6205 at Fr 2: 60000.1 · 20000 / 10^6 = 1200, and 1200^(1/3) = 10.6266.
    {"ball", ball6205("2", "0"), 20000, 1, 21.2532},
    // 99 %: a1 = 0.25, L10h = 80000 h: 2·4800^(1/3) = 2·16.8687.
    {"ball at 99 %", ball6205("2", "0"), 20000, 0.25, 33.7373},
    // 6204 (C0 6.55) at Fr 2, Fa 1: Fa/C0 = 0.153, band 5, P = 0.56·2 + 1.2·1 = 2.32.
    {"ball, P by its own C0", boxes(0, "2", "1", "1000", "13.5", "6.55"), 20000, 1, 24.6537},
    // 6205 (C0 7.8) at the same loads: Fa/C0 = 0.128, band 4, P = 1.12 + 1.4 = 2.52.
    {"another ball, another C0", ball6205("2", "1"), 20000, 1, 26.7790},
    // Fr = 0, Fa = 1: band 4, P = 1.4.
    {"ball, Fr = 0 with an axial load", ball6205("0", "1"), 20000, 1, 14.8772},
    // C plays no part in C_req.
    {"a record with C = 0", boxes(0, "2", "0", "1000", "0", "7.8"), 20000, 1, 21.2532},
    // NU 212 ECP at 10 kN, 1500 rev/min: 90000.1 · 20000 / 10^6 = 1800, 1800^0.3 = 9.47506.
    {"cylindrical", nu212("10", "", "1500"), 20000, 1, 94.7506},
    // 22210 E (e 0.24, Y1 2.8): Fa/Fr = 0.2 below e, P = 10 + 2.8·2 = 15.6; 1800^0.3 again.
    {"spherical", spherical("10", "2", "1000", "107", "108", 0.24, 2.8, 4.2, 2.8), 30000, 1,
     147.811},
    // 30207 at Fr 5, Fa 3, 500 rev/min: P = 0.4·5 + 1.6·3 = 6.8; 300^0.3 = 5.53524.
    {"tapered", tap30207("5", "3", "500"), 10000, 1, 37.6397},
    // No radial load on a type that takes no axial load: no load at all, any bearing will do.
    {"cylindrical, Fr = 0 with an axial load", nu212("0", "5"), 20000, 1, 0},
};

TEST(RequiredRating, ThePOfEachTypeByHand) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const RequiredRating r = requiredRating(calculate(c.s), c.hours, c.a1);
        EXPECT_EQ(r.refusal, "");
        EXPECT_NEAR(r.c, c.c, 5e-6 * c.c + 1e-12);
        EXPECT_DOUBLE_EQ(r.l10Hours, c.hours / c.a1);
    }
}

// A bearing rated C_req has the required life, as «Расчет» computes it.
TEST(RequiredRating, ABearingRatedCReqHasTheRequiredLife) {
    for (const Case& c : kCases) {
        if (c.c == 0) continue;
        SCOPED_TRACE(c.name);
        const RequiredRating r = requiredRating(calculate(c.s), c.hours, c.a1);
        FormState rated = ratedAt(c.s, r.c);
        Command1_Click(rated);
        EXPECT_EQ(rated.Text6.text, showNumber(c.hours / c.a1));
        EXPECT_EQ(reliableLifeHours(calculate(rated), c.a1), c.hours);
    }
}

// ISO 281's P handed over gives ISO's C_req: 6206 at Fr 2, Fa 1.5, 1500 rev/min has P = 3.21
// kN by ISO (2.92 kN by the table).
TEST(RequiredRating, OnIsoFactorsWhenHandedOver) {
    const FormState s = boxes(0, "2", "1.5", "1500", "20.3", "11.2");
    const Calculation iso = withIsoFactors(calculate(s));
    const RequiredRating r = requiredRating(iso, 20000);
    ASSERT_EQ(r.refusal, "");
    EXPECT_DOUBLE_EQ(r.c, iso.p * std::cbrt(90000.1 * 20000 / 1e6));
    const Calculation rated = calculate(ratedAt(s, r.c));
    EXPECT_EQ(std::floor(isoBallLife(rated).hours + 0.5), 20000);
    EXPECT_GT(r.c, requiredRating(calculate(s), 20000).c);
}

TEST(RequiredRating, RefusesWhatHasNoFigure) {
    struct Refusal {
        const char* name;
        FormState s;
        double hours, a1;
        const char* refusal;
    };
    FormState noType = ball6205("1", "0");
    noType.List1.selection = -1;
    const Refusal cases[] = {
        {"no type", noType, 20000, 1,
         "тип подшипника не выбран, требуемая грузоподъемность не определяется"},
        {"a ball without C0 under an axial load", boxes(0, "1", "0.5", "1000", "14.8", ""), 20000,
         1, "нет C0: P не определена, требуемая грузоподъемность не определяется"},
        {"«НЕЛЬЗЯ!!!»", ball6205("1", "4"), 20000, 1,
         "Fa/C0 = 0.513 больше 0.5: подшипник перегружен осевой нагрузкой, требуемая "
         "грузоподъемность не определяется"},
        {"a negative load", nu212("-2"), 20000, 1,
         "P = -2 кН меньше 0, требуемая грузоподъемность не определяется"},
        {"a negative speed", nu212("2", "", "-5"), 20000, 1,
         "n = -5 об/мин меньше 0, требуемая грузоподъемность не определяется"},
        {"no hours", nu212("2"), 0, 1, "требуемая долговечность 0 ч: должна быть больше 0"},
        {"negative hours", nu212("2"), -100, 1,
         "требуемая долговечность -100 ч: должна быть больше 0"},
        {"a1 = 0", nu212("2"), 20000, 0,
         "a1 = 0: коэффициент надежности должен быть больше 0 и не больше 1"},
        {"a1 above 1", nu212("2"), 20000, 1.5,
         "a1 = 1.5: коэффициент надежности должен быть больше 0 и не больше 1"},
        {"beyond the doubles", nu212("1e300"), 1e300, 1,
         "требуемая грузоподъемность вне диапазона чисел"},
        {"L10h beyond the doubles", nu212("2"), 1.7e308, 0.077,
         "требуемая грузоподъемность вне диапазона чисел"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        const RequiredRating r = requiredRating(calculate(c.s), c.hours, c.a1);
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_EQ(r.c, 0);
        EXPECT_EQ(r.l10Hours, 0);
    }
}

}  // namespace
}  // namespace bearing
