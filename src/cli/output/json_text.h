// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace bearing::cli {

// Whether the text is a JSON number as it stands (the shown numbers are: "1E-06", "-0.5"),
// so that it can be written with its own digits.
bool isJsonNumber(std::string_view text);

}  // namespace bearing::cli
