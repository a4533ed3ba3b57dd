#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Byte-compares two builds of bearing-life-cli: life --all, select, check and life --cases in
# every format, with and without a reliability and the ISO method, on the sample (data/) and
# on a generated catalogue of 32767 records of each type; then life and select with the
# lubrication options, spectrum and pair, also on a generated catalogue with f0 and Cu fields.
# Standard output, standard error and the exit status must be the same.
# Usage: compare-outputs.sh OLD_CLI NEW_CLI [JOBS]
set -euo pipefail
old="$1"
new="$2"
jobs="${3:-8}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

# 32767 records a type, with what the procedures treat apart: no C0, ratings of 0, long and
# repeated designations, quotes and commas, Cyrillic, control characters, fractions of a
# millimetre.
gen="$dir/gen"
mkdir "$gen"
cp "$root/data/tarvel.cfg" "$gen/"
awk -v dir="$gen" 'BEGIN {
    split("6 62 63 160 618 619 NU2 NJ3", series, " ");
    split("-2RSH -2Z /C3 -2RS1 -ZNR E", tail, " ");
    for (i = 0; i < 32767; i++) {
        name = series[i % 8 + 1] sprintf("%05d", i) tail[i % 6 + 1];
        if (i % 997 == 5) name = name ",\"x\"";
        if (i % 1499 == 7) name = "=" name;
        if (i % 4001 == 9) name = name "-" name "-" name "-" name;
        if (i % 3001 == 11) name = series[1] sprintf("%05d", i - 1) tail[(i - 1) % 6 + 1];
        if (i % 2003 == 13) name = "Ш" name;
        if (i % 2503 == 17) name = name "\001\177";
        if (i % 2707 == 19) name = "@" name " ";
        c = 4000 + (i * 37) % 90000;
        c0 = i % 211 == 3 ? 0 : 2000 + (i * 29) % 60000;
        if (i % 509 == 1) c = 0;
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

# Tables of cases: every designation of a catalogue a few times, rows that fail (a load that
# isn't a number, no designation, one not in the catalogue), and a CSV with quotes.
cases() {
    awk -F'\t' -v csv="$2" '{ d[NR - 1] = $1 } END {
        sep = csv ? "," : "\t";
        print "n" sep "designation" sep "Fa" sep "Fr" sep "other";
        for (i = 0; i < 40000; i++) {
            name = d[i % NR];
            if (i % 17 == 3) name = "нет такого";
            if (i % 29 == 4) name = "";
            if (csv) { gsub(/"/, "\"\"", name); name = "\"" name "\"" }
            fr = i % 3 ? 5 + i % 7 : "x";
            printf "%s%s%s%s%s%s%s%s%s\n", (i % 5 ? 1000 : 3000), sep, name, sep, i % 4,
                sep, fr, sep, "z";
        }
    }' "$1"
}

# And a table of the odd ways to write a number: spaces, signs, points, exponents, commas.
odd() {
    awk -F'\t' '{ d[NR - 1] = $1 } END {
        n = split("5| 5 |+5|5.|.5|1e0|-0|-1|1,5|1 000||0|0.0000001|123456789012345678|1e400|2E-3|0x10|5kN", v, "|");
        print "designation\tFr\tFa\tn";
        for (i = 0; i < 3000; i++)
            printf "%s\t%s\t%s\t%s\n", d[i % NR], v[i % n + 1], v[int(i / n) % n + 1],
                (i % 7 ? v[int(i / 3) % n + 1] : 1000);
    }' "$1"
}

# The same catalogue with the fields after the others: f0 for balls, then Cu in N (absent, 0,
# negative, above C0 or a usual value), so that the modified life uses, estimates or refuses it.
gencu="$dir/gencu"
mkdir "$gencu"
cp "$gen/tarvel.cfg" "$gencu/"
for type in balls roll1 roll2 roll3; do
    awk -F'\t' -v OFS='\t' -v balls=$([[ $type == balls ]] && echo 1 || echo 0) '{
        i = NR - 1;
        k = i % 6;
        cu = k == 0 ? "" : k == 1 ? 0 : k == 2 ? -50 : k == 3 ? $3 * 2 : int($3 / (10 + i % 13));
        if (balls) $0 = $0 OFS (i % 5 ? 12 + i % 5 : 0);
        if (cu != "") $0 = $0 OFS cu;
        print
    }' "$gen/$type.dat" >"$gencu/$type.dat"
done

# Tables of load steps: a few steps of every kind, steps that fail (a load that isn't a number,
# a share of 0, an overloaded ball), and 10^4 steps as CSV.
printf 'share\tFr\tFa\tn\n1\t5\t1\t1000\n2\t0.7\t0.35\t120\n0.5\t10\t0\t3000\n3\t2\t0.2\t50\n' \
    >"$dir/steps.tsv"
printf 'n\tshare\tFr\tFa\n1000\t1\t5\t1\n100\t0\t5\t1\n1000\t2\tx\t1\n500\t1\t1\t400\n' \
    >"$dir/steps-bad.tsv"
printf 'share;Fr;Fa;n\n1;3;0.5;1500\n1;4;1;750\n' >"$dir/steps-semicolon.txt"
awk 'BEGIN {
    print "share,Fr,Fa,n";
    for (i = 0; i < 10000; i++) printf "%g,%g,%g,%d\n", 1 + i % 7, 1 + i % 13 / 2, i % 5 / 3, 100 + 37 * i % 5000;
}' >"$dir/steps-many.csv"

runs="$dir/runs"
: >"$runs"
add() { printf '%s\n' "$*" >>"$runs"; }
for where in "$root/data" "$gen"; do
    tag=$(basename "$where")
    add "check-$tag check $where"
    for type in balls roll1 roll2 roll3; do
        cases "$where/$type.dat" 0 >"$dir/cases-$tag-$type.tsv"
        cases "$where/$type.dat" 1 >"$dir/cases-$tag-$type.csv"
        odd "$where/$type.dat" >"$dir/odd-$tag-$type.tsv"
        for format in tsv csv json table text; do
            for opts in "" "--reliability 95" "--method iso281" "--reliability 99 --method iso281"; do
                base="-C $where --type $type --format $format $opts"
                name="$tag-$type-$format-${opts// /_}"
                add "life1-$name life $base --all --fr 5 --fa 1 --n 1000"
                add "life2-$name life $base --all --fr 0.7 --fa 3.5 --n 120"
                add "sel1-$name select $base --fr 5 --fa 1 --n 1000 --hours 4000"
                add "sel2-$name select $base --fr 2 --fa 0.5 --n 3000 --hours 20000 --d 20:60 --sort life --s0 2"
                add "sel3-$name select $base --fr 5 --fa 1 --n 1000 --hours 1e12 --limit 5"
                add "sel4-$name select $base --fr 5 --n 1000 --hours 10 --s0 1000 --D 40:"
                add "cases-$name life $base --cases $dir/cases-$tag-$type.tsv"
                add "odd-$name life $base --cases $dir/odd-$tag-$type.tsv"
                add "casescsv-$name life $base --cases $dir/cases-$tag-$type.csv"
            done
        done
    done
done

# With a lubrication: life, select, life --cases, spectrum; pair for the tapered rollers.
lubrications=("--nu 46 --cleanliness normal"
    "--nu40 100 --nu100 11 --temp 70 --ec 0.35 --reliability 99"
    "--nu 5 --cleanliness severe --method iso281"
    "--nu 1000 --cleanliness extreme --reliability 95"
    "--nu 20 --cleanliness slight"
    "--nu 12 --cleanliness high --method iso281"
    "--nu40 68 --nu100 8.5 --temp 90 --cleanliness typical"
    "--nu 30 --cleanliness very-severe --reliability 99.9")
first() { awk -F'\t' 'NR == 1 { print $1 }' "$1"; }
third() { awk -F'\t' 'NR == 3 { print $1 }' "$1"; }
# gencu has the designations of gen, and so its tables of cases.
for type in balls roll1 roll2 roll3; do cp "$dir/cases-gen-$type.tsv" "$dir/cases-gencu-$type.tsv"; done
for where in "$root/data" "$gen" "$gencu"; do
    tag=$(basename "$where")
    for type in balls roll1 roll2 roll3; do
        a="\"$(first "$where/$type.dat")\""
        b="\"$(third "$where/$type.dat")\""
        for format in tsv csv json table text; do
            for ((l = 0; l < ${#lubrications[@]}; l++)); do
                lub="${lubrications[$l]}"
                base="-C $where --type $type --format $format $lub"
                name="$tag-$type-$format-lub$l"
                add "llife1-$name life $base --all --fr 5 --fa 1 --n 1000"
                add "llife2-$name life $base --all --fr 0.7 --fa 3.5 --n 120"
                add "lsel1-$name select $base --fr 5 --fa 1 --n 1000 --hours 4000"
                add "lsel2-$name select $base --fr 2 --fa 0.5 --n 3000 --hours 20000 --d 20:60 --sort life --s0 2"
                add "lsel3-$name select $base --fr 5 --fa 1 --n 1000 --hours 1e12 --limit 5"
                add "lcases-$name life $base --cases $dir/cases-$tag-$type.tsv"
                add "lbearing-$name life $base --bearing $a --fr 3 --fa 0.5 --n 800"
                add "lcu-$name life $base --bearing $a --fr 3 --fa 0.5 --n 800 --cu 2.5"
                add "lspectrum-$name spectrum $base --bearing $a --steps $dir/steps.tsv"
                add "lspectrumcu-$name spectrum $base --bearing $b --steps $dir/steps-bad.tsv --cu 4"
            done
            base="-C $where --type $type --format $format"
            name="$tag-$type-$format"
            for opts in "" "--reliability 95" "--method iso281"; do
                add "spectrum-$name-${opts// /_} spectrum $base $opts --bearing $a --steps $dir/steps.tsv"
                add "spectrumbad-$name-${opts// /_} spectrum $base $opts --bearing $b --steps $dir/steps-bad.tsv"
            done
            add "spectrummany-$name spectrum $base --bearing $a --steps $dir/steps-many.csv"
            add "spectrummanylub-$name spectrum $base --bearing $a --steps $dir/steps-many.csv --nu 46 --cleanliness normal"
            add "spectrumsemi-$name spectrum $base --bearing $b --steps $dir/steps-semicolon.txt --delimiter semicolon"
            add "spectrumnone-$name spectrum $base --bearing нет --steps $dir/steps.tsv"
            add "pairwrong-$name pair $base --a $a --b $b --fra 5 --frb 3 --ka 1 --n 1000 --arrangement face-to-face"
        done
    done
    a="\"$(first "$where/roll3.dat")\""
    b="\"$(third "$where/roll3.dat")\""
    for format in tsv csv json table text; do
        base="-C $where --type roll3 --format $format"
        for opts in "" "--reliability 95" "--nu 46 --cleanliness normal" "--nu 5 --ec 0.2 --reliability 99" "--nu40 100 --nu100 11 --temp 60 --cleanliness high --method iso281"; do
            for arr in face-to-face back-to-back; do
                name="$tag-$format-$arr-${opts// /_}"
                pair="pair $base $opts --arrangement $arr"
                add "pair1-$name $pair --a $a --b $b --fra 5 --frb 3 --ka 1 --n 1000"
                add "pair2-$name $pair --a $a --b $b --fra 2 --frb 8 --ka 0 --n 300"
                add "pair3-$name $pair --a $a --b $b --fra 8 --frb 2 --ka -1.5 --n 1500"
                add "pair4-$name $pair --a $a --b $b --fra 4 --frb 4 --ka 10 --n 700"
                add "pair5-$name $pair --a $b --b $a --fra 3 --frb 5 --ka -20 --n 50"
                add "pair6-$name $pair --a $a --b $b --fra 0 --frb 0 --ka 0 --n 1000"
                add "pair7-$name $pair --a $a --b нет --fra 1 --frb 1 --ka 1 --n 1000"
                add "pair8-$name $pair --a $a --b $b --fra 0 --frb 6 --ka 9 --n 1000"
            done
        done
        add "pair9-$tag-$format pair $base --a $a --b $b --fra 5 --frb 3 --ka 1 --n 1000"
    done
done

mkdir "$dir/out"
compare() {
    local name="$1"
    shift
    local rc_old=0 rc_new=0
    "$old" "$@" >"$dir/out/$name.old" 2>"$dir/out/$name.olderr" || rc_old=$?
    "$new" "$@" >"$dir/out/$name.new" 2>"$dir/out/$name.newerr" || rc_new=$?
    if [[ $rc_old != "$rc_new" ]] || ! cmp -s "$dir/out/$name.old" "$dir/out/$name.new" ||
        ! cmp -s "$dir/out/$name.olderr" "$dir/out/$name.newerr"; then
        echo "DIFFERS: $name ($*): exit $rc_old / $rc_new"
        return 1
    fi
    rm -f "$dir/out/$name".*
}
export -f compare
export old new dir
total=$(wc -l <"$runs")
failed=0
# shellcheck disable=SC2016
xargs -P "$jobs" -L 1 bash -c 'compare "$@"' _ <"$runs" || failed=1
if [[ $failed != 0 ]]; then
    echo "compare-outputs: some of $total runs differ"
    exit 1
fi
echo "compare-outputs: all $total runs byte-identical (stdout, stderr, exit status)"
