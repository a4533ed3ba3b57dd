// SPDX-License-Identifier: MIT
#include "cli/input/number_options.h"

#include "state/characters.h"
#include "state/numbers.h"

namespace bearing::cli {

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

std::optional<double> numberOption(const std::optional<std::string>& text, const char* option,
                                   Problems& p) {
    if (!text) return std::nullopt;
    std::string why;
    const auto x = readStrictNumber(*text, &why);
    if (!x) p.add(std::string(option) + ": " + why);
    return x;
}

std::optional<double> quantityOption(const std::optional<std::string>& text, const char* option,
                                     Quantity q, Problems& p) {
    if (!text) return std::nullopt;
    std::string why;
    const auto x = readStrictQuantity(*text, q, &why);
    if (!x) p.add(std::string(option) + ": " + why);
    return x;
}

}  // namespace bearing::cli
