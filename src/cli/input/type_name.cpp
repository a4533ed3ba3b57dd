// SPDX-License-Identifier: MIT
#include "cli/input/type_name.h"

#include "state/numbers.h"

namespace bearing::cli {

std::optional<int> parseType(std::string_view text) {
    const std::string_view t = trim(text);
    for (const BearingType& type : bearingTypes()) {
        const int position = positionOf(type.kind);
        if (t == type.name || (t.size() == 1 && t[0] == static_cast<char>('1' + position)))
            return position;
    }
    return std::nullopt;
}

}  // namespace bearing::cli
