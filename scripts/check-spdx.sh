#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a source, script or CMake file of the tree lacks the line
# "SPDX-License-Identifier: MIT" at its top (its first line, or the second after a "#!" line),
# and lists those files. ./scripts/check-spdx.sh --fix adds the line to them instead, as a
# comment of the file's kind.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
tag='SPDX-License-Identifier: MIT'

# C++ sources, CMake files, shell scripts by name, and any other file that starts with "#!".
files=()
while IFS= read -r f; do
    [[ -f "$f" ]] || continue
    case "$f" in
        *.cpp | *.h | *.cmake | CMakeLists.txt | */CMakeLists.txt | *.sh | *.bash) files+=("$f") ;;
        *) if [[ "$(head -c 2 "$f" | tr -d '\0')" == '#!' ]]; then files+=("$f"); fi ;;
    esac
done < <(git ls-files --cached --others --exclude-standard)

# True when the file carries the tag at its top.
tagged() {
    local first second
    { IFS= read -r first || true; IFS= read -r second || true; } <"$1"
    [[ "$first" == *"$tag"* ]] || [[ "$first" == '#!'* && "$second" == *"$tag"* ]]
}

untagged=()
for f in "${files[@]}"; do tagged "$f" || untagged+=("$f"); done

if [[ "${1:-}" == "--fix" ]]; then
    for f in "${untagged[@]}"; do
        case "$f" in *.cpp | *.h) line="// $tag" ;; *) line="# $tag" ;; esac
        if [[ "$(head -c 2 "$f")" == '#!' ]]; then
            sed -i "1a $line" "$f"
        else
            sed -i "1i $line" "$f"
        fi
        echo "added: $f"
    done
    exit 0
fi
if ((${#untagged[@]} > 0)); then
    echo "No \"$tag\" line at the top (run ./scripts/check-spdx.sh --fix):" >&2
    printf '  %s\n' "${untagged[@]}" >&2
    exit 1
fi
echo "Licence: ${#files[@]} files carry \"$tag\"."
