// SPDX-License-Identifier: MIT
#include "calc/tapered_pair.h"

#include <cmath>

#include "calc/result_text.h"

namespace bearing {
namespace {

std::string kN(double x) { return roundedFigure(x) + " кН"; }

// One side of the rule's comparison, with the digits that tell it from the other side.
std::string kNAgainst(double x, double other) { return figureAgainst(x, other) + " кН"; }

std::string badInput(const char* name, double x, const char* rule) {
    return std::string(name) + " = " + roundedFigure(x) + ": " + rule;
}

}  // namespace

TaperedPair taperedPairLoads(double frA, double yA, double frB, double yB, double ka) {
    TaperedPair p;
    if (!(std::isfinite(frA) && frA >= 0)) {
        p.refusal = badInput("Fr A", frA, "радиальная нагрузка должна быть не меньше 0");
    } else if (!(std::isfinite(frB) && frB >= 0)) {
        p.refusal = badInput("Fr B", frB, "радиальная нагрузка должна быть не меньше 0");
    } else if (!(std::isfinite(yA) && yA > 0)) {
        p.refusal = badInput("Y A", yA, "коэффициент должен быть больше 0");
    } else if (!(std::isfinite(yB) && yB > 0)) {
        p.refusal = badInput("Y B", yB, "коэффициент должен быть больше 0");
    } else if (!std::isfinite(ka)) {
        p.refusal = badInput("Ka", ka, "осевая сила должна быть числом");
    }
    if (!p.refusal.empty()) return p;
    p.fiA = 0.5 * frA / yA;
    p.fiB = 0.5 * frB / yB;
    p.towardsB = ka >= 0;
    // The bearing that Ka pushes on, and the other; the rule is the same both ways.
    const double loadedFi = p.towardsB ? p.fiB : p.fiA;
    const double otherFi = p.towardsB ? p.fiA : p.fiB;
    const double push = std::fabs(ka);
    p.ownInducedForce = loadedFi >= otherFi + push;
    const double loaded = p.ownInducedForce ? loadedFi : otherFi + push;
    const double other = loaded - push;
    p.faB = p.towardsB ? loaded : other;
    p.faA = p.towardsB ? other : loaded;
    // Loads near the largest double can sum beyond it: no figure then, rather than an infinity.
    if (!std::isfinite(p.fiA) || !std::isfinite(p.fiB) || !std::isfinite(loaded) ||
        !std::isfinite(other)) {
        const std::string why = "осевые нагрузки пары вне диапазона чисел";
        p = TaperedPair{};
        p.refusal = why;
    }
    return p;
}

std::string taperedPairExplanation(const TaperedPair& p, double ka) {
    if (!p.refusal.empty()) return p.refusal;
    const char* loaded = p.towardsB ? "B" : "A";
    const char* other = p.towardsB ? "A" : "B";
    const std::string fiLoaded = std::string("Fi") + loaded;
    const std::string fiOther = std::string("Fi") + other;
    const double loadedFi = p.towardsB ? p.fiB : p.fiA;
    const double otherFi = p.towardsB ? p.fiA : p.fiB;
    const double push = std::fabs(ka);
    const double faLoaded = p.towardsB ? p.faB : p.faA;
    const double faOther = p.towardsB ? p.faA : p.faB;
    std::string out = "Ka = " + kN(push) + " к " + loaded + "; ";
    if (p.ownInducedForce) {
        out += fiLoaded + " = " + kNAgainst(loadedFi, otherFi + push) + " не меньше " + fiOther +
               " + Ka = " + kNAgainst(otherFi + push, loadedFi) + ": Fa" + loaded + " = " +
               fiLoaded + " = " + kN(faLoaded) + ", Fa" + other + " = Fa" + loaded +
               " − Ka = " + kN(faOther);
    } else {
        out += fiOther + " + Ka = " + kNAgainst(otherFi + push, loadedFi) + " больше " + fiLoaded +
               " = " + kNAgainst(loadedFi, otherFi + push) + ": Fa" + loaded + " = " + fiOther +
               " + Ka = " + kN(faLoaded) + ", Fa" + other + " = " + fiOther + " = " + kN(faOther);
    }
    return out;
}

}  // namespace bearing
