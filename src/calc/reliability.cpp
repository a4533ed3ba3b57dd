// SPDX-License-Identifier: MIT
#include "calc/reliability.h"

#include <array>
#include <cmath>
#include <string_view>

#include "calc/result_text.h"
#include "state/numbers.h"

namespace bearing {
namespace {

constexpr std::array<ReliabilityFactor, 14> kFactors = {{
    {90, 1},
    {95, 0.64},
    {96, 0.55},
    {97, 0.47},
    {98, 0.37},
    {99, 0.25},
    {99.2, 0.22},
    {99.4, 0.19},
    {99.6, 0.16},
    {99.8, 0.12},
    {99.9, 0.093},
    {99.92, 0.087},
    {99.94, 0.08},
    {99.95, 0.077},
}};

}  // namespace

std::span<const ReliabilityFactor> reliabilityFactors() { return kFactors; }

const ReliabilityFactor& reliabilityAt(int position) {
    const auto factors = reliabilityFactors();
    if (position < 0 || static_cast<std::size_t>(position) >= factors.size())
        return factors.front();
    return factors[static_cast<std::size_t>(position)];
}

std::optional<double> reliabilityFactor(double percent) {
    for (const ReliabilityFactor& f : kFactors)
        if (f.percent == percent) return f.a1;
    return std::nullopt;
}

double reliableLifeHours(const Calculation& calc, double a1) {
    return std::floor(a1 * lifeFigures(calc).hours + 0.5);
}

std::string reliableLifeText(const Calculation& calc, double a1) {
    if (calc.noC0) return kNoC0Text;
    return reliableLifeText(calc, a1, lifeFigures(calc));
}

std::string reliableLifeText(const Calculation& calc, double a1, const LifeFigures& figures) {
    if (calc.noC0) return kNoC0Text;
    // Where L10h has no real value or left the doubles, Lnh has none either. The whole hours
    // of L10h as lifeText computes them: 10^6·(c/load)^exponent / perHour, rounded.
    const char* instead = lifeInsteadOfHours(calc.c, calc.load, calc.exponent, calc.perHour,
                                             std::floor(figures.hours + 0.5));
    if (instead != nullptr && std::string_view(instead) != kVeryMuchText) return instead;
    const double hours = std::floor(a1 * figures.hours + 0.5);  // as reliableLifeHours
    if (hours > 1e6) return kVeryMuchText;
    return figureText(hours);
}

}  // namespace bearing
