#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds and runs every test, and exits non-zero on any failure:
#   the format check (clang-format) and the licence line of every source file;
#   dev:  the normal build, every warning an error;
#   core: the core alone, with the window off, so no Qt is found or needed;
#   asan: the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer;
#   the Debian package from the release build, with lintian, where their tools are installed.
# The builds share a compiler cache in build/ccache (core takes dev's objects from it). The
# last line sums the tests of every preset, "N passed, N failed". The first failure stops the
# run; when it is not a test's (a check, a build, the package), it counts as one, so that the
# line says 0 failed only when the run exits 0.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
passed=0
failed=0
skipped=0
tests_log=""

# Adds the counts of ctest's summary in $1 ("95% tests passed, 3 tests failed out of 60",
# and the skipped ones listed after it as "(Skipped)").
count_tests() {
    local summary total failures skips
    summary=$(sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\)$/\1 \2/p' "$1")
    [[ -n "$summary" ]] || return 0
    read -r failures total <<<"$summary"
    skips=$(grep -cE '^[[:space:]]+[0-9]+ - .* \(Skipped\)$' "$1" || true)
    passed=$((passed + total - failures - skips))
    failed=$((failed + failures))
    skipped=$((skipped + skips))
}

closing_line() {
    local status=$1
    # The tests of the preset that stopped the run, if it got as far as them.
    if [[ -n "$tests_log" ]]; then count_tests "$tests_log"; fi
    if ((status != 0 && failed == 0)); then failed=1; fi
    local line="$passed passed, $failed failed"
    ((skipped == 0)) || line+=", $skipped skipped"
    echo "$line"
    exit "$status"
}
trap 'closing_line $?' EXIT

"$root/scripts/deps.sh"
cd "$root"
"$root/scripts/check-format.sh"
"$root/scripts/check-spdx.sh"
jobs="$(nproc)"
for preset in dev core asan; do
    echo "== $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    tests_log="build/$preset/ctest.log"
    ctest --preset "$preset" -j "$jobs" | tee "$tests_log"
    count_tests "$tests_log"
    tests_log=""
done
if command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null &&
    command -v lintian >/dev/null; then
    echo "== package"
    "$root/scripts/check-package.sh"
fi
