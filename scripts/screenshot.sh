#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes docs/screenshot.png and docs/screenshot-2x.png (at QT_SCALE_FACTOR=2): the window on
# the sample catalogue in data/, with a search and a calculation done, under Xvfb; and
# docs/modified-life-dialog.png, the modified-life dialog after that calculation;
# docs/selection-dialog.png, the selection dialog for that calculation's loads; and
# docs/report-example.png, the PDF report of that calculation at 80 dpi; and docs/menu.png,
# the window with its «Файл» menu open, and docs/properties-dialog.png, «Свойства расчета…»
# filled in. Installs what is missing and builds the helpers first.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
build="$root/build/screenshot"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bearing_screenshot bearing_modified_life_screenshot \
    bearing_menu_screenshot bearing_selection_screenshot

# A copy of the catalogue, so that nothing can touch data/.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$root"/data/. "$work"/
mkdir -p "$root/docs"
cd "$work"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
    "$build/tools/bearing_screenshot" "$root/docs/screenshot.png" "$work/report.pdf"
echo "wrote docs/screenshot.png"
pdftoppm -png -r 80 -singlefile "$work/report.pdf" "$root/docs/report-example"
echo "wrote docs/report-example.png"
# At twice the pixel density: the sketch drawn for it, still black and white only.
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 2048x1536x24 -dpi 96" \
    "$build/tools/bearing_screenshot" "$root/docs/screenshot-2x.png"
echo "wrote docs/screenshot-2x.png"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
    "$build/tools/bearing_modified_life_screenshot" "$root/docs/modified-life-dialog.png"
echo "wrote docs/modified-life-dialog.png"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
    "$build/tools/bearing_menu_screenshot" "$root/docs/menu.png" "$root/docs/properties-dialog.png"
echo "wrote docs/menu.png and docs/properties-dialog.png"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
    "$build/tools/bearing_selection_screenshot" "$root/docs/selection-dialog.png"
echo "wrote docs/selection-dialog.png"
