// SPDX-License-Identifier: MIT
#pragma once

// The options of the application a bearing serves: the load factor fw that the machine's
// vibration and shocks put on the loads, and the class (quiet running, kind of operation)
// whose guideline s0 the static safety is held against; as life, select, spectrum and pair
// take them.

#include <optional>
#include <string>

#include "calc/static_safety.h"
#include "cli/input/problems.h"

namespace CLI {
class App;
}  // namespace CLI

namespace bearing::cli {

// The options as typed; one not given is empty.
struct ApplicationArgs {
    std::optional<std::string> fw, quietRunning, operation;
};

// What they ask for, checked; the defaults without them: fw = 1, normal and normal.
struct ApplicationOptions {
    double fw = 1;
    bool fwGiven = false;  // --fw was given (even as 1): the text report shows both loads
    StaticClass staticClass;
};

// Declares --fw, --quiet-running and --operation on a command; `into` gets those given.
void declareApplication(CLI::App* command, ApplicationArgs& into);

// Checks the options: fw a number from 1 to 3, the class's names those of the core. The
// problems, in Russian and naming the option (with the nearest name of a misspelling), join
// `problems`; the options returned then hold the defaults for those that were wrong.
ApplicationOptions applicationChoice(const ApplicationArgs& a, Problems& problems);

}  // namespace bearing::cli
