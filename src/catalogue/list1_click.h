// SPDX-License-Identifier: MIT
#pragma once

#include "state/form_state.h"

namespace bearing {

// Loads the catalogue file of the type selected in List1 into the record columns and List2;
// throws FileError when the file can't be opened (after List2 was emptied and the
// visibility of Text1(1) set).
void List1_Click(FormState& s);

}  // namespace bearing
