#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A user's road from the installed desktop entry, under Xvfb and Qt's X11 platform: installs the
# build into a fresh prefix, puts the road probe (desktop_road_probe.cpp) beside the installed
# program, and starts it as the entry starts the program (its Exec arguments, %f as from the
# menu, in its Path), as a user who is not root (nobody, when the test runs as root) with a
# fresh HOME. The first start saves the PDF and the calculation with Enter where proposed,
# prints to a PDF printer and opens the guide with F1; the second start reopens the calculation
# from «Недавние расчеты». Checks that each was done, that the boxes came back the same, that
# the printed page has the saved PDF's words (but for its date), that the guide shown is the
# installed one, and that the files written are the user's, in the home.
# desktop_road.sh CMAKE BUILD_DIR PREFIX PROBE
set -euo pipefail
cmake=$1 build=$2 prefix=$3 probe=$4
rm -rf "$prefix"
mkdir -p "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
entry="$prefix/share/applications/org.example.BearingLife.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
folder=$(sed -n 's/^Path=//p' "$entry")
# The entry's Exec: the program's quoted path, then its arguments; %f is a file opened, none
# from the menu.
if [[ ! "$exec_line" =~ ^\"([^\"]+)\"(.*)$ ]]; then
    echo "Exec is not a quoted program and its arguments: $exec_line"
    exit 1
fi
program=${BASH_REMATCH[1]}
read -r -a arguments <<<"${BASH_REMATCH[2]}"
started=()
for argument in "${arguments[@]}"; do
    [[ "$argument" == "%f" ]] || started+=("$argument")
done
if [[ "$program" != "$prefix/bin/bearing-life" || ! -x "$program" || ! -d "$folder" ]]; then
    echo "the entry does not start the installed program in a folder: $exec_line in $folder"
    exit 1
fi
road="$prefix/bin/bearing-life-road"
cp "$probe" "$road"

home=$(mktemp -d)
logs=$(mktemp -d)
trap 'rm -rf "$home" "$logs" "$prefix"' EXIT
chmod 755 "$home"
as_user=()
if [[ $(id -u) -eq 0 ]]; then
    if ! command -v setpriv >/dev/null; then
        echo "as root, the road needs setpriv (util-linux) to run as another user"
        exit 77
    fi
    chown 65534:65534 "$home"
    as_user=("$(command -v setpriv)" --reuid=65534 --regid=65534 --clear-groups)
fi
printed="$home/printed.pdf"

# One start of the program from the entry, in a clean environment: the user's HOME, the X
# server's display (open to every local user: -ac), the sanitizers' options where the build
# has them, nothing else of the test's.
sanitizers=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [[ -z "${!name:-}" ]] || sanitizers+=("$name=${!name}")
done
# shellcheck disable=SC2016
start='
step=$1 folder=$2 home=$3 printed=$4
shift 4
cd "$folder"
exec env -i HOME="$home" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
    BEARING_ROAD_STEP="$step" BEARING_ROAD_PRINT="$printed" "$@"
'
run() {
    xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96 -ac" \
        bash -c "$start" start "$1" "$folder" "$home" "$printed" \
        "${sanitizers[@]}" "${as_user[@]}" "$road" "${started[@]}" 2>"$logs/$1" || {
        echo "the $1 start failed:" >&2
        cat "$logs/$1" >&2
        return 1
    }
}
saved=$(run save) || { echo "$saved"; exit 1; }
echo "$saved"
reopened=$(run reopen) || { echo "$reopened"; exit 1; }
echo "$reopened"

fail() {
    echo "$1"
    exit 1
}
line() { sed -n "s/^$1 //p" <<<"$2"; }
pdf=$(line pdf "$saved")
calculation=$(line calculation "$saved")
[[ "$pdf" == "$home"/*.pdf && -s "$pdf" ]] || fail "the PDF is not in the home: $pdf"
[[ "$calculation" == "$home"/*.bearing-life.json && -s "$calculation" ]] ||
    fail "the calculation is not in the home: $calculation"
[[ -s "$printed" ]] || fail "nothing was printed into $printed"
[[ $(line guide "$saved") == "$prefix/share/doc/bearing-life/guide-ru.html" ]] ||
    fail "the guide shown is not the installed one: $(line guide "$saved")"
[[ $(line recent "$reopened") == *"$(basename "$calculation")" ]] ||
    fail "«Недавние расчеты» does not begin with the calculation saved"
boxes=$(line boxes "$saved")
[[ -n "$boxes" && "$boxes" == "$(line boxes "$reopened")" ]] ||
    fail "the boxes reopened differ: $boxes against $(line boxes "$reopened")"
[[ "$boxes" == "5||1000|"* ]] || fail "the boxes are not the calculation typed: $boxes"

# The printed page's words are the saved PDF's, but for the minute each was made in.
words() { pdftotext "$1" - | grep -v '^Дата и время' | tr -s ' ' '\n' | grep -v '^$' | sort; }
if command -v pdftotext >/dev/null; then
    [[ "$(words "$printed")" == "$(words "$pdf")" ]] || fail "the printed page is not the PDF's"
fi
# The home holds what the user saved and the window's settings file, nothing else (no file of
# Qt's own dialogs), all of it the user's.
written=$(cd "$home" && find . -type f | sort)
expected=$(printf '%s\n' "./$(basename "$pdf")" "./$(basename "$calculation")" ./printed.pdf \
    ./.config/bearing-life/bearing-life.ini | sort)
[[ "$written" == "$expected" ]] || fail "the home holds other files than expected: $written"
if [[ $(id -u) -eq 0 ]]; then
    others=$(find "$home" -mindepth 1 ! -user 65534)
    [[ -z "$others" ]] || fail "written as another user: $others"
fi
echo "the road from the desktop entry: saved, printed, the guide shown, reopened the same"
