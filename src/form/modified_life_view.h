// SPDX-License-Identifier: MIT
#pragma once

// What the modified-life dialog shows, from its inputs as typed and the last «Расчет»: the
// figures as texts for people, or the one reason there are none. The window lays it out; the
// report writes the same texts.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/contamination.h"
#include "calc/life_curve.h"
#include "calc/modified_life.h"
#include "calc/reliability.h"
#include "form/guard_memory.h"
#include "form/modified_life_texts.h"
#include "state/form_state.h"

namespace bearing {

// The dialog's inputs as the user left them; they last while the program runs.
struct ModifiedLifeInputs {
    bool fromOilData = false;  // false: ν typed; true: ν40, ν100 and t
    std::string nu, nu40, nu100, temperature;
    int cleanliness = 2;  // a position in cleanlinessClasses(); their count: eC typed
    std::string eC;
    bool cuTyped = false;  // false: the catalogue's Cu or the estimate, whatever `cu` holds
    std::string cu;        // kN
    int reliability = 0;   // a position in reliabilityFactors()
};

// The dialog's picture of one state.
struct ModifiedLifeView {
    // What the figures belong to: the last «Расчет», and what has changed since.
    std::string calculation;
    // What the eC box shows while a class is chosen (the class's eC for this bearing), and
    // what the Cu box is filled with while the user hasn't typed one; empty without a bearing.
    std::string eCFill;
    std::string cuFill;
    // Where the Cu used comes from: «Cu — оценка по ISO 281, приложение B», «из каталога», or
    // empty when typed; and the note under the Cu box, which also names the value when the box
    // was emptied and, for an estimate, where the maker's value goes (a few lines).
    std::string cuSource;
    std::string cuNote;
    bool cuEstimated = false;  // the Cu used is ISO 281's estimate
    // The figures of kModifiedLifeFigures; an empty one is not shown (ν when typed).
    std::array<std::string, kModifiedLifeFigures.size()> figures;
    // The rows the dialog has, also while a refusal stands in their place, so that it keeps
    // its size: ν only when computed from the oil's data, ISO 281's P only for the ball type.
    std::array<bool, kModifiedLifeFigures.size()> rows{};
    // When not empty, shown instead of the figures.
    std::string refusal;
};

// The entries of the cleanliness list: the seven classes' Russian names, then typing eC.
std::vector<std::string> cleanlinessChoices();

// The entries of the reliability list, "90 %" to "99.95 %".
std::vector<std::string> reliabilityChoices();

// Figure i of kModifiedLifeFigures as its caption in the dialog ("ν1, мм²/с:") and as a line
// that names its value ("ν1 = 22.9 мм²/с"), for the report and for screen readers.
std::string figureCaption(std::size_t i);
std::string figureLine(std::size_t i, const std::string& value);

// The class of the inputs, or null when eC is typed.
const CleanlinessClass* chosenCleanliness(const ModifiedLifeInputs& in);

// The reliability of the inputs; 90 % for a position outside the table.
const ReliabilityFactor& chosenReliability(const ModifiedLifeInputs& in);

// The lubrication that the inputs give for a calculation's bearing (the class's eC for its
// dm), every typed number read whole; or why there is none. For the dialog's figures and for
// anything else drawn from the same inputs (a life against the load).
struct TypedLubrication {
    Lubrication lubrication;  // cu 0: the catalogue's or the estimate
    std::string nu;           // ν computed from the oil's data, rounded; empty when typed
    std::string refusal;
};
TypedLubrication typedLubrication(const Calculation& k, const ModifiedLifeInputs& in);

// The chart's curves for a calculation: with the Lnmh curve when the dialog has been opened
// (`in` not null) and its inputs give a lubrication; L10h (and ISO's) alone otherwise.
LifeCurves lifeCurvesFor(const Calculation& k, const ModifiedLifeInputs* in);

// The view for the last «Расчет» that `m` remembers; every typed number is read whole or
// refused with what is wrong with it.
ModifiedLifeView modifiedLifeView(const FormState& s, const GuardMemory& m,
                                  const ModifiedLifeInputs& in);

}  // namespace bearing
