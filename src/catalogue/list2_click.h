// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "state/form_state.h"

namespace bearing {

// Makes the record selected in List2 the current bearing: C and C0 in kN, d, D, B, and the
// factors of roll2 and roll3.
void List2_Click(FormState& s);

// The five numbers that List2_Click shows for the record selected: C and C0 in kN, d, D and B,
// in that order.
std::array<double, 5> list2ClickFigures(const FormState& s);

// Everything List2_Click writes, for a caller that keeps what a selection gave and gives it
// back when the same record is selected again (the command line's tables of cases): the texts
// of C, C0, d, D and B, and the record's number and factors. Kept beside the procedure, and
// checked against it by a test, so that the two can't drift apart.
std::array<std::string*, 5> list2ClickTexts(FormState& s);
std::array<Value*, 7> list2ClickValues(FormState& s);

}  // namespace bearing
