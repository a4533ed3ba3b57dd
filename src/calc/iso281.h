// SPDX-License-Identifier: MIT
#pragma once

// The ball type's equivalent load and life by ISO 281:2007, beside the six-band table that
// «Расчет» uses: the engineer's check of how far the shown figures are from the standard's.

#include <string>

#include "calc/calculation.h"

namespace bearing {

// e, X and Y of a single-row deep-groove ball bearing with normal clearance.
struct IsoBallFactors {
    double e = 0;
    double x = 1;
    double y = 0;
};

// ISO 281:2007, 5.2 and Table 3: e and Y linearly interpolated on f0·Fa/C0; X = 0.56, Y as
// interpolated when Fa/Fr > e, else X = 1, Y = 0. Beyond the first and last rows the table
// gives nothing; their e and Y are held there (clamped), as is common practice.
// Without f0 (f0 <= 0 or not finite) the table is read on Fa/C0 in its catalogue form
// (0.014 ... 0.56, that is f0 = 12.3). Needs fr >= 0, fa > 0, c0 > 0.
IsoBallFactors isoBallFactors(double fr, double fa, double c0, double f0);

struct IsoBallLife {
    IsoBallFactors factors;
    double p = 0;            // equivalent dynamic load, kN: X·Fr + Y·Fa
    double revolutions = 0;  // L10, millions of revolutions: (C/P)^3
    double hours = 0;        // L10h before rounding: 10^6·L10 / (60·n + 0.1), as the life box
};

// From the inputs of one calculation (fr, fa, c, c0, f0, perHour); meaningful when
// hasIsoComparison(k).
IsoBallLife isoBallLife(const Calculation& k);

// The ISO figures apply: the ball type with an axial load (Fa > 0), Fr >= 0, C0 > 0, C > 0.
bool hasIsoComparison(const Calculation& k);

// Whether ISO 281's factors give this calculation another P than the table's: the ball type
// with an axial load (finite, Fr >= 0 and finite), C0 > 0 and no «НЕЛЬЗЯ!!!». Without an axial
// load both give P = Fr; the roller types have one way only.
bool takesIsoFactors(const Calculation& k);

// The calculation with ISO 281's e, Y and P (P also as the load that divides C, the ball type
// having no guard), where takesIsoFactors; else as it is. Its lifeFigures are then ISO's L10
// and L10h.
Calculation withIsoFactors(const Calculation& k);
// The same with the ISO figures already computed (isoBallLife(k)).
Calculation withIsoFactors(const Calculation& k, const IsoBallLife& iso);

// The ISO life as the life box would show it: whole hours, «Очень много» above 10^6 h, or the
// life box's message when there is no number.
std::string isoLifeText(const Calculation& k, const IsoBallLife& iso);

}  // namespace bearing
