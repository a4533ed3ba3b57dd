// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bearing {

// A number typed on the command line or into a table of load cases: the whole text, spaces
// around it aside, must be the number ("+10", ".5", "5.", "2e3", "-5"). Otherwise empty, and
// `why` (when given) says in Russian what is wrong, with the text to write instead where
// that is plain: "1,5" gets "пишите «1.5»".
std::optional<double> readStrictNumber(std::string_view text, std::string* why = nullptr);

}  // namespace bearing
