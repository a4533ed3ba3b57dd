// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace bearing::bench {

// Adds the least of the repetitions to the statistics of a benchmark: on a shared machine it
// is the figure that other work disturbs least, and the table of goals prefers it.
inline void withMinimum(benchmark::internal::Benchmark* b) {
    b->ComputeStatistics("min", [](const std::vector<double>& v) {
        return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
    });
}

}  // namespace bearing::bench
