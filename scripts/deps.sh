#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that the build, the tests and the window need, when one is
# missing; quick and quiet when all are there. Each is here for a reason:
#   g++ cmake ninja-build              the build
#   ccache                             the compiler cache the presets share (build/ccache)
#   qt6-base-dev libgl-dev             the window (Qt 6 Widgets; Qt's CMake files need GL)
#   libgtest-dev libgmock-dev          the tests; libbenchmark-dev the benchmarks
#   libcli11-dev nlohmann-json3-dev    the command-line program's arguments and JSON
#   fonts-liberation2 fonts-dejavu-core  the window's fonts (metrics of the designed font)
#   xvfb xauth                         the window tests and the screenshot under an X server
#   x11-utils                          xwininfo: the test that the window's class is the entry's
#   qt6-translations-l10n              Qt's own texts (context menus, dialogs) in Russian
#   qt6-charts-dev libqt6opengl6-dev   Qt Charts: the chart of life against load (its CMake
#                                      files need Qt6OpenGL's, which qt6-charts-dev doesn't bring)
#   poppler-utils                      pdfinfo, pdftotext: the tests read the PDF report
#   appstream desktop-file-utils       the validators of the metainfo file and the desktop entry
#   locales                            the test under a Russian locale
#   clang-format                       the format check of the test command
#   scdoc                              the manual pages, written from their scdoc sources
#   cmark                              the guide as HTML for the window's F1, from its Markdown
#   man-db groff-base                  the test that the manual pages render without warnings
#   dpkg-dev lintian                   the Debian package: dpkg-shlibdeps computes its
#                                      dependencies, lintian checks it
set -euo pipefail

packages=(
    g++ cmake ninja-build ccache
    qt6-base-dev libgl-dev
    libcli11-dev nlohmann-json3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2 fonts-dejavu-core
    xvfb xauth x11-utils
    qt6-translations-l10n
    qt6-charts-dev libqt6opengl6-dev
    poppler-utils
    appstream desktop-file-utils
    locales
    clang-format
    scdoc
    cmark
    man-db groff-base
    dpkg-dev lintian
)
if [[ "${1:-}" == "--fuzz" ]]; then packages+=(clang-14 libclang-rt-14-dev); fi

sudo=()
if [[ "$(id -u)" -ne 0 ]]; then sudo=(sudo); fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A Russian locale, for the test that proves the number services don't follow the user's.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
    "${sudo[@]}" localedef -i ru_RU -f UTF-8 ru_RU.UTF-8 || {
        status=$?
        echo "deps.sh: localedef could not make the ru_RU.UTF-8 locale (exit $status)" >&2
        exit "$status"
    }
fi
