// SPDX-License-Identifier: MIT
#include "cli/input/type_name.h"

#include "state/numbers.h"

namespace bearing::cli {

std::optional<int> parseType(std::string_view text) {
    const std::string_view t = trim(text);
    const auto types = bearingTypes();
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (t == types[i].name || (t.size() == 1 && t[0] == static_cast<char>('1' + i)))
            return static_cast<int>(i);
    }
    return std::nullopt;
}

}  // namespace bearing::cli
