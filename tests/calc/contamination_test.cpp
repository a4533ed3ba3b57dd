// SPDX-License-Identifier: MIT
#include "calc/contamination.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/fatigue_load_limit.h"

namespace bearing {
namespace {

TEST(ContaminationFactor, GuideValuesBySizeOfBearing) {
    struct Case {
        const char* name;
        double small;  // dm < 100 mm
        double large;  // dm >= 100 mm
    };
    const Case cases[] = {
        {"extreme", 1, 1},     {"high", 0.6, 0.8}, {"normal", 0.5, 0.6},  {"slight", 0.3, 0.4},
        {"typical", 0.1, 0.2}, {"severe", 0, 0},   {"very-severe", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cleanliness = cleanlinessNamed(c.name);
        ASSERT_TRUE(cleanliness);
        EXPECT_EQ(contaminationFactor(*cleanliness, 99.9), c.small);
        EXPECT_EQ(contaminationFactor(*cleanliness, 100), c.large);
    }
    EXPECT_FALSE(cleanlinessNamed("Normal"));
    EXPECT_FALSE(cleanlinessNamed(""));
}

TEST(ContaminationFactor, AnExplicitOneFromZeroToOne) {
    for (const double eC : {0.0, 0.35, 1.0}) {
        SCOPED_TRACE(eC);
        EXPECT_EQ(contaminationFactorRefusal(eC, "x"), "");
        EXPECT_TRUE(contaminationFactorHolds(eC));
    }
    for (const double eC : {-0.1, 1.2, -0.0000001, std::nan("")}) {
        SCOPED_TRACE(eC);
        EXPECT_FALSE(contaminationFactorHolds(eC));
    }
    // The value is quoted as the caller shows it: as typed, or rounded.
    EXPECT_EQ(contaminationFactorRefusal(1.2, "1.20"),
              "«1.20» — коэффициент загрязнения должен быть от 0 до 1");
    EXPECT_EQ(contaminationFactorRefusal(-0.1, "-0.1"),
              "«-0.1» — коэффициент загрязнения должен быть от 0 до 1");
    EXPECT_NE(contaminationFactorRefusal(std::nan(""), "nan"), "");
}

TEST(FatigueLoadLimit, OneGivenMustBeAboveZero) {
    EXPECT_EQ(fatigueLoadLimitRefusal(0.5, "0.5"), "");
    EXPECT_EQ(fatigueLoadLimitRefusal(1e-9, "1e-9"), "");
    for (const double cu : {0.0, -2.0, std::nan(""), HUGE_VAL}) {
        SCOPED_TRACE(cu);
        EXPECT_EQ(fatigueLoadLimitRefusal(cu, "x"),
                  "«x» — предел усталостной нагрузки должен быть больше 0");
    }
}

TEST(FatigueLoadLimit, GivenOrEstimatedFromC0) {
    struct Case {
        const char* name;
        bool ball;
        double given, c0, dm;
        double cu;
        bool estimated;
    };
    const Case cases[] = {
        {"given", true, 1.2, 50, 60, 1.2, false},
        // 50 / 22 = 2.272727; above 100 mm times (100/150)^0.5 = 0.816497: 1.855674.
        {"ball, dm 100", true, 0, 50, 100, 2.272727, true},
        {"ball, dm 150", true, 0, 50, 150, 1.855674, true},
        // 50 / 8.2 = 6.097561; above 100 mm times (100/150)^0.3 = 0.885467: 5.399192.
        {"roller, dm 60", false, 0, 50, 60, 6.097561, true},
        {"roller, dm 150", false, 0, 50, 150, 5.399192, true},
        {"negative given", false, -3, 50, 60, 6.097561, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FatigueLoadLimit f = fatigueLoadLimit(c.ball, c.given, c.c0, c.dm);
        EXPECT_NEAR(f.cu, c.cu, 1e-6);
        EXPECT_EQ(f.estimated, c.estimated);
    }
}

}  // namespace
}  // namespace bearing
