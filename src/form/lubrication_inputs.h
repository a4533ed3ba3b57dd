// SPDX-License-Identifier: MIT
#pragma once

// The lubrication inputs of the modified life as typed, and how they are read into the core's
// inputs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation.h"
#include "calc/contamination.h"
#include "calc/modified_life.h"
#include "calc/reliability.h"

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

// Whether Cu is typed: a Cu typed over the fill counts until the box is emptied.
bool cuTyped(const ModifiedLifeInputs& in);

// The class of the inputs, or null when eC is typed.
const CleanlinessClass* chosenCleanliness(const ModifiedLifeInputs& in);

// The reliability of the inputs; 90 % for a position outside the table.
const ReliabilityFactor& chosenReliability(const ModifiedLifeInputs& in);

// Which input a problem of the lubrication is about; OilData: ν40, ν100 and t together.
enum class LubricationInput { Nu, Nu40, Nu100, Temperature, OilData, EC, Cu };

// A problem with an input: its words, without the input's name, which each front end says its
// own way before them («--nu: …» on the command line, «ν: …» in the dialog).
struct LubricationProblem {
    LubricationInput input;
    std::string words;
};
using LubricationProblems = std::vector<LubricationProblem>;

// The inputs read: the same for every bearing but eC of a class, which goes by the bearing's
// dm (lubricationFor).
struct LubricationChoice {
    double nu = 0;                           // mm²/s, at the operating temperature
    bool fromOilData = false;                // ν computed from ν40, ν100 and t
    std::optional<Cleanliness> cleanliness;  // empty: eC as given
    double eC = 0;
    double cu = 0;  // kN, typed; 0: the catalogue's or the estimate
    double a1 = 1;  // the reliability's factor
};

// The one reading of the inputs, in parts for a front end that checks more between them (the
// command line's options); each part adds its problems, every typed number read strictly
// (readStrictNumber) and held to its rule (calc: ν > 0, ν100 < ν40, t's range, eC from 0 to 1,
// Cu > 0), and gives its figure when it has none.
// The viscosity at the operating temperature: ν typed, or from ν40, ν100 and t.
std::optional<double> readViscosity(const ModifiedLifeInputs& in, LubricationProblems& p);
// The contamination: the class chosen, or eC typed; false on a problem.
bool readContamination(const ModifiedLifeInputs& in, LubricationChoice& c, LubricationProblems& p);
// Cu typed (`typed` empty: none, which is 0: the catalogue's or the estimate).
std::optional<double> readFatigueLoadLimit(std::optional<std::string_view> typed,
                                           LubricationProblems& p);

// All the inputs read, Cu as cuTyped says: the choice, or empty with the problems.
std::optional<LubricationChoice> readLubrication(const ModifiedLifeInputs& in,
                                                 LubricationProblems& p);

// The core's inputs of one calculation: eC of the class by the bearing's dm.
Lubrication lubricationFor(const LubricationChoice& c, const Calculation& k);

// A problem as the dialog says it: the box's name before the words («ν: …»), nothing before
// those about the oil's data together, which name their figures.
std::string dialogProblem(const LubricationProblem& p);

// The lubrication that the inputs give for a calculation's bearing (the class's eC for its
// dm), read as above; or why there is none, the first problem as the dialog says it. For the
// dialog's figures and for anything else drawn from the same inputs (a life against the load).
struct TypedLubrication {
    Lubrication lubrication;  // cu 0: the catalogue's or the estimate
    std::string nu;           // ν computed from the oil's data, rounded; empty when typed
    std::string refusal;
};
TypedLubrication typedLubrication(const Calculation& k, const ModifiedLifeInputs& in);

}  // namespace bearing
