// SPDX-License-Identifier: MIT
// The command-line program over a catalogue at capacity, beside the procedures that it runs
// for each record: a load and one «Расчет» per record.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "bench_data.h"
#include "calc/command1_click.h"
#include "cli/cli.h"
#include "figures.h"
#include "form/events.h"
#include "form/form_load.h"

namespace bearing::bench {
namespace {

// The whole command as the program runs it, output in TSV into memory.
void runCommand(benchmark::State& state, std::vector<std::string> args) {
    const std::string dir = catalogueDir(static_cast<int>(state.range(0))).string();
    // The catalogue folder: -C, or check's own argument.
    if (args[0] == "check") {
        args.push_back(dir);
    } else {
        args.insert(args.begin() + 1, {"-C", dir});
    }
    std::istringstream in;
    std::size_t rows = 0;
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = cli::runCli(args, {in, out, err, false});
        if (status > cli::kExitPartly) state.SkipWithError(err.str().c_str());
        const std::string text = out.str();
        rows = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_Cli_LifeAll(benchmark::State& state) {
    runCommand(state, {"life", "--type", "roll2", "--all", "--fr", "10", "--fa", "3", "--n", "500",
                       "--format", "tsv"});
    if (state.counters["rows"] != static_cast<double>(state.range(0) + 1))
        state.SkipWithError("not every record");
}

// The same with the modified rating life: its seven columns and modifiedLife() per record.
void BM_Cli_LifeAllLubricated(benchmark::State& state) {
    runCommand(state, {"life", "--type", "roll2", "--all", "--fr", "10", "--fa", "3", "--n", "500",
                       "--nu", "46", "--cleanliness", "normal", "--format", "tsv"});
    if (state.counters["rows"] != static_cast<double>(state.range(0) + 1))
        state.SkipWithError("not every record");
}

// 14749 of the 32767 generated bearings last the hours asked for.
void BM_Cli_Select(benchmark::State& state) {
    runCommand(state, {"select", "--type", "roll2", "--fr", "10", "--fa", "3", "--n", "500",
                       "--hours", "4000", "--format", "tsv"});
}

void BM_Cli_Check(benchmark::State& state) { runCommand(state, {"check"}); }

// The floor of life --all: a load into a fresh state, as the program's one load is, then
// «Расчет» once per record.
void BM_LoadPlusCommand1(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    enterCatalogue(lines);
    for (auto _ : state) {
        FormState s;
        Form_Load(s);
        setSelection(s, ListId::List1, kRoll2);
        setSelection(s, ListId::List2, lines - 1);
        // Fr, Fa and n as typed.
        const std::array<std::string, 3> typed = {"10", "3", "500"};
        for (std::size_t i = 0; i < typed.size(); ++i)
            s.Text1[i].text = typed[i];
        for (int i = 0; i < lines; ++i)
            Command1_Click(s);
        benchmark::DoNotOptimize(s.Text6.text.data());
    }
}

BENCHMARK(BM_Cli_LifeAll)->Arg(kCapacity)->Unit(benchmark::kMillisecond)->Apply(withMinimum);
BENCHMARK(BM_Cli_LifeAllLubricated)
    ->Arg(kCapacity)
    ->Unit(benchmark::kMillisecond)
    ->Apply(withMinimum);
BENCHMARK(BM_Cli_Select)->Arg(kCapacity)->Unit(benchmark::kMillisecond)->Apply(withMinimum);
BENCHMARK(BM_Cli_Check)->Arg(kCapacity)->Unit(benchmark::kMillisecond)->Apply(withMinimum);
BENCHMARK(BM_LoadPlusCommand1)->Arg(kCapacity)->Unit(benchmark::kMillisecond)->Apply(withMinimum);

}  // namespace
}  // namespace bearing::bench
