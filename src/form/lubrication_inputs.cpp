// SPDX-License-Identifier: MIT
#include "form/lubrication_inputs.h"

#include <optional>

#include "calc/fatigue_load_limit.h"
#include "calc/result_text.h"
#include "calc/viscosity.h"
#include "state/numbers.h"
#include "state/strict_number.h"

namespace bearing {
namespace {

// A typed number read strictly; a problem with the input when it is none.
std::optional<double> readTyped(std::string_view text, LubricationInput input,
                                LubricationProblems& p) {
    std::string why;
    if (const auto x = readStrictNumber(text, &why)) return x;
    p.push_back({input, std::move(why)});
    return std::nullopt;
}

// A rule's refusal, when there is one, as a problem with the input; whether there was none.
bool holds(std::string refusal, LubricationInput input, LubricationProblems& p) {
    if (refusal.empty()) return true;
    p.push_back({input, std::move(refusal)});
    return false;
}

// ν from ν40, ν100 and t.
std::optional<double> oilViscosity(const ModifiedLifeInputs& in, LubricationProblems& p) {
    const auto nu40 = readTyped(in.nu40, LubricationInput::Nu40, p);
    const auto nu100 = readTyped(in.nu100, LubricationInput::Nu100, p);
    const auto t = readTyped(in.temperature, LubricationInput::Temperature, p);
    if (!nu40 || !nu100 || !t) return std::nullopt;
    bool ok = holds(viscosityRefusal(*nu40, trim(in.nu40)), LubricationInput::Nu40, p);
    ok = holds(viscosityRefusal(*nu100, trim(in.nu100)), LubricationInput::Nu100, p) && ok;
    if (ok)
        ok = holds(oilThinningRefusal(*nu40, *nu100, trim(in.nu100)), LubricationInput::Nu100, p);
    ok = holds(oilTemperatureRefusal(*t, trim(in.temperature)), LubricationInput::Temperature, p) &&
         ok;
    if (!ok) return std::nullopt;
    const OilViscosity v = viscosityAt(*nu40, *nu100, *t);
    if (!holds(v.refusal, LubricationInput::OilData, p)) return std::nullopt;
    return v.nu;
}

}  // namespace

std::optional<double> readViscosity(const ModifiedLifeInputs& in, LubricationProblems& p) {
    if (in.fromOilData) return oilViscosity(in, p);
    const auto nu = readTyped(in.nu, LubricationInput::Nu, p);
    if (!nu || !holds(viscosityRefusal(*nu, trim(in.nu)), LubricationInput::Nu, p))
        return std::nullopt;
    return nu;
}

bool readContamination(const ModifiedLifeInputs& in, LubricationChoice& c, LubricationProblems& p) {
    if (const CleanlinessClass* chosen = chosenCleanliness(in)) {
        c.cleanliness = chosen->cleanliness;
        return true;
    }
    const auto eC = readTyped(in.eC, LubricationInput::EC, p);
    if (!eC || !holds(contaminationFactorRefusal(*eC, trim(in.eC)), LubricationInput::EC, p))
        return false;
    c.eC = *eC;
    return true;
}

std::optional<double> readFatigueLoadLimit(std::optional<std::string_view> typed,
                                           LubricationProblems& p) {
    if (!typed) return 0.0;
    const auto cu = readTyped(*typed, LubricationInput::Cu, p);
    if (!cu || !holds(fatigueLoadLimitRefusal(*cu, trim(*typed)), LubricationInput::Cu, p))
        return std::nullopt;
    return cu;
}

std::optional<LubricationChoice> readLubrication(const ModifiedLifeInputs& in,
                                                 LubricationProblems& p) {
    LubricationChoice c;
    const std::optional<double> nu = readViscosity(in, p);
    const bool contamination = readContamination(in, c, p);
    const std::optional<double> cu = readFatigueLoadLimit(
        cuTyped(in) ? std::optional<std::string_view>(in.cu) : std::nullopt, p);
    if (!nu || !contamination || !cu) return std::nullopt;
    c.nu = *nu;
    c.fromOilData = in.fromOilData;
    c.cu = *cu;
    c.a1 = chosenReliability(in).a1;
    return c;
}

Lubrication lubricationFor(const LubricationChoice& c, const Calculation& k) {
    Lubrication l;
    l.nu = c.nu;
    l.eC = c.cleanliness ? contaminationFactor(*c.cleanliness, k.dm) : c.eC;
    l.cu = c.cu;
    l.a1 = c.a1;
    return l;
}

std::string dialogProblem(const LubricationProblem& p) {
    constexpr const char* kNames[] = {"ν", "ν40", "ν100", "t", nullptr, "eC", "Cu"};
    const char* name = kNames[static_cast<std::size_t>(p.input)];
    return name ? std::string(name) + ": " + p.words : p.words;
}

bool cuTyped(const ModifiedLifeInputs& in) { return in.cuTyped && !trim(in.cu).empty(); }

const CleanlinessClass* chosenCleanliness(const ModifiedLifeInputs& in) {
    const auto classes = cleanlinessClasses();
    if (in.cleanliness < 0 || static_cast<std::size_t>(in.cleanliness) >= classes.size())
        return nullptr;
    return &classes[static_cast<std::size_t>(in.cleanliness)];
}

const ReliabilityFactor& chosenReliability(const ModifiedLifeInputs& in) {
    return reliabilityAt(in.reliability);
}

TypedLubrication typedLubrication(const Calculation& k, const ModifiedLifeInputs& in) {
    TypedLubrication t;
    LubricationProblems problems;
    const std::optional<LubricationChoice> c = readLubrication(in, problems);
    if (!c) {
        t.refusal = dialogProblem(problems.front());
        return t;
    }
    t.lubrication = lubricationFor(*c, k);
    if (c->fromOilData) t.nu = roundedFigure(c->nu);
    return t;
}

}  // namespace bearing
