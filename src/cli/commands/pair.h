// SPDX-License-Identifier: MIT
#pragma once

// bearing-life-cli pair: two tapered roller bearings adjusted against each other, their axial
// loads from the external axial force and their induced forces, and the life of each.

#include <optional>
#include <string>

#include "cli/commands/command.h"

namespace bearing::cli {

struct PairArgs : CommonArgs {
    std::optional<std::string> a, b, fra, frb, ka, arrangement;
};

// Two rows in the columns of life, A first, each with its resolved axial load in Fa and in its
// note its name, the arrangement and whether it takes Ka; the text report says which case of
// the rule applied. A bearing without any load has P = 0 and its life «Очень много».
class PairCommand final : public ComputingCommand {
  public:
    PairCommand() : ComputingCommand(args_) {}
    CLI::App* declare(CLI::App& program) override;

  private:
    int compute(Streams& io) override;
    PairArgs args_;
};

}  // namespace bearing::cli
