// SPDX-License-Identifier: MIT
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace bearing::cli {

// CLI11's help in Russian: the program's own usage lines for each command, Russian group
// names, columns padded by characters rather than bytes, so that Cyrillic option texts line
// up, and no line wider than a terminal's 80 characters.
class RussianFormatter : public CLI::Formatter {
  public:
    RussianFormatter();
    std::string make_usage(const CLI::App* app, std::string name) const override;
    std::string make_description(const CLI::App* app) const override;
    std::string make_footer(const CLI::App* app) const override;
    std::string make_option(const CLI::Option* opt, bool isPositional) const override;
    std::string make_subcommand(const CLI::App* sub) const override;
};

// The names of the option groups.
inline constexpr char kOptionsGroup[] = "Параметры";
inline constexpr char kCommandsGroup[] = "Команды";

}  // namespace bearing::cli
