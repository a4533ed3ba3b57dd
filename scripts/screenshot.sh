#!/usr/bin/env bash
# Makes docs/screenshot.png: the window on the sample catalogue in data/, with a search and
# a calculation done, under Xvfb. Installs what is missing and builds the helper first.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
build="$root/build/screenshot"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bearing_screenshot

# A copy of the catalogue, so that nothing can touch data/.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root"/data/* "$work"/
mkdir -p "$root/docs"
cd "$work"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
    "$build/tools/bearing_screenshot" "$root/docs/screenshot.png"
echo "wrote docs/screenshot.png"
