// SPDX-License-Identifier: MIT
#include "calc/modified_life.h"

#include <algorithm>
#include <cmath>

#include "calc/contamination.h"
#include "calc/fatigue_load_limit.h"
#include "calc/iso281.h"
#include "calc/reliability.h"
#include "calc/result_text.h"
#include "calc/viscosity.h"
#include "state/bearing_type.h"

namespace bearing {
namespace {

bool positive(double x) { return std::isfinite(x) && x > 0; }

// The κ term of the bracket, by the branch of κ. The method means it to be 0 at κ = 0.1 (aISO
// = 0.1 there, whatever the contamination), but the published coefficients are rounded to
// 5 digits and leave it within 1e-4 of 0 either way: a hair above gives a large x an aISO
// above 0.1, a hair below gives balls no real power. Within that rounding it counts as 0.
constexpr double kCoefficientRounding = 1e-4;

double kappaTerm(bool ball, double kappa) {
    const double first = ball ? 2.5671 : 1.5859;
    double t = 0;
    if (kappa < 0.4) {
        t = first - (ball ? 2.2649 : 1.3993) / std::pow(kappa, 0.054381);
    } else if (kappa < 1) {
        t = first - (ball ? 1.9987 : 1.2348) / std::pow(kappa, 0.19087);
    } else {
        t = first - (ball ? 1.9987 : 1.2348) / std::pow(kappa, 0.071739);
    }
    return t > kCoefficientRounding ? t : 0.0;
}

}  // namespace

double referenceViscosity(double n, double dm) {
    if (n < 1000) return 45000 * std::pow(n, -0.83) / std::sqrt(dm);
    return 4500 / std::sqrt(n) / std::sqrt(dm);
}

ViscosityRatio viscosityRatio(double nu, double n, double dm) {
    ViscosityRatio r;
    // The figure for people is written only for the refusal that quotes it.
    if (!viscosityHolds(nu)) {
        r.refusal = "ν: " + viscosityRefusal(nu, roundedFigure(nu));
        return r;
    }
    if (!positive(n)) {
        r.refusal = "n = " + roundedFigure(n) + ": без вращения нет масляной пленки и ν1";
        return r;
    }
    if (!positive(dm)) {
        r.refusal = "dm = " + roundedFigure(dm) + " мм: средний диаметр должен быть больше 0";
        return r;
    }
    r.nu1 = referenceViscosity(n, dm);
    const double kappa = nu / r.nu1;
    if (!(kappa >= kLeastViscosityRatio)) {
        r.refusal = "κ = ν/ν1 = " + figureAgainst(kappa, kLeastViscosityRatio) +
                    " меньше 0.1: смазка слишком жидкая для метода, долговечности нет";
        return r;
    }
    r.clamped = kappa > kMostViscosityRatio;
    r.kappa = std::min(kappa, kMostViscosityRatio);
    return r;
}

double lifeModificationFactor(bool ball, double kappa, double x) {
    const double term = kappaTerm(ball, kappa);
    // No lubrication term: no contamination can change the floor (and an infinite x gives no NaN).
    if (term == 0) return 0.1;
    const double bracket =
        ball ? 1 - std::pow(term, 0.83) * std::cbrt(x) : 1 - term * std::pow(x, 0.4);
    if (!(bracket > 0)) return kMostLifeModification;
    const double a = 0.1 * std::pow(bracket, ball ? -9.3 : -9.185);
    return std::min(a, kMostLifeModification);
}

namespace {

// Why a calculation has no life to modify: no type, no C0, «НЕЛЬЗЯ!!!»; empty when it has one.
std::string noLifeRefusal(const Calculation& calc) {
    if (!chosenType(calc.type)) return "не выбран тип подшипника";
    if (calc.noC0) return std::string(kNoC0Text) + ": без C0 нет эквивалентной нагрузки";
    if (calc.forbidden) return std::string(kForbiddenText) + " Fa/C0 больше 0.5: долговечности нет";
    return {};
}

}  // namespace

ModifiedLife modifiedLife(const Calculation& calc, const Lubrication& lub) {
    ModifiedLife m;
    m.a1 = lub.a1;
    m.eC = lub.eC;
    m.refusal = noLifeRefusal(calc);
    if (!m.refusal.empty()) return m;
    // The table's P is the window's; the standard's life is on the standard's P.
    const Calculation rated = withIsoFactors(calc);
    m.isoLoad = isType(rated.type, BearingKind::Balls);
    m.p = rated.p;
    if (!positive(rated.p)) {
        m.refusal = "P = " + loadText(rated.p) + ": нагрузка должна быть больше 0";
        return m;
    }
    if (!contaminationFactorHolds(lub.eC)) {
        m.refusal =
            "eC: " + contaminationFactorRefusal(lub.eC, figureAgainst(lub.eC, lub.eC < 0 ? 0 : 1));
        return m;
    }
    const double dm = lub.dm != 0 ? lub.dm : calc.dm;
    m.ratio = viscosityRatio(lub.nu, calc.n, dm);
    if (!m.ratio.refusal.empty()) {
        m.refusal = m.ratio.refusal;
        return m;
    }
    const bool ball = isType(calc.type, BearingKind::Balls);
    const bool typed = lub.cu > 0;
    const double given = typed ? lub.cu : calc.cu;
    const FatigueLoadLimit limit = fatigueLoadLimit(ball, given, calc.c0, dm);
    m.cu = limit.cu;
    m.cuEstimated = limit.estimated;
    if (!limit.estimated) {
        m.refusal = givenCuRefusal(limit.cu, calc.c0, typed);
        if (!m.refusal.empty()) return m;
    }
    m.x = lub.eC * m.cu / rated.p;
    // A negative C0 gives a negative estimate: no fatigue limit, no contamination term. x is
    // below 0 (or not a number) only where Cu is.
    if (!(m.x >= 0)) {
        m.refusal = "Cu: " + fatigueLoadLimitRefusal(m.cu, roundedFigure(m.cu));
        return m;
    }
    m.aIso = lifeModificationFactor(ball, m.ratio.kappa, m.x);
    const double factor = lub.a1 * m.aIso;
    const LifeFigures f = lifeFigures(rated);
    m.revolutions = factor * f.revolutions;
    m.exactHours = factor * f.hours;
    m.hours = std::floor(m.exactHours + 0.5);  // as reliableLifeHours rounds
    m.text = reliableLifeText(rated, factor, f);
    return m;
}

}  // namespace bearing
