// SPDX-License-Identifier: MIT
#include "cli/input/number_options.h"

namespace bearing::cli {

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
