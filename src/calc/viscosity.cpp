// SPDX-License-Identifier: MIT
#include "calc/viscosity.h"

#include <cmath>

#include "calc/result_text.h"
#include "state/characters.h"

namespace bearing {
namespace {

constexpr double kKelvin = 273.15;

// log10(log10(ν + 0.7)): defined for ν above 0.3 mm²/s only.
double doubleLog(double nu) { return std::log10(std::log10(nu + 0.7)); }

bool positive(double x) { return std::isfinite(x) && x > 0; }

}  // namespace

bool viscosityHolds(double nu) { return positive(nu); }

std::string viscosityRefusal(double nu, std::string_view shown) {
    if (viscosityHolds(nu)) return {};
    return inQuotes(shown) + " — вязкость должна быть больше 0";
}

std::string oilThinningRefusal(double nu40, double nu100, std::string_view shown100) {
    if (nu100 < nu40) return {};
    return inQuotes(shown100) + " не меньше ν40 = " + figureAgainst(nu40, nu100) +
           ": при нагреве масло становится жиже";
}

std::string oilTemperatureRefusal(double t, std::string_view shown) {
    if (t >= kLeastOilTemperature && t <= kMostOilTemperature) return {};
    return inQuotes(shown) + " — температура масла должна быть от " +
           showNumber(kLeastOilTemperature) + " до " + showNumber(kMostOilTemperature) + " °C";
}

OilViscosity viscosityAt(double nu40, double nu100, double t) {
    OilViscosity v;
    if (const std::string r = viscosityRefusal(nu40, roundedFigure(nu40)); !r.empty()) {
        v.refusal = "ν40: " + r;
    } else if (const std::string r100 = viscosityRefusal(nu100, roundedFigure(nu100));
               !r100.empty()) {
        v.refusal = "ν100: " + r100;
    } else if (const std::string thin = oilThinningRefusal(nu40, nu100, figureAgainst(nu100, nu40));
               !thin.empty()) {
        v.refusal = "ν100: " + thin;
    } else if (const std::string hot = oilTemperatureRefusal(
                   t, figureAgainst(t, t < kLeastOilTemperature ? kLeastOilTemperature
                                                                : kMostOilTemperature));
               !hot.empty()) {
        v.refusal = "t: " + hot;
    }
    if (!v.refusal.empty()) return v;
    // At the data points the oil's own figures: the double logarithms give them back only to
    // within the last digits (67.9999999999995 for 68).
    if (t == 40 || t == 100) {
        v.nu = t == 40 ? nu40 : nu100;
        return v;
    }
    const double x40 = std::log10(40 + kKelvin);
    const double x100 = std::log10(100 + kKelvin);
    const double b = (doubleLog(nu40) - doubleLog(nu100)) / (x100 - x40);
    const double a = doubleLog(nu40) + b * x40;
    const double y = a - b * std::log10(t + kKelvin);
    v.nu = std::pow(10.0, std::pow(10.0, y)) - 0.7;
    // Beyond the law's reach (a viscosity below 0.3 mm²/s, or data so far apart that the
    // double power overflows) there is no figure rather than a NaN or an infinity.
    if (!positive(v.nu)) {
        v.nu = 0;
        v.refusal = "ν40 = " + roundedFigure(nu40) + ", ν100 = " + roundedFigure(nu100) +
                    " мм²/с: по ASTM D341 вязкость при t = " + roundedFigure(t) +
                    " °C не вычисляется";
    }
    return v;
}

}  // namespace bearing
