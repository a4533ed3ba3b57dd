// SPDX-License-Identifier: MIT
#include "calc/modified_life.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/boxes.h"
#include "calc/fatigue_load_limit.h"
#include "calc/iso281.h"

namespace bearing {
namespace {

using test::boxes;

TEST(ReferenceViscosity, BothSpeedBranches) {
    // 45000 · 500^-0.83 / 40^0.5 = 258.8615 / 6.324555 = 40.9296.
    EXPECT_NEAR(referenceViscosity(500, 40), 40.9296, 1e-3);
    // 4500 / 3000^0.5 / 40^0.5 = 4500 / 54.77226 / 6.324555 = 12.9904.
    EXPECT_NEAR(referenceViscosity(3000, 40), 12.9904, 1e-3);
    // 1000 rev/min is the upper branch: 4500 / 31.62278 / 6.324555 = 22.5.
    EXPECT_NEAR(referenceViscosity(1000, 40), 22.5, 1e-9);
}

TEST(ViscosityRatio, ClampedAboveFourRefusedBelowOneTenth) {
    // ν1 = 22.5 mm²/s at 1000 rev/min and dm = 40 mm.
    struct Case {
        double nu;
        double kappa;
        bool clamped;
        const char* refusal;
    };
    const Case cases[] = {
        {2.25, 0.1, false, ""},
        {45, 2, false, ""},
        {90, 4, false, ""},
        {200, 4, true, ""},
        {2.2, 0, false,
         "κ = ν/ν1 = 0.0978 меньше 0.1: смазка слишком жидкая для метода, "
         "долговечности нет"},
        // Just below 0.1: three digits would read «κ = 0.1 меньше 0.1».
        {2.2491, 0, false,
         "κ = ν/ν1 = 0.09996 меньше 0.1: смазка слишком жидкая для метода, "
         "долговечности нет"},
        {2.249999, 0, false,
         "κ = ν/ν1 = 0.09999996 меньше 0.1: смазка слишком жидкая для метода, "
         "долговечности нет"},
        {0, 0, false, "ν: «0» — вязкость должна быть больше 0"},
        {std::nan(""), 0, false, "ν: «Не определено» — вязкость должна быть больше 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nu);
        const ViscosityRatio r = viscosityRatio(c.nu, 1000, 40);
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_NEAR(r.kappa, c.kappa, 1e-12);
        EXPECT_EQ(r.clamped, c.clamped);
    }
    EXPECT_EQ(viscosityRatio(46, 0, 40).refusal, "n = 0: без вращения нет масляной пленки и ν1");
    EXPECT_EQ(viscosityRatio(46, 1000, -5).refusal,
              "dm = -5 мм: средний диаметр должен быть больше 0");
}

TEST(LifeModificationFactor, HandValues) {
    struct Case {
        const char* name;
        bool ball;
        double kappa, x;
        double aIso;
    };
    const Case cases[] = {
        // κ = 1: 2.5671 - 1.9987 = 0.5684; 0.5684^0.83 = 0.62570; 0.2^(1/3) = 0.58480;
        // bracket 1 - 0.36591 = 0.63409; 0.1 · 0.63409^-9.3 = 6.918.
        {"ball, upper branch", true, 1, 0.2, 6.918},
        // 0.2^0.054381 = 0.916198; 2.2649 / 0.916198 = 2.47206; 0.09504^0.83 = 0.14179;
        // · 0.5^(1/3) = 0.79370 gives 0.11254; 0.1 · 0.88746^-9.3 = 0.3035.
        {"ball, lower branch", true, 0.2, 0.5, 0.3035},
        // 2^0.071739 = 1.050983; 1.2348 / 1.050983 = 1.174900; 1.5859 - 1.174900 = 0.411000;
        // 0.1 · 0.589000^-9.185 = 12.93.
        {"roller, upper branch", false, 2, 1, 12.93},
        // 0.6^0.19087 = 0.907101; 1.2348 / 0.907101 = 1.36126; 0.22464 · 0.3^0.4 (0.61780) =
        // 0.13878; 0.1 · 0.86122^-9.185 = 0.3944.
        {"roller, middle branch", false, 0.6, 0.3, 0.3944},
        // κ = 4, x = 3: 2.5671 - 1.9987 / 4^0.071739 = 0.75761; 1 - 0.75761^0.83 · 3^(1/3) =
        // 1 - 0.79422 · 1.44225 = -0.1455: no bracket left.
        {"ball, bracket below 0", true, 4, 3, 50},
        {"roller, bracket below 0", false, 4, 10, 50},
        // κ = 4: the ball bracket reaches 0 at x = 1.996; a little below it aISO passes 50.
        {"ball, capped", true, 4, 1.99, 50},
        {"no contamination term", true, 2, 0, 0.1},
        {"no contamination term, roller", false, 0.5, 0, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(lifeModificationFactor(c.ball, c.kappa, c.x), c.aIso, c.aIso * 1e-3);
    }
}

// The published coefficients are rounded, so the branches meet only nearly: within 0.1 %.
TEST(LifeModificationFactor, BranchesMeetAtTheirEdges) {
    for (const bool ball : {true, false}) {
        for (const double edge : {0.4, 1.0}) {
            for (const double x : {0.0, 0.01, 0.1, 0.5, 1.0}) {
                SCOPED_TRACE(testing::Message() << "ball " << ball << " κ " << edge << " x " << x);
                const double below = lifeModificationFactor(ball, std::nextafter(edge, 0.0), x);
                const double at = lifeModificationFactor(ball, edge, x);
                EXPECT_NEAR(below / at, 1, 1e-3);
            }
        }
    }
}

// At κ = 0.1 the oil film is the method's poorest: aISO is 0.1 whatever the contamination.
// And with no contamination term (x → 0) aISO falls to 0.1 for every κ.
TEST(LifeModificationFactor, OneTenthAtTheFloorOfKappaAndOfX) {
    for (const bool ball : {true, false}) {
        for (const double x : {0.0, 0.1, 1.0, 10.0, 1e3, 1e6}) {
            SCOPED_TRACE(testing::Message() << "ball " << ball << " x " << x);
            EXPECT_NEAR(lifeModificationFactor(ball, 0.1, x), 0.1, 1e-3);
        }
        for (const double kappa : {0.3, 0.7, 2.0, 4.0}) {
            SCOPED_TRACE(testing::Message() << "ball " << ball << " κ " << kappa);
            const double tiny = lifeModificationFactor(ball, kappa, 1e-9);
            EXPECT_NEAR(tiny, 0.1, 1e-3);
            EXPECT_GE(tiny, 0.1);
            EXPECT_LT(tiny, lifeModificationFactor(ball, kappa, 1e-3));
        }
    }
}

TEST(ModifiedLife, TheBallExampleWithOil) {
    // Fr 5, Fa 1, n 1000, C 30, C0 20: P = 5, L10 = 216 · 10^6 rev, L10h = 3599.994 h.
    // dm = (25 + 52) / 2 = 38.5: ν1 = 4500 / 31.62278 / 6.204837 = 22.9341; ν = 46 gives
    // κ = 2.00574. Cu = 20 / 22 = 0.909091 kN, estimated; eC = 0.5: x = 0.0909091.
    // 2.00574^0.071739 = 1.051199; 2.5671 - 1.9987 / 1.051199 = 0.665747; ^0.83 = 0.713423;
    // · x^(1/3) (0.449644) = 0.320786; 0.1 · 0.679214^-9.3 = 3.6504.
    // Lnm = 3.6504 · 216 = 788.49 · 10^6 rev; Lnmh = floor(3.6504 · 3599.994 + 0.5) = 13141.
    const Calculation calc = calculate(boxes(0, "5", "1", "1000", "30", "20"));
    const ModifiedLife m = modifiedLife(calc, Lubrication{46, 0.5, 0, 38.5, 1});
    EXPECT_EQ(m.refusal, "");
    EXPECT_NEAR(m.ratio.nu1, 22.9341, 1e-3);
    EXPECT_NEAR(m.ratio.kappa, 2.00574, 1e-4);
    EXPECT_NEAR(m.cu, 0.909091, 1e-6);
    EXPECT_TRUE(m.cuEstimated);
    EXPECT_NEAR(m.x, 0.0909091, 1e-6);
    EXPECT_NEAR(m.aIso, 3.6504, 1e-3);
    EXPECT_NEAR(m.revolutions, 788.49, 0.05);
    EXPECT_EQ(m.hours, 13141);
    EXPECT_EQ(m.text, "13141");

    // At 99 % (a1 = 0.25): floor(0.25 · 3.6504 · 3599.994 + 0.5) = 3285; a Cu given is used.
    const ModifiedLife given = modifiedLife(calc, Lubrication{46, 0.5, 0.909091, 38.5, 0.25});
    EXPECT_FALSE(given.cuEstimated);
    EXPECT_EQ(given.text, "3285");
}

// ISO 281's Lnm takes P and L10 from the standard's factors: a ball bearing's modified life is
// on Table 3's P whatever P the window's table gives; a roller's on its own P.
TEST(ModifiedLife, TheBallTypeIsOnIsosLoad) {
    // 6206 (C = 20.3 kN, C0 = 11.2 kN, dm = 46 mm) at Fr 2, Fa 1.5, n 1500. The table's band
    // gives P = 0.56·2 + 1.2·1.5 = 2.92 kN. Table 3 at Fa/C0 = 0.13393, 0.39881 of the way from
    // 0.11 to 0.17: e = 0.31595 < Fa/Fr, Y = 1.45 − 0.14·0.39881 = 1.39417, P = 3.21125 kN,
    // L10h = 10^6·(20.3/3.21125)^3/90000.1 = 2806.873 h. ν1 = 4500/√1500/√46 = 17.1312, κ =
    // 2.68516; Cu = 11.2/22 = 0.509091 kN; x = 0.5·0.509091/3.21125 = 0.0792668; 2.5671 −
    // 1.9987/κ^0.071739 = 0.705125, aISO = 0.1·[1 − 0.705125^0.83·x^(1/3)]^−9.3 = 3.68292;
    // Lnmh = 3.68292·2806.873 = 10337.49 h (on the table's P: 4.24886·3733.33 = 15862 h).
    const Calculation calc = calculate(boxes(0, "2", "1.5", "1500", "20.3", "11.2"));
    EXPECT_NEAR(calc.p, 2.92, 1e-12);
    const Lubrication oil{46, 0.5, 0, 46, 1};
    const ModifiedLife m = modifiedLife(calc, oil);
    ASSERT_EQ(m.refusal, "");
    EXPECT_TRUE(m.isoLoad);
    EXPECT_NEAR(m.p, 3.21125, 1e-12);
    EXPECT_NEAR(m.x, 0.0792668, 1e-7);
    EXPECT_NEAR(m.aIso, 3.682919, 1e-6);
    EXPECT_NEAR(m.exactHours, 10337.486, 1e-3);
    EXPECT_EQ(m.text, "10337");
    // A calculation already on ISO's factors (--method iso281) gives the same.
    const ModifiedLife again = modifiedLife(withIsoFactors(calc), oil);
    EXPECT_EQ(again.p, m.p);
    EXPECT_EQ(again.exactHours, m.exactHours);
    // Without an axial load both give P = Fr.
    const ModifiedLife radial =
        modifiedLife(calculate(boxes(0, "2", "", "1500", "20.3", "11.2")), oil);
    EXPECT_TRUE(radial.isoLoad);
    EXPECT_EQ(radial.p, 2);
    // The roller types: their own P.
    const Calculation roller = calculate(boxes(1, "2", "", "1500", "20.3", "11.2"));
    const ModifiedLife r = modifiedLife(roller, oil);
    EXPECT_FALSE(r.isoLoad);
    EXPECT_EQ(r.p, roller.p);
    EXPECT_EQ(r.exactHours, r.a1 * r.aIso * lifeFigures(roller).hours);
}

// dm and Cu come from the selected record unless given; Cu given by the user comes first.
TEST(ModifiedLife, TheRecordsDiameterAndCu) {
    FormState s = boxes(0, "5", "1", "1000", "30", "20");
    s.Label3[0].caption = "25";
    s.Label3[1].caption = "52";
    s.selCu = 2000;  // N
    const Calculation calc = calculate(s);
    EXPECT_EQ(calc.dm, 38.5);
    EXPECT_EQ(calc.cu, 2);
    // κ = 46 / 22.9341 as in the example; x = 0.5 · 2 / 5 = 0.2: 0.713423 · 0.2^(1/3)
    // (0.584804) = 0.417212; 0.1 · 0.582788^-9.3 = 15.162.
    const ModifiedLife fromRecord = modifiedLife(calc, Lubrication{46, 0.5, 0, 0, 1});
    EXPECT_EQ(fromRecord.refusal, "");
    EXPECT_NEAR(fromRecord.ratio.nu1, 22.9341, 1e-3);
    EXPECT_FALSE(fromRecord.cuEstimated);
    EXPECT_NEAR(fromRecord.x, 0.2, 1e-12);
    EXPECT_NEAR(fromRecord.aIso, 15.162, 0.01);
    const ModifiedLife overridden = modifiedLife(calc, Lubrication{46, 0.5, 0.909091, 0, 1});
    EXPECT_NEAR(overridden.x, 0.0909091, 1e-6);
    // Without a selected record there is no dm.
    EXPECT_EQ(modifiedLife(calculate(boxes(0, "5", "1", "1000", "30", "20")),
                           Lubrication{46, 0.5, 0, 0, 1})
                  .refusal,
              "dm = 0 мм: средний диаметр должен быть больше 0");
}

// A fatigue load limit above C0 is no bearing's: refused, given by the user or by the
// catalogue, with the catalogue check's words; a catalogue's below C0/1000 reads as kN. Up to
// C0 it is used, and a typed one has no lower bound.
TEST(ModifiedLife, AGivenCuAboveC0IsRefused) {
    struct Case {
        const char* name;
        double selCu;  // the record's, N; 0: none
        double typed;  // kN; 0: none
        const char* refusal;
    };
    // 6205: C 14.8 kN, C0 7.8 kN, dm 38.5 mm.
    const Case cases[] = {
        {"typed in N", 0, 335,
         "Cu = 335 кН больше C0 = 7.8 кН: предел усталостной нагрузки меньше статической "
         "грузоподъемности; похоже, Cu задан в Н, а задается он в кН"},
        {"typed a step of the doubles above C0", 0, 7.800000000000001,
         "Cu = 7.800000000000001 кН больше C0 = 7.8 кН: предел усталостной нагрузки меньше "
         "статической грузоподъемности; похоже, Cu задан в Н, а задается он в кН"},
        {"typed as C0", 0, 7.8, ""},
        {"typed small", 0, 0.0001, ""},
        {"the catalogue's above C0", 9999, 0,
         "Cu = 9999 Н больше C0 = 7800 Н: предел усталостной нагрузки меньше статической "
         "грузоподъемности"},
        {"the catalogue's in kN", 0.335, 0,
         "Cu = 0.335 Н меньше C0/1000 = 7.8 Н: похоже на кН: Cu пишется в Н"},
        {"the catalogue's as C0", 7800, 0, ""},
        {"the catalogue's at C0/1000", 7.8, 0, ""},
        {"typed over the catalogue's above C0", 9999, 0.335, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormState s = boxes(0, "2", "0.5", "1500", "14.8", "7.8");
        s.selCu = c.selCu;
        const ModifiedLife m = modifiedLife(calculate(s), Lubrication{46, 0.5, c.typed, 38.5, 1});
        EXPECT_EQ(m.refusal, c.refusal);
        EXPECT_EQ(m.text.empty(), *c.refusal != '\0');
    }
}

// Above C0/5 a typed Cu is no Cu in kN; one typed in N is a thousand times that.
TEST(TypedCuWarning, AboveAFifthOfC0) {
    struct Case {
        double cu, c0;
        const char* warning;
    };
    const Case cases[] = {
        {509, 11.2, "Cu = 509 кН больше C0/5 = 2.24 кН: похоже, Cu задан в Н, а задается он в кН"},
        {11.3, 11.2,
         "Cu = 11.3 кН больше C0/5 = 2.24 кН: похоже, Cu задан в Н, а задается он в кН"},
        {2.241, 11.2,
         "Cu = 2.241 кН больше C0/5 = 2.24 кН: похоже, Cu задан в Н, а задается он в кН"},
        {2.24, 11.2, ""},
        // Annex B's estimates: C0/8.2 for rollers, C0/22 for balls.
        {11.2 / 8.2, 11.2, ""},
        {0.509, 11.2, ""},
        {1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cu);
        EXPECT_EQ(typedCuWarning(c.cu, c.c0), c.warning);
    }
}

TEST(ModifiedLife, RefusedWithTheReason) {
    struct Case {
        const char* name;
        FormState s;
        Lubrication lubrication;
        const char* refusal;
    };
    const Case cases[] = {
        {"no type",
         boxes(-1, "5", "1", "1000", "30", "20"),
         {46, 0.5, 0, 38.5, 1},
         "не выбран тип подшипника"},
        {"Fa/C0 above 0.5",
         boxes(0, "5", "12", "1000", "30", "20"),
         {46, 0.5, 0, 38.5, 1},
         "НЕЛЬЗЯ!!! Fa/C0 больше 0.5: долговечности нет"},
        {"no C0",
         boxes(0, "5", "1", "1000", "30", ""),
         {46, 0.5, 0, 38.5, 1},
         "Нет Co: без C0 нет эквивалентной нагрузки"},
        {"no load",
         boxes(1, "0", "", "1000", "30", "20"),
         {46, 0.5, 0, 38.5, 1},
         "P = 0: нагрузка должна быть больше 0"},
        {"eC above 1",
         boxes(1, "5", "", "1000", "30", "20"),
         {46, 1.5, 0, 38.5, 1},
         "eC: «1.5» — коэффициент загрязнения должен быть от 0 до 1"},
        // Rounded to three digits it would read as the limit.
        {"eC just above 1",
         boxes(1, "5", "", "1000", "30", "20"),
         {46, 1.0004, 0, 38.5, 1},
         "eC: «1.0004» — коэффициент загрязнения должен быть от 0 до 1"},
        {"no speed",
         boxes(1, "5", "", "0", "30", "20"),
         {46, 0.5, 0, 38.5, 1},
         "n = 0: без вращения нет масляной пленки и ν1"},
        {"thin oil",
         boxes(1, "5", "", "1000", "30", "20"),
         {2, 0.5, 0, 38.5, 1},
         "κ = ν/ν1 = 0.0872 меньше 0.1: смазка слишком жидкая для метода, долговечности нет"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ModifiedLife m = modifiedLife(calculate(c.s), c.lubrication);
        EXPECT_EQ(m.refusal, c.refusal);
        EXPECT_EQ(m.text, "");
    }
}

}  // namespace
}  // namespace bearing
