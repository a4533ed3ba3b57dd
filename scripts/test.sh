#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds and runs every test, and exits non-zero on any failure:
#   the format check (clang-format) and the licence line of every source file;
#   dev:  the normal build, every warning an error;
#   core: the core alone, with the window off, so no Qt is found or needed;
#   asan: the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer;
#   the Debian package from the release build, with lintian, where their tools are installed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
cd "$root"
"$root/scripts/check-format.sh"
"$root/scripts/check-spdx.sh"
jobs="$(nproc)"
for preset in dev core asan; do
    echo "== $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset" -j "$jobs"
done
if command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null &&
    command -v lintian >/dev/null; then
    echo "== package"
    "$root/scripts/check-package.sh"
fi
