// Start-up to the first painted window, measured on child processes (bench/startup_probe):
// the calculator beside a bare Qt window with one label, in the same run, and the peak
// memory of each (as the probe reports it), the calculator's with the 32767-line catalogue
// loaded.

#include <benchmark/benchmark.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_data.h"
#include "figures.h"

extern char** environ;

namespace bearing::bench {
namespace {

std::string probePath() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bearing_startup_probe")
        .string();
}

struct ChildRun {
    double secondsToPaint = 0;
    double peakMiB = 0;
    bool ok = false;
};

// Starts the probe in this mode and waits until it has painted, then until it ends.
ChildRun runProbe(const char* mode) {
    ChildRun run;
    int out[2];
    if (::pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string path = probePath();
    char* argv[] = {const_cast<char*>(path.c_str()), const_cast<char*>(mode), nullptr};
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return run;
    }
    std::string said;
    char buf[64];
    bool painted = false;
    // A probe that hangs is ended after 20 s and counts as failed.
    bool ended = false;
    pollfd ready{out[0], POLLIN, 0};
    while (::poll(&ready, 1, 20'000) > 0) {
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) {
            ended = true;
            break;
        }
        said.append(buf, static_cast<std::size_t>(n));
        if (!painted && said.find("painted\n") != std::string::npos) {
            painted = true;
            run.secondsToPaint =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    ::close(out[0]);
    if (!ended) ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // "peak <KiB> kB" from the probe's own /proc/self/status.
    const std::size_t peak = said.find("peak ");
    if (peak != std::string::npos) {
        const char* p = said.c_str() + peak + 5;
        while (*p == ' ' || *p == '\t')
            ++p;
        long kib = 0;
        std::from_chars(p, said.c_str() + said.size(), kib);
        run.peakMiB = static_cast<double>(kib) / 1024.0;
    }
    const bool loadedIfAsked =
        std::string(mode) != "catalogue" || said.find("loaded\n") != std::string::npos;
    run.ok = ended && painted && loadedIfAsked && run.peakMiB > 0 && WIFEXITED(status) &&
             WEXITSTATUS(status) == 0;
    return run;
}

void startup(benchmark::State& state, const char* mode) {
    enterCatalogue(kCapacity);
    double peak = 0;
    for (auto _ : state) {
        const ChildRun run = runProbe(mode);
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
