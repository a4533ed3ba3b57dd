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

int runSelect(const SelectArgs& args, Streams& io);

}  // namespace bearing::cli
