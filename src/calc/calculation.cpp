// SPDX-License-Identifier: MIT
#include "calc/calculation.h"

#include <cmath>

#include "state/bearing_type.h"
#include "state/numbers.h"

namespace bearing {
namespace {

// A zero radial load becomes this before it divides the axial load.
constexpr double kNoRadialLoad = 1e-20;

struct BallFactors {
    double e = 0;
    double y = 0;
};

// The band of the ball table that holds the ratio Fa/C0; none (0, 0) below 0 and above 0.5.
BallFactors ballFactors(double ratio) {
    BallFactors f;
    if (ratio >= 0 && ratio < 0.025) f = {0.22, 2};
    if (ratio >= 0.025 && ratio < 0.04) f = {0.24, 1.8};
    if (ratio >= 0.04 && ratio < 0.07) f = {0.27, 1.6};
    if (ratio >= 0.07 && ratio < 0.13) f = {0.31, 1.4};
    if (ratio >= 0.13 && ratio < 0.25) f = {0.37, 1.2};
    if (ratio >= 0.25 && ratio <= 0.5) f = {0.44, 1};
    return f;
}

void balls(Calculation& k, const FormState& s) {
    k.f0 = num(s.selF0);
    // Without C0 an axial load has no band; without an axial load the band changes nothing.
    k.noC0 = k.c0 == 0 && k.fa != 0;
    // A zero C0 has no ratio; the ball type is the only one that uses it.
    const double ratio = k.c0 != 0 ? k.fa / k.c0 : 0;
    if (!k.noC0) {
        const BallFactors f = ballFactors(ratio);
        k.e = f.e;
        k.y1 = f.y;
        k.forbidden = ratio > 0.5;
    }
    const double fr = k.fr == 0 ? kNoRadialLoad : k.fr;
    const bool radialOnly = k.fa / fr <= k.e;
    k.x = radialOnly ? 1 : 0.56;
    k.y = radialOnly ? 0 : k.y1;
    k.p = radialOnly ? fr : 0.56 * fr + k.y1 * k.fa;
    k.p0 = 0.6 * fr + 0.5 * k.fa;
    if (k.p0 < fr) k.p0 = fr;
    k.load = k.p;
    k.exponent = kBallExponent;
}

void roll1(Calculation& k) {
    k.p = k.fr;
    k.p0 = k.fr;
    k.load = k.p + 1e-30;
    k.exponent = kRollerExponent;
}

void roll2(Calculation& k, const FormState& s) {
    k.e = num(s.selE);
    k.y1 = num(s.selY1);
    k.y2 = num(s.selY2);
    k.y0 = num(s.selY0);
    const double fr = k.fr == 0 ? kNoRadialLoad : k.fr;
    const bool smallAxial = k.fa / fr < k.e;
    k.x = smallAxial ? 1 : 0.67;
    k.y = smallAxial ? k.y1 : k.y2;
    k.p = smallAxial ? fr + k.fa * k.y1 : 0.67 * fr + k.fa * k.y2;
    k.p0 = fr + k.fa * k.y0;
    k.load = k.p + 1e-10;
    k.exponent = kRollerExponent;
}

void roll3(Calculation& k, const FormState& s) {
    k.e = num(s.selE);
    k.y1 = num(s.selY1);
    k.y0 = num(s.selY0);
    const double fr = k.fr == 0 ? kNoRadialLoad : k.fr;
    const bool radialOnly = k.fa / fr < k.e;
    k.x = radialOnly ? 1 : 0.4;
    k.y = radialOnly ? 0 : k.y1;
    k.p = radialOnly ? fr : 0.4 * fr + k.fa * k.y1;
    k.p0 = 0.5 * fr + k.fa * k.y0;
    if (k.p0 < fr) k.p0 = fr;
    k.load = k.p + 1e-10;
    k.exponent = kRollerExponent;
}

}  // namespace

BoxLoads readLoads(const FormState& s) {
    return {readNumber(s.Text1[0].text), readNumber(s.Text1[1].text), readNumber(s.Text1[2].text)};
}

Calculation calculate(const FormState& s) { return calculate(s, readLoads(s)); }

Calculation calculate(const FormState& s, const BoxLoads& loads) {
    return calculate(s, loads, readRatings(s));
}

BoxRatings readRatings(const FormState& s) {
    return {readNumber(s.Text2.text), readNumber(s.Text3.text), readNumber(s.Label3[0].caption),
            readNumber(s.Label3[1].caption)};
}

Calculation calculate(const FormState& s, const BoxLoads& loads, const BoxRatings& ratings) {
    Calculation k;
    k.fa = loads.fa;
    k.fr = loads.fr;
    k.c0 = ratings.c0;
    k.c = ratings.c;
    k.n = loads.n;
    k.perHour = k.n * 60 + 0.1;
    k.type = s.List1.selection;
    if (chosenType(k.type)) {
        k.cu = num(s.selCu) / 1000;
        k.dm = (ratings.d + ratings.D) / 2;
    }
    // One test per type, each on the position as it stands then.
    if (isType(s.List1.selection, BearingKind::Balls)) balls(k, s);
    if (isType(s.List1.selection, BearingKind::Roll1)) roll1(k);
    if (isType(s.List1.selection, BearingKind::Roll2)) roll2(k, s);
    if (isType(s.List1.selection, BearingKind::Roll3)) roll3(k, s);
    return k;
}

LifeFigures lifeFigures(const Calculation& k) {
    LifeFigures f;
    f.revolutions = std::pow(k.c / k.load, k.exponent);
    f.hours = 1e6 * f.revolutions / k.perHour;
    f.safety = k.c0 / k.p0;
    return f;
}

}  // namespace bearing
