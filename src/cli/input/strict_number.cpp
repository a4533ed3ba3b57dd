// SPDX-License-Identifier: MIT
#include "cli/input/strict_number.h"

#include <algorithm>

#include "cli/input/terminal_text.h"

namespace bearing::cli {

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

std::optional<double> readStrictQuantity(std::string_view text, Quantity q, std::string* why) {
    const std::optional<double> x = readStrictNumber(text, why);
    if (!x) return x;
    // -0 is a zero load, but no speed.
    const bool sense = q == Quantity::Load ? !(*x < 0) : *x > 0;
    if (sense) return x;
    if (why != nullptr) {
        constexpr const char* kWhy[] = {" — нагрузка не может быть отрицательной",
                                        " — частота вращения должна быть больше 0",
                                        " — долговечность должна быть больше 0"};
        *why = inQuotes(trim(text)) + kWhy[static_cast<int>(q)];
    }
    return std::nullopt;
}

}  // namespace bearing::cli
