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

#include "cli/commands/session.h"
#include "cli/input/problems.h"
#include "form/lubrication_inputs.h"

namespace CLI {
class App;
}  // namespace CLI

namespace bearing::cli {

// The options as typed; one not given is empty.
struct LubricationArgs {
    std::optional<std::string> nu, nu40, nu100, temp, cleanliness, ec, cu;
};

// What the options ask for, checked: the core's reading of them, the same for every record
// (eC of a class goes by each record's dm), and the inputs as typed, for the text report's
// block.
struct ModifiedLifeOptions {
    LubricationChoice choice;
    ModifiedLifeInputs inputs;
    // The texts of ν and of the eC values the records can have (the class's two, or the one
    // given), made once for every record.
    std::string nuText;
    std::array<std::pair<double, std::string>, 2> eCTexts;
};

// The text of eC as the column shows it: from the choice's texts when it is one of them.
std::string_view eCText(const ModifiedLifeOptions& options, double eC, std::string& other);

// Declares the options on a command (--nu, --nu40, --nu100, --temp, --cleanliness, --ec, --cu);
// `into` gets those given. cuTaken: whether the command has a mode of one bearing, whose
// catalogue Cu --cu replaces; else --cu is left out of its help.
void declareLubrication(CLI::App* command, LubricationArgs& into, bool cuTaken);

// Checks the options, read by the core's one reading of the modified life's inputs
// (form/lubrication_inputs.h): none given is no modified life (empty, no problems). The
// problems, in Russian and naming the option, join `problems`; then the result is empty too.
// cuAllowed: whether the command has one bearing, whose catalogue Cu --cu replaces. The
// reliability is 90 % until useReliability says otherwise.
std::optional<ModifiedLifeOptions> lubricationChoice(const LubricationArgs& a, bool cuAllowed,
                                                     Problems& problems);

// What is said of a --cu that looks like newtons beside the bearing's C0 (kN): «--cu: Cu = 5
// кН больше C0/5 = 2.24 кН: похоже, …», said as a warning, the run going on. Empty when it
// doesn't, when --cu wasn't given, and when the Cu is above C0, which the modified life
// refuses with the same words.
std::string typedCuWarning(const ModifiedLifeOptions& options, double c0);

// The reliability of --reliability (none: 90 %) for the modified life.
void useReliability(ModifiedLifeOptions& options, const std::optional<Reliability>& r);

}  // namespace bearing::cli
