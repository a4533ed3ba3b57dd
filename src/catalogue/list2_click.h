// SPDX-License-Identifier: MIT
#pragma once

#include "state/form_state.h"

namespace bearing {

// Makes the record selected in List2 the current bearing: C and C0 in kN, d, D, B, and the
// factors of roll2 and roll3.
void List2_Click(FormState& s);

}  // namespace bearing
