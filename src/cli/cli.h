// SPDX-License-Identifier: MIT
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace bearing::cli {

// Exit statuses: done; done, but some load case failed, no bearing was suitable or the check
// found problems; nothing done (a wrong command line, a file that can't be read).
inline constexpr int kExitOk = 0;
inline constexpr int kExitPartly = 1;
inline constexpr int kExitError = 2;

struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    bool outIsTerminal = false;  // the default format is a table then, TSV otherwise
};

// The program: its arguments (without the program's name), its streams, its exit status.
// Never throws. -C changes the working directory for the run and changes it back after.
int runCli(const std::vector<std::string>& args, Streams io);

}  // namespace bearing::cli
