// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bearing::cli {

// The name a misspelling most likely meant: the one fewest edits away (a character put in,
// left out, changed, or two side by side swapped), when it is at most one edit for a name of
// up to four characters and two for a longer one (leading dashes not counted); of equally
// near names, the first. Nothing when none is that near.
std::optional<std::string> nearestName(std::string_view typed,
                                       const std::vector<std::string>& names);

// «; может быть, life?» after a refused word, when one of the names is that near; else empty.
std::string nearestHint(std::string_view typed, const std::vector<std::string>& names);

}  // namespace bearing::cli
