// SPDX-License-Identifier: MIT
#pragma once

// bearing-life-cli spectrum: the life of one bearing under a spectrum of load steps, each step
// a row of a table, combined by the Palmgren–Miner rule.

#include <optional>
#include <string>

#include "cli/commands/command.h"

namespace bearing::cli {

struct SpectrumArgs : CommonArgs {
    std::optional<std::string> bearing, steps, delimiter;
};

// One row a step in the columns of life (with `case`, its line in the table), then the row
// «итого» with the combined L10h (Lnh, Lnmh). The steps are read and written as they come, so
// memory does not grow with them (the table format measures its columns on a first block).
class SpectrumCommand final : public ComputingCommand {
  public:
    SpectrumCommand() : ComputingCommand(args_) {}
    CLI::App* declare(CLI::App& program) override;

  private:
    int compute(Streams& io) override;
    SpectrumArgs args_;
};

// What the designation column of the combined row reads.
inline constexpr char kSpectrumTotal[] = "итого";

}  // namespace bearing::cli
