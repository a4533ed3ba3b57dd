// SPDX-License-Identifier: MIT
#include "cli/input/nearest.h"

#include <algorithm>

namespace bearing::cli {
namespace {

// Edits from a to b, a swap of neighbours counting as one (optimal string alignment). Typed
// names are cut short first, so a long argument costs little.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

std::size_t dashes(std::string_view name) {
    return std::min(name.find_first_not_of('-'), name.size());
}

}  // namespace

std::optional<std::string> nearestName(std::string_view typed,
                                       const std::vector<std::string>& names) {
    constexpr std::size_t kLongestName = 32;
    if (typed.empty() || typed.size() > kLongestName) return std::nullopt;
    std::optional<std::string> best;
    std::size_t bestDistance = SIZE_MAX;
    for (const std::string& name : names) {
        const std::size_t core = name.size() - dashes(name);
        const std::size_t allowed = core <= 4 ? 1 : 2;
        const std::size_t distance = editDistance(typed, name);
        if (distance <= allowed && distance < bestDistance) {
            best = name;
            bestDistance = distance;
        }
    }
    return best;
}

std::string nearestHint(std::string_view typed, const std::vector<std::string>& names) {
    const std::optional<std::string> near = nearestName(typed, names);
    return near ? "; может быть, " + *near + "?" : std::string();
}

}  // namespace bearing::cli
