# SPDX-License-Identifier: MIT
# Bash completion for bearing-life-cli: its commands and the options it takes before one,
# each command's options (those its --help lists), the values of the options that take a
# word from a list, folders after -C and files after --cases, --steps and --from.

_bearing_life_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local command="" i words
    # --cu only where one bearing is computed: select and pair refuse it.
    local lubrication="--nu --nu40 --nu100 --temp --cleanliness --ec"
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
            life | select | spectrum | pair | check) command=${COMP_WORDS[i]} && break ;;
        esac
    done
    COMPREPLY=()
    case $prev in
        -C)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -d -- "$cur")
            return ;;
        --cases | --steps | --from)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return ;;
        --type) words="balls roll1 roll2 roll3" ;;
        --format) words="table tsv csv json text" ;;
        --method) words="table iso281" ;;
        --arrangement) words="face-to-face back-to-back" ;;
        --sort) words="size life catalogue" ;;
        --delimiter) words="tab comma semicolon" ;;
        --quiet-running) words="unimportant normal high" ;;
        --operation) words="smooth normal shock" ;;
        --cleanliness) words="extreme high normal slight typical severe very-severe" ;;
        --reliability) words="90 95 96 97 98 99 99.2 99.4 99.6 99.8 99.9 99.92 99.94 99.95" ;;
        # Numbers and designations: nothing to offer.
        --bearing | --fr | --fa | --n | --hours | --d | --D | --B | --s0 | --limit | --a | --b | \
            --fra | --frb | --ka | --nu | --nu40 | --nu100 | --temp | --ec | --cu | --fw) return ;;
        *)
            case $command in
                "")
                    # What the program takes before a command, offered once a dash is typed.
                    if [[ $cur == -* ]]; then
                        words="-C --format --help --version"
                    else
                        words="life select spectrum pair check"
                    fi ;;
                life) words="-C --type --bearing --all --cases --delimiter --from --fr --fa --n
                             --hours --method --reliability --format --fw --quiet-running
                             --operation $lubrication --cu --help" ;;
                select) words="-C --type --fr --fa --n --hours --d --D --B --s0 --sort
                               --limit --method --reliability --format --fw --quiet-running
                               --operation $lubrication --help" ;;
                spectrum) words="-C --type --bearing --steps --delimiter --method
                                 --reliability --format --fw --quiet-running --operation
                                 $lubrication --cu --help" ;;
                pair) words="-C --type --a --b --fra --frb --ka --arrangement --n --method
                             --reliability --format --fw --quiet-running --operation
                             $lubrication --help" ;;
                check)
                    if [[ $cur == -* ]]; then
                        words="--help"
                    else
                        compopt -o filenames 2>/dev/null
                        mapfile -t COMPREPLY < <(compgen -d -- "$cur")
                        return
                    fi ;;
            esac ;;
    esac
    mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
}
complete -F _bearing_life_cli bearing-life-cli
