#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from the release build (cpack -G DEB), lists its files, checks
# that it holds what an installation needs where Debian wants it and that its control fields
# are set, and runs lintian on it: any error or warning fails. Then builds it again from
# nothing in another folder and compares the two with cmp: the package is reproducible
# (dated by SOURCE_DATE_EPOCH, the last commit's time unless set). Needs dpkg-deb,
# dpkg-shlibdeps and lintian (scripts/deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
build=build/release
# Both builds date their files alike: by the last commit, as cpack would by itself.
if [[ -z "${SOURCE_DATE_EPOCH:-}" ]] && epoch=$(git -C "$root" log -1 --format=%ct 2>/dev/null); then
    export SOURCE_DATE_EPOCH="$epoch"
fi

cmake --preset release >/dev/null
cmake --build --preset release
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/bearing-life_${version}_amd64.deb"
rm -f "$deb"
(cd "$build" && cpack -G DEB >/dev/null)
[[ -f "$deb" ]] || { echo "cpack wrote no $deb" >&2; exit 1; }

echo "== $deb"
dpkg-deb --field "$deb"
files=$(dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' | grep -v '/$')
echo "$files"

failures=0
for f in /usr/bin/bearing-life /usr/bin/bearing-life-cli \
    /usr/share/applications/org.example.BearingLife.desktop \
    /usr/share/metainfo/org.example.BearingLife.metainfo.xml \
    /usr/share/mime/packages/org.example.BearingLife.xml \
    /usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/org.example.BearingLife.png \
    /usr/share/bearing-life/{tarvel.cfg,balls.dat,roll1.dat,roll2.dat,roll3.dat} \
    /usr/share/bearing-life/examples/{cases.tsv,steps.tsv} \
    /usr/share/man/man1/{bearing-life,bearing-life-cli}.1.gz \
    /usr/share/man/ru/man1/{bearing-life,bearing-life-cli}.1.gz \
    /usr/share/bash-completion/completions/bearing-life-cli \
    /usr/share/doc/bearing-life/{README.md,CHANGELOG.md,copyright,changelog.gz,guide-ru.html,reference.html,method.html} \
    /usr/lib/bearing-life/plugins/bearing-life-chart.so; do
    grep -qxF "$f" <<<"$files" || { echo "missing: $f" >&2; failures=$((failures + 1)); }
done
# The chart's plugin, in the program's own folder of the libraries, is the one file beside them.
if grep -v -e '^/usr/bin/' -e '^/usr/share/' -e '^/usr/lib/bearing-life/plugins/bearing-life-chart\.so$' \
    <<<"$files"; then
    echo "files outside /usr/bin and /usr/share but the chart's plugin (above)" >&2
    failures=$((failures + 1))
fi
for field in "Package: bearing-life" "Version: $version" "Section: science" "Priority: optional" \
    "Architecture: amd64"; do
    [[ "$(dpkg-deb --field "$deb" "${field%%:*}")" == "${field#*: }" ]] ||
        { echo "control: not $field" >&2; failures=$((failures + 1)); }
done
[[ "$(dpkg-deb --field "$deb" Maintainer)" == *@* ]] || { echo "control: no maintainer" >&2; failures=$((failures + 1)); }
[[ "$(dpkg-deb --field "$deb" Depends)" == *libqt6widgets6* ]] ||
    { echo "control: dependencies not computed" >&2; failures=$((failures + 1)); }
# Qt Charts, which only the plugin links, is a dependency all the same.
[[ "$(dpkg-deb --field "$deb" Depends)" == *libqt6charts6* ]] ||
    { echo "control: Qt Charts not among the dependencies" >&2; failures=$((failures + 1)); }
# The desktop entry names the installed program and catalogue, not the staging folder.
entry=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/org.example.BearingLife.desktop)
grep -qx 'Exec="/usr/bin/bearing-life" %f' <<<"$entry" && grep -qx 'Path=/usr/share/bearing-life' <<<"$entry" ||
    { echo "desktop entry: $entry" >&2; failures=$((failures + 1)); }

echo "== lintian"
status=0
report=$(lintian --fail-on error,warning --info "$deb" 2>&1) || status=$?
grep -v 'running with root privileges' <<<"$report" || true
((status == 0)) || { echo "lintian found errors or warnings" >&2; failures=$((failures + 1)); }

echo "== reproducible"
again="$(mktemp -d "$root/build/package-again.XXXXXX")"
trap 'rm -rf "$again"' EXIT
cmake --preset release -B "$again" >/dev/null
cmake --build "$again" >/dev/null
(cd "$again" && cpack -G DEB >/dev/null)
if cmp "$deb" "$again/$(basename "$deb")"; then
    echo "a second build from nothing, in $again, gave the same bytes"
else
    echo "a second build gave another package: compare with diffoscope" >&2
    failures=$((failures + 1))
fi
if ((failures > 0)); then
    echo "package: $failures problems" >&2
    exit 1
fi
echo "package: $deb, ${version}, lintian without errors or warnings, reproducible"
