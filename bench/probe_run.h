// SPDX-License-Identifier: MIT
#pragma once

// A probe: a small program beside the benchmark that does one thing in a fresh process and
// says what it measured on its standard output.

#include <initializer_list>
#include <string>
#include <string_view>

namespace bearing::bench {

struct ProbeRun {
    std::string said;            // all it wrote
    bool ended = false;          // it closed its output: a probe silent for 20 s is ended
    bool exitedCleanly = false;  // and then exited with status 0
    double secondsToMark = -1;   // from just before its start to the first time `mark` appeared
};

// Starts the probe `program`, found beside this benchmark, with the arguments and reads all
// it writes.
ProbeRun runProbe(const char* program, std::initializer_list<const char*> args,
                  std::string_view mark = {});

// The number after "key " in what a probe said, or -1.
double numberAfter(const std::string& said, const std::string& key);

}  // namespace bearing::bench
