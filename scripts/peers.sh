#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# bearing-life-cli beside its peers, all as whole processes over one 32767-record balls.dat:
# an awk one-liner (P = Fr, L10h), a one-pass C++ floor (bench/floor_peer.cpp) and cat. The
# runs are interleaved in a new random order each round, and each figure is the least of the
# rounds, so every ratio compares the same moments of a shared machine.
# Usage: peers.sh CLI FLOOR [ROUNDS] [OTHER_CLI]: with OTHER_CLI (an earlier build), its
# life, select and check run in the same rounds and are given beside.
set -euo pipefail
cli="$1"
floor="$2"
rounds="${3:-15}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

# Realistic designations and ratings; the other types one record each, from the sample.
awk 'BEGIN {
    split("6 62 63 160 618 619 NU2 NJ3", series, " ");
    split("-2RSH -2Z /C3 -2RS1 -ZNR E", tail, " ");
    for (i = 0; i < 32767; i++) {
        printf "%s%05d%s\t%d\t%d\t%d\t%d\t%.2f\n", series[i % 8 + 1], i, tail[i % 6 + 1],
            4000 + (i * 37) % 90000, 2000 + (i * 29) % 60000, 10 + i % 90, 30 + i % 170,
            9 + (i % 40) / 4
    }
}' >"$dir/balls.dat"
printf 'Шариковые\nРоликовые цилиндрические\nРоликовые сферические\nРоликовые конические\n' \
    >"$dir/tarvel.cfg"
mkdir "$dir/half"
head -n 16384 "$dir/balls.dat" >"$dir/half/balls.dat"
for t in roll1 roll2 roll3; do head -n 1 "$root/data/$t.dat" | tee "$dir/$t.dat" >"$dir/half/$t.dat"; done
cp "$dir/tarvel.cfg" "$dir/half/"

declare -A cmd best
cmd[life]="$cli life -C $dir --type balls --all --fr 5 --n 1000 --format tsv"
cmd[life_lubricated]="${cmd[life]} --nu 46 --cleanliness normal"
cmd[select]="$cli select -C $dir --type balls --fr 5 --n 1000 --hours 4000 --format tsv"
cmd[check]="$cli check $dir"
cmd[check_half]="$cli check $dir/half"
cmd[awk]="awk -F\t -v fr=5 -v n=1000 {printf(\"%s\\t%d\\n\",\$1,int(1e6*(\$2/1000/fr)^3/(60*n+0.1)+0.5))} $dir/balls.dat"
cmd[floor]="$floor $dir/balls.dat 5 1000"
cmd[cat]="cat $dir/balls.dat"
other="${4:-}"
if [[ -n "$other" ]]; then
    cmd[life_other]="${cmd[life]/$cli/$other}"
    cmd[select_other]="${cmd[select]/$cli/$other}"
    cmd[check_other]="${cmd[check]/$cli/$other}"
fi

run() {
    case "$1" in
        awk) awk -F'\t' -v fr=5 -v n=1000 \
            '{printf("%s\t%d\n",$1,int(1e6*($2/1000/fr)^3/(60*n+0.1)+0.5))}' "$dir/balls.dat" ;;
        *) ${cmd[$1]} ;;
    esac
}

for ((r = 0; r < rounds; r++)); do
    for name in $(printf '%s\n' "${!cmd[@]}" | shuf); do
        start=$EPOCHREALTIME
        run "$name" >/dev/null 2>&1 || true
        end=$EPOCHREALTIME
        us=$(((${end/./} - ${start/./})))
        if [[ -z "${best[$name]:-}" || $us -lt ${best[$name]} ]]; then best[$name]=$us; fi
    done
done

ms() { awk -v u="$1" 'BEGIN { printf "%.1f ms", u / 1000 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f×", a / b }'; }
echo "| figure | measured | compared with | ratio | goal |"
echo "|---|---|---|---|---|"
for what in life select; do
    echo "| $what, 32767 records, TSV, vs awk one-liner | $(ms ${best[$what]}) | $(ms ${best[awk]}) | $(ratio ${best[$what]} ${best[awk]}) | ≤ 0.8× |"
    echo "| $what, 32767 records, TSV, vs one-pass C++ floor | $(ms ${best[$what]}) | $(ms ${best[floor]}) | $(ratio ${best[$what]} ${best[floor]}) | ≤ 1.6× |"
done
echo "| life --all with lubrication (--nu 46 --cleanliness normal), vs without | $(ms ${best[life_lubricated]}) | $(ms ${best[life]}) | $(ratio ${best[life_lubricated]} ${best[life]}) | ≤ 1.3× |"
echo "| check, 32767 records, vs life --all | $(ms ${best[check]}) | $(ms ${best[life]}) | $(ratio ${best[check]} ${best[life]}) | ≤ 1.2× |"
echo "| check, 32767 vs 16384 records (2.00× is linear) | $(ms ${best[check]}) | $(ms ${best[check_half]}) | $(ratio ${best[check]} ${best[check_half]}) | ≤ 2.10× |"
if [[ -n "$other" ]]; then
    for what in life select check; do
        echo "| $what, the other build (before), same rounds | $(ms ${best[${what}_other]}) | $(ms ${best[$what]}) | $(ratio ${best[${what}_other]} ${best[$what]}) | (reported) |"
        echo "| $what, the other build, vs awk / vs floor | | | $(ratio ${best[${what}_other]} ${best[awk]}) / $(ratio ${best[${what}_other]} ${best[floor]}) | |"
    done
fi
echo "| cat of the catalogue | $(ms ${best[cat]}) | | | (reported) |"
echo "| life, 32767 records, vs cat | $(ms ${best[life]}) | $(ms ${best[cat]}) | $(ratio ${best[life]} ${best[cat]}) | (reported) |"

# A million load cases, a third of them failing.
awk -F'\t' '{ d[NR - 1] = $1 } END { print "designation\tFr\tFa\tn";
    for (i = 0; i < 1000000; i++) printf "%s\t%s\t1\t1000\n", d[i % NR], (i % 3 ? "5" : "x") }' \
    "$dir/balls.dat" >"$dir/cases.tsv"
least=""
least_other=""
for ((r = 0; r < 3; r++)); do
    for which in $(printf '%s\n' this ${other:+other} | shuf); do
        program="$cli"
        [[ $which == other ]] && program="$other"
        start=$EPOCHREALTIME
        $program life -C "$dir" --type balls --cases "$dir/cases.tsv" --format tsv >/dev/null 2>&1 || true
        end=$EPOCHREALTIME
        us=$(((${end/./} - ${start/./})))
        if [[ $which == other ]]; then
            if [[ -z "$least_other" || $us -lt $least_other ]]; then least_other=$us; fi
        elif [[ -z "$least" || $us -lt $least ]]; then
            least=$us
        fi
    done
done
rate() { awk -v u="$1" 'BEGIN { printf "%.0f rows/s", 1e12 / u }'; }
echo "| life --cases, 10^6 rows (⅓ failing), TSV | $(ms $least) | | $(rate $least) | ≥ 10^6 rows/s |"
if [[ -n "$other" ]]; then
    echo "| life --cases, the other build, same rounds | $(ms $least_other) | | $(rate $least_other) | (reported) |"
fi
