// SPDX-License-Identifier: MIT
#pragma once

#include "state/form_state.h"

namespace bearing {

// One calculation as «Расчет» makes it from the box texts, with its numbers before they become
// texts. Command1_Click writes its results from it; the figures that the window's tooltips and
// reports give beside the specified results come from the same numbers, so they can't differ.
struct Calculation {
    int type = -1;  // List1's selection; no branch runs outside 0..3

    // The inputs as read from the boxes (kN, rev/min); fr before a zero became the guard.
    double fr = 0, fa = 0, c = 0, c0 = 0, n = 0;

    // The factors used: the ball band's e and Y, or the record's selE, selY1 (roll3: its Y),
    // selY2 and selY0. Those a type doesn't use stay 0.
    double e = 0, y1 = 0, y2 = 0, y0 = 0;

    // The factors P was computed with, P = x·Fr + y·Fa: x = 1, y = 0 where Fa/Fr is within
    // e (balls, roll3) and for roll1; else the type's X and the Y of its branch.
    double x = 1, y = 0;

    // balls: the selected record's geometry factor f0 for the ISO 281 comparison; 0 when the
    // catalogue gives none. The table of «Расчет» doesn't use it.
    double f0 = 0;

    // For the modified life: the selected record's fatigue load limit Cu in kN (0 when the
    // catalogue gives none) and its mean diameter dm = (d + D)/2 in mm, from the captions
    // that the selection wrote. «Расчет» doesn't use them.
    double cu = 0;
    double dm = 0;

    bool forbidden = false;  // balls: Fa/C0 above 0.5, the axial-load box gets the message
    bool noC0 = false;       // balls: an axial load and no C0, so no band can be chosen

    double p = 0, p0 = 0;  // the equivalent loads, as shown
    double load = 0;       // P with the type's guard added: the divisor of C
    double exponent = 0;   // 3 for balls, 10/3 in single precision for rollers
    double perHour = 0;    // the divisor of the life step, 60·n + 0.1
};

// Reads the five boxes, the type and the factors as Command1_Click does, and computes; changes
// nothing. Only meaningful when a branch runs (type 0..3).
Calculation calculate(const FormState& s);

// The numbers of the boxes Fr, Fa and n as calculate reads them. A caller that types the same
// loads for many records reads them once and hands them over with the boxes' texts unchanged.
struct BoxLoads {
    double fr = 0, fa = 0, n = 0;
};
BoxLoads readLoads(const FormState& s);

// calculate, with the loads already read from the boxes as they stand.
Calculation calculate(const FormState& s, const BoxLoads& loads);

// The numbers of the boxes C and C0 and of the captions d and D as calculate reads them. A
// caller that knows them without the texts (the numbers the selection showed, as shownValue
// finds what their texts read as) hands them over.
struct BoxRatings {
    double c = 0, c0 = 0, d = 0, D = 0;
};
BoxRatings readRatings(const FormState& s);
// calculate, with the loads and the ratings already read.
Calculation calculate(const FormState& s, const BoxLoads& loads, const BoxRatings& ratings);

// Figures beside the specified results, for the tooltips and reports.
struct LifeFigures {
    double revolutions = 0;  // L10, millions of revolutions: (C/P)^p
    double hours = 0;        // L10h before rounding: 10^6·L10 / (60·n + 0.1)
    double safety = 0;       // s0 = C0/P0
};
LifeFigures lifeFigures(const Calculation& calc);

// The life exponent of the roller types: 10/3 rounded to single precision, as the established
// results use it; the double 10/3 moves some lives by an hour.
inline constexpr double kRollerExponent = static_cast<double>(10.0f / 3.0f);
static_assert(kRollerExponent == 3.3333332538604736);
inline constexpr double kBallExponent = 3;

}  // namespace bearing
