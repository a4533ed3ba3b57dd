#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# bearing-life-cli and the window beside their peers, all as whole processes, paired in one
# run: each round runs every command once, in a new random order, so that every ratio compares
# the same moments of a shared machine. Each figure is given as the least and the median of
# its rounds, and each ratio as least against least and median against median.
#   life --all TSV of each type (32767 records) against the one-pass C++ peer that writes the
#     same bytes (bench/life_peer.cpp) and against the awk peer (bench/life_peer.awk);
#   life --all with every row overloaded (Fa/C0 > 0.5) and with a lubrication, against the
#     plain run; select and check;
#   life --cases, 10^6 rows of random designations and loads, a third failing, in TSV, JSON and
#     the table, in rows a second, and the peak memory against 10^3 rows;
#   spectrum, 10^6 steps, against a Python script of the same Miner sum (bench/miner_peer.py);
#   the window's start to its first paint (bench/startup_probe.cpp) against a bare Qt Widgets
#     program (bench/bare_probe.cpp), offscreen; the first load of a catalogue in a fresh
#     process against its reload (bench/load_probe.cpp), and in the window, from the click on
#     roll2 to List2 painted, the first against a reload (bench/startup_probe.cpp reload).
# Usage: peers.sh CLI FLOOR [ROUNDS] [OTHER_CLI]: FLOOR is bench/'s bearing_floor_peer, beside
# which the other peers and probes are built; with OTHER_CLI (an earlier build), its life,
# select and check run in the same rounds and are given beside.
set -euo pipefail
# Absolute paths: the window's probes run in the sample's folder, the load probe in the data's.
cli="$(realpath "$1")"
floor="$(realpath "$2")"
rounds="${3:-15}"
other="${4:+$(realpath "$4")}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bench="$(dirname "$floor")"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

# Realistic designations and ratings, 32767 records of each type.
awk -v dir="$dir" 'BEGIN {
    split("6 62 63 160 618 619 NU2 NJ3", series, " ");
    split("-2RSH -2Z /C3 -2RS1 -ZNR E", tail, " ");
    for (i = 0; i < 32767; i++) {
        name = series[i % 8 + 1] sprintf("%05d", i) tail[i % 6 + 1];
        c = 4000 + (i * 37) % 90000; c0 = 2000 + (i * 29) % 60000;
        d = 10 + i % 90; D = 30 + i % 170; B = 9 + (i % 40) / 4;
        e = 0.2 + (i % 30) / 100; y1 = 1.2 + (i % 11) / 10; y2 = 1.8 + (i % 13) / 10;
        y0 = 0.8 + (i % 7) / 10;
        printf "%s\t%d\t%d\t%d\t%d\t%.2f\n", name, c, c0, d, D, B > (dir "/balls.dat");
        printf "%s\t%d\t%d\t%d\t%d\t%.2f\n", name, c, c0, d, D, B > (dir "/roll1.dat");
        printf "%s\t%d\t%d\t%.2f\t%.1f\t%.1f\t%.1f\t%d\t%d\t%.2f\n", name, c, c0, e, y1, y2, y0,
            d, D, B > (dir "/roll2.dat");
        printf "%s\t%d\t%d\t%.2f\t%.1f\t%.1f\t%d\t%d\t%.2f\n", name, c, c0, e, y1, y0, d, D,
            B > (dir "/roll3.dat");
    }
}'
cp "$root/data/tarvel.cfg" "$dir/"
mkdir "$dir/half"
for t in balls roll1 roll2 roll3; do head -n 16384 "$dir/$t.dat" >"$dir/half/$t.dat"; done
cp "$dir/tarvel.cfg" "$dir/half/"
# 10^6 cases: random designations of the catalogue and random loads, every third row a load
# that isn't a number; 10^3 of them for the memory.
awk -F'\t' -v out="$dir" '{ d[NR - 1] = $1 } END {
    srand(29); print "designation\tFr\tFa\tn" > (out "/cases.tsv");
    for (i = 0; i < 1000000; i++)
        printf "%s\t%s\t%.2f\t%d\n", d[int(rand() * NR)],
            (i % 3 == 2 ? "x" : sprintf("%.2f", 1 + rand() * 19)), rand(), 100 + int(rand() * 5000) \
            > (out "/cases.tsv")
}' "$dir/balls.dat"
head -n 1001 "$dir/cases.tsv" >"$dir/cases1k.tsv"
# 10^6 load steps of one ball bearing (C = 19.9 kN, C0 = 14.5 kN), none overloaded.
awk 'BEGIN { srand(7); print "share\tFr\tFa\tn";
    for (i = 0; i < 1000000; i++)
        printf "%d\t%.2f\t%.2f\t%d\n", 1 + int(rand() * 9), 1 + rand() * 9, rand() * 3,
            100 + int(rand() * 3000) }' >"$dir/steps.tsv"
bearing=$(awk -F'\t' 'NR == 432 { print $1 }' "$dir/balls.dat")

declare -A cmd
life="$cli life -C $dir --all --fr 5 --n 1000 --format tsv"
for t in balls roll1 roll2 roll3; do
    fa=1
    [[ $t == roll1 ]] && fa=0
    cmd[life_$t]="$life --type $t --fa $fa"
    cmd[peer_$t]="$bench/bearing_life_peer $dir/$t.dat $t 5 $fa 1000"
    cmd[awk_$t]="awk -F\t -v type=$t -v fr=5 -v fa=$fa -v n=1000 -f $root/bench/life_peer.awk $dir/$t.dat"
done
cmd[life_plain]="$life --type balls"
cmd[life_overloaded]="$life --type balls --fa 100"
cmd[life_lubricated]="$life --type balls --nu 46 --cleanliness normal"
cmd[select]="$cli select -C $dir --type balls --fr 5 --n 1000 --hours 4000 --format tsv"
cmd[check]="$cli check $dir"
cmd[check_half]="$cli check $dir/half"
for f in tsv json table; do
    cmd[cases_$f]="$cli life -C $dir --type balls --cases $dir/cases.tsv --format $f"
done
cmd[spectrum]="$cli spectrum -C $dir --type balls --bearing $bearing --steps $dir/steps.tsv --format tsv"
cmd[miner_python]="python3 $root/bench/miner_peer.py $dir/balls.dat $bearing $dir/steps.tsv"
if [[ -x "$bench/bearing_startup_probe" ]]; then
    cmd[startup]="$bench/bearing_startup_probe program"
    cmd[startup_bare]="$bench/bearing_bare_probe"
fi
if [[ -n "$other" ]]; then
    cmd[life_other]="${cmd[life_balls]/$cli/$other}"
    cmd[select_other]="${cmd[select]/$cli/$other}"
    cmd[check_other]="${cmd[check]/$cli/$other}"
fi

# One run of a command, its output thrown away; microseconds into $dir/times/NAME. The awk
# peer's TAB is given as awk's own escape, which the shell would not pass unsplit.
mkdir "$dir/times"
run() {
    local start end
    start=$EPOCHREALTIME
    case "$1" in
        startup*) (cd "$root/data" && QT_QPA_PLATFORM=offscreen ${cmd[$1]}) >/dev/null 2>&1 || true ;;
        *) ${cmd[$1]} >/dev/null 2>&1 || true ;;
    esac
    end=$EPOCHREALTIME
    echo $((${end/./} - ${start/./})) >>"$dir/times/$1"
}
for ((r = 0; r < rounds; r++)); do
    for name in $(printf '%s\n' "${!cmd[@]}" | shuf); do run "$name"; done
    # The first load in a fresh process against its reload, in the same rounds.
    (cd "$dir" && "$bench/bearing_load_probe" 2>/dev/null) >>"$dir/load_probe" || true
    if [[ -n "${cmd[startup]:-}" ]]; then
        (cd "$dir" && QT_QPA_PLATFORM=offscreen "$bench/bearing_startup_probe" reload 2>/dev/null) \
            >>"$dir/window_load" || true
    fi
done
awk -v dir="$dir" '$1 == "first" {
    print $2 * 1e6 >> (dir "/times/first_load"); print $4 * 1e6 >> (dir "/times/reload") }' \
    "$dir/load_probe"
if [[ -s "$dir/window_load" ]]; then
    awk -v dir="$dir" '$1 == "first" {
        print $2 * 1e6 >> (dir "/times/window_first_load");
        print $4 * 1e6 >> (dir "/times/window_reload") }' "$dir/window_load"
fi

least() { sort -n "$dir/times/$1" | head -n 1; }
median() { sort -n "$dir/times/$1" | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
ms() { awk -v u="$1" 'BEGIN { printf "%.1f", u / 1000 }'; }
# A row: what, A, B, the goal for the ratio A/B (or "-"); the ratio least and median.
row() {
    local a="$2" b="$3" goal="$4"
    local la lb ma mb
    la=$(least "$a") lb=$(least "$b") ma=$(median "$a") mb=$(median "$b")
    awk -v what="$1" -v la="$la" -v lb="$lb" -v ma="$ma" -v mb="$mb" -v goal="$goal" 'BEGIN {
        rl = la / lb; rm = ma / mb;
        met = goal == "-" ? "" : (rm <= goal + 0 ? "yes" : (rl <= goal + 0 ? "least only" : "**no**"));
        printf "| %s | %.1f / %.1f ms | %.1f / %.1f ms | %.2f× / %.2f× | %s | %s |\n",
            what, la / 1000, ma / 1000, lb / 1000, mb / 1000, rl, rm,
            goal == "-" ? "(reported)" : "≤ " goal "×", met }'
}
rate() {
    awk -v what="$1" -v l="$(least "$2")" -v m="$(median "$2")" -v goal="$3" 'BEGIN {
        rl = 1e12 / l; rm = 1e12 / m;
        met = rm >= goal ? "yes" : (rl >= goal ? "least only" : "**no**");
        printf "| %s | %.0f / %.0f ms | | %.2f / %.2f M rows/s | ≥ %.1f M rows/s | %s |\n",
            what, l / 1000, m / 1000, rl / 1e6, rm / 1e6, goal / 1e6, met }'
}
# The peak resident memory in KiB; a third of the rows failing, the program ends with 1.
peak_kib() { { /usr/bin/time -f %M "$@" 2>&1 >/dev/null || true; } | tail -n 1; }

echo "Each figure: least / median of $rounds interleaved rounds; each ratio least / least and median / median."
echo
echo "| figure | measured | compared with | ratio | goal | met |"
echo "|---|---|---|---|---|---|"
for t in balls roll1 roll2 roll3; do
    row "\`life --all\` TSV, $t, 32767 records, vs the one-pass C++ peer of the same bytes" "life_$t" "peer_$t" 1.5
done
for t in balls roll1 roll2 roll3; do
    row "\`life --all\` TSV, $t, vs the awk peer (type, designation, P, L10h)" "life_$t" "awk_$t" 1.0
done
row "\`life --all\`, every row overloaded (Fa/C0 > 0.5), vs the plain run" life_overloaded life_plain 1.2
row "\`life --all --nu 46 --cleanliness normal\` vs the plain run" life_lubricated life_plain 1.3
row "\`select\` TSV vs \`life --all\`" select life_plain "-"
row "\`check\` vs \`life --all\`" check life_plain 1.2
row "\`check\`, 32767 vs 16384 records (2.00× is linear)" check check_half 2.1
rate "\`life --cases\` TSV, 10^6 rows (⅓ failing)" cases_tsv 1500000
rate "\`life --cases\` JSON, 10^6 rows" cases_json 1500000
rate "\`life --cases\` table, 10^6 rows" cases_table 1000000
for f in tsv json table; do
    small=$(peak_kib $cli life -C "$dir" --type balls --cases "$dir/cases1k.tsv" --format $f)
    large=$(peak_kib $cli life -C "$dir" --type balls --cases "$dir/cases.tsv" --format $f)
    awk -v f="$f" -v s="$small" -v l="$large" 'BEGIN {
        printf "| `life --cases` %s, peak memory, 10^6 vs 10^3 rows | %.1f MiB | %.1f MiB | +%.2f MiB | ≤ +1 MiB | %s |\n",
            f, l / 1024, s / 1024, (l - s) / 1024, (l - s) / 1024 <= 1 ? "yes" : "**no**" }'
done
row "\`spectrum\`, 10^6 steps, vs a Python script of the same Miner sum" spectrum miner_python 0.25
if [[ -n "${cmd[startup]:-}" ]]; then
    row "window start to its first paint, offscreen, vs a bare Qt Widgets program" startup startup_bare 1.2
fi
row "first load of 32767 roll2 records in a fresh process vs its reload (\`List1_Click\`)" first_load reload "-"
if [[ -s "$dir/times/window_first_load" ]]; then
    row "window: first click on roll2 (32767 records) to List2 painted vs the same after roll1, offscreen" \
        window_first_load window_reload 1.3
fi
if [[ -n "$other" ]]; then
    for what in life select check; do
        base=$what
        [[ $what == life ]] && base=life_balls
        row "$what, the other build (before) vs this one" "${what}_other" "$base" "-"
    done
fi
