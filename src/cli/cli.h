// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "cli/program.h"

namespace bearing::cli {

// The program: its arguments (without the program's name), its streams, its exit status.
// Never throws. -C changes the working directory for the run and changes it back after.
int runCli(const std::vector<std::string>& args, Streams io);

}  // namespace bearing::cli
