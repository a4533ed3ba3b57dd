// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace bearing {

// A number in double precision, or empty; empty counts as 0 in arithmetic and comparison.
using Value = std::optional<double>;

// The number a Value stands for in arithmetic.
inline double num(const Value& v) { return v.value_or(0.0); }

}  // namespace bearing
