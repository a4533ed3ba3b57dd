// SPDX-License-Identifier: MIT
#include "calc/life_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "calc/iso281.h"
#include "calc/reliability.h"
#include "calc/result_text.h"
#include "state/bearing_type.h"
#include "state/numbers.h"

namespace bearing {
namespace {

// The range of loads around P: a quarter of it to four times it.
constexpr double kLoadSpan = 4;
// Qt Charts takes an axis whose ends differ by 10^-12 or less, whatever their scale, as empty:
// no ticks, no labels, no title. From this P on, P/4 to 4·P differ by more.
constexpr double kLeastChartLoad = 1e-12;

bool positive(double x) { return std::isfinite(x) && x > 0; }

// The calculation as it would be at another P, with its type's guard kept: the life formula
// of «Расчет» then gives the life at that load.
Calculation atLoad(const Calculation& k, double p) {
    Calculation at = k;
    at.load = p + (k.load - k.p);
    at.p = p;
    return at;
}

// The calculation at the loads Fr and Fa times t. ISO's factors change with Fa/C0, so its P
// does not follow the window's; the window's «НЕЛЬЗЯ!!!» at those loads stands.
Calculation scaledLoads(const Calculation& k, double t) {
    Calculation scaled = k;
    scaled.fr = k.fr * t;
    scaled.fa = k.fa * t;
    scaled.forbidden = scaled.fa / k.c0 > 0.5;
    return scaled;
}

std::string refusalOf(const Calculation& k) {
    if (!chosenType(k.type)) return "не выбран тип подшипника";
    if (k.noC0) return std::string(kNoC0Text) + ": без C0 нет эквивалентной нагрузки";
    if (k.forbidden) return std::string(kForbiddenText) + " Fa/C0 больше 0.5: долговечности нет";
    if (!positive(k.p)) return "P = " + loadText(k.p) + " кН: нагрузка должна быть больше 0";
    if (!positive(k.c))
        return "C = " + figureText(k.c) + " кН: грузоподъемность должна быть больше 0";
    if (!positive(k.n))
        return "n = " + figureText(k.n) + " об/мин: частота вращения должна быть больше 0";
    if (k.p < kLeastChartLoad)
        return "P = " + comparedFigure(k.p, kLeastChartLoad, 15) +
               " кН: для графика нагрузка должна быть не меньше " + showNumber(kLeastChartLoad) +
               " кН";
    if (!std::isfinite(k.p * kLoadSpan))
        return "P = " + loadText(k.p) + " кН: нагрузки графика (до 4·P) вне диапазона чисел";
    return {};
}

// A log axis shows a label at each power of its base: at most this many. Qt Charts gives a
// label an equal share of the axis's height and shows «...» when its text is taller than
// that; the least charts drawn (480 × 280 px in the dialog, 720 × 280 px on the page) have
// room for seven.
constexpr int kMostLabels = 7;
// Decades from one label to the next, the first that leaves at most kMostLabels.
constexpr int kDecadesPerLabel[] = {1, 2, 5, 10, 20, 50, 100};

int floorDiv(int a, int b) { return a / b - (a % b < 0); }
int ceilDiv(int a, int b) { return -floorDiv(-a, b); }

// Whole decades around the least and the most hours, a decade more where either lies on one
// (it would lie on the frame), labelled every decade or every few. The doubles' decades end
// at 10^-323 and 10^308: beyond them the axis ends at the least or the largest double.
LogAxis hoursAxisAround(double least, double most) {
    int low = static_cast<int>(std::floor(std::log10(least)));
    int high = static_cast<int>(std::ceil(std::log10(most)));
    // log10 rounds: the decades are checked against the figures themselves.
    while (std::pow(10.0, low) > least)
        --low;
    while (std::pow(10.0, high) < most)
        ++high;
    if (std::pow(10.0, low) == least) --low;
    if (std::pow(10.0, high) == most) ++high;
    int step = 1;
    for (const int decades : kDecadesPerLabel) {
        step = decades;
        if (floorDiv(high, decades) - ceilDiv(low, decades) + 1 <= kMostLabels) break;
    }
    return {std::max(std::pow(10.0, low), std::numeric_limits<double>::denorm_min()),
            std::min(std::pow(10.0, high), std::numeric_limits<double>::max()),
            std::pow(10.0, step)};
}

// Where «Расчет» stands on the ISO curve and on the Lnmh curve, when they are drawn; `m` is
// the modified life of «Расчет» itself, when it has one.
void operatingPoints(LifeCurves& c, const Calculation& k, const std::optional<ModifiedLife>& m) {
    if (!c.iso.empty()) {
        const IsoBallLife life = isoBallLife(k);
        c.isoOperating = {life.p, life.hours};
        c.isoOperatingLabel = "P по ISO 281 = " + withUnit(roundedFigure(life.p), "кН") +
                              ", L10h = " + withUnit(isoLifeText(k, life), "ч");
    }
    if (!c.modified.empty() && m) {
        c.modifiedOperating = {m->p, m->exactHours};
        c.modifiedOperatingLabel =
            (m->isoLoad ? "P по ISO 281 = " + roundedFigure(m->p) : "P = " + loadText(m->p)) +
            " кН, Lnmh = " + withUnit(m->text, "ч");
    }
}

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
    std::optional<ModifiedLife> atCalculation;
    if (lubrication) {
        if (ModifiedLife m = modifiedLife(k, *lubrication); m.refusal.empty())
            atCalculation = std::move(m);
    }
    const bool modified = atCalculation.has_value();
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
        // The loads of «Расчет» times p/P, on ISO's P where the ball type has an axial load.
        const Calculation scaled = iso ? scaledLoads(k, p / k.p) : at;
        const auto onAxis = [&c](double load) {
            return load >= c.loadAxis.min && load <= c.loadAxis.max;
        };
        if (iso) {
            const IsoBallLife life = isoBallLife(scaled);
            if (!scaled.forbidden && positive(life.hours) && onAxis(life.p))
                c.iso.push_back({life.p, life.hours});
        }
        if (modified) {
            const ModifiedLife m = modifiedLife(scaled, *lubrication);
            if (m.refusal.empty() && positive(m.exactHours) && onAxis(m.p))
                c.modified.push_back({m.p, m.exactHours});
        }
    }
    operatingPoints(c, k, atCalculation);
    for (const auto* curve : {&c.basic, &c.iso, &c.modified}) {
        for (const LifePoint& point : *curve) {
            least = std::min(least, point.hours);
            most = std::max(most, point.hours);
        }
    }
    c.hoursAxis = hoursAxisAround(least, most);
    return c;
}

}  // namespace bearing
