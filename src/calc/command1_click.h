// SPDX-License-Identifier: MIT
#pragma once

#include "state/form_state.h"

namespace bearing {

// Computes P, P0 and the life in hours for the type selected in List1 from the box texts.
void Command1_Click(FormState& s);

}  // namespace bearing
