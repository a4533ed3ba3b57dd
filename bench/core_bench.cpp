// SPDX-License-Identifier: MIT
// The procedures on FormState alone, each beside the least that its work can cost.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "bench_data.h"
#include "calc/command1_click.h"
#include "catalogue/list1_click.h"
#include "catalogue/list2_click.h"
#include "figures.h"
#include "form/catalogue_note.h"
#include "form/events.h"
#include "form/form_load.h"
#include "form/search.h"
#include "probe_run.h"
#include "state/numbers.h"
#include "state/read_tap.h"

namespace bearing::bench {
namespace {

// The state after start-up with roll2 chosen: tarvel.cfg read, the catalogue loaded.
FormState loadedState(int lines) {
    enterCatalogue(lines);
    FormState s;
    Form_Load(s);
    setSelection(s, ListId::List1, kRoll2);
    return s;
}

void BM_List1_Click(benchmark::State& state) {
    FormState s = loadedState(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        List1_Click(s);
        benchmark::DoNotOptimize(s.colB.data());
    }
    if (count(s.List2) != state.range(0)) state.SkipWithError("catalogue not loaded");
}

// The window's load: List1_Click with its reading copied, and the catalogue check of the
// copy that decides the designation list's note.
void BM_List1_Click_Checked(benchmark::State& state) {
    FormState s = loadedState(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const ReadTap tap;
        List1_Click(s);
        benchmark::DoNotOptimize(catalogueNote(s, tap));
    }
    if (count(s.List2) != state.range(0)) state.SkipWithError("catalogue not loaded");
}

struct ProbeLoad {
    double first = 0;  // seconds
    double reload = 0;
    int records = 0;
    bool ok = false;
};

// Runs bench/load_probe in the working directory and takes what it says.
ProbeLoad runLoadProbe() {
    const ProbeRun probe = runProbe("bearing_load_probe", {});
    ProbeLoad run;
    run.first = numberAfter(probe.said, "first");
    run.reload = numberAfter(probe.said, "reload");
    run.records = static_cast<int>(numberAfter(probe.said, "records"));
    run.ok = probe.exitedCleanly && run.first > 0 && run.reload > 0;
    return run;
}

// The first List1_Click in a fresh process, which touches every page that the columns and
// List2 take for the first time. Its peer is the probe's own reload right after it, in the
// same process, which finds them in place: the counter reload_ms.
void BM_List1_Click_FirstLoad(benchmark::State& state) {
    enterCatalogue(static_cast<int>(state.range(0)));
    double reloads = 0;
    for (auto _ : state) {
        const ProbeLoad run = runLoadProbe();
        if (!run.ok || run.records != state.range(0)) {
            state.SkipWithError("the load probe did not load the catalogue and end cleanly");
            break;
        }
        state.SetIterationTime(run.first);
        reloads += run.reload;
    }
    state.counters["reload_ms"] =
        benchmark::Counter(reloads * 1e3, benchmark::Counter::kAvgIterations);
}

// The floor of a load: read the whole file at once, cut it into lines and fields, keep the
// designation and convert the nine numbers with std::from_chars.
void BM_LoadFloor(benchmark::State& state) {
    enterCatalogue(static_cast<int>(state.range(0)));
    std::vector<std::string> names;
    std::array<std::vector<double>, 9> columns;
    std::string file;
    for (auto _ : state) {
        std::FILE* f = std::fopen("roll2.dat", "rb");
        std::fseek(f, 0, SEEK_END);
        file.resize(static_cast<std::size_t>(std::ftell(f)));
        std::rewind(f);
        file.resize(std::fread(file.data(), 1, file.size(), f));
        std::fclose(f);
        names.clear();
        for (auto& c : columns)
            c.clear();
        std::string_view rest = file;
        while (!rest.empty()) {
            const std::size_t eol = std::min(rest.find('\n'), rest.size());
            std::string_view line = rest.substr(0, eol);
            rest.remove_prefix(std::min(eol + 1, rest.size()));
            std::size_t tab = line.find('\t');
            names.emplace_back(line.substr(0, tab));
            for (auto& c : columns) {
                line.remove_prefix(std::min(tab + 1, line.size()));
                tab = std::min(line.find('\t'), line.size());
                double x = 0;
                std::from_chars(line.data(), line.data() + tab, x);
                c.push_back(x);
            }
        }
        benchmark::DoNotOptimize(columns[8].data());
    }
    if (static_cast<int>(names.size()) != state.range(0)) state.SkipWithError("floor misread");
}

void BM_Command2_Click_NoMatch(benchmark::State& state) {
    FormState s = loadedState(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        s.Text7.text = "NO SUCH";
        Command2_Click(s);
    }
    if (s.foundIndex != state.range(0)) state.SkipWithError("the search found something");
}

// The floor of a search without a match: trim and compare every designation and format
// the five numbers that the selection shows for it.
void BM_SearchFloor(benchmark::State& state) {
    const FormState s = loadedState(static_cast<int>(state.range(0)));
    const std::string key = "NO SUCH";
    std::array<std::string, 5> shown;
    for (auto _ : state) {
        std::size_t i = 0;
        for (; i < s.List2.items.size(); ++i) {
            const std::size_t r = i + 1;
            shown[0] = showNumber(num(s.colC[r]) / 1000);
            shown[1] = showNumber(num(s.colC0[r]) / 1000);
            shown[2] = showNumber(num(s.cold[r]));
            shown[3] = showNumber(num(s.colD[r]));
            shown[4] = showNumber(num(s.colB[r]));
            if (trim(s.List2.items[i]) == key) break;
        }
        benchmark::DoNotOptimize(i);
        benchmark::DoNotOptimize(shown.data());
    }
}

void BM_List2_Click(benchmark::State& state) {
    FormState s = loadedState(kCapacity);
    s.List2.selection = kCapacity - 1;
    for (auto _ : state)
        List2_Click(s);
}

// One calculation for roll2 with the last record of the catalogue selected.
FormState calculationState() {
    FormState s = loadedState(kTypical);
    setSelection(s, ListId::List2, kTypical - 1);
    // Fr, Fa and n as typed.
    const std::array<std::string, 3> typed = {"10", "3", "500"};
    for (std::size_t i = 0; i < typed.size(); ++i)
        s.Text1[i].text = typed[i];
    return s;
}

void BM_Command1_Click(benchmark::State& state) {
    FormState s = calculationState();
    for (auto _ : state)
        Command1_Click(s);
}

// What its three showNumber calls cost alone, on the numbers that it shows.
void BM_Command1_ShowNumbers(benchmark::State& state) {
    FormState s = calculationState();
    Command1_Click(s);
    const double p = readNumber(s.Text4.text);
    const double p0 = readNumber(s.Text5.text);
    const double hours = readNumber(s.Text6.text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(showNumber(p));
        benchmark::DoNotOptimize(showNumber(p0));
        benchmark::DoNotOptimize(showNumber(hours));
    }
}

BENCHMARK(BM_List1_Click)
    ->Arg(kCapacity)
    ->Arg(kTypical)
    ->Unit(benchmark::kMillisecond)
    ->Apply(withMinimum);
BENCHMARK(BM_List1_Click_Checked)
    ->Arg(kCapacity)
    ->Unit(benchmark::kMillisecond)
    ->Apply(withMinimum);
BENCHMARK(BM_List1_Click_FirstLoad)
    ->Arg(kCapacity)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->Apply(withMinimum);
BENCHMARK(BM_LoadFloor)->Arg(kCapacity)->Unit(benchmark::kMillisecond)->Apply(withMinimum);
BENCHMARK(BM_Command2_Click_NoMatch)
    ->Arg(kCapacity)
    ->Arg(kTypical)
    ->Unit(benchmark::kMillisecond)
    ->Apply(withMinimum);
BENCHMARK(BM_SearchFloor)->Arg(kCapacity)->Unit(benchmark::kMillisecond)->Apply(withMinimum);
BENCHMARK(BM_List2_Click)->Unit(benchmark::kMicrosecond)->Apply(withMinimum);
BENCHMARK(BM_Command1_Click)->Unit(benchmark::kMicrosecond)->Apply(withMinimum);
BENCHMARK(BM_Command1_ShowNumbers)->Unit(benchmark::kMicrosecond)->Apply(withMinimum);

}  // namespace
}  // namespace bearing::bench
