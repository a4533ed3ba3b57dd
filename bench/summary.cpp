// SPDX-License-Identifier: MIT
#include "summary.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

namespace bearing::bench {
namespace {

std::string fixed(double x, int decimals) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
    return std::string(buf, r.ptr);
}

std::string duration(double seconds) {
    if (seconds >= 1e-3) return fixed(seconds * 1e3, seconds >= 1e-2 ? 1 : 2) + " ms";
    return fixed(seconds * 1e6, seconds >= 1e-5 ? 1 : 2) + " µs";
}

struct Goal {
    const char* figure;
    const char* measured;  // benchmark name
    const char* base;      // what it is compared with; null: an absolute limit
    double limit;          // at most this ratio, or these seconds without a base
    // The base is this counter of the base benchmark, in milliseconds, instead of its time:
    // a figure that the same child process measured beside the one compared.
    const char* baseCounter = nullptr;
};

// The goals as ratios of two benchmarks of this run, or as time limits.
constexpr Goal kGoals[] = {
    {"List1_Click, 32767 lines, vs bare read+split+from_chars", "BM_List1_Click/32767",
     "BM_LoadFloor/32767", 2},
    {"window's load: List1_Click with the catalogue check, 32767 lines, vs List1_Click",
     "BM_List1_Click_Checked/32767", "BM_List1_Click/32767", 2},
    {"List1_Click, 32767 lines, first in a fresh process (the load probe), vs that process's "
     "own reload",
     "BM_List1_Click_FirstLoad/32767", "BM_List1_Click_FirstLoad/32767", 1.3, "reload_ms"},
    {"Command2_Click no match, 32767 entries, vs trim+compare+5 showNumber",
     "BM_Command2_Click_NoMatch/32767", "BM_SearchFloor/32767", 3},
    {"window: choose roll2, 32767 lines, click to updated view, vs FormState only",
     "BM_Window_List1_Click/32767", "BM_List1_Click_Checked/32767", 1.5},
    {"window: search no match, 32767 entries, click to updated view, vs FormState only",
     "BM_Window_Command2_Click_NoMatch/32767", "BM_Command2_Click_NoMatch/32767", 1.5},
    {"start-up to first painted window, whole process, vs a bare Qt Widgets program with one "
     "label (linked with Qt Widgets alone), whole process",
     "BM_Startup/program", "BM_Startup/bare", 1.2},
    {"life --all, 32767 records, vs List1_Click + 32767 x Command1_Click", "BM_Cli_LifeAll/32767",
     "BM_LoadPlusCommand1/32767", 2},
    {"life --all with lubrication, 32767 records, vs without", "BM_Cli_LifeAllLubricated/32767",
     "BM_Cli_LifeAll/32767", 1.3},
    {"select, 32767 records, vs List1_Click + 32767 x Command1_Click", "BM_Cli_Select/32767",
     "BM_LoadPlusCommand1/32767", 2},
    {"check, 32767 records, vs List1_Click", "BM_Cli_Check/32767", "BM_List1_Click/32767", 0},
    {"Command1_Click per call, vs its three showNumber calls", "BM_Command1_Click",
     "BM_Command1_ShowNumbers", 0},
    {"window: choose roll2, 200 lines", "BM_Window_List1_Click/200", nullptr, 16e-3},
    {"window: search no match, 200 entries", "BM_Window_Command2_Click_NoMatch/200", nullptr,
     16e-3},
    {"selection: rank 32767 balls", "BM_Selection/0", nullptr, 50e-3},
    {"selection: rank 32767 cylindrical rollers", "BM_Selection/1", nullptr, 50e-3},
    {"selection: rank 32767 spherical rollers", "BM_Selection/2", nullptr, 50e-3},
    {"selection: rank 32767 tapered rollers", "BM_Selection/3", nullptr, 50e-3},
    {"selection by Lnmh: rank 32767 balls", "BM_SelectionLubricated/0", nullptr, 50e-3},
    {"selection by Lnmh: rank 32767 cylindrical rollers", "BM_SelectionLubricated/1", nullptr,
     50e-3},
    {"selection by Lnmh: rank 32767 spherical rollers", "BM_SelectionLubricated/2", nullptr, 50e-3},
    {"selection by Lnmh: rank 32767 tapered rollers", "BM_SelectionLubricated/3", nullptr, 50e-3},
    {"window: select a designation, 32767 loaded", "BM_Window_List2_Click", nullptr, 16e-3},
    {"window: calculate, 32767 loaded", "BM_Window_Command1_Click", nullptr, 16e-3},
    {"window: choose roll2, 32767 lines", "BM_Window_List1_Click/32767", nullptr, 100e-3},
    {"window: search no match, 32767 entries", "BM_Window_Command2_Click_NoMatch/32767", nullptr,
     100e-3},
};

}  // namespace

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    // Of the repetitions: the minimum, else the median, else the one run there is.
    auto rank = [](const Run& run) {
        if (run.run_type == Run::RT_Iteration) return 1;
        return run.aggregate_name == "min" ? 3 : run.aggregate_name == "median" ? 2 : 0;
    };
    for (const Run& run : runs) {
        if (run.error_occurred || rank(run) == 0) continue;
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
        Figure& f = figures_[name];
        if (rank(run) < f.rank) continue;
        f.rank = rank(run);
        f.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        for (const auto& [key, counter] : run.counters)
            f.counters[key] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
}

void SummaryReporter::printGoals() const {
    auto find = [this](const char* name) -> const Figure* {
        const auto it = figures_.find(name);
        return it == figures_.end() ? nullptr : &it->second;
    };
    std::printf("\nGoals (%u hardware threads, one run, real time per action)\n\n",
                std::thread::hardware_concurrency());
    std::printf("| figure | measured | compared with | ratio | goal | met |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Goal& g : kGoals) {
        const Figure* m = find(g.measured);
        if (m == nullptr) continue;
        if (g.base == nullptr) {
            std::printf("| %s | %s | | | ≤ %s | %s |\n", g.figure, duration(m->seconds).c_str(),
                        duration(g.limit).c_str(), m->seconds <= g.limit ? "yes" : "**no**");
            continue;
        }
        const Figure* b = find(g.base);
        if (b == nullptr) continue;
        if (g.baseCounter != nullptr && b->counters.count(g.baseCounter) == 0) continue;
        const double base =
            g.baseCounter != nullptr ? b->counters.at(g.baseCounter) / 1e3 : b->seconds;
        const double ratio = m->seconds / base;
        const std::string goal = g.limit > 0 ? "≤ " + fixed(g.limit, 2) + "×" : "(report)";
        const char* met = g.limit <= 0 ? "" : ratio <= g.limit ? "yes" : "**no**";
        std::printf("| %s | %s | %s | %s× | %s | %s |\n", g.figure, duration(m->seconds).c_str(),
                    duration(base).c_str(), fixed(ratio, 2).c_str(), goal.c_str(), met);
    }
    const Figure* bare = find("BM_Startup/bare");
    const Figure* loaded = find("BM_Startup/program_with_catalogue");
    if (bare != nullptr && loaded != nullptr && bare->counters.count("peak_MiB") &&
        loaded->counters.count("peak_MiB")) {
        const double extra = loaded->counters.at("peak_MiB") - bare->counters.at("peak_MiB");
        std::printf(
            "| peak memory, program with 32767 lines loaded, vs bare window | %s MiB | %s "
            "MiB | +%s MiB | ≤ +20 MiB | %s |\n",
            fixed(loaded->counters.at("peak_MiB"), 1).c_str(),
            fixed(bare->counters.at("peak_MiB"), 1).c_str(), fixed(extra, 1).c_str(),
            extra <= 20 ? "yes" : "**no**");
    }
}

}  // namespace bearing::bench
