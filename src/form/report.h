// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calc/calculation.h"
#include "state/form_state.h"

namespace bearing {

// The Fr, Fa and n boxes' texts as typed for a calculation.
using TypedInputs = std::array<std::string_view, 3>;

// A plain-text report of one calculation, in Russian, one figure a line: the bearing (type,
// designation, C, C0, d, D, B), the factors used, the loads and speed, P, P0 and the life as
// the boxes show them, then L10 (4 significant digits) and s0 (3, as ratios in notes). `after` is
// the state after «Расчет» ran, `calc` what calculate() gave just before it; typeName and
// designation name the bearing whose ratings the C and C0 boxes show. A load or speed typed as a
// text that doesn't read whole is given beside the number read from it; without `typed` the boxes
// of `after` are taken, whose Fa «НЕЛЬЗЯ!!!» may have replaced. The window copies it, the
// command-line program prints it.
std::string calculationReport(const FormState& after, const Calculation& calc,
                              std::string_view typeName, std::string_view designation,
                              const TypedInputs* typed = nullptr);

}  // namespace bearing
