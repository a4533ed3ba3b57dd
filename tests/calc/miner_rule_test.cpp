// SPDX-License-Identifier: MIT
#include "calc/miner_rule.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace bearing {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(CombinedLife, PalmgrenMinerOnNormalisedShares) {
    struct Case {
        const char* name;
        std::vector<SpectrumStep> steps;
        double life;
    };
    const Case cases[] = {
        // Shares 1 : 3 are 0.25 and 0.75: 1 / (0.25/1000 + 0.75/4000) = 1 / 0.0004375 = 2285.714.
        {"two steps", {{1, 1000.0, ""}, {3, 4000.0, ""}}, 2285.714},
        // The same shares as per cent.
        {"shares as per cent", {{25, 1000.0, ""}, {75, 4000.0, ""}}, 2285.714},
        {"one step is its own life", {{7, 1234.0, ""}}, 1234},
        // 0.5 / 1000 + 0.5 / ∞ = 0.0005: 2000 h.
        {"a step that doesn't wear", {{1, 1000.0, ""}, {1, kInfinity, ""}}, 2000},
        {"no step wears", {{1, kInfinity, ""}}, kInfinity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CombinedLife r = combinedLife(c.steps);
        EXPECT_EQ(r.refusal, "");
        EXPECT_EQ(r.failedStep, 0u);
        ASSERT_TRUE(r.life);
        if (c.life == kInfinity) {
            EXPECT_EQ(*r.life, kInfinity);
        } else {
            EXPECT_NEAR(*r.life, c.life, 1e-3);
        }
    }
}

TEST(CombinedLife, AStepWithoutLifeLeavesNone) {
    struct Case {
        const char* name;
        std::vector<SpectrumStep> steps;
        std::size_t failedStep;
        const char* refusal;
    };
    const Case cases[] = {
        {"the life box's message",
         {{1, 1000.0, ""}, {1, std::nullopt, "НЕЛЬЗЯ!!!"}, {1, std::nullopt, "Нет Co"}},
         2,
         "шаг 2: нет долговечности (НЕЛЬЗЯ!!!)"},
        {"a zero life", {{1, 0.0, ""}}, 1, "шаг 1: нет долговечности (0)"},
        {"a zero share",
         {{1, 1000.0, ""}, {0, 1000.0, ""}},
         2,
         "шаг 2: доля времени 0 должна быть больше 0"},
        {"a negative share", {{-1, 1000.0, ""}}, 1, "шаг 1: доля времени -1 должна быть больше 0"},
        {"no steps", {}, 0, "нет ни одного шага"},
        {"shares beyond the doubles",
         {{1e308, 1.0, ""}, {1e308, 1.0, ""}},
         0,
         "сумма долей времени вне диапазона чисел"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CombinedLife r = combinedLife(c.steps);
        EXPECT_FALSE(r.life);
        EXPECT_EQ(r.failedStep, c.failedStep);
        EXPECT_EQ(r.refusal, c.refusal);
    }
}

TEST(CombinedLife, ShownAsTheLifeBoxShowsALife) {
    struct Case {
        const char* name;
        double hours;
        const char* text;
    };
    const Case cases[] = {
        {"rounded half up", 2285.5, "2286"},
        {"rounded down", 2285.49, "2285"},
        {"exactly the limit stays a number", 1e6, "1000000"},
        {"above the limit", 1000000.5, "Очень много"},
        {"no step wears", kInfinity, "Очень много"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(combinedLifeText(c.hours), c.text);
    }
}

}  // namespace
}  // namespace bearing
