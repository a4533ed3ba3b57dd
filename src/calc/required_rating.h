// SPDX-License-Identifier: MIT
#pragma once

// The dynamic load rating that a bearing needs for a required life under its load: the basic
// rating life of ISO 281:2007 (5.3 for radial ball bearings, 7.3 for radial roller bearings)
// solved for C.

#include <string>

#include "calc/calculation.h"

namespace bearing {

struct RequiredRating {
    double l10Hours = 0;  // the L10h that the required life asks for: hours / a1
    double c = 0;         // C_req, kN
    std::string refusal;  // empty when the figures above hold
};

// C_req = P·(60·n·L_req/10^6)^(1/p) for one bearing, a ball bearing's P depending on its C0
// (for ISO 281's P, hand over withIsoFactors(k)). L_req = hours/a1, a1 the reliability's factor
// (reliabilityFactor; 1 for 90 %). The calculation's own life step is taken, so that a bearing
// rated C = C_req has L10h = L_req up to rounding: P with the type's guard (the load that
// divides C), 60·n + 0.1 for 60·n, and p as the life takes it (3, or 10/3 in single precision).
// Without a load (P = 0) any bearing will do: C_req = 0. Refused: no type, the ball type's
// missing C0 or «НЕЛЬЗЯ!!!», P below 0 or no number, hours not above 0, a1 not in (0, 1], a
// C_req beyond the doubles.
RequiredRating requiredRating(const Calculation& calc, double hours, double a1 = 1);

}  // namespace bearing
