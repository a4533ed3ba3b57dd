#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The one-pass peer of the benchmark (bench/life_peer.cpp) writes what `life --all --format tsv`
# writes, byte for byte, for each type: on the sample and on a generated catalogue of every
# type, at loads where each type's other branch of P is taken (Fa/Fr beside e), where the
# life is «Очень много», where P is below the minimum load and where s0 is below its guideline
# (once by less than 3 digits show), which some rows must be.
# Usage: life_peer_test.sh CLI PEER SAMPLE_DIR
set -euo pipefail
cli="$1"
peer="$2"
sample="$3"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
gen="$dir/gen"
mkdir "$gen"
cp "$sample/tarvel.cfg" "$gen/"
awk -v dir="$gen" 'BEGIN {
    split("6 62 63 160 618 619 NU2 NJ3", series, " ");
    split("-2RSH -2Z /C3 -2RS1 -ZNR E", tail, " ");
    for (i = 0; i < 3000; i++) {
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
failed=0
compared=0
very_much=0
minimum_load=0
close_s0=0
roller_s0=0
for folder in "$sample" "$gen"; do
    for type in balls roll1 roll2 roll3; do
        # Fr Fa n: Fa/Fr below and above every e; a slow shaft for «Очень много»; a load of
        # 15 significant digits; light loads below the minimum; heavy ones for the static
        # safety, and one that leaves the sample's smallest ball bearing (C0 = 2.36 kN) at
        # s0 = 0.99996.
        for loads in "5 0 1000" "5 1 1000" "2 0.9 250" "0.3 0.1 10" "1.00000000000001 0.5 0.001" \
            "2.3601 0.01 1000" "30 0.5 100"; do
            read -r fr fa n <<<"$loads"
            [[ $type == roll1 ]] && fa=0
            "$cli" life -C "$folder" --type "$type" --all --fr "$fr" --fa "$fa" --n "$n" \
                --format tsv >"$dir/program.tsv" 2>/dev/null
            "$peer" "$folder/$type.dat" "$type" "$fr" "$fa" "$n" >"$dir/peer.tsv"
            compared=$((compared + 1))
            grep -q 'Очень много' "$dir/program.tsv" && very_much=1
            grep -q 'меньше минимальной нагрузки' "$dir/program.tsv" && minimum_load=1
            grep -q 's0 = 0.99996 меньше' "$dir/program.tsv" && close_s0=1
            grep -q 'рекомендуемого 1.5 для роликовых' "$dir/program.tsv" && roller_s0=1
            if ! cmp -s "$dir/program.tsv" "$dir/peer.tsv"; then
                echo "differs: $folder $type --fr $fr --fa $fa --n $n" >&2
                diff "$dir/program.tsv" "$dir/peer.tsv" | head -n 6 >&2
                failed=1
            fi
        done
    done
done
((very_much)) || { echo "no «Очень много» compared" >&2; failed=1; }
((minimum_load)) || { echo "no note on the minimum load compared" >&2; failed=1; }
((close_s0)) || { echo "no s0 just below its guideline compared" >&2; failed=1; }
((roller_s0)) || { echo "no roller bearing's s0 below its guideline compared" >&2; failed=1; }
echo "$compared outputs compared"
exit "$failed"
