#!/usr/bin/env bash
# screwjack's command line as command-line programs answer it: --help and --version on standard
# output with status 0 and no display needed; an option it does not know, or two files, the
# usage on standard error with status 64 (EX_USAGE).
# Usage: command_line.sh <screwjack>
set -euo pipefail
program=$1

failures=0
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
# Row: display platform ("" for none), expected status, expected standard output, expected
# standard error, then the arguments.
row() {
    local platform=$1 status=$2 out=$3 err=$4
    shift 4
    local actual_status=0 actual_out actual_err
    actual_out=$(mktemp) actual_err=$(mktemp)
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${platform:+QT_QPA_PLATFORM=$platform} \
        "$program" "$@" >"$actual_out" 2>"$actual_err" || actual_status=$?
    if [ "$actual_status" != "$status" ] || [ "$(cat "$actual_out")" != "$out" ] ||
        [ "$(cat "$actual_err")" != "$err" ]; then
        echo "FAIL: screwjack $* gave status $actual_status, out '$(cat "$actual_out")'," \
            "err '$(cat "$actual_err")'; expected $status, '$out', '$err'" >&2
        failures=$((failures + 1))
    fi
    rm -f "$actual_out" "$actual_err"
}

usage='Użycie: screwjack [PLIK.podnosnik]'
help="$usage
Sprawdzenie konstrukcji ręcznego podnośnika śrubowego, w oknie „Podnośnik”;
PLIK to projekt otwierany na starcie. Bez okna: screwjack-cli --help.
  --help     ten opis
  --version  wersja programu"
row "" 0 "$help" "" --help
row "" 0 "$help" "" -h
row "" 0 "$help" "" --version --help
row "" 0 "screwjack 1.0.0" "" --version
row "" 0 "screwjack 1.0.0" "" projekt.podnosnik --version
row offscreen 64 "" "$usage" --versions
row offscreen 64 "" "$usage" a.podnosnik b.podnosnik

[ "$failures" -eq 0 ] || exit 1
echo "PASS: --help, --version and wrong command lines of screwjack"
