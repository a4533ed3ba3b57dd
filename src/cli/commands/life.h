// SPDX-License-Identifier: MIT
#pragma once

// bearing-life-cli life: the life of one bearing, of every bearing of a type, or of each row
// of a table of load cases.

#include <optional>
#include <string>

#include "cli/commands/command.h"

namespace bearing::cli {

struct LifeArgs : CommonArgs {
    std::optional<std::string> bearing, cases, delimiter;
    bool all = false;
};

int runLife(const LifeArgs& args, Streams& io);

}  // namespace bearing::cli
