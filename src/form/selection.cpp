// SPDX-License-Identifier: MIT
#include "form/selection.h"

#include <algorithm>
#include <cstddef>

#include "calc/command1_click.h"
#include "calc/fatigue_load_limit.h"
#include "calc/iso281.h"
#include "calc/load_factor.h"
#include "calc/minimum_load.h"
#include "calc/reliability.h"
#include "calc/required_rating.h"
#include "calc/result_text.h"
#include "form/events.h"
#include "form/result_notes.h"
#include "state/characters.h"
#include "state/numbers.h"

namespace bearing {
namespace {

// One record as «Расчет» left it, by the method asked for.
struct Judged {
    Calculation calc;
    std::string l10h;            // the life box's text, by the method
    double d = 0, D = 0, B = 0;  // mm, as the captions read
};

Judged judge(FormState& w, const BoxLoads& loads, BallMethod method, double d, double D, double B) {
    Judged j{clickCalculation(w, loads), w.Text6.text, d, D, B};
    // ISO's factors give the ball type another P only with an axial load and C0; without them
    // both ways are the same.
    if (method == BallMethod::Iso281 && takesIsoFactors(j.calc)) {
        const IsoBallLife iso = isoBallLife(j.calc);
        j.calc = withIsoFactors(j.calc, iso);
        j.l10h = isoLifeText(j.calc, iso);
    }
    return j;
}

bool withinSizes(const SelectionRequest& r, double d, double D, double B) {
    return (!r.d || r.d->holds(d)) && (!r.D || r.D->holds(D)) && (!r.B || r.B->holds(B));
}

// The life compared, as a number and as the life box would show it; none when the box shows a
// message other than «Очень много» (or the modified life is refused: `modified` says why).
struct Compared {
    std::optional<double> hours;
    std::string text;
    std::optional<ModifiedLife> modified;
};

Compared compared(const Judged& j, const SelectionRequest& r) {
    Compared c;
    if (r.life == RequiredLife::Lnmh) {
        c.modified = modifiedLife(j.calc, lubricationFor(*r.lubrication, j.calc));
        const ModifiedLife& m = *c.modified;
        if (m.refusal.empty() && std::isfinite(m.hours)) {
            c.hours = m.hours;
            c.text = m.text;
        }
        return c;
    }
    const double a1 = r.life == RequiredLife::Lnh ? r.a1 : 1;
    c.text = r.life == RequiredLife::Lnh ? reliableLifeText(j.calc, a1) : j.l10h;
    if (c.text == kVeryMuchText || readWholeNumber(c.text)) c.hours = reliableLifeHours(j.calc, a1);
    return c;
}

// Whether a refused modified life is refused for κ below 0.1: ν1 is known then, and nothing
// but κ is judged after it.
bool thinOil(const Compared& c) {
    return c.modified && !c.modified->ratio.refusal.empty() && c.modified->ratio.nu1 > 0;
}

// The least s0 that the request holds the bearing to, and whether it reaches it.
struct Strength {
    double s0 = 0;
    double s0min = 0;
    bool enough = true;
    std::string note;  // why there is no s0 to compare, when that is so
};

Strength strength(const Calculation& k, const SelectionRequest& r) {
    Strength s;
    s.s0 = lifeFigures(k).safety;
    if (r.s0) {
        // An explicit least s0 is held against C0/P0 as it reads.
        s.s0min = *r.s0;
        s.enough = s.s0 >= *r.s0;
        return s;
    }
    if (!r.staticClass) return s;
    const StaticSafety v = staticSafety(k, *r.staticClass);
    s.s0min = v.s0min;
    // No static load is no danger of dents; no C0 is no s0 to trust.
    s.enough =
        v.verdict == StaticSafetyVerdict::Enough || v.verdict == StaticSafetyVerdict::NoStaticLoad;
    if (v.verdict != StaticSafetyVerdict::Enough && v.verdict != StaticSafetyVerdict::Below)
        s.note = v.note;
    return s;
}

// C_req for the required hours: the basic rating life solved for C, L10h = hours/a1, also
// where the modified life is compared (aISO is no part of it, as in `life --hours`).
void addRequiredRating(SelectedBearing& b, const Calculation& k, const SelectionRequest& r) {
    const double a1 = r.life == RequiredLife::Lnh    ? r.a1
                      : r.life == RequiredLife::Lnmh ? r.lubrication->a1
                                                     : 1;
    const RequiredRating q = requiredRating(k, r.hours, a1);
    b.cReq = q.c;
    b.cReqRefusal = q.refusal;
}

SelectedBearing fitted(const FormState& w, const Judged& j, Compared&& c, const Strength& s,
                       const SelectionRequest& r) {
    SelectedBearing b;
    b.position = w.List2.selection;
    b.designation = std::string(selectedText(w.List2));
    b.d = w.Label3[0].caption;
    b.D = w.Label3[1].caption;
    b.B = w.Label3[2].caption;
    b.dValue = j.d;
    b.DValue = j.D;
    b.BValue = j.B;
    b.c = w.Text2.text;
    b.c0 = w.Text3.text;
    b.p = j.calc.p;
    b.l10h = j.l10h;
    b.l10hHours = r.life == RequiredLife::L10h ? *c.hours : reliableLifeHours(j.calc, 1);
    b.life = *c.hours;
    b.lifeText = std::move(c.text);
    b.s0 = s.s0;
    b.s0min = s.s0min;
    b.note = s.note;
    if (c.modified) {
        b.kappa = c.modified->ratio.kappa;
        b.aIso = c.modified->aIso;
        b.pIso = c.modified->p;
        if (c.modified->cuEstimated)
            b.note += std::string(b.note.empty() ? "" : "; ") + kCuEstimatedText;
    }
    addRequiredRating(b, j.calc, r);
    return b;
}

// What the walk over the records found.
struct Walk {
    std::vector<SelectedBearing> fits;
    std::vector<Miss> short_, oil;
    bool sized = false;
    std::string noLife;  // the first record without a life to compare, and why
};

// Keeps why the record selected in `w` has no life to compare, if it is the first.
void noLife(const FormState& w, const std::string& why, Walk& walk) {
    if (walk.noLife.empty()) walk.noLife = inQuotes(selectedText(w.List2)) + ": " + why;
}

Miss missOf(const FormState& w, Shortfall why) {
    Miss m;
    m.position = w.List2.selection;
    m.designation = std::string(selectedText(w.List2));
    m.why = why;
    return m;
}

// One record selected in `w`, judged, and put where it belongs.
void place(const FormState& w, const Judged& j, const SelectionRequest& r, Walk& walk) {
    Compared c = compared(j, r);
    if (!c.hours) {
        if (thinOil(c)) {
            Miss m = missOf(w, Shortfall::Oil);
            m.nu1 = c.modified->ratio.nu1;
            m.kappa = r.lubrication->nu / m.nu1;
            walk.oil.push_back(std::move(m));
        } else {
            const std::string why = c.modified ? c.modified->refusal : c.text;
            noLife(w, std::string(requiredLifeName(r.life)) + ": " + why, walk);
        }
        return;
    }
    const Strength s = strength(j.calc, r);
    const bool lasts = *c.hours >= r.hours;
    // The P that the compared life is on: the modified life takes ISO 281's whatever the method.
    const MinimumLoad least =
        minimumLoad(r.life == RequiredLife::Lnmh ? withIsoFactors(j.calc) : j.calc);
    if (lasts && s.enough && least.verdict != MinimumLoadVerdict::Below) {
        walk.fits.push_back(fitted(w, j, std::move(c), s, r));
        return;
    }
    Miss m = missOf(w, !lasts      ? Shortfall::Life
                       : !s.enough ? Shortfall::StaticSafety
                                   : Shortfall::MinimumLoad);
    m.life = *c.hours;
    m.lifeText = std::move(c.text);
    m.s0 = s.s0;
    m.s0min = s.s0min;
    if (m.why == Shortfall::StaticSafety) m.note = s.note;
    if (m.why == Shortfall::MinimumLoad) m.note = least.note;
    walk.short_.push_back(std::move(m));
}

// The smallest envelope first: outside diameter, width, then bore.
bool smaller(const SelectedBearing& a, const SelectedBearing& b) {
    if (a.DValue != b.DValue) return a.DValue < b.DValue;
    if (a.BValue != b.BValue) return a.BValue < b.BValue;
    return a.dValue < b.dValue;
}

// The fits in the order asked for. Their positions are sorted, not the fits themselves,
// whose many figures and texts would move at every step.
std::vector<SelectedBearing> ordered(std::vector<SelectedBearing>&& fits, SelectionOrder o) {
    std::vector<std::size_t> at(fits.size());
    for (std::size_t i = 0; i < at.size(); ++i)
        at[i] = i;
    const auto bySize = [&](std::size_t x, std::size_t y) { return smaller(fits[x], fits[y]); };
    const auto byLife = [&](std::size_t x, std::size_t y) {
        return fits[x].life != fits[y].life ? fits[x].life > fits[y].life : bySize(x, y);
    };
    if (o == SelectionOrder::Size) std::stable_sort(at.begin(), at.end(), bySize);
    if (o == SelectionOrder::Life) std::stable_sort(at.begin(), at.end(), byLife);
    // Each fit moved once, along the cycles of the permutation, in the room it has.
    std::vector<bool> placed(fits.size());
    for (std::size_t start = 0; start < at.size(); ++start) {
        if (placed[start]) continue;
        SelectedBearing first = std::move(fits[start]);
        std::size_t i = start;
        for (; at[i] != start; i = at[i]) {
            fits[i] = std::move(fits[at[i]]);
            placed[i] = true;
        }
        fits[i] = std::move(first);
        placed[i] = true;
    }
    return std::move(fits);
}

// The first three by `key`, the largest first; ties keep the catalogue's order.
template <class Key>
std::vector<Miss> firstThree(std::vector<Miss> misses, Key key) {
    const std::size_t shown = std::min<std::size_t>(misses.size(), 3);
    std::partial_sort(misses.begin(), misses.begin() + static_cast<std::ptrdiff_t>(shown),
                      misses.end(), [&](const Miss& a, const Miss& b) {
                          return key(a) != key(b) ? key(a) > key(b) : a.position < b.position;
                      });
    misses.resize(shown);
    return misses;
}

// « в заданных размерах» when the request bounds a size: what «every bearing» is taken from.
const char* withinSizesText(const SelectionRequest& r) {
    return r.d || r.D || r.B ? " в заданных размерах" : "";
}

std::string refusalOf(const SelectionRequest& r) {
    if (!(std::isfinite(r.hours) && r.hours > 0))
        return "требуемая долговечность " + withUnit(roundedFigure(r.hours), "ч") +
               ": должна быть больше 0";
    if (r.life == RequiredLife::Lnmh && !r.lubrication) return "для Lnmh нужны данные о смазке";
    if (r.life == RequiredLife::Lnh && !(r.a1 > 0 && r.a1 <= 1))
        return "a1 = " + roundedFigure(r.a1) + ": коэффициент надежности должен быть больше 0 и " +
               "не больше 1";
    return {};
}

}  // namespace

std::string_view requiredLifeName(RequiredLife life) {
    return life == RequiredLife::Lnmh ? "Lnmh" : life == RequiredLife::Lnh ? "Lnh" : "L10h";
}

Selection selectBearings(const FormState& s, const SelectionRequest& r) {
    Selection out;
    out.refusal = refusalOf(r);
    const FactoredLoads loads = factoredLoads(r.loads, r.fw);
    if (out.refusal.empty()) out.refusal = loads.refusal;
    if (!out.refusal.empty()) return out;
    FormState w = s;
    Walk walk;
    walk.fits.reserve(static_cast<std::size_t>(count(w.List2)));
    for (int i = 0; i < count(w.List2); ++i) {
        setSelection(w, ListId::List2, i);
        const double d = readNumber(w.Label3[0].caption);
        const double D = readNumber(w.Label3[1].caption);
        const double B = readNumber(w.Label3[2].caption);
        if (!withinSizes(r, d, D, B)) continue;
        walk.sized = true;
        const Judged j = judge(w, loads.loads, r.method, d, D, B);
        // A ball bearing that doesn't take the axial load never fits.
        if (j.calc.forbidden) {
            noLife(w, overloadReason(j.calc), walk);
            continue;
        }
        place(w, j, r, walk);
    }
    out.fits = ordered(std::move(walk.fits), r.order);
    if (!out.fits.empty()) return out;
    if (!walk.short_.empty()) {
        out.noFit = NoFit::Short;
        out.nearest = firstThree(std::move(walk.short_), [](const Miss& m) { return m.life; });
    } else if (!walk.oil.empty()) {
        out.noFit = NoFit::Oil;
        out.nearest = firstThree(std::move(walk.oil), [](const Miss& m) { return m.kappa; });
    } else {
        out.noFit = walk.sized ? NoFit::Overloaded : NoFit::NoneSized;
        out.noLife = std::move(walk.noLife);
    }
    return out;
}

std::string noFitText(const Selection& sel, std::string_view fileName, const SelectionRequest& r) {
    std::string text =
        "в " + std::string(fileName) + " нет подшипника, который подходит под эти условия";
    if (sel.noFit == NoFit::Overloaded && !sel.noLife.empty())
        return text + ": ни у одного подшипника" + withinSizesText(r) +
               " нет долговечности для сравнения (у " + sel.noLife + ")";
    if (sel.noFit != NoFit::Oil || sel.nearest.empty() || !r.lubrication) return text;
    // The largest κ is the bearing that the least viscous oil would serve.
    const Miss& best = sel.nearest.front();
    return text + ": при ν = " + withUnit(roundedFigure(r.lubrication->nu), "мм²/с") +
           " у каждого подшипника" + withinSizesText(r) +
           " κ = ν/ν1 меньше 0.1 — смазка слишком жидкая для этой частоты вращения, " +
           "модифицированная долговечность не определяется; κ = 0.1 дает масло с ν не меньше " +
           withUnit(roundedFigure(best.nu1 * 0.1), "мм²/с") + " (у " + inQuotes(best.designation) +
           ")";
}

std::string nearestHeading(const Selection& sel, const SelectionRequest& r) {
    if (sel.nearest.empty()) return {};
    return std::string("ближе всех") + withinSizesText(r) +
           (sel.noFit == NoFit::Oil ? " (наибольшее κ):" : " (наибольшая долговечность):");
}

std::string missText(const Miss& m, const SelectionRequest& r) {
    std::string text = inQuotes(m.designation) + ": ";
    if (m.why == Shortfall::Oil)
        return text + "κ = " + figureAgainst(m.kappa, kLeastViscosityRatio) +
               " меньше 0.1 (ν1 = " + withUnit(roundedFigure(m.nu1), "мм²/с") + ")";
    text += std::string(requiredLifeName(r.life)) + " = ";
    if (m.why == Shortfall::Life)
        // A shortfall of 99.96 % is not rounded to 100 %, which would read as no life at all.
        return text + withUnit(showNumber(m.life), "ч") + " — на " +
               figureAgainst((r.hours - m.life) / r.hours * 100, 100) + " % меньше " +
               showNumber(r.hours) + " ч";
    text += withUnit(m.lifeText, "ч") + ", но ";
    if (!m.note.empty()) return text + m.note;
    return text + "s0 = " + figureAgainst(m.s0, m.s0min) + " меньше " + showNumber(m.s0min);
}

}  // namespace bearing
