// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace bearing {

// The temperatures at which an oil's viscosity is taken from its two data-sheet values. Outside
// them the law is an extrapolation no oil maker vouches for, and mineral oils set or break down.
inline constexpr double kLeastOilTemperature = -40;  // °C
inline constexpr double kMostOilTemperature = 200;   // °C

// The rules on the viscosities and the temperature as given, each with its one wording: why
// the value can't be used, quoting it as `shown` (as typed, or rounded), or empty when it can.
// A viscosity (ν, ν40, ν100, mm²/s) must be above 0.
std::string viscosityRefusal(double nu, std::string_view shown);
// Whether that rule takes the viscosity, for a caller that writes `shown` only for a refusal.
bool viscosityHolds(double nu);
// ν100 must be below ν40: an oil thins as it warms.
std::string oilThinningRefusal(double nu40, double nu100, std::string_view shown100);
// The temperature (°C) must lie from kLeastOilTemperature to kMostOilTemperature.
std::string oilTemperatureRefusal(double t, std::string_view shown);

// The kinematic viscosity of an oil at a temperature, or why there is none: refusal is empty
// when nu holds the figure.
struct OilViscosity {
    double nu = 0;  // mm²/s
    std::string refusal;
};

// ASTM D341: log10(log10(ν + 0.7)) = A − B·log10(T), T in kelvin, through ν40 at 40 °C and ν100
// at 100 °C (mm²/s), evaluated at t (°C); at 40 and 100 °C exactly ν40 and ν100. Refused by
// the rules above (each refusal after the name of its input: «ν40: …»), and for data beyond
// the law's reach (below 0.3 mm²/s, or too far apart for the doubles).
OilViscosity viscosityAt(double nu40, double nu100, double t);

}  // namespace bearing
