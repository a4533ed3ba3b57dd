// SPDX-License-Identifier: MIT
#include "calc/tapered_pair.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/result_text.h"

namespace bearing {
namespace {

constexpr std::array<ArrangementName, 2> kArrangements = {{
    {Arrangement::FaceToFace, "face-to-face", "X", "враспор"},
    {Arrangement::BackToBack, "back-to-back", "O", "врастяжку"},
}};

std::string kN(double x) { return roundedFigure(x) + " кН"; }

// One side of the rule's comparison, with the digits that tell it from the other side.
std::string kNAgainst(double x, double other) { return figureAgainst(x, other) + " кН"; }

std::string badInput(const char* name, double x, const char* rule) {
    return std::string(name) + " = " + roundedFigure(x) + ": " + rule;
}

// What is wrong with one bearing's inputs; empty when nothing is.
std::string bearingRefusal(double fr, double y) {
    if (!(std::isfinite(fr) && fr >= 0))
        return badInput("Fr", fr, "радиальная нагрузка должна быть не меньше 0");
    if (!(std::isfinite(y) && y > 0)) return badInput("Y", y, "коэффициент должен быть больше 0");
    return {};
}

// The refusal of the inputs, and the bearing it is about (0: the pair's Ka).
void refuseInputs(TaperedPair& p, double frA, double yA, double frB, double yB, double ka) {
    p.refusal = bearingRefusal(frA, yA);
    if (!p.refusal.empty()) {
        p.refusedBearing = 'A';
        return;
    }
    p.refusal = bearingRefusal(frB, yB);
    if (!p.refusal.empty()) {
        p.refusedBearing = 'B';
        return;
    }
    if (!std::isfinite(ka)) p.refusal = badInput("Ka", ka, "осевая сила должна быть числом");
}

}  // namespace

std::span<const ArrangementName> arrangements() { return kArrangements; }

std::optional<Arrangement> arrangementNamed(std::string_view name) {
    for (const ArrangementName& a : kArrangements)
        if (a.name == name) return a.arrangement;
    return std::nullopt;
}

const ArrangementName& arrangementName(Arrangement a) {
    return kArrangements[static_cast<std::size_t>(a)];
}

std::string arrangementText(Arrangement a) {
    const ArrangementName& n = arrangementName(a);
    return std::string(n.russianName) + " (" + std::string(n.letter) + ", " + std::string(n.name) +
           ")";
}

TaperedPair taperedPairLoads(Arrangement arrangement, double frA, double yA, double frB, double yB,
                             double ka) {
    TaperedPair p;
    refuseInputs(p, frA, yA, frB, yB, ka);
    if (!p.refusal.empty()) return p;
    p.fiA = 0.5 * frA / yA;
    p.fiB = 0.5 * frB / yB;
    // The shaft, pushed from A towards B, leans on the bearing whose load line holds it
    // back: B's in a face-to-face pair, A's in a back-to-back one.
    const bool positive = ka >= 0;
    p.bTakesKa = arrangement == Arrangement::FaceToFace ? positive : !positive;
    // The bearing that takes Ka, and the other; the rule is the same both ways.
    const double takerFi = p.bTakesKa ? p.fiB : p.fiA;
    const double otherFi = p.bTakesKa ? p.fiA : p.fiB;
    const double push = std::fabs(ka);
    p.ownInducedForce = takerFi >= otherFi + push;
    const double taker = p.ownInducedForce ? takerFi : otherFi + push;
    // FaU = FaT − |Ka|, which is FiU itself where FaT = FiU + |Ka|: taken so, since the sum
    // and the difference would lose FiU beside a large Ka (1e16 − 1e16 + 1.5625 gives 2).
    // Where T carries its own force the difference is at least FiU, as it is without
    // rounding.
    const double other = p.ownInducedForce ? std::max(otherFi, takerFi - push) : otherFi;
    p.faB = p.bTakesKa ? taker : other;
    p.faA = p.bTakesKa ? other : taker;
    // Loads near the largest double can sum beyond it: no figure then, rather than an infinity.
    if (!std::isfinite(p.fiA) || !std::isfinite(p.fiB) || !std::isfinite(taker) ||
        !std::isfinite(other)) {
        const std::string why = "осевые нагрузки пары вне диапазона чисел";
        p = TaperedPair{};
        p.refusal = why;
    }
    return p;
}

std::string taperedPairExplanation(const TaperedPair& p, double ka) {
    if (p.refusedBearing != 0)
        return std::string("подшипник ") + p.refusedBearing + ": " + p.refusal;
    if (!p.refusal.empty()) return p.refusal;
    const char* taker = p.bTakesKa ? "B" : "A";
    const char* other = p.bTakesKa ? "A" : "B";
    const std::string fiTaker = std::string("Fi") + taker;
    const std::string fiOther = std::string("Fi") + other;
    const double takerFi = p.bTakesKa ? p.fiB : p.fiA;
    const double otherFi = p.bTakesKa ? p.fiA : p.fiB;
    const double push = std::fabs(ka);
    const double faTaker = p.bTakesKa ? p.faB : p.faA;
    const double faOther = p.bTakesKa ? p.faA : p.faB;
    // A negative Ka is written as it was given, and its size where the rule adds it.
    const std::string force = ka < 0 ? "|Ka|" : "Ka";
    std::string out = "Ka = " + kN(ka);
    if (ka > 0) out += std::string(" (от A к B) воспринимает ") + taker;
    if (ka < 0) out += std::string(" (от B к A) воспринимает ") + taker;
    out += "; ";
    if (p.ownInducedForce) {
        out += fiTaker + " = " + kNAgainst(takerFi, otherFi + push) + " не меньше " + fiOther +
               " + " + force + " = " + kNAgainst(otherFi + push, takerFi) + ": Fa" + taker + " = " +
               fiTaker + " = " + kN(faTaker) + ", Fa" + other + " = Fa" + taker + " − " + force +
               " = " + kN(faOther);
    } else {
        out += fiOther + " + " + force + " = " + kNAgainst(otherFi + push, takerFi) + " больше " +
               fiTaker + " = " + kNAgainst(takerFi, otherFi + push) + ": Fa" + taker + " = " +
               fiOther + " + " + force + " = " + kN(faTaker) + ", Fa" + other + " = " + fiOther +
               " = " + kN(faOther);
    }
    return out;
}

}  // namespace bearing
