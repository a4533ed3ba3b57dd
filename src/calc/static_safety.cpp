// SPDX-License-Identifier: MIT
#include "calc/static_safety.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "calc/result_text.h"
#include "state/bearing_type.h"
#include "state/numbers.h"

namespace bearing {
namespace {

constexpr std::array<QuietRunningName, 3> kQuietRunnings = {{
    {QuietRunning::Unimportant, "unimportant", "несущественные"},
    {QuietRunning::Normal, "normal", "нормальные"},
    {QuietRunning::High, "high", "высокие"},
}};

constexpr std::array<OperationName, 3> kOperations = {{
    {Operation::Smooth, "smooth", "плавный, без вибраций"},
    {Operation::Normal, "normal", "нормальный"},
    {Operation::Shock, "shock", "с выраженными ударными нагрузками"},
}};

struct BallRoller {
    double ball, roller;
};

// The makers' guideline values of the header, by operation and then quiet running.
constexpr BallRoller kGuideline[3][3] = {
    {{0.5, 1}, {1, 1.5}, {2, 3}},
    {{0.5, 1}, {1, 1.5}, {2, 3.5}},
    {{1.5, 2.5}, {1.5, 3}, {2, 4}},
};

// A zero Fr becomes 10^-20 kN in the calculation, so that Fa/Fr has a quotient; without an
// axial load it is P0 too. A P0 no larger is no static load, and C0 over it no safety.
constexpr double kLeastStaticLoad = 1e-20;

std::size_t place(auto e) { return static_cast<std::size_t>(e); }

bool rated(const Calculation& k) { return std::isfinite(k.c0) && k.c0 > 0; }

// Why C0 over P0 is no safety, or empty when it is one; for a C0 above 0.
std::string noStaticLoad(const Calculation& k) {
    if (std::isnan(k.p0) || std::isinf(k.p0)) return "P0 не определена: s0 не определяется";
    if (k.p0 < 0)
        return "P0 = " + withUnit(roundedFigure(k.p0), "кН") + " меньше 0: s0 не определяется";
    if (k.p0 <= kLeastStaticLoad) return "P0 = 0: статической нагрузки нет, s0 не определяется";
    return {};
}

}  // namespace

std::span<const QuietRunningName> quietRunnings() { return kQuietRunnings; }

std::optional<QuietRunning> quietRunningNamed(std::string_view name) {
    for (const QuietRunningName& q : kQuietRunnings)
        if (q.name == name) return q.quietRunning;
    return std::nullopt;
}

const QuietRunningName& quietRunningName(QuietRunning q) { return kQuietRunnings[place(q)]; }

std::span<const OperationName> operations() { return kOperations; }

std::optional<Operation> operationNamed(std::string_view name) {
    for (const OperationName& o : kOperations)
        if (o.name == name) return o.operation;
    return std::nullopt;
}

const OperationName& operationName(Operation o) { return kOperations[place(o)]; }

const std::string& staticClassText(StaticClass c) {
    // Every row below its guideline quotes its class: the nine texts are made once.
    static const std::array<std::string, 9> kTexts = [] {
        std::array<std::string, 9> texts;
        for (const QuietRunningName& q : kQuietRunnings)
            for (const OperationName& o : kOperations)
                texts[place(q.quietRunning) * 3 + place(o.operation)] =
                    "требования к бесшумности работы — " + std::string(q.russianName) +
                    ", режим работы — " + std::string(o.russianName);
        return texts;
    }();
    return kTexts[place(c.quietRunning) * 3 + place(c.operation)];
}

std::optional<double> s0min(int type, StaticClass c) {
    if (!chosenType(type)) return std::nullopt;
    const BallRoller& g = kGuideline[place(c.operation)][place(c.quietRunning)];
    return isType(type, BearingKind::Balls) ? g.ball : g.roller;
}

StaticSafety staticSafety(const Calculation& k, StaticClass c) {
    StaticSafety r;
    const std::optional<double> least = s0min(k.type, c);
    if (!least) {
        r.note = "тип подшипника не выбран: s0 не определяется";
        return r;
    }
    r.s0min = *least;
    r.atLeast = c.operation == Operation::Shock;
    if (!rated(k)) {
        r.verdict = StaticSafetyVerdict::NoRating;
        r.note = "C0 = " + withUnit(roundedFigure(k.c0), "кН") +
                 ": статическая грузоподъемность не задана, s0 не определяется";
        return r;
    }
    r.note = noStaticLoad(k);
    if (!r.note.empty()) return r;
    r.s0 = k.c0 / k.p0;
    if (!(r.s0 < r.s0min)) {
        r.verdict = StaticSafetyVerdict::Enough;
        return r;
    }
    r.verdict = StaticSafetyVerdict::Below;
    // Made in one string: a table of cases may have it on most rows.
    std::string& note = r.note;
    note = "s0 = ";
    note += figureAgainst(r.s0, r.s0min);
    note += " меньше рекомендуемого ";
    note += showNumber(r.s0min);
    note += isType(k.type, BearingKind::Balls) ? " для шариковых" : " для роликовых";
    note += " подшипников (";
    note += staticClassText(c);
    note += "): возможны остаточные деформации тел и дорожек качения";
    return r;
}

}  // namespace bearing
