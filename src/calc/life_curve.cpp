// SPDX-License-Identifier: MIT
#include "calc/life_curve.h"

#include <algorithm>
#include <cmath>

#include "calc/iso281.h"
#include "calc/reliability.h"
#include "calc/result_text.h"

namespace bearing {
namespace {

// The range of loads around P: a quarter of it to four times it.
constexpr double kLoadSpan = 4;

bool positive(double x) { return std::isfinite(x) && x > 0; }

// The calculation as it would be at another P, with its type's guard kept: the life formula
// of «Расчет» then gives the life at that load.
Calculation atLoad(const Calculation& k, double p) {
    Calculation at = k;
    at.load = p + (k.load - k.p);
    at.p = p;
    return at;
}

std::string refusalOf(const Calculation& k) {
    if (k.type < 0 || k.type > 3) return "не выбран тип подшипника";
    if (k.noC0) return std::string(kNoC0Text) + ": без C0 нет эквивалентной нагрузки";
    if (k.forbidden) return std::string(kForbiddenText) + " Fa/C0 больше 0.5: долговечности нет";
    if (!positive(k.p)) return "P = " + loadText(k.p) + " кН: нагрузка должна быть больше 0";
    if (!positive(k.c))
        return "C = " + figureText(k.c) + " кН: грузоподъемность должна быть больше 0";
    if (!positive(k.n))
        return "n = " + figureText(k.n) + " об/мин: частота вращения должна быть больше 0";
    return {};
}

double decadeBelow(double x) { return std::pow(10.0, std::floor(std::log10(x))); }
double decadeAbove(double x) { return std::pow(10.0, std::ceil(std::log10(x))); }

}  // namespace

LifeCurves lifeCurves(const Calculation& k, const Lubrication* lubrication) {
    LifeCurves c;
    c.refusal = refusalOf(k);
    if (!c.refusal.empty()) return c;
    c.operating = {k.p, lifeFigures(k).hours};
    c.operatingLabel = "P = " + withUnit(loadText(k.p), "кН") +
                       ", L10h = " + withUnit(reliableLifeText(k, 1), "ч");
    c.loadAxis = {k.p / kLoadSpan, k.p * kLoadSpan, 2};
    const bool iso = hasIsoComparison(k);
    const bool modified = lubrication && modifiedLife(k, *lubrication).refusal.empty();
    double least = kVeryMuchHours;
    double most = kVeryMuchHours;
    for (int i = 0; i < kLifeCurvePoints; ++i) {
        // P/4 · 16^(i/40); the ends and the middle exactly P/4, 4·P and P.
        const int last = kLifeCurvePoints - 1;
        double p = k.p / kLoadSpan * std::pow(kLoadSpan * kLoadSpan, double(i) / last);
        if (i == 0) p = c.loadAxis.min;
        if (i == last) p = c.loadAxis.max;
        if (2 * i == last) p = k.p;
        const Calculation at = atLoad(k, p);
        const LifePoint point{p, lifeFigures(at).hours};
        if (!positive(point.hours)) {
            LifeCurves refused;
            refused.refusal = "L10h = " + withUnit(figureText(point.hours), "ч") +
                              " при P = " + roundedFigure(p) +
                              " кН: долговечность вне диапазона чисел";
            return refused;
        }
        c.basic.push_back(point);
        if (iso) {
            // The loads that give this P in the window's formula: Fr and Fa times p/P.
            Calculation scaled = k;
            const double t = p / k.p;
            scaled.fr = k.fr * t;
            scaled.fa = k.fa * t;
            const double hours = isoBallLife(scaled).hours;
            if (scaled.fa / k.c0 <= 0.5 && positive(hours)) c.iso.push_back({p, hours});
        }
        if (modified) {
            const ModifiedLife m = modifiedLife(at, *lubrication);
            const double hours = m.a1 * m.aIso * point.hours;
            if (m.refusal.empty() && positive(hours)) c.modified.push_back({p, hours});
        }
    }
    for (const auto* curve : {&c.basic, &c.iso, &c.modified}) {
        for (const LifePoint& point : *curve) {
            least = std::min(least, point.hours);
            most = std::max(most, point.hours);
        }
    }
    // A curve or the limit on a whole decade would lie on the frame: a decade more.
    c.hoursAxis = {decadeBelow(least), decadeAbove(most), 10};
    if (c.hoursAxis.min == least) c.hoursAxis.min /= 10;
    if (c.hoursAxis.max == most) c.hoursAxis.max *= 10;
    return c;
}

}  // namespace bearing
