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
#include "form/lubrication_inputs.h"
#include "form/modified_life_texts.h"
#include "state/form_state.h"

namespace bearing {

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
    // A typed Cu that looks like newtons beside C0 (typedCuWarning): the words that mark the
    // box, in one line; the note under it gives them too, broken after the comparison.
    std::string cuWarning;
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

// The chart's curves for a calculation: with the Lnmh curve when the dialog has been opened
// (`in` not null) and its inputs give a lubrication; L10h (and ISO's) alone otherwise.
LifeCurves lifeCurvesFor(const Calculation& k, const ModifiedLifeInputs* in);

// The view for the last «Расчет» that `m` remembers; every typed number is read whole or
// refused with what is wrong with it.
ModifiedLifeView modifiedLifeView(const FormState& s, const GuardMemory& m,
                                  const ModifiedLifeInputs& in);

// The same for a calculation's figures, with no line naming the calculation: what the report's
// block writes, in the window and on the command line.
ModifiedLifeView modifiedLifeFigures(const Calculation& k, const ModifiedLifeInputs& in);

}  // namespace bearing
