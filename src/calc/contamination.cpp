// SPDX-License-Identifier: MIT
#include "calc/contamination.h"

#include <array>

#include "calc/result_text.h"
#include "state/characters.h"

namespace bearing {
namespace {

// Bearings of this mean diameter and above have the larger guide values.
constexpr double kLargeBearingDm = 100;  // mm

constexpr std::array<CleanlinessClass, 7> kClasses = {{
    {Cleanliness::Extreme, "extreme", "предельная чистота", 1, 1},
    {Cleanliness::High, "high", "высокая чистота", 0.6, 0.8},
    {Cleanliness::Normal, "normal", "нормальная чистота", 0.5, 0.6},
    {Cleanliness::Slight, "slight", "небольшое загрязнение", 0.3, 0.4},
    {Cleanliness::Typical, "typical", "типичное загрязнение", 0.1, 0.2},
    {Cleanliness::Severe, "severe", "сильное загрязнение", 0, 0},
    {Cleanliness::VerySevere, "very-severe", "очень сильное загрязнение", 0, 0},
}};

}  // namespace

std::span<const CleanlinessClass> cleanlinessClasses() { return kClasses; }

std::optional<Cleanliness> cleanlinessNamed(std::string_view name) {
    for (const CleanlinessClass& c : kClasses)
        if (c.name == name) return c.cleanliness;
    return std::nullopt;
}

double contaminationFactor(Cleanliness cleanliness, double dm) {
    const CleanlinessClass& c = kClasses[static_cast<std::size_t>(cleanliness)];
    return dm < kLargeBearingDm ? c.smallBearing : c.largeBearing;
}

bool contaminationFactorHolds(double eC) {
    // Written so that NaN fails too.
    return eC >= 0 && eC <= 1;
}

std::string contaminationFactorRefusal(double eC, std::string_view shown) {
    if (contaminationFactorHolds(eC)) return {};
    return inQuotes(shown) + " — коэффициент загрязнения должен быть от 0 до 1";
}

}  // namespace bearing
