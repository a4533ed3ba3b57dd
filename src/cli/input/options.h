// SPDX-License-Identifier: MIT
#pragma once

// How a command declares its options for CLI11: each with the text of its value and in the
// help's group of options.

#include <optional>
#include <string>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace bearing::cli {

// An option with a value, or a positional argument (a name without dashes). `into` gets the
// value when it is given and stays empty otherwise: the one way a command asks whether one
// was given.
CLI::Option* textOption(CLI::App* command, const char* name, std::optional<std::string>& into,
                        const char* valueText, const char* help);

// A flag without a value: `into` becomes true when it is given.
CLI::Option* flagOption(CLI::App* command, const char* name, bool& into, const char* help);

}  // namespace bearing::cli
