// SPDX-License-Identifier: MIT
#include "state/strict_number.h"

#include <algorithm>

#include "state/characters.h"
#include "state/numbers.h"

namespace bearing {

std::optional<double> readStrictNumber(std::string_view text, std::string* why) {
    // The usual text, a plain decimal, read in one pass to the value readWholeNumber gives.
    if (const auto x = readPlainNumber(trim(text))) return x;
    if (const auto x = readWholeNumber(text)) return x;
    if (why == nullptr) return std::nullopt;
    const std::string_view t = trim(text);
    if (t.empty()) {
        *why = "пустое значение, нужно число";
        return std::nullopt;
    }
    *why = inQuotes(t) + " не число";
    if (const auto fixed = withDecimalPoint(t)) {
        *why += ": десятичная точка — «.», пишите «" + *fixed + "»";
        return std::nullopt;
    }
    std::string joined(t);
    joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
    if (joined.size() != t.size() && readWholeNumber(joined)) {
        *why += ": без пробелов внутри, пишите «" + joined + "»";
    }
    return std::nullopt;
}

}  // namespace bearing
