// SPDX-License-Identifier: MIT
#pragma once

// The lubrication inputs of the modified life as typed, and how they are read into the core's
// inputs.

#include <string>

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

// The lubrication that the inputs give for a calculation's bearing (the class's eC for its
// dm), every typed number read whole; or why there is none. For the dialog's figures and for
// anything else drawn from the same inputs (a life against the load).
struct TypedLubrication {
    Lubrication lubrication;  // cu 0: the catalogue's or the estimate
    std::string nu;           // ν computed from the oil's data, rounded; empty when typed
    std::string refusal;
};
TypedLubrication typedLubrication(const Calculation& k, const ModifiedLifeInputs& in);

}  // namespace bearing
