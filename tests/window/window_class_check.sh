#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a fresh prefix, starts the installed program as its desktop entry
# does (Exec in Path) under Xvfb and Qt's X11 platform, and checks that the window's X11 class
# is the entry's StartupWMClass: that is how a desktop tells which entry a window belongs to.
# window_class_check.sh CMAKE BUILD_DIR PREFIX
set -euo pipefail
cmake=$1 build=$2 prefix=$3
rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
entry="$prefix/share/applications/org.example.BearingLife.desktop"
program=$(sed -n 's/^Exec="\(.*\)" %f$/\1/p' "$entry")
folder=$(sed -n 's/^Path=//p' "$entry")
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n "$program" && -n "$folder" && -n "$class" ]] || { echo "entry lacks Exec, Path or StartupWMClass"; exit 1; }

# Prints the WM_CLASS ("instance" "class") of the window once it is mapped: 658 pixels wide, and
# 310 tall plus its menu bar.
# shellcheck disable=SC2016
look='
cd "$1"
QT_QPA_PLATFORM=xcb "$2" & pid=$!
trap "kill $pid 2>/dev/null || true" EXIT
for _ in $(seq 200); do
    line=$(xwininfo -root -children | grep -E " 658x3[1-9][0-9]\+" || true)
    if [[ -n "$line" ]]; then grep -o "(\"[^\"]*\" \"[^\"]*\")" <<<"$line" | head -n 1; exit 0; fi
    kill -0 "$pid" 2>/dev/null || { echo "the program ended"; exit 1; }
    sleep 0.1
done
echo "no window"; exit 1
'
seen=$(xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" bash -c "$look" look "$folder" "$program")
rm -rf "$prefix"
if [[ "$seen" != *" \"$class\")" ]]; then
    echo "window class $seen, entry's StartupWMClass \"$class\""
    exit 1
fi
echo "window class $seen matches StartupWMClass"
