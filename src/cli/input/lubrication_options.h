// SPDX-License-Identifier: MIT
#pragma once

// The options of the modified rating life: the oil's viscosity, its cleanliness and the fatigue
// load limit, as life, select, spectrum and pair take them.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/calculation.h"
#include "calc/contamination.h"
#include "calc/modified_life.h"
#include "cli/input/problems.h"

namespace CLI {
class App;
}  // namespace CLI

namespace bearing::cli {

// The options as typed; one not given is empty.
struct LubricationArgs {
    std::optional<std::string> nu, nu40, nu100, temp, cleanliness, ec, cu;
};

// What the options ask for, checked: the operating viscosity and the contamination, the same
// for every record; eC from the class depends on each record's dm.
struct LubricationChoice {
    double nu = 0;  // mm²/s, at the temperature when given by ν40, ν100 and t
    std::optional<Cleanliness> cleanliness;
    double eC = 0;  // when no class is given
    double cu = 0;  // kN, given with --cu; 0: the catalogue's or the estimate
    double a1 = 1;  // the reliability's factor
    // The texts of ν and of the eC values the records can have (the class's two, or the one
    // given), made once for every record.
    std::string nuText;
    std::array<std::pair<double, std::string>, 2> eCTexts;
};

// The text of eC as the column shows it: from the choice's texts when it is one of them.
std::string_view eCText(const LubricationChoice& choice, double eC, std::string& other);

// Declares the options on a command (--nu, --nu40, --nu100, --temp, --cleanliness, --ec, --cu);
// `into` gets those given.
void declareLubrication(CLI::App* command, LubricationArgs& into);

// Checks the options: none given is no modified life (empty, no problems). The problems, in
// Russian and naming the option, join `problems`; then the result is empty too.
// cuAllowed: whether the command has one bearing, whose catalogue Cu --cu replaces.
std::optional<LubricationChoice> lubricationChoice(const LubricationArgs& a, double a1,
                                                   bool cuAllowed, Problems& problems);

// The inputs of modifiedLife for one calculation: eC from the class by the record's dm.
Lubrication lubricationFor(const LubricationChoice& choice, const Calculation& calc);

}  // namespace bearing::cli
