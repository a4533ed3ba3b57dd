// SPDX-License-Identifier: MIT
#include "calc/minimum_load.h"

#include <array>
#include <cmath>

#include "calc/result_text.h"
#include "state/numbers.h"

namespace bearing {
namespace {

// The makers' general rule (see the header), one row a type in List1's order.
constexpr std::array<MinimumLoadRule, 4> kRules = {{
    {0, "balls", 1, MinimumLoadRating::C, "0.01·C"},
    {1, "roll1", 2, MinimumLoadRating::C, "0.02·C"},
    {2, "roll2", 1, MinimumLoadRating::C0, "0.01·C0"},
    {3, "roll3", 2, MinimumLoadRating::C, "0.02·C"},
}};

// A zero Fr becomes 10^-20 kN in the calculation, so that Fa/Fr has a quotient; without an
// axial load that is its P too, which a person reads as no load at all.
constexpr double kNoLoad = 1e-20;

constexpr char kNotChecked[] = ", минимальная нагрузка не проверяется";

std::string kN(std::string figure) { return withUnit(std::move(figure), "кН"); }

// Why there is no P to compare.
enum class NoLoad { None, NoC0, Forbidden, Undefined, Negative };

NoLoad noLoadOf(const Calculation& k) {
    if (k.noC0) return NoLoad::NoC0;
    if (k.forbidden) return NoLoad::Forbidden;
    if (!std::isfinite(k.p)) return NoLoad::Undefined;
    if (k.p < 0) return NoLoad::Negative;
    return NoLoad::None;
}

// What a person is told of it; empty for None.
std::string noLoadText(NoLoad why, const Calculation& k) {
    switch (why) {
        case NoLoad::NoC0:
            return std::string("нет C0: P не определена") + kNotChecked;
        case NoLoad::Forbidden:
            return "Fa/C0 = " + figureAgainst(k.fa / k.c0, 0.5) +
                   " больше 0.5: подшипник перегружен осевой нагрузкой" + kNotChecked;
        case NoLoad::Undefined:
            return std::string("P не определена") + kNotChecked;
        case NoLoad::Negative:
            return "P = " + kN(roundedFigure(k.p)) + " меньше 0" + kNotChecked;
        case NoLoad::None:
            break;
    }
    return {};
}

}  // namespace

std::span<const MinimumLoadRule> minimumLoadRules() { return kRules; }

const MinimumLoadRule* minimumLoadRule(int type) {
    for (const MinimumLoadRule& r : kRules)
        if (r.type == type) return &r;
    return nullptr;
}

MinimumLoad minimumLoad(const Calculation& k, MinimumLoadNotes notes) {
    MinimumLoad m;
    m.p = k.p;
    m.rule = minimumLoadRule(k.type);
    if (m.rule == nullptr) {
        if (notes == MinimumLoadNotes::All)
            m.note = std::string("тип подшипника не выбран") + kNotChecked;
        return m;
    }
    if (const NoLoad why = noLoadOf(k); why != NoLoad::None) {
        if (notes == MinimumLoadNotes::All) m.note = noLoadText(why, k);
        return m;
    }
    const bool staticRating = m.rule->rating == MinimumLoadRating::C0;
    m.rating = staticRating ? k.c0 : k.c;
    const std::string ratingName = staticRating ? "C0" : "C";
    if (!(std::isfinite(m.rating) && m.rating > 0)) {
        m.verdict = MinimumLoadVerdict::NoRating;
        m.note = ratingName + " = " + kN(roundedFigure(m.rating)) + ": минимальная нагрузка " +
                 std::string(m.rule->formula) + " не определяется";
        return m;
    }
    // The share of a rating read from its text, taken as that decimal reads: 14.8 kN gives
    // 0.148 kN, not the 0.14800000000000002 of the division, so that P = 0.148 is no less.
    m.least = shownValue(m.rating * m.rule->percent / 100);
    if (!(m.p < m.least)) {
        m.verdict = MinimumLoadVerdict::Enough;
        m.note.clear();
        return m;
    }
    m.verdict = MinimumLoadVerdict::Below;
    const double shown = m.p <= kNoLoad ? 0 : m.p;
    m.note = "P = " + kN(figureAgainst(shown, m.least)) + " меньше минимальной нагрузки " +
             std::string(m.rule->formula) + " = " + kN(figureAgainst(m.least, shown)) +
             ": тела качения проскальзывают, расчетная долговечность не достигается";
    return m;
}

}  // namespace bearing
