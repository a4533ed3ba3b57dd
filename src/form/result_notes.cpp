// SPDX-License-Identifier: MIT
#include "form/result_notes.h"

#include <cmath>
#include <optional>

#include "calc/iso281.h"
#include "calc/minimum_load.h"
#include "calc/result_text.h"
#include "state/characters.h"
#include "state/numbers.h"

namespace bearing {
namespace {

// Shorter than this share of the shown life, the ISO life marks the life box.
constexpr double kMuchShorter = 0.9;
// A difference below this many per cent is none for a person.
constexpr double kSamePercent = 0.05;

// The ISO life against the shown one, both before rounding; none where either is no figure.
std::optional<double> isoLifeShare(const Calculation& k, const IsoBallLife& iso) {
    const double shown = lifeFigures(k).hours;
    const double share = iso.hours / shown;
    if (!(shown > 0) || !std::isfinite(shown) || !std::isfinite(share)) return std::nullopt;
    return share;
}

}  // namespace

std::string overloadReason(const Calculation& k) {
    return "Fa = " + showNumber(k.fa) + " кН, Fa/C0 = " + figureAgainst(k.fa / k.c0, 0.5) +
           " больше 0.5, такую осевую нагрузку подшипник не воспринимает";
}

std::string overloadedFigureText(const Calculation& k) {
    return "не дается — Fa/C0 = " + figureAgainst(k.fa / k.c0, 0.5) + " больше 0.5";
}

std::string overloadNote(const Calculation& k) {
    return "P и долговечность рассчитаны без осевой нагрузки: " + overloadReason(k);
}

std::string isoComparisonNote(const Calculation& k) {
    // Beyond half of C0 the bearing takes no axial load at all: no life to compare.
    if (!hasIsoComparison(k) || k.forbidden) return {};
    const IsoBallLife iso = isoBallLife(k);
    const IsoBallFactors& f = iso.factors;
    std::string text = "По ISO 281: e = " + roundedFigure(f.e) + ", X = " + roundedFigure(f.x) +
                       ", Y = " + roundedFigure(f.y) + ", P = " + roundedFigure(iso.p) +
                       " кН, L10h = " + withUnit(isoLifeText(k, iso), "ч");
    const std::optional<double> share = isoLifeShare(k, iso);
    if (!share) return text;
    const double percent = (*share - 1) * 100;
    if (std::fabs(percent) < kSamePercent) {
        text += " (столько же)";
    } else {
        text += " (на " + roundedFigure(std::fabs(percent)) +
                (percent < 0 ? " % меньше)" : " % больше)");
    }
    if (*share < kMuchShorter) text += ": долговечность в окне завышена";
    return text;
}

bool isoLifeMuchShorter(const Calculation& k) {
    if (!hasIsoComparison(k) || k.forbidden) return false;
    const std::optional<double> share = isoLifeShare(k, isoBallLife(k));
    return share && *share < kMuchShorter;
}

std::string minimumLoadWarning(const Calculation& k) {
    return minimumLoadWarning(minimumLoad(k, MinimumLoadNotes::Said));
}

std::string minimumLoadWarning(MinimumLoad m) {
    const bool said =
        m.verdict == MinimumLoadVerdict::Below || m.verdict == MinimumLoadVerdict::NoRating;
    return said ? std::move(m.note) : std::string();
}

std::string staticSafetyWarning(const Calculation& k, StaticClass c) {
    StaticSafety v = staticSafety(k, c);
    return v.verdict == StaticSafetyVerdict::Enough ? std::string() : std::move(v.note);
}

std::string s0GuidelineText(int type, StaticClass c) {
    const std::optional<double> least = s0min(type, c);
    if (!least) return {};
    const bool atLeast = c.operation == Operation::Shock;
    return (atLeast ? "не менее " : "") + showNumber(*least) + " (" + staticClassText(c) + ")";
}

}  // namespace bearing
