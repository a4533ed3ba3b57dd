// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bearing {

// A number typed in: on the command line, into a table of load cases or steps, into a box of
// the modified-life dialog. The whole text, spaces around it aside, must be the number
// ("+10", ".5", "5.", "2e3", "-5"), and one within the range of doubles: not beyond it
// ("1e400"), nor so near 0 that it reads as 0 ("1e-400"). Otherwise empty, and `why` (when
// given) says in Russian what is wrong, with the text to write instead where that is plain:
// "1,5" gets "пишите «1.5»", and so do spaces inside, a space that isn't ASCII's, a unit after
// the number, a minus sign or dash for "-", full-width digits and "0x10". Every front end says
// these words as they are, after the name of what was typed into («--nu: …», «ν: …»).
std::optional<double> readStrictNumber(std::string_view text, std::string* why = nullptr);

}  // namespace bearing
