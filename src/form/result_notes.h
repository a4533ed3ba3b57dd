#pragma once

// What the window's guards say beside the results of a calculation and its report says in a
// line: one text for both.

#include <string>

#include "calc/calculation.h"

namespace bearing {

// A ball bearing loaded above half of C0 axially: «НЕЛЬЗЯ!!!» stands in the Fa box and P and
// the life were computed without the axial load. Only for a calculation with k.forbidden.
std::string overloadNote(const Calculation& k);

}  // namespace bearing
