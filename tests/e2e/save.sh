#!/usr/bin/env bash
# End-to-end test of "Zapisz" on an X server of its own: the real program, the fields h and Q
# typed with the keyboard, "Oblicz" from the menu, Ctrl+S, the file name typed into the save
# dialog and Enter; the saved file must be the report as screwjack-cli computes it for the same
# fields, in Windows-1250 with CR LF. A second Ctrl+S and Enter must save under the same name.
# Names typed with double quotes in them (an inch mark) are saved exactly as typed.
# Usage: save.sh <screwjack binary> <screwjack-cli binary> <output folder>
set -euo pipefail
binary=$(realpath "$1")
cli=$(realpath "$2")
out=$3
rm -rf "$out"
mkdir -p "$out/files"

source "$(dirname "$0")/xvfb.sh"

[ -x "$binary" ] || fail "no program at $binary"
[ -x "$cli" ] || fail "no command-line program at $cli"

start_xvfb "$out/xvfb.log"

# The first save dialog opens in the program's working folder.
(cd "$out/files" && exec "$binary") >"$out/screwjack.log" 2>&1 &
app_pid=$!
app_log=$out/screwjack.log

main=$(wait_for_window '^Podnośnik$') || fail "no window named Podnośnik"
focus_window "$main"

# The report view has the focus; Tab enters liftHeight (h), the next Tab load (Q).
xdotool key Tab
type_field 300
xdotool key Tab
type_field 25
# "Oblicz" from the menu: Alt+P opens "Plik", B is the accelerator of "Oblicz".
menu_command "$main" alt+p b

save_with_keyboard() { # <text to type into the dialog's name field, empty for none>
    focus_window "$main"
    xdotool key --clearmodifiers ctrl+s
    local dialog
    dialog=$(wait_for_window '^(Save As|Zachowaj jako)$') || fail "no save dialog after Ctrl+S"
    focus_window "$dialog"
    [ -n "$1" ] && type_field "$1"
    xdotool key Return
    dialog_closed() { ! app_windows | grep -qx "$dialog"; }
    wait_until dialog_closed || fail "the save dialog stayed open"
}

save_with_keyboard "$out/files/raport"
wait_for_file "$out/files/raport.txt" || fail "nothing saved as raport.txt: $(ls "$out/files")"

"$cli" verify h=300 Q=25 | iconv -f UTF-8 -t CP1250 | sed 's/$/\r/' >"$out/expected.txt"
cmp "$out/expected.txt" "$out/files/raport.txt" ||
    fail "raport.txt differs from the expected report (see $out)"

# The dialog offers the last name again: Enter alone saves it once more.
rm "$out/files/raport.txt"
save_with_keyboard ""
wait_for_file "$out/files/raport.txt" || fail "the second save did not reuse the name"
cmp "$out/expected.txt" "$out/files/raport.txt" || fail "the second save differs"
[ "$(ls "$out/files")" = raport.txt ] || fail "unexpected files: $(ls "$out/files")"

# Quotes are characters of the name: a folder and a name typed with them, then a name alone,
# which goes to the folder the dialog is in (the last one saved to).
mkdir "$out/files/wersje"
save_with_keyboard "$out/files/wersje/raport \"v2\""
wait_for_file "$out/files/wersje/raport \"v2\".txt" ||
    fail "nothing saved as wersje/raport \"v2\".txt: $(ls -R "$out/files")"
cmp "$out/expected.txt" "$out/files/wersje/raport \"v2\".txt" || fail "raport \"v2\".txt differs"
save_with_keyboard '12" śruba'
wait_for_file "$out/files/wersje/12\" śruba.txt" ||
    fail "nothing saved as wersje/12\" śruba.txt: $(ls -R "$out/files")"
cmp "$out/expected.txt" "$out/files/wersje/12\" śruba.txt" || fail "12\" śruba.txt differs"
[ "$(ls "$out/files")" = "$(printf 'raport.txt\nwersje')" ] ||
    fail "unexpected files: $(ls "$out/files")"
[ "$(ls "$out/files/wersje")" = "$(printf '12" śruba.txt\nraport "v2".txt')" ] ||
    fail "unexpected files in wersje: $(ls "$out/files/wersje")"

echo "PASS: typed fields, Oblicz, Ctrl+S and the typed names gave the expected report four times"
