#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for a bounded time, 60 s unless told (./scripts/fuzz.sh 300, or a target name
# to run that one alone: ./scripts/fuzz.sh 120 list1). Each target starts from its corpus in
# fuzz/corpus/<target> and keeps what it finds new in build/fuzz/corpus/<target>, which the
# next run continues from. An input that makes a target fail is copied into
# fuzz/corpus/<target>, so that the corpus replay test in ctest keeps it fixed, and the script
# exits non-zero. fuzz/corpus itself stays small: readable seeds and the inputs that failed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
only="${2:-}"
"$root/scripts/deps.sh" --fuzz
cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

targets=$(sed -n 's/^set(BEARING_FUZZ_TARGETS \(.*\))$/\1/p' fuzz/targets.cmake)
failed=()
for target in $targets; do
    if [[ -n "$only" && "$target" != "$only" ]]; then continue; fi
    seeds="$root/fuzz/corpus/$target"
    work="$root/build/fuzz/corpus/$target"
    artifacts="$root/build/fuzz/artifacts/$target"
    mkdir -p "$work" "$artifacts"
    echo "== $target: ${seconds}s"
    # Absolute paths: the targets work in a directory of their own.
    # -len_control=0: inputs as long as the target allows from the start, not grown slowly.
    # A target's words, where it has a list of them, are spliced into its inputs.
    dict=()
    if [[ -f "$root/fuzz/$target.dict" ]]; then dict=(-dict="$root/fuzz/$target.dict"); fi
    if ! "$root/build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -len_control=0 \
        "${dict[@]}" -print_final_stats=1 -artifact_prefix="$artifacts/" "$work" "$seeds" \
        2> "$artifacts/log.txt"; then
        failed+=("$target")
    fi
    grep -E '^(stat::number_of_executed_units|stat::new_units_added|Done)' "$artifacts/log.txt" || true
    for found in "$artifacts"/crash-* "$artifacts"/leak-* "$artifacts"/timeout-* "$artifacts"/oom-*; do
        [[ -e "$found" ]] || continue
        cp "$found" "$seeds/"
        echo "!! $target: $(basename "$found") kept in fuzz/corpus/$target (log: $artifacts/log.txt)"
        rm "$found"
    done
done
if ((${#failed[@]} > 0)); then
    echo "Failed: ${failed[*]}"
    exit 1
fi
echo "All fuzz targets ran clean for ${seconds}s each."
