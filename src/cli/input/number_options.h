// SPDX-License-Identifier: MIT
#pragma once

// The numbers given with options or in a table's cells, read strictly; with an option, each
// one that isn't one joins the problems, named by its option.

#include <optional>
#include <string>

#include "cli/input/problems.h"
#include "state/strict_number.h"

namespace bearing::cli {

// A load (kN), a speed (rev/min) or a life (h) typed in an option or a table's cell: a strict
// number (readStrictNumber) that also makes physical sense, a load of 0 or more, a speed or a
// life above 0. Otherwise empty, with `why` as readStrictNumber gives it.
enum class Quantity { Load, Speed, Life };
std::optional<double> readStrictQuantity(std::string_view text, Quantity q,
                                         std::string* why = nullptr);

// A number given with an option; empty when the option wasn't given or the text is no number.
std::optional<double> numberOption(const std::optional<std::string>& text, const char* option,
                                   Problems& p);

// The same for a load, a speed or a life, which must also make physical sense.
std::optional<double> quantityOption(const std::optional<std::string>& text, const char* option,
                                     Quantity q, Problems& p);

}  // namespace bearing::cli
