// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bearing::bench {

// Prints the usual console report and keeps each benchmark's time per iteration (the least of
// the repetitions when they are asked for) and counters, for the table of goals at the end.
class SummaryReporter : public benchmark::ConsoleReporter {
  public:
    struct Figure {
        double seconds = 0;
        int rank = 0;  // which statistic it is: 3 minimum, 2 median, 1 a single run
        std::map<std::string, double> counters;
    };

    void ReportRuns(const std::vector<Run>& runs) override;

    // The table of the goals, as Markdown, from what this run measured.
    void printGoals() const;

  private:
    std::map<std::string, Figure> figures_;
};

}  // namespace bearing::bench
