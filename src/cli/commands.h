// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "cli/cli.h"
#include "cli/lubrication_options.h"

namespace bearing::cli {

// What the command line gave for life and select; an option not given is empty.
struct CommonArgs {
    std::optional<std::string> dir, type, fr, fa, n, reliability, format, method;
    LubricationArgs lubrication;
};

struct LifeArgs : CommonArgs {
    std::optional<std::string> bearing, cases, delimiter;
    bool all = false;
};

struct SelectArgs : CommonArgs {
    std::optional<std::string> hours, d, D, B, s0, sort, limit;
};

int runLife(const LifeArgs& args, Streams& io);
int runSelect(const SelectArgs& args, Streams& io);

// The prefix of every message to standard error.
inline constexpr char kProgram[] = "bearing-life-cli";

}  // namespace bearing::cli
