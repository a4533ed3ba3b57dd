// SPDX-License-Identifier: MIT
// Start-up to the first painted window, measured on child processes: the calculator
// (bench/startup_probe) beside a bare Qt Widgets program with one label (bench/bare_probe,
// which links Qt Widgets alone), in the same run, and the peak
// memory of each (as the probe reports it), the calculator's with the 32767-line catalogue
// loaded.

#include <benchmark/benchmark.h>

#include <string>

#include "bench_data.h"
#include "figures.h"
#include "probe_run.h"

namespace bearing::bench {
namespace {

struct ChildRun {
    double secondsToPaint = 0;
    double peakMiB = 0;
    bool ok = false;
};

// Starts the probe in this mode and waits until it has painted, then until it ends.
ChildRun runStartupProbe(const char* mode) {
    const bool bare = std::string(mode) == "bare";
    const ProbeRun probe = bare ? runProbe("bearing_bare_probe", {}, "painted\n")
                                : runProbe("bearing_startup_probe", {mode}, "painted\n");
    ChildRun run;
    run.secondsToPaint = probe.secondsToMark;
    // "peak <KiB> kB" from the probe's own /proc/self/status.
    const double kib = numberAfter(probe.said, "peak");
    run.peakMiB = kib > 0 ? kib / 1024.0 : 0;
    const bool loadedIfAsked =
        std::string(mode) != "catalogue" || probe.said.find("loaded\n") != std::string::npos;
    run.ok = probe.exitedCleanly && run.secondsToPaint >= 0 && loadedIfAsked && run.peakMiB > 0;
    return run;
}

void startup(benchmark::State& state, const char* mode) {
    enterCatalogue(kCapacity);
    double peak = 0;
    for (auto _ : state) {
        const ChildRun run = runStartupProbe(mode);
        if (!run.ok) {
            state.SkipWithError("the probe did not paint and end cleanly");
            break;
        }
        state.SetIterationTime(run.secondsToPaint);
        peak += run.peakMiB;
    }
    state.counters["peak_MiB"] = benchmark::Counter(peak, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(startup, bare, "bare")
    ->Name("BM_Startup/bare")
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->Apply(withMinimum);
BENCHMARK_CAPTURE(startup, program, "program")
    ->Name("BM_Startup/program")
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->Apply(withMinimum);
BENCHMARK_CAPTURE(startup, catalogue, "catalogue")
    ->Name("BM_Startup/program_with_catalogue")
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->Apply(withMinimum);

}  // namespace
}  // namespace bearing::bench
