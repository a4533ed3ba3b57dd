#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the optimised benchmarks and runs them all in one run (the window figures on Qt's
# offscreen platform), then prints the table of goals. Each figure is the least of ten
# repetitions, interleaved at random so that every ratio compares the same moments.
# Extra arguments go to the benchmark program (e.g. --benchmark_filter=List1).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
cd "$root"
cmake --preset bench >/dev/null
cmake --build --preset bench
echo "== $(nproc) cores: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo "== bearing-life-cli beside its peers, whole processes, interleaved"
"$root/scripts/peers.sh" "$root/build/bench/src/cli/bearing-life-cli" \
    "$root/build/bench/bench/bearing_floor_peer"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
exec "$root/build/bench/bench/bearing_bench" \
    --benchmark_repetitions=10 \
    --benchmark_min_time=0.2 \
    --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true \
    "$@"
