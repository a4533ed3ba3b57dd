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
int runSpectrum(const SpectrumArgs& args, Streams& io);

// What the designation column of the combined row reads.
inline constexpr char kSpectrumTotal[] = "итого";

}  // namespace bearing::cli
