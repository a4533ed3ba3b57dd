// SPDX-License-Identifier: MIT
#pragma once

#include "calc/calculation.h"
#include "state/form_state.h"

namespace bearing {

// Computes P, P0 and the life in hours for the type selected in List1 from the box texts.
void Command1_Click(FormState& s);

// Command1_Click itself, giving the calculation it wrote its results from, so that figures
// beside the results need no second reading of the boxes.
Calculation clickCalculation(FormState& s);

// The same, with the loads of the boxes Fr, Fa and n already read (readLoads) from the texts
// they hold now.
Calculation clickCalculation(FormState& s, const BoxLoads& loads);

// The same, with the boxes C and C0 and the captions d and D read too (readRatings), or their
// numbers known as they would read.
Calculation clickCalculation(FormState& s, const BoxLoads& loads, const BoxRatings& ratings);

}  // namespace bearing
