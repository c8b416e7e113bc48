#!/usr/bin/env bash
# End-to-end test of a design kept as a file, on an X server of its own. First run: the fields
# h, Q and ks typed with the keyboard, "Projekt → Zapisz projekt jako…" with a name typed into
# the dialog, "Oblicz", the report saved with Ctrl+S, "Zakończ". Second run: the program started
# with the design file, "Oblicz", the report saved again. Both reports must be the same, and be
# the report screwjack-cli computes for those fields.
# Usage: design.sh <screwjack binary> <screwjack-cli binary> <output folder>
set -euo pipefail
binary=$(realpath "$1")
cli=$(realpath "$2")
out=$3
rm -rf "$out"
mkdir -p "$out/files" "$out/config"
out=$(realpath "$out")
# The list of recent designs goes to the test's own settings.
export XDG_CONFIG_HOME=$out/config

source "$(dirname "$0")/xvfb.sh"

[ -x "$binary" ] || fail "no program at $binary"
[ -x "$cli" ] || fail "no command-line program at $cli"

start_xvfb "$out/xvfb.log"

# Types a name into the dialog of that title and confirms it.
answer_dialog() { # <title pattern> <name>
    local dialog
    dialog=$(wait_for_window "$1") || fail "no dialog matching $1"
    focus_window "$dialog"
    type_field "$2"
    xdotool key Return
    dialog_closed() { ! app_windows | grep -qx "$dialog"; }
    wait_until dialog_closed || fail "the dialog $1 stayed open"
}

start_program() { # [design file]
    (cd "$out/files" && exec "$binary" "$@") >>"$out/screwjack.log" 2>&1 &
    app_pid=$!
    app_log=$out/screwjack.log
    main=$(wait_for_window '^Podnośnik$') || fail "no window named Podnośnik"
    focus_window "$main"
}

# "Oblicz" from the menu (Alt+P opens "Plik", B is its accelerator), then the report saved with
# Ctrl+S under the given name.
calculate_and_save_report() { # <name without extension>
    menu_command "$main" alt+p b
    focus_window "$main"
    xdotool key --clearmodifiers ctrl+s
    answer_dialog '^(Save As|Zachowaj jako)$' "$out/files/$1"
    wait_for_file "$out/files/$1.txt" || fail "nothing saved as $1.txt: $(ls "$out/files")"
}

quit_program() {
    menu_command "$main" alt+p a
    program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
    wait_until program_ended || fail "the program did not end after Zakończ"
    wait "$app_pid" || fail "the program ended with status $?"
    app_pid=
}

start_program
# The report view has the focus; Tab enters h, then Q, then ks.
xdotool key Tab
type_field 300
xdotool key Tab
type_field 25
xdotool key Tab
type_field 120
# "Projekt" opens with Alt+R ("Plik" has P); A is the accelerator of "Zapisz projekt jako…".
menu_command "$main" alt+r a
answer_dialog '^Zapisz projekt jako$' "$out/files/projekt"
wait_for_file "$out/files/projekt.podnosnik" ||
    fail "no design saved as projekt.podnosnik: $(ls "$out/files")"
calculate_and_save_report raport1
quit_program

start_program "$out/files/projekt.podnosnik"
calculate_and_save_report raport2
quit_program

cmp "$out/files/raport1.txt" "$out/files/raport2.txt" ||
    fail "the report from the opened design differs from the first run's"
"$cli" verify h=300 Q=25 ks=120 | iconv -f UTF-8 -t CP1250 | sed 's/$/\r/' >"$out/expected.txt"
"$cli" verify | iconv -f UTF-8 -t CP1250 | sed 's/$/\r/' >"$out/default.txt"
cmp -s "$out/expected.txt" "$out/default.txt" && fail "the typed fields give the default report"
cmp "$out/expected.txt" "$out/files/raport2.txt" ||
    fail "the report differs from screwjack-cli's for h=300 Q=25 ks=120 (see $out)"
"$cli" design h=300 Q=25 ks=120 | cmp - "$out/files/projekt.podnosnik" ||
    fail "projekt.podnosnik is not the design screwjack-cli writes for the same fields"

echo "PASS: a typed design saved, opened from the command line, and the same report from Oblicz"
