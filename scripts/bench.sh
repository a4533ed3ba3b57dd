#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the optimised benchmarks and runs them all in one run: first the whole processes
# beside their peers (scripts/peers.sh), then the benchmark program (the window figures on
# Qt's offscreen platform), which prints the table of goals. Each figure of the program is the
# least of ten repetitions, interleaved at random so that every ratio compares the same
# moments. Extra arguments go to the benchmark program (e.g. --benchmark_filter=List1).
# With --doc first, docs/benchmarks.md is written anew from this run's output, with the
# machine and the date: the page holds no figure that this run did not print.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
doc=0
if [[ "${1:-}" == --doc ]]; then
    doc=1
    shift
fi
"$root/scripts/deps.sh"
cd "$root"
cmake --preset bench >/dev/null
cmake --build --preset bench
out="$root/build/bench/last-run"
mkdir -p "$out"
machine="$(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo "== $machine"
echo "== bearing-life-cli and the window beside their peers, whole processes, interleaved"
"$root/scripts/peers.sh" "$root/build/bench/src/cli/bearing-life-cli" \
    "$root/build/bench/bench/bearing_floor_peer" | tee "$out/peers.md"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
"$root/build/bench/bench/bearing_bench" \
    --benchmark_repetitions=10 \
    --benchmark_min_time=0.2 \
    --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true \
    "$@" | tee "$out/bench.txt"
((doc)) || exit 0

# The page: what is measured and how, then this run's tables as they were printed.
{
    cat <<'EOF'
# Benchmarks

This page is written by `./scripts/bench.sh --doc` from the output of one run; it holds no
figure that the run did not print. Run it again to bring it up to date.

    ./scripts/bench.sh        # extra arguments go to Google Benchmark, e.g. --benchmark_filter=Window
    ./scripts/bench.sh --doc  # the same, then this page written anew

It builds the `bench` preset and measures in two parts.

**Whole processes beside their peers** (`scripts/peers.sh`), over catalogues it generates: 32767
records of each type with realistic designations and ratings. Each round runs every command
once, in a new random order; each figure is the least and the median of its rounds, and each
ratio is least against least and median against median, so that a ratio compares the same
moments of a shared machine. The peers:

- `bench/life_peer.cpp`, a one-pass C++ program that writes the bytes of `life --all --format
  tsv` for each type, all 19 columns, numbers by their shortest digits when they have at most
  15 significant ones, else rounded to 15, with the minimum load, the guideline s0 and the
  notes on a P below the one and an s0 below the other (the test
  `life_peer_writes_the_programs_bytes` compares its output with the program's on the sample
  and a generated catalogue). It refuses a record that needs any other note (overloaded, no
  C0, a rating of 0); at the loads measured (Fr = 5 kN, Fa = 1 kN, none for roll1, n = 1000)
  no record of the generated catalogues needs one, and the note on s0 stands in 5 to 12 % of
  the rows of each type, written by both;
- `bench/life_peer.awk`, an awk script with the four types' formulas writing type,
  designation, P and L10h;
- `bench/miner_peer.py`, a Python script of the Miner sum over the same 10^6 load steps that
  `spectrum` reads;
- `bench/bare_probe.cpp`, a bare Qt Widgets program with one label, linked with Qt Widgets
  alone, against the window's start to its first paint (`bench/startup_probe.cpp`), both on
  Qt's offscreen platform; `bench/load_probe.cpp`, the first load of a catalogue in a fresh
  process against its reload.

The tables of cases hold 10^6 rows of random designations and loads, a third of them failing
on a load that isn't a number; their peak memory (`/usr/bin/time`'s maximum resident size)
is compared with that of 10^3 rows.

**The benchmark program** (`bench/`, Google Benchmark): the core's procedures, the window's
through the real widgets (from the click to the end of the next paint), start-up on child
processes, each figure the least of ten short repetitions interleaved at random. Floors: a
bare read of the file cut at LF and TAB with `std::from_chars` for the nine numbers; for the
search, trim and compare plus the five `showNumber` calls per entry. Debian's libbenchmark
prints "Library was built as DEBUG": that is the harness, not the code.

Instructions counted by callgrind move less than time on a shared machine; where a goal is
close, measure the two builds that way (`valgrind --tool=callgrind`) on the same input.
Outputs kept byte for byte are checked with `scripts/compare-outputs.sh` (see CONTRIBUTING.md).

EOF
    echo "## Measured on $machine, $(date -u +%Y-%m-%d)"
    echo
    echo "### Whole processes beside their peers"
    echo
    cat "$out/peers.md"
    echo
    echo "### The benchmark program"
    echo
    sed -n '/^Goals (/,$p' "$out/bench.txt" | sed '1s/^/#### /'
} >"$root/docs/benchmarks.md"
echo "== docs/benchmarks.md written"
