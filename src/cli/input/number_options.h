// SPDX-License-Identifier: MIT
#pragma once

// The numbers given with options, read strictly; each one that isn't one joins the problems,
// named by its option.

#include <optional>
#include <string>

#include "cli/input/problems.h"
#include "cli/input/strict_number.h"

namespace bearing::cli {

// A number given with an option; empty when the option wasn't given or the text is no number.
std::optional<double> numberOption(const std::optional<std::string>& text, const char* option,
                                   Problems& p);

// The same for a load, a speed or a life, which must also make physical sense.
std::optional<double> quantityOption(const std::optional<std::string>& text, const char* option,
                                     Quantity q, Problems& p);

}  // namespace bearing::cli
