#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the window need, when one is
# missing; quick and quiet when all are there.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2 fonts-dejavu-core
    xvfb xauth x11-utils imagemagick
    locales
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
    "${sudo[@]}" localedef -i ru_RU -f UTF-8 ru_RU.UTF-8 || echo "note: no ru_RU.UTF-8 locale"
fi
