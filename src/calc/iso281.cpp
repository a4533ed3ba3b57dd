// SPDX-License-Identifier: MIT
#include "calc/iso281.h"

#include <array>
#include <cmath>

#include "calc/result_text.h"
#include "state/bearing_type.h"
#include "state/numbers.h"

namespace bearing {
namespace {

// ISO 281:2007 Table 3, single-row radial ball bearings, normal clearance.
struct Row {
    double relativeLoad;  // f0·Fa/C0
    double catalogue;     // Fa/C0, the same row in the catalogue form
    double e;
    double y;
};
constexpr std::array<Row, 9> kTable = {{
    {0.172, 0.014, 0.19, 2.30},
    {0.345, 0.028, 0.22, 1.99},
    {0.689, 0.056, 0.26, 1.71},
    {1.03, 0.084, 0.28, 1.55},
    {1.38, 0.11, 0.30, 1.45},
    {2.07, 0.17, 0.34, 1.31},
    {3.45, 0.28, 0.38, 1.15},
    {5.17, 0.42, 0.42, 1.04},
    {6.89, 0.56, 0.44, 1.00},
}};

// X of the standard for Fa/Fr above e.
constexpr double kRadialFactor = 0.56;

}  // namespace

IsoBallFactors isoBallFactors(double fr, double fa, double c0, double f0) {
    const bool withF0 = std::isfinite(f0) && f0 > 0;
    double at = withF0 ? f0 * fa / c0 : fa / c0;
    // f0·Fa can pass the largest double where f0·Fa/C0 is an ordinary figure (f0 and C0 both
    // near it): the ratio first then, or the band would jump to the last row.
    if (withF0 && !std::isfinite(f0 * fa)) at = f0 * (fa / c0);
    const auto key = [withF0](const Row& r) { return withF0 ? r.relativeLoad : r.catalogue; };
    Row lo = kTable.front();
    Row hi = kTable.front();
    if (!(at > key(kTable.front()))) {
        hi = lo;
    } else if (at >= key(kTable.back())) {
        lo = hi = kTable.back();
    } else {
        for (std::size_t i = 1; i < kTable.size(); ++i) {
            if (at <= key(kTable[i])) {
                lo = kTable[i - 1];
                hi = kTable[i];
                break;
            }
        }
    }
    const double span = key(hi) - key(lo);
    const double t = span > 0 ? (at - key(lo)) / span : 0;
    IsoBallFactors f;
    f.e = lo.e + t * (hi.e - lo.e);
    // Fa/Fr > e, written without the division so that Fr = 0 is purely axial.
    if (fa > f.e * fr) {
        f.x = kRadialFactor;
        f.y = lo.y + t * (hi.y - lo.y);
    }
    return f;
}

IsoBallLife isoBallLife(const Calculation& k) {
    IsoBallLife r;
    r.factors = isoBallFactors(k.fr, k.fa, k.c0, k.f0);
    r.p = r.factors.x * k.fr + r.factors.y * k.fa;
    r.revolutions = std::pow(k.c / r.p, kBallExponent);
    r.hours = 1e6 * r.revolutions / k.perHour;
    return r;
}

bool hasIsoComparison(const Calculation& k) {
    return isType(k.type, BearingKind::Balls) && k.fa > 0 && k.fr >= 0 && k.c0 > 0 && k.c > 0 &&
           std::isfinite(k.fa) && std::isfinite(k.fr);
}

bool takesIsoFactors(const Calculation& k) {
    return isType(k.type, BearingKind::Balls) && !k.forbidden && k.fa > 0 && std::isfinite(k.fa) &&
           k.c0 > 0 && k.fr >= 0 && std::isfinite(k.fr);
}

Calculation withIsoFactors(const Calculation& k) {
    if (!takesIsoFactors(k)) return k;
    return withIsoFactors(k, isoBallLife(k));
}

Calculation withIsoFactors(const Calculation& k, const IsoBallLife& iso) {
    if (!takesIsoFactors(k)) return k;
    Calculation rated = k;
    rated.e = iso.factors.e;
    rated.y1 = iso.factors.y;
    rated.x = iso.factors.x;
    rated.y = iso.factors.y;
    rated.p = rated.load = iso.p;
    return rated;
}

std::string isoLifeText(const Calculation& k, const IsoBallLife& iso) {
    const std::string text = lifeText(k.c, iso.p, kBallExponent, k.perHour);
    if (readNumber(text) > 1e6) return kVeryMuchText;
    return text;
}

}  // namespace bearing
