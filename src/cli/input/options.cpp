// SPDX-License-Identifier: MIT
#include "cli/input/options.h"

#include <CLI/CLI.hpp>

#include "cli/output/help_format.h"

namespace bearing::cli {

CLI::Option* textOption(CLI::App* command, const char* name, std::optional<std::string>& into,
                        const char* valueText, const char* help) {
    return command
        ->add_option_function<std::string>(
            name, [&into](const std::string& value) { into = value; }, help)
        ->option_text(valueText)
        ->group(kOptionsGroup);
}

CLI::Option* flagOption(CLI::App* command, const char* name, bool& into, const char* help) {
    return command->add_flag(name, into, help)->group(kOptionsGroup);
}

}  // namespace bearing::cli
