// SPDX-License-Identifier: MIT
#include "form/lubrication_inputs.h"

#include <optional>

#include "calc/result_text.h"
#include "calc/viscosity.h"
#include "state/numbers.h"
#include "state/strict_number.h"

namespace bearing {
namespace {

// A typed number read whole, or why not: a dialog's figure must not rest on "1,5" read as 1.
// The reason is the command line's for the same text, after the box's name.
std::optional<double> readTyped(std::string_view text, std::string_view name, std::string* why) {
    std::string reason;
    if (const auto x = readStrictNumber(text, &reason)) return x;
    *why = std::string(name) + ": " + reason;
    return std::nullopt;
}

// The viscosity at the operating temperature; `shown` gets it when it was computed.
std::optional<double> operatingViscosity(const ModifiedLifeInputs& in, std::string* shown,
                                         std::string* why) {
    if (!in.fromOilData) return readTyped(in.nu, "ν", why);
    const auto nu40 = readTyped(in.nu40, "ν40", why);
    if (!nu40) return nu40;
    const auto nu100 = readTyped(in.nu100, "ν100", why);
    if (!nu100) return nu100;
    const auto t = readTyped(in.temperature, "t", why);
    if (!t) return t;
    const OilViscosity v = viscosityAt(*nu40, *nu100, *t);
    if (!v.refusal.empty()) {
        *why = v.refusal;
        return std::nullopt;
    }
    *shown = roundedFigure(v.nu);
    return v.nu;
}

}  // namespace

bool cuTyped(const ModifiedLifeInputs& in) { return in.cuTyped && !trim(in.cu).empty(); }

const CleanlinessClass* chosenCleanliness(const ModifiedLifeInputs& in) {
    const auto classes = cleanlinessClasses();
    if (in.cleanliness < 0 || static_cast<std::size_t>(in.cleanliness) >= classes.size())
        return nullptr;
    return &classes[static_cast<std::size_t>(in.cleanliness)];
}

const ReliabilityFactor& chosenReliability(const ModifiedLifeInputs& in) {
    const auto factors = reliabilityFactors();
    if (in.reliability < 0 || static_cast<std::size_t>(in.reliability) >= factors.size())
        return factors.front();
    return factors[static_cast<std::size_t>(in.reliability)];
}

TypedLubrication typedLubrication(const Calculation& k, const ModifiedLifeInputs& in) {
    TypedLubrication t;
    Lubrication& lub = t.lubrication;
    const auto nu = operatingViscosity(in, &t.nu, &t.refusal);
    if (!nu) {
        t.nu.clear();
        return t;
    }
    lub.nu = *nu;
    if (const CleanlinessClass* chosen = chosenCleanliness(in)) {
        lub.eC = contaminationFactor(chosen->cleanliness, k.dm);
    } else if (const auto eC = readTyped(in.eC, "eC", &t.refusal)) {
        lub.eC = *eC;
    } else {
        return t;
    }
    if (cuTyped(in)) {
        const auto cu = readTyped(in.cu, "Cu", &t.refusal);
        if (!cu) return t;
        if (!(*cu > 0)) {
            t.refusal = "Cu = " + roundedFigure(*cu) + " кН: введите предел больше 0";
            return t;
        }
        lub.cu = *cu;
    }
    lub.a1 = chosenReliability(in).a1;
    return t;
}

}  // namespace bearing
