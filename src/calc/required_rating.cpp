// SPDX-License-Identifier: MIT
#include "calc/required_rating.h"

#include <cmath>

#include "calc/result_text.h"
#include "state/bearing_type.h"
#include "state/numbers.h"

namespace bearing {
namespace {

constexpr char kNoRating[] = ", требуемая грузоподъемность не определяется";

// Why the calculation has no P to solve for, or empty when it has one.
std::string noLoad(const Calculation& k) {
    if (!chosenType(k.type)) return std::string("тип подшипника не выбран") + kNoRating;
    if (k.noC0) return std::string("нет C0: P не определена") + kNoRating;
    if (k.forbidden)
        return "Fa/C0 = " + figureAgainst(k.fa / k.c0, 0.5) +
               " больше 0.5: подшипник перегружен осевой нагрузкой" + kNoRating;
    if (!std::isfinite(k.load)) return std::string("P не определена") + kNoRating;
    if (k.p < 0) return "P = " + withUnit(roundedFigure(k.p), "кН") + " меньше 0" + kNoRating;
    if (k.n < 0) return "n = " + withUnit(roundedFigure(k.n), "об/мин") + " меньше 0" + kNoRating;
    return {};
}

// Why the required life can't be taken, or empty.
std::string badLife(double hours, double a1) {
    if (!(std::isfinite(hours) && hours > 0))
        return "требуемая долговечность " + withUnit(roundedFigure(hours), "ч") +
               ": должна быть больше 0";
    if (!(a1 > 0 && a1 <= 1))
        return "a1 = " + roundedFigure(a1) + ": коэффициент надежности должен быть больше 0 и " +
               "не больше 1";
    return {};
}

}  // namespace

RequiredRating requiredRating(const Calculation& k, double hours, double a1) {
    RequiredRating r;
    r.refusal = noLoad(k);
    if (r.refusal.empty()) r.refusal = badLife(hours, a1);
    if (!r.refusal.empty()) return r;
    const double l10Hours = hours / a1;
    // The inverse of lifeFigures: L10h = 10^6·(C/load)^p / perHour.
    const double c = k.p == 0 ? 0 : k.load * std::pow(k.perHour * l10Hours / 1e6, 1 / k.exponent);
    if (!std::isfinite(l10Hours) || !std::isfinite(c)) {
        r.refusal = "требуемая грузоподъемность вне диапазона чисел";
        return r;
    }
    r.l10Hours = l10Hours;
    r.c = c;
    return r;
}

}  // namespace bearing
