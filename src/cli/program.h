// SPDX-License-Identifier: MIT
#pragma once

// What every room of the command-line program shares: its name, its exit statuses, its
// streams and the failure of its output.

#include <functional>
#include <istream>
#include <ostream>
#include <string>

namespace bearing::cli {

// The prefix of every message to standard error.
inline constexpr char kProgram[] = "bearing-life-cli";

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
    // The file descriptor behind `in`, read directly so that a read error is told from the
    // end; -1: `in` alone.
    int inFd = -1;
    // Why `out` went bad, when it did; empty: no reason known.
    std::function<std::string()> outFailure = {};
};

// Thrown where writing to `out` failed: nothing more is written or computed.
struct OutputFailed {};

}  // namespace bearing::cli
