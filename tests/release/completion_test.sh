#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The bash completion of bearing-life-cli, loaded as bash-completion loads it: it is the
# completion of the command, completes the commands, the options taken before a command and
# each command's options (exactly those its --help lists), the listed values of --type,
# --format, --method, --sort, --delimiter and --cleanliness, and folders after -C.
# completion_test.sh COMPLETION_FILE BEARING_LIFE_CLI
set -uo pipefail
completion=$1 cli=$(realpath "$2")
# shellcheck source=/dev/null
source "$completion"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

registered=$(complete -p bearing-life-cli) || fail "no completion for bearing-life-cli"
[[ $registered == "complete -F _bearing_life_cli bearing-life-cli" ]] || fail "complete -p: $registered"

# What the completion offers for the words typed, the last being the one completed.
offered() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _bearing_life_cli
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//'
}
expect() {
    local want=$1
    shift
    local got
    got=$(offered "$@")
    [[ $got == "$want" ]] || fail "[$*] gives '$got', expected '$want'"
}

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/каталог" "$folder/катушки" "$folder/с пробелом"
touch "$folder/кадр.txt"
cd "$folder" || exit 1

expect "check life pair select spectrum" bearing-life-cli ""
expect "life" bearing-life-cli li
expect "--format --help --version -C" bearing-life-cli -
expect "--format --help --version" bearing-life-cli --
expect "--format" bearing-life-cli --fo
expect "csv json table text tsv" bearing-life-cli --format ""
expect "каталог катушки" bearing-life-cli -C ка
expect "--help" bearing-life-cli -C . --h
expect "--type" bearing-life-cli life --ty
expect "balls roll1 roll2 roll3" bearing-life-cli life --type ""
expect "roll1 roll2 roll3" bearing-life-cli select -C . --type ro
expect "csv json table text tsv" bearing-life-cli life --format ""
expect "iso281 table" bearing-life-cli select --method ""
expect "catalogue life size" bearing-life-cli select --sort ""
expect "comma semicolon tab" bearing-life-cli life --delimiter ""
expect "каталог катушки" bearing-life-cli life -C ка
expect "с пробелом" bearing-life-cli life -C с
expect "каталог катушки" bearing-life-cli check ка
expect "" bearing-life-cli life --fr ""
expect "--s0 --sort" bearing-life-cli select --s
expect "extreme high normal severe slight typical very-severe" bearing-life-cli life --cleanliness ""
expect "severe" bearing-life-cli spectrum --cleanliness se
expect "--nu --nu100 --nu40" bearing-life-cli pair --nu
expect "back-to-back face-to-face" bearing-life-cli pair --arrangement ""
expect "--arrangement" bearing-life-cli pair --ar
expect "кадр.txt" bearing-life-cli spectrum --steps кад
expect "кадр.txt" bearing-life-cli life --from кад
expect "spectrum" bearing-life-cli sp

# The options a --help lists under «Параметры:», each line's first word (-h,--help as
# --help), sorted as offered sorts them.
listed() {
    "$cli" "$@" --help | awk '/^Параметры:$/ { on = 1; next } on && /^$/ { on = 0 }
        on && /^  -/ { print $1 }' | sed 's/^-h,//' | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//'
}

# What is offered at a dash is what the parser declares, no more and no less: before a
# command the program's own options, after one that command's (pair and select, which
# refuse --cu, list and offer none).
for command in "" life select spectrum pair check; do
    want=$(listed $command)
    [[ -n $want ]] || fail "${command:-the program}: --help lists no options"
    # shellcheck disable=SC2086
    got=$(offered bearing-life-cli $command -)
    [[ $got == "$want" ]] || fail "${command:-the program}: offers '$got', --help lists '$want'"
done

if ((failures > 0)); then
    echo "$failures failed"
    exit 1
fi
echo "bash completion: every case as expected"
