// SPDX-License-Identifier: MIT
#pragma once

// The operating (load) factor fw: the forces that a machine puts on a bearing are larger than
// the nominal ones by its vibration and shocks, as textbooks and the bearing makers' catalogues
// allow for them: fw = 1 … 1.2 for smooth running, 1.2 … 1.5 for ordinary service, 1.5 … 3
// with vibration and shocks.

#include <string>

#include "calc/calculation.h"

namespace bearing {

inline constexpr double kLeastLoadFactor = 1;
inline constexpr double kMostLoadFactor = 3;

// Why fw can't be taken («fw = 3.5: коэффициент нагрузки должен быть от 1 до 3»), or empty for
// an fw from 1 to 3. The one wording of the rule; a front end adds where it was typed.
std::string loadFactorRefusal(double fw);

struct FactoredLoads {
    BoxLoads loads;       // fw·Fr, fw·Fa and n as given
    std::string refusal;  // empty when `loads` holds them
};

// The loads times fw, to be handed to calculate(s, loads). fw multiplies the forces
// themselves, before the calculation compares Fa/Fr with e: the ball type reads its e and Y on
// Fa/C0, which fw changes, and «НЕЛЬЗЯ!!!» (Fa/C0 above 0.5) and P0 follow the axial load too,
// so a P multiplied afterwards would take its factors from loads the bearing doesn't carry.
// Refused: fw outside 1 … 3 (or not a number), a factored load beyond the doubles.
FactoredLoads factoredLoads(const BoxLoads& given, double fw);

}  // namespace bearing
