// SPDX-License-Identifier: MIT
#pragma once

#include "state/form_state.h"

namespace bearing {

// The type-list file, read from the working directory at start-up.
inline constexpr const char* kTypeListFile = "tarvel.cfg";

// Fills List1 with the items of the type-list file; throws FileError when it can't be opened.
void Form_Load(FormState& s);

}  // namespace bearing
