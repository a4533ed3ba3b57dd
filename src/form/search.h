// SPDX-License-Identifier: MIT
#pragma once

#include "state/form_state.h"

namespace bearing {

// Finds the designation typed into Text7 in List2 and makes it the current bearing.
void Command2_Click(FormState& s);

}  // namespace bearing
