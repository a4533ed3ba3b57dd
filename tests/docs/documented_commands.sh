#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every command that a document shows after a "$ " prompt in a code block, in the order
# of the document, and compares what it writes with the lines the document shows under it.
#
#   documented_commands.sh CLI SOURCE_DIR DOCUMENT...
#
# The rules, which the documents keep:
# - A command's output is the lines under its "$ " line, up to the next "$ " line or the end of
#   the block; they must be the whole of what it writes, standard error and standard output
#   together as a terminal shows them (the command runs on a terminal, so a table is a table).
# - A command shown without any line under it must end with exit status 0; what it writes is
#   not compared (the document shows how to call it, not its result).
# - /usr/share/bearing-life, the installed sample, is the source tree's data/ (in the command,
#   and back in what it writes); data/ itself is there too, as in the source tree. Each
#   document runs in a folder of its own, which is also its ~, so that a file one command
#   writes is there for the next one and nothing else is touched.
# - The window, `bearing-life`, needs a screen and is not run here.
set -uo pipefail
if [[ $# -lt 3 ]]; then
    echo "usage: $0 CLI SOURCE_DIR DOCUMENT..." >&2
    exit 2
fi
if ! command -v script >/dev/null || ! script -qec true /dev/null </dev/null >/dev/null 2>&1; then
    echo "$0: needs script(1) of util-linux (Debian's bsdutils) and a pseudo-terminal" >&2
    exit 2
fi
cli="$(realpath "$1")"
source_dir="$(realpath "$2")"
shift 2
installed=/usr/share/bearing-life
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"
ln -s "$cli" "$scratch/bin/bearing-life-cli"
export PATH="$scratch/bin:$PATH" SHELL=/bin/bash LC_ALL=C.UTF-8
commands=0
failures=0

# One command in the document's folder, on a terminal: stdout and stderr into one pty, as a
# user sees them; the pty's CR LF line ends become LF.
run_on_terminal() {
    local folder="$1" command="$2"
    (cd "$folder" && HOME="$folder" script -qec "$command" /dev/null </dev/null) |
        sed 's/\r$//'
    return "${PIPESTATUS[0]}"
}

# Checks one command against what the document shows; $4 is a file of the shown lines.
check_command() {
    local doc="$1" line="$2" command="$3" shown="$4" folder="$5"
    local run="${command//"$installed"/"$source_dir/data"}"
    local got="$scratch/got" status
    commands=$((commands + 1))
    run_on_terminal "$folder" "$run" >"$got.raw"
    status=$?
    sed "s|$(sed 's/[][\\.*^$|]/\\&/g' <<<"$source_dir/data")|$installed|g" "$got.raw" >"$got"
    if [[ ! -s "$shown" ]]; then
        if [[ $status -ne 0 ]]; then
            echo "$doc:$line: \$ $command"
            echo "  exit status $status, and the document shows no output:"
            sed 's/^/  | /' "$got"
            failures=$((failures + 1))
        fi
    elif ! diff -u --label "$doc:$line (shown)" --label "written" "$shown" "$got" >"$got.diff"; then
        echo "$doc:$line: \$ $command"
        echo "  exit status $status; the document's lines against what it writes:"
        sed 's/^/  /' "$got.diff"
        failures=$((failures + 1))
    fi
}

# Reads one document: a "$ " line indented as a code block (four spaces or more, or inside a
# ``` fence) starts a command; the lines under it with at least its indentation (or blank) are
# its output, without that indentation and without blank lines at the end.
check_document() {
    local path="$1" doc="${1#"$source_dir/"}" name folder
    name="$(basename "$doc" .md)"
    folder="$scratch/$name"
    mkdir -p "$folder"
    ln -s "$source_dir/data" "$folder/data"
    local fenced=0 number=0 indent="" command="" start=0 text
    local shown="$scratch/shown" blanks=0
    finish() {
        if [[ -n "$command" ]]; then
            case "$command" in
            bearing-life | "bearing-life "*) ;;
            *) check_command "$doc" "$start" "$command" "$shown" "$folder" ;;
            esac
        fi
        command=""
    }
    while IFS= read -r text || [[ -n "$text" ]]; do
        number=$((number + 1))
        if [[ "$text" =~ ^\ *\`\`\` ]]; then
            finish
            fenced=$((1 - fenced))
            continue
        fi
        if [[ "$text" =~ ^(\ *)\$\ (.*)$ ]] && { [[ $fenced -eq 1 ]] || [[ ${#BASH_REMATCH[1]} -ge 4 ]]; }; then
            finish
            indent="${BASH_REMATCH[1]}"
            command="${BASH_REMATCH[2]}"
            start=$number
            : >"$shown"
            blanks=0
            continue
        fi
        [[ -z "$command" ]] && continue
        if [[ -z "${text// /}" ]]; then
            blanks=$((blanks + 1))
        elif [[ "$text" == "$indent"* ]]; then
            for ((; blanks > 0; blanks--)); do echo >>"$shown"; done
            printf '%s\n' "${text#"$indent"}" >>"$shown"
        else
            finish
        fi
    done <"$path"
    finish
}

for doc in "$@"; do
    check_document "$doc"
done
echo "$commands documented commands run, $failures not as shown"
[[ $commands -gt 0 && $failures -eq 0 ]]
