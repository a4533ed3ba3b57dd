// SPDX-License-Identifier: MIT
#include "form/modified_life_view.h"

#include <optional>
#include <string_view>

#include "calc/contamination.h"
#include "calc/fatigue_load_limit.h"
#include "calc/modified_life.h"
#include "calc/reliability.h"
#include "calc/result_text.h"
#include "calc/viscosity.h"
#include "form/modified_life_texts.h"
#include "form/stale_results.h"
#include "state/bearing_type.h"
#include "state/characters.h"
#include "state/numbers.h"
#include "state/strict_number.h"

namespace bearing {
namespace {

std::string calculationLine(const FormState& s, const GuardMemory& m) {
    const Calculation& k = *m.last;
    std::string text = "Для расчета: " + (m.lastBearing ? cutText(m.lastDesignation)
                                                        : std::string("подшипник не выбран"));
    // Without C0 a ball bearing's P has no band: the life box says «Нет Co», and so does this.
    text += (k.noC0 ? std::string(", нет C0: P не определена")
                    : ", P = " + withUnit(loadText(k.p), "кН")) +
            ", n = " + showNumber(k.n) + " об/мин, dm = " + roundedFigure(k.dm, 4) + " мм";
    const std::vector<std::string> changes = changesSince(s, m);
    for (std::size_t i = 0; i < changes.size(); ++i)
        text += (i == 0 ? "\nПосле него изменено: " : ", ") + changes[i];
    if (!changes.empty()) text += "; цифры относятся к прежним данным, нажмите «Расчет»";
    return text;
}

// The warning on a typed Cu beside the record's C0; none while the text isn't a Cu to use
// (the refusal says what is wrong with it).
std::string typedCuWarningFor(const Calculation& k, const std::string& typed) {
    LubricationProblems problems;
    const std::optional<double> cu = readFatigueLoadLimit(std::string_view(typed), problems);
    return cu ? typedCuWarning(*cu, k.c0) : std::string();
}

// «Cu = … больше C0/5 = … кН:» on a line of its own, so that the note stays as narrow as the
// estimate's.
std::string brokenAfterComparison(std::string words) {
    const std::size_t colon = words.find(": ");
    if (colon != std::string::npos) words.replace(colon, 2, ":\n");
    return words;
}

}  // namespace

std::vector<std::string> cleanlinessChoices() {
    std::vector<std::string> choices;
    for (const CleanlinessClass& c : cleanlinessClasses())
        choices.emplace_back(c.russianName);
    choices.emplace_back(kOwnContaminationText);
    return choices;
}

std::vector<std::string> reliabilityChoices() {
    std::vector<std::string> choices;
    for (const ReliabilityFactor& f : reliabilityFactors())
        choices.push_back(showNumber(f.percent) + " %");
    return choices;
}

std::string figureCaption(std::size_t i) {
    const ModifiedLifeFigureName& f = kModifiedLifeFigures.at(i);
    return std::string(f.name) + (*f.unit ? std::string(", ") + f.unit : std::string()) + ":";
}

std::string figureLine(std::size_t i, const std::string& value) {
    const ModifiedLifeFigureName& f = kModifiedLifeFigures.at(i);
    return std::string(f.name) + " = " + withUnit(value, f.unit);
}

LifeCurves lifeCurvesFor(const Calculation& k, const ModifiedLifeInputs* in) {
    if (!in) return lifeCurves(k);
    const TypedLubrication typed = typedLubrication(k, *in);
    return lifeCurves(k, typed.refusal.empty() ? &typed.lubrication : nullptr);
}

ModifiedLifeView modifiedLifeView(const FormState& s, const GuardMemory& m,
                                  const ModifiedLifeInputs& in) {
    if (!m.last) return modifiedLifeFigures(Calculation{}, in);
    ModifiedLifeView v = modifiedLifeFigures(*m.last, in);
    if (chosenType(m.last->type)) v.calculation = calculationLine(s, m);
    return v;
}

ModifiedLifeView modifiedLifeFigures(const Calculation& k, const ModifiedLifeInputs& in) {
    ModifiedLifeView v;
    v.rows.fill(true);
    v.rows[kNuFigure] = in.fromOilData;
    v.rows[kIsoLoadFigure] = isType(k.type, BearingKind::Balls);
    if (!chosenType(k.type)) {
        v.calculation = "Расчета еще не было";
        v.refusal = "Нет расчета: выберите подшипник, введите нагрузки и нажмите «Расчет»";
        return v;
    }
    const bool ball = isType(k.type, BearingKind::Balls);
    const FatigueLoadLimit automatic = fatigueLoadLimit(ball, k.cu, k.c0, k.dm);
    // The catalogue's Cu as it reads (N / 1000); an estimate to the digits it deserves.
    v.cuFill = automatic.estimated ? roundedFigure(automatic.cu) : showNumber(automatic.cu);
    const CleanlinessClass* chosen = chosenCleanliness(in);
    if (chosen) v.eCFill = showNumber(contaminationFactor(chosen->cleanliness, k.dm));
    if (!cuTyped(in)) {
        v.cuSource = automatic.estimated ? kCuEstimatedText : kCuFromCatalogueText;
        v.cuEstimated = automatic.estimated;
        // An emptied box: the note names the value used.
        v.cuNote = in.cuTyped ? v.cuSource + ": " + withUnit(v.cuFill, "кН") : v.cuSource;
        // Under the box, a line each: whose estimate, that makers publish less, where theirs
        // goes.
        if (v.cuEstimated)
            v.cuNote += std::string(";\n") + kCuMakersLowerText + ",\n" + kCuGivenInDialogText;
    } else {
        v.cuWarning = typedCuWarningFor(k, in.cu);
        v.cuNote = brokenAfterComparison(v.cuWarning);
    }

    const TypedLubrication typed = typedLubrication(k, in);
    if (!typed.refusal.empty()) {
        v.refusal = typed.refusal;
        return v;
    }
    v.figures[kNuFigure] = typed.nu;
    const ModifiedLife life = modifiedLife(k, typed.lubrication);
    if (!life.refusal.empty()) {
        v.refusal = life.refusal;
        v.figures = {};
        return v;
    }
    v.figures[1] = roundedFigure(life.ratio.nu1);
    v.figures[2] = roundedFigure(life.ratio.kappa);
    if (life.ratio.clamped) v.figures[2] += " (ν/ν1 больше 4, берется 4)";
    // The ball type's life is on ISO 281's P, which the window's boxes don't show.
    if (life.isoLoad) v.figures[kIsoLoadFigure] = roundedFigure(life.p);
    v.figures[4] = roundedFigure(life.x);
    v.figures[5] = roundedFigure(life.aIso);
    v.figures[6] = showNumber(life.a1);
    v.figures[kLifeFigure] = life.text;
    return v;
}

}  // namespace bearing
