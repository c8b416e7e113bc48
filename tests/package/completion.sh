#!/usr/bin/env bash
# bash completion of screwjack-cli, loaded as bash-completion loads it. Each case is a command
# line with the cursor at its end and the candidates offered, sorted; "(nospace)" marks a
# completion that leaves the cursor after the word (a field name waiting for its text).
# Usage: completion.sh <completion script> <folder holding screwjack-cli>
set -uo pipefail
script=$1
export PATH="$2:$PATH"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

source /usr/share/bash-completion/bash_completion || fail "bash-completion is not installed"
source "$script" || fail "$script does not load"
[[ $(complete -p screwjack-cli 2>/dev/null) == *"-F _screwjack_cli"* ]] ||
    fail "no completion registered for screwjack-cli"

# Outside readline compopt refuses to run; record what the completion asks of it instead.
nospace=
compopt() {
    [[ $* == *"-o nospace"* ]] && nospace=" (nospace)"
    return 0
}

# The words as readline hands them over: split at blanks, and "=" (in COMP_WORDBREAKS) a word
# of its own.
complete_line() {
    local line=$1 word
    local -a blank_words
    read -ra blank_words <<<"$line"
    COMP_WORDS=()
    for word in "${blank_words[@]}"; do
        while [[ $word == *=* ]]; do
            [[ -n ${word%%=*} ]] && COMP_WORDS+=("${word%%=*}")
            COMP_WORDS+=("=")
            word=${word#*=}
        done
        [[ -n $word ]] && COMP_WORDS+=("$word")
    done
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    nospace=
    _screwjack_cli screwjack-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    echo "$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' ')$nospace"
}

cases=(
    "screwjack-cli v|verify"
    "screwjack-cli |analyse batch design dimensions drawing estimate select select-analyse table verify"
    "screwjack-cli h=5 s|select select-analyse"
    "screwjack-cli select-analyse --json z|zmin= (nospace)"
    "screwjack-cli --|--author --csv --design --format --help --json --version"
    "screwjack-cli verify --j|--json"
    "screwjack-cli table --|--help --json --version"
    "screwjack-cli verify d|d2= d3= d= (nospace)"
    "screwjack-cli estimate k|kc= kr= ks= (nospace)"
    "screwjack-cli verify d3=22 d|d2= d= (nospace)"
    "screwjack-cli verify Edit9=22 d|d2= d= (nospace)"
    "screwjack-cli verify Edit1|Edit10= Edit11= Edit12= Edit13= Edit14= Edit1= (nospace)"
    "screwjack-cli select --json m|mu= (nospace)"
    "screwjack-cli analyse m|material= mu= muo= (nospace)"
    "screwjack-cli analyse L|Lmax= (nospace)"
    "screwjack-cli analyse l|lf= (nospace)"
    "screwjack-cli analyse st|starts= (nospace)"
    "screwjack-cli design en|end= (nospace)"
    "screwjack-cli analyse muo=0,1 k|kc= kg= kr= ks= ktn= (nospace)"
    "screwjack-cli verify k|kc= kr= ks= (nospace)"
    "screwjack-cli verify h=|"
    "screwjack-cli verify h=3|"
    "screwjack-cli table |"
    "screwjack-cli verify --|--design --help --json --version"
    "screwjack-cli design --|--design --help --version"
    "screwjack-cli verify --design p|projekt.podnosnik"
    "screwjack-cli --design projekt.podnosnik e|estimate"
)
# File names complete in a folder holding one design.
folder=$(mktemp -d) || fail "no temporary folder"
trap 'rm -rf "$folder"' EXIT
cd "$folder" && touch projekt.podnosnik || fail "no design in $folder"
failures=0
for case in "${cases[@]}"; do
    line=${case%%|*}
    expected=${case#*|}
    actual=$(complete_line "$line")
    if [ "$actual" != "$expected" ]; then
        echo "FAIL: '$line<TAB>' offers '$actual', expected '$expected'" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "PASS: ${#cases[@]} command lines"
