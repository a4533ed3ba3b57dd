// SPDX-License-Identifier: MIT
#include "calc/life_curve.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "calc/boxes.h"
#include "calc/iso281.h"

namespace bearing {
namespace {

using test::boxes;

// 6206 of the sample catalogue: C = 20.3 kN, C0 = 11.2 kN, at Fr = 5, Fa = 1.5, n = 1500.
// Fa/Fr = 0.3 is not above e = 0.37 of its band, so P = Fr = 5 kN.
Calculation ball6206() { return calculate(boxes(0, "5", "1.5", "1500", "20.3", "11.2")); }

TEST(LifeCurve, BasicCurveIsTheLifeFormulaFromAQuarterToFourTimesP) {
    struct Case {
        const char* name;
        Calculation k;
        double p;
        // 10^6·(C/P')^p / (60·n + 0.1) at P' = P/4, P, 4·P, by hand.
        double first, middle, last;
        const char* label;
    };
    const Case cases[] = {
        // (20.3/1.25)^3 = 4283.09; /90000.1 · 10^6.
        {"balls", ball6206(), 5, 47589.93, 743.5927, 11.61864, "P = 5 кН, L10h = 744 ч"},
        // (30/2.5)^3.3333333 · 10^6 / 60000.1; the exponent 10/3 in single precision.
        {"cylindrical rollers", calculate(boxes(1, "10", "", "1000", "30", "20")), 10,
         std::pow(12.0, kRollerExponent) * 1e6 / 60000.1, 649.0112,
         std::pow(0.75, kRollerExponent) * 1e6 / 60000.1, "P = 10 кН, L10h = 649 ч"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LifeCurves curves = lifeCurves(c.k);
        ASSERT_EQ(curves.refusal, "");
        ASSERT_EQ(curves.basic.size(), std::size_t(kLifeCurvePoints));
        EXPECT_DOUBLE_EQ(curves.basic.front().load, c.p / 4);
        EXPECT_DOUBLE_EQ(curves.basic.back().load, c.p * 4);
        EXPECT_NEAR(curves.basic.front().hours, c.first, c.first * 1e-6);
        EXPECT_NEAR(curves.basic[kLifeCurvePoints / 2].hours, c.middle, 1e-3);
        EXPECT_NEAR(curves.basic.back().hours, c.last, c.last * 1e-6);
        // The operating point is the middle of the curve: P and L10h of «Расчет».
        EXPECT_EQ(curves.operating.load, c.p);
        EXPECT_EQ(curves.operating.hours, lifeFigures(c.k).hours);
        EXPECT_EQ(curves.operatingLabel, c.label);
        EXPECT_EQ(curves.basic[kLifeCurvePoints / 2].hours, curves.operating.hours);
        // Evenly spaced on a log scale: each step multiplies P by 16^(1/40).
        const double step = std::pow(16.0, 1.0 / (kLifeCurvePoints - 1));
        for (std::size_t i = 1; i < curves.basic.size(); ++i)
            EXPECT_NEAR(curves.basic[i].load / curves.basic[i - 1].load, step, 1e-12);
        EXPECT_EQ(curves.loadAxis.min, c.p / 4);
        EXPECT_EQ(curves.loadAxis.max, c.p * 4);
        EXPECT_TRUE(curves.modified.empty());
    }
}

TEST(LifeCurve, HoursAxisHoldsTheCurvesAndTheVeryMuchLimitInWholeDecades) {
    // 6206: 11.6 h to 47590 h, and the limit 10^6 h, which would lie on the frame: 10 h to
    // 10^7 h.
    const LifeCurves curves = lifeCurves(ball6206());
    EXPECT_EQ(curves.hoursAxis.min, 10);
    EXPECT_EQ(curves.hoursAxis.max, 1e7);
    EXPECT_EQ(curves.hoursAxis.base, 10);
    // At Fr = 0.5 kN the life is 743.6·10^3 h at P, 47.6·10^6 h at P/4: up to 10^8 h.
    const LifeCurves light = lifeCurves(calculate(boxes(0, "0.5", "0", "1500", "20.3", "11.2")));
    EXPECT_EQ(light.hoursAxis.min, 1e4);
    EXPECT_EQ(light.hoursAxis.max, 1e8);
    // Its own life, 743593 h, is below the limit; at 0.4 kN, 1452330 h, above it.
    EXPECT_EQ(light.operatingLabel, "P = 0.5 кН, L10h = 743593 ч");
    EXPECT_EQ(lifeCurves(calculate(boxes(0, "0.4", "0", "1500", "20.3", "11.2"))).operatingLabel,
              "P = 0.4 кН, L10h = Очень много");
}

// 10^6·(C/P)^3 / (60·n + 0.1) for 6206 at 1500 rev/min: the life formula of both methods.
double ballHours(double p) { return 1e6 * std::pow(20.3 / p, 3) / 90000.1; }

TEST(LifeCurve, IsoCurveIsTheIsoLifeAgainstIsosLoadOfTheLoadsScaledWithP) {
    const Calculation k = ball6206();
    const LifeCurves curves = lifeCurves(k);
    ASSERT_FALSE(curves.iso.empty());
    // At P/4 the loads are Fr = 1.25, Fa = 0.375 kN: Fa/C0 = 0.033482, 0.19579 of the way
    // from 0.028 to 0.056 in Table 3, so e = 0.22 + 0.04·0.19579 = 0.22783 < Fa/Fr = 0.3 and
    // Y = 1.99 − 0.28·0.19579 = 1.93518: P = 0.56·1.25 + 1.93518·0.375 = 1.425692 kN.
    EXPECT_NEAR(curves.iso.front().load, 1.425692, 1e-6);
    EXPECT_NEAR(curves.iso.front().hours, 32075.0998, 1e-3);
    // The same formula of the life: each point lies on the L10h curve, at ISO's P.
    for (const LifePoint& point : curves.iso) {
        EXPECT_NEAR(point.hours, ballHours(point.load), point.hours * 1e-12);
        EXPECT_GE(point.load, curves.loadAxis.min);
        EXPECT_LE(point.load, curves.loadAxis.max);
    }
    // Fa/C0 reaches 0.5 at 0.5·11.2/1.5 = 3.733 times the loads, P = 18.67 kN: no ISO beyond.
    EXPECT_LE(curves.iso.back().load, 18.67);
    EXPECT_GT(curves.iso.back().load, 18.67 / std::pow(16.0, 1.0 / 40));
    // At the loads of «Расчет», Fa/C0 = 0.1339: e = 0.30 + 0.04·0.3988 = 0.3160 is above
    // Fa/Fr = 0.3, so X = 1, Y = 0 and ISO's P is Fr, as the table's.
    EXPECT_EQ(curves.iso[kLifeCurvePoints / 2].load, 5);
    EXPECT_EQ(curves.isoOperating.load, 5);
    EXPECT_EQ(curves.isoOperatingLabel, "P по ISO 281 = 5 кН, L10h = 744 ч");

    // Fr = 2 kN with the same Fa: Fa/Fr = 0.75 is above e, Y = 1.45 − 0.14·0.3988 = 1.39417,
    // P = 0.56·2 + 1.39417·1.5 = 3.21125 kN by ISO; the table's band gives 0.56·2 + 1.2·1.5
    // = 2.92 kN. «Расчет» stands at each method's P on its curve.
    const LifeCurves two = lifeCurves(calculate(boxes(0, "2", "1.5", "1500", "20.3", "11.2")));
    EXPECT_NEAR(two.operating.load, 2.92, 1e-12);
    EXPECT_NEAR(two.isoOperating.load, 3.21125, 1e-12);
    EXPECT_NEAR(two.isoOperating.hours, 2806.873045, 1e-5);
    EXPECT_EQ(two.iso[kLifeCurvePoints / 2].load, two.isoOperating.load);
    EXPECT_EQ(two.iso[kLifeCurvePoints / 2].hours, two.isoOperating.hours);
    EXPECT_EQ(two.isoOperatingLabel, "P по ISO 281 = 3.21 кН, L10h = 2807 ч");

    struct Case {
        const char* name;
        Calculation k;
    };
    const Case without[] = {
        {"no axial load", calculate(boxes(0, "5", "0", "1500", "20.3", "11.2"))},
        {"rollers", calculate(boxes(2, "5", "1.5", "1500", "20.3", "11.2"))},
    };
    for (const Case& c : without) {
        SCOPED_TRACE(c.name);
        const LifeCurves none = lifeCurves(c.k);
        EXPECT_EQ(none.refusal, "");
        EXPECT_TRUE(none.iso.empty());
    }
}

TEST(LifeCurve, ModifiedCurveIsTheModifiedLifeAtEachLoad) {
    const Calculation k = calculate(boxes(0, "5", "1", "1000", "30", "20"));
    const Lubrication lubrication{46, 0.5, 0, 38.5, 1};
    const LifeCurves curves = lifeCurves(k, &lubrication);
    ASSERT_EQ(curves.modified.size(), std::size_t(kLifeCurvePoints));
    const ModifiedLife m = modifiedLife(k, lubrication);
    ASSERT_EQ(m.refusal, "");
    // Lnmh at P is the modified life of «Расчет», which rounds it to whole hours.
    EXPECT_NEAR(curves.modified[kLifeCurvePoints / 2].hours, m.hours, 0.5);
    EXPECT_EQ(curves.modifiedOperating.load, m.p);
    EXPECT_EQ(curves.modifiedOperating.hours, m.exactHours);
    EXPECT_EQ(curves.modifiedOperatingLabel, "P по ISO 281 = 5 кН, Lnmh = " + m.text + " ч");
    // Each point is on ISO's P of its loads, which is also the P of the ISO curve.
    for (std::size_t i = 0; i < curves.modified.size(); ++i)
        EXPECT_EQ(curves.modified[i].load, curves.iso[i].load);
    // A lighter load leaves the contamination less to do: aISO grows as P falls.
    EXPECT_GT(curves.modified.front().hours / curves.basic.front().hours,
              curves.modified.back().hours / curves.basic.back().hours);
    // A lubrication the method refuses (too thin an oil) gives no curve, and the rest stays.
    const Lubrication thin{0.5, 0.5, 0, 38.5, 1};
    const LifeCurves refused = lifeCurves(k, &thin);
    EXPECT_EQ(refused.refusal, "");
    EXPECT_TRUE(refused.modified.empty());
    EXPECT_EQ(refused.basic.size(), std::size_t(kLifeCurvePoints));
}

TEST(LifeCurve, RefusedWhereTheLifeHasNoFigure) {
    struct Case {
        const char* name;
        FormState s;
        const char* refusal;
    };
    FormState noType = boxes(0, "5", "1", "1000", "30", "20");
    noType.List1.selection = -1;
    const Case cases[] = {
        {"no type", noType, "не выбран тип подшипника"},
        {"no C0", boxes(0, "5", "1", "1000", "30", ""),
         "Нет Co: без C0 нет эквивалентной нагрузки"},
        {"axial overload", boxes(0, "5", "12", "1000", "30", "20"),
         "НЕЛЬЗЯ!!! Fa/C0 больше 0.5: долговечности нет"},
        {"no load", boxes(1, "0", "", "1000", "30", "20"),
         "P = 0 кН: нагрузка должна быть больше 0"},
        {"negative load", boxes(1, "-3", "", "1000", "30", "20"),
         "P = -3 кН: нагрузка должна быть больше 0"},
        {"no bearing", boxes(1, "5", "", "1000", "", ""),
         "C = 0 кН: грузоподъемность должна быть больше 0"},
        {"no speed", boxes(1, "5", "", "0", "30", "20"),
         "n = 0 об/мин: частота вращения должна быть больше 0"},
        // (10^100/10^-5)^3 = 10^315 at P/4 already.
        {"beyond the doubles", boxes(0, "1e-5", "0", "1000", "1e100", "20"),
         "L10h = Вне диапазона при P = 2.5E-06 кН: долговечность вне диапазона чисел"},
        // Qt Charts draws no axis whose ends are 10^-12 apart or less: P/4 … 4·P from P = 10^-12.
        {"the reported crash: too small a load to chart",
         boxes(0, "2.4004423875863327e-99", "0", "1e-10", "14.8", "7.8"),
         "P = 2.40044238758633E-99 кН: для графика нагрузка должна быть не меньше 1E-12 кН"},
        // P = 0.56·Fr + 2·Fa two steps of the doubles below 10^-12, which fifteen digits
        // would write as the limit itself.
        {"a load a step of the doubles below the least",
         boxes(0, "3.53412592407689e-13", "4.01044474125847e-13", "1000", "30", "20"),
         "P = 9.999999999999998E-13 кН: для графика нагрузка должна быть не меньше 1E-12 кН"},
        {"four times the load beyond the doubles", boxes(1, "1e308", "", "1", "1e308", ""),
         "P = 1E+308 кН: нагрузки графика (до 4·P) вне диапазона чисел"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LifeCurves curves = lifeCurves(calculate(c.s));
        EXPECT_EQ(curves.refusal, c.refusal);
        EXPECT_TRUE(curves.basic.empty());
        EXPECT_TRUE(curves.iso.empty());
    }
}

// The chart of a life next to the largest double: C/P = 6.17·10^99 and n = 10^-10 rev/min
// (the figures of a reported crash: 6205, C = 14.8 kN, at Fr = 2.4004423875863327·10^-99 kN;
// here at a P the chart can draw, Fr = 2.4004423875863327 kN, and C = 1.48·10^100 kN, which a
// catalogue can hold). L10h = 10^6·(6.17·10^99)^3 / (60·10^-10 + 0.1) = 2.34·10^306 h at P,
// 64 times that, 1.50·10^308 h, at P/4: below the largest double, 1.80·10^308, but above its
// largest whole decade, 10^308. The axis then ends at the largest double, not at 10^309 (which
// is no double), and its 304 decades from 10^5 (the limit of 10^6 h lies on a decade) carry a
// label every 50 decades: 10^50 … 10^300, six (every 20 decades would be fifteen).
TEST(LifeCurve, HoursAxisOfALifeNextToTheLargestDoubleIsFiniteWithALabelEvery50Decades) {
    const LifeCurves curves =
        lifeCurves(calculate(boxes(0, "2.4004423875863327", "0", "1e-10", "1.48e100", "7.8")));
    ASSERT_EQ(curves.refusal, "");
    EXPECT_NEAR(curves.operating.hours, 2.344e306, 0.001e306);
    EXPECT_NEAR(curves.basic.front().hours, 1.500e308, 0.001e308);
    EXPECT_EQ(curves.hoursAxis.min, 1e5);
    EXPECT_EQ(curves.hoursAxis.max, std::numeric_limits<double>::max());
    EXPECT_EQ(curves.hoursAxis.base, 1e50);
}

// Many decades get a label every 2, 5, 10, 20, 50 or 100 decades, the fewest of those that
// leave at most seven labels; the ends stay on whole decades.
TEST(LifeCurve, HoursAxisOfManyDecadesIsLabelledEveryFewDecades) {
    struct Case {
        const char* name;
        const char* fr;
        const char* c;
        double min, max, base;
    };
    // 6206 of the sample (C = 20.3 kN, unless given), n = 1500: L10h = 10^6·(C/Fr)^3 / 90000.1
    // at P, 64 times that at P/4, a 64th at 4·P; the limit of 10^6 h lies on a decade: up to
    // 10^7 at least.
    const Case cases[] = {
        // 11.6 h at 4·P: 10 … 10^7, six decades, seven labels.
        {"six decades", "5", "20.3", 10, 1e7, 10},
        // (20.3/6)^3 = 38.73, 430.3 h at P, 6.72 h at 4·P: 1 … 10^7 would be eight labels;
        // every second decade four, 1 … 10^6.
        {"seven decades", "6", "20.3", 1, 1e7, 100},
        // 4.76·10^13 h at P/4, 1.16·10^10 h at 4·P: 10^5 … 10^14, every second decade five.
        {"nine decades", "0.005", "20.3", 1e5, 1e14, 100},
        // 4.30·10^-4 h at 4·P: 10^-4 … 10^7, every second decade six.
        {"eleven decades", "150", "20.3", 1e-4, 1e7, 100},
        // 2.27·10^-5 h at 4·P: 10^-5 … 10^7, twelve decades, every second still six.
        {"twelve decades", "400", "20.3", 1e-5, 1e7, 100},
        // C/P = 2.03·10^16: 5.95·10^51 h at P/4, 10^5 … 10^52; every fifth decade ten labels,
        // every tenth five.
        {"47 decades", "0.001", "2.03e13", 1e5, 1e52, 1e10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LifeCurves curves = lifeCurves(calculate(boxes(0, c.fr, "0", "1500", c.c, "11.2")));
        ASSERT_EQ(curves.refusal, "");
        EXPECT_EQ(curves.hoursAxis.min, c.min);
        EXPECT_EQ(curves.hoursAxis.max, c.max);
        EXPECT_EQ(curves.hoursAxis.base, c.base);
    }
}

std::string typed(double x) {
    char buf[32];
    return {buf, std::to_chars(buf, buf + sizeof buf, x).ptr};
}

// How many powers of the axis's base lie on it: the ticks, each with its label.
int labelsOn(const LogAxis& axis) {
    int labels = 0;
    const int first = static_cast<int>(std::floor(std::log(axis.min) / std::log(axis.base)));
    for (int m = first; std::pow(axis.base, m) <= axis.max; ++m)
        labels += std::pow(axis.base, m) >= axis.min;
    return labels;
}

// Whatever the figures, the chart is drawable or refused with its reason: both axes finite,
// from a least to a larger positive end, every point and the limit of «Очень много» on them,
// and from two to seven labels on each.
TEST(LifeCurve, AcrossTheDoublesTheAxesAreFiniteWithFewLabelsOrTheChartIsRefused) {
    constexpr double kNumbers[] = {std::numeric_limits<double>::denorm_min(),
                                   std::numeric_limits<double>::min(),
                                   1e-300,
                                   1e-200,
                                   2.4004423875863327e-99,
                                   1e-100,
                                   1e-10,
                                   1,
                                   1e10,
                                   1e100,
                                   1e200,
                                   1e300,
                                   std::numeric_limits<double>::max()};
    const Lubrication lubrication{46, 0.5, 0, 38.5, 1};
    int drawn = 0;
    for (const double fr : kNumbers) {
        for (const double c : kNumbers) {
            for (const double n : kNumbers) {
                // Balls with an axial load half the radial one and C0 = C, and rollers.
                for (const int type : {0, 1}) {
                    const std::string frText = typed(fr), cText = typed(c);
                    const std::string faText = type == 0 ? typed(fr / 2) : "";
                    Calculation k =
                        calculate(boxes(type, frText.c_str(), faText.c_str(), typed(n).c_str(),
                                        cText.c_str(), cText.c_str()));
                    k.cu = c / 20;  // and a fatigue load limit, for the modified life
                    k.dm = 40;
                    SCOPED_TRACE("type " + std::to_string(type) + ", Fr = " + frText +
                                 ", C = " + cText + ", n = " + typed(n));
                    const LifeCurves curves = lifeCurves(k, &lubrication);
                    if (!curves.refusal.empty()) {
                        EXPECT_EQ(curves.refusal.find("inf"), std::string::npos);
                        EXPECT_EQ(curves.refusal.find("nan"), std::string::npos);
                        continue;
                    }
                    ++drawn;
                    for (const LogAxis& axis : {curves.loadAxis, curves.hoursAxis}) {
                        ASSERT_TRUE(std::isfinite(axis.max));
                        ASSERT_GT(axis.min, 0);
                        ASSERT_LT(axis.min, axis.max);
                        EXPECT_GE(labelsOn(axis), 2);
                        EXPECT_LE(labelsOn(axis), 7);
                    }
                    EXPECT_LE(curves.hoursAxis.min, kVeryMuchHours);
                    EXPECT_GE(curves.hoursAxis.max, kVeryMuchHours);
                    for (const auto* curve : {&curves.basic, &curves.iso, &curves.modified}) {
                        for (const LifePoint& point : *curve) {
                            EXPECT_GE(point.load, curves.loadAxis.min);
                            EXPECT_LE(point.load, curves.loadAxis.max);
                            EXPECT_GE(point.hours, curves.hoursAxis.min);
                            EXPECT_LE(point.hours, curves.hoursAxis.max);
                        }
                    }
                }
            }
        }
    }
    // The figures of a life anywhere in the doubles are drawn, not refused.
    EXPECT_GT(drawn, 300);
}

}  // namespace
}  // namespace bearing
