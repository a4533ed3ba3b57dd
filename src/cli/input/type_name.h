// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "catalogue/bearing_types.h"

namespace bearing::cli {

// The type named by its file ("balls", "roll1", "roll2", "roll3") or by its place, 1 to 4:
// its position in List1 (positionOf), as FormState keeps it.
std::optional<int> parseType(std::string_view text);

}  // namespace bearing::cli
