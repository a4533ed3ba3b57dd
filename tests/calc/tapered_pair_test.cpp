// SPDX-License-Identifier: MIT
#include "calc/tapered_pair.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bearing {
namespace {

// Two bearings: Fr 8 kN, Y 1.6 gives Fi = 0.5 · 8 / 1.6 = 2.5 kN; Fr 6 kN, Y 1.5 gives 2 kN.
TEST(TaperedPair, TheSixCasesOfTheRule) {
    struct Case {
        const char* name;
        double frA, yA, frB, yB, ka;
        double faA, faB;
        bool towardsB, own;
    };
    const Case cases[] = {
        // FiA + Ka = 3.5 > FiB = 2: B carries 3.5, A its own 2.5.
        {"Ka towards B, A's force governs", 8, 1.6, 6, 1.5, 1, 2.5, 3.5, true, false},
        // FiA + Ka = 2 + 0.3 = 2.3 < FiB = 2.5: B carries its own 2.5, A 2.5 - 0.3 = 2.2.
        {"Ka towards B, B's force governs", 6, 1.5, 8, 1.6, 0.3, 2.2, 2.5, true, true},
        // FiB + |Ka| = 3 > FiA = 2.5: A carries 3, B its own 2.
        {"Ka towards A, B's force governs", 8, 1.6, 6, 1.5, -1, 3, 2, false, false},
        // FiB + |Ka| = 2.3 < FiA = 2.5: A carries its own 2.5, B 2.2.
        {"Ka towards A, A's force governs", 8, 1.6, 6, 1.5, -0.3, 2.5, 2.2, false, true},
        // No external force: both carry the larger induced force, 2.5.
        {"no Ka, A's force the larger", 8, 1.6, 6, 1.5, 0, 2.5, 2.5, true, false},
        {"no Ka, B's force the larger", 6, 1.5, 8, 1.6, 0, 2.5, 2.5, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TaperedPair p = taperedPairLoads(c.frA, c.yA, c.frB, c.yB, c.ka);
        EXPECT_EQ(p.refusal, "");
        EXPECT_NEAR(p.faA, c.faA, 1e-12);
        EXPECT_NEAR(p.faB, c.faB, 1e-12);
        EXPECT_EQ(p.towardsB, c.towardsB);
        EXPECT_EQ(p.ownInducedForce, c.own);
        // Each bearing carries at least its induced force, and the difference is Ka.
        EXPECT_GE(p.faA, p.fiA - 1e-12);
        EXPECT_GE(p.faB, p.fiB - 1e-12);
        EXPECT_NEAR(p.faB - p.faA, c.ka, 1e-12);
    }
}

TEST(TaperedPair, TheExplanationSaysWhichCase) {
    EXPECT_EQ(taperedPairExplanation(taperedPairLoads(8, 1.6, 6, 1.5, 1), 1),
              "Ka = 1 кН к B; FiA + Ka = 3.5 кН больше FiB = 2 кН: FaB = FiA + Ka = 3.5 кН, "
              "FaA = FiA = 2.5 кН");
    EXPECT_EQ(taperedPairExplanation(taperedPairLoads(8, 1.6, 6, 1.5, -0.3), -0.3),
              "Ka = 0.3 кН к A; FiA = 2.5 кН не меньше FiB + Ka = 2.3 кН: FaA = FiA = 2.5 кН, "
              "FaB = FaA − Ka = 2.2 кН");
    // FiB + Ka = 2.5004 kN against FiA = 2.5 kN: three digits would say «2.5 кН больше 2.5 кН».
    EXPECT_EQ(taperedPairExplanation(taperedPairLoads(8, 1.6, 6, 1.5, -0.5004), -0.5004),
              "Ka = 0.5 кН к A; FiB + Ka = 2.5004 кН больше FiA = 2.5 кН: FaA = FiB + Ka = 2.5 кН, "
              "FaB = FiB = 2 кН");
}

TEST(TaperedPair, RefusesWhatHasNoForce) {
    struct Case {
        double frA, yA, frB, yB, ka;
        const char* refusal;
    };
    const Case cases[] = {
        {-1, 1.6, 6, 1.5, 0, "Fr A = -1: радиальная нагрузка должна быть не меньше 0"},
        {8, 1.6, 6, 0, 0, "Y B = 0: коэффициент должен быть больше 0"},
        {8, 1.6, 6, 1.5, std::nan(""), "Ka = Не определено: осевая сила должна быть числом"},
        // FiA = 0.5·1e308/1e-10 leaves the doubles, and so would FaB.
        {1e308, 1e-10, 6, 1.5, 0, "осевые нагрузки пары вне диапазона чисел"},
        // FiA = 1.7e308 and Ka as large: FiA + Ka leaves them.
        {1.7e308, 0.5, 6, 1.5, 1.7e308, "осевые нагрузки пары вне диапазона чисел"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        const TaperedPair p = taperedPairLoads(c.frA, c.yA, c.frB, c.yB, c.ka);
        EXPECT_EQ(p.refusal, c.refusal);
        EXPECT_EQ(taperedPairExplanation(p, c.ka), c.refusal);
    }
}

}  // namespace
}  // namespace bearing
