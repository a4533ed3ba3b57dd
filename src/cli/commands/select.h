// SPDX-License-Identifier: MIT
#pragma once

// bearing-life-cli select: the bearings of a type that reach a life within the sizes given.

#include <optional>
#include <string>

#include "cli/commands/command.h"

namespace bearing::cli {

struct SelectArgs : CommonArgs {
    std::optional<std::string> hours, d, D, B, s0, sort, limit;
};

class SelectCommand final : public ComputingCommand {
  public:
    SelectCommand() : ComputingCommand(args_) {}
    CLI::App* declare(CLI::App& program) override;

  private:
    int compute(Streams& io) override;
    SelectArgs args_;
};

}  // namespace bearing::cli
