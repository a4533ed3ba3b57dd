// SPDX-License-Identifier: MIT
#pragma once

// bearing-life-cli life: the life of one bearing, of every bearing of a type, or of each row
// of a table of load cases.

#include <optional>
#include <string>

#include "cli/commands/command.h"

namespace bearing::cli {

struct LifeArgs : CommonArgs {
    std::optional<std::string> bearing, cases, delimiter, from, hours;
    bool all = false;
};

// Runs life with the options given (`from` aside, which names a file of options of its own).
int runLife(const LifeArgs& args, Streams& io);

class LifeCommand final : public ComputingCommand {
  public:
    LifeCommand() : ComputingCommand(args_) {}
    CLI::App* declare(CLI::App& program) override;

  private:
    int compute(Streams& io) override;
    LifeArgs args_;
};

}  // namespace bearing::cli
