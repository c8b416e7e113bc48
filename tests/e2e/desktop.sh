#!/usr/bin/env bash
# End-to-end test of the desktop program's added commands under openbox, on a 1280 × 1024 screen
# of its own: with the default fields and the analysis window never opened, the main window's
# panel shows the full analysis failing (in red); a thread picked from the table, taken back
# with Ctrl+Z and made again with "Edycja → Ponów"; F1 opens the guide; the analysis window,
# moved and left open, comes back where it was when the program starts again.
# Usage: desktop.sh <screwjack binary> <output folder>
set -euo pipefail
binary=$(realpath "$1")
out=$2
rm -rf "$out"
mkdir -p "$out/config"
out=$(realpath "$out")
export XDG_CONFIG_HOME=$out/config

source "$(dirname "$0")/xvfb.sh"

require_tools openbox wmctrl xdotool xwininfo import convert

start_xvfb "$out/xvfb.log"
start_openbox "$out/openbox.log"

start_program() {
    "$binary" >>"$out/screwjack.log" 2>&1 &
    app_pid=$!
    app_log=$out/screwjack.log
}
start_program
main=$(wait_for_window '^Podnośnik$') || fail "no window named Podnośnik"
sleep 1

# The panel (the bottom 30 pixels) holds the analysis's failure in red, with no analysis window.
xdotool search --onlyvisible --name '^Pełna analiza podnośnika$' >/dev/null 2>&1 &&
    fail "the analysis window is open before Ctrl+F"
import -display "$DISPLAY" -window "$main" "$out/main.png"
height=$(xwininfo -id "$main" | sed -n 's/.*Height: *//p')
width=$(xwininfo -id "$main" | sed -n 's/.*Width: *//p')
convert "$out/main.png" -crop "${width}x30+0+$((height - 30))" "$out/panel.png"
# Any strong red: the verdict's red is the report's, darkened to be readable on the panel.
red=$(convert "$out/panel.png" -fx '(r > 0.5 && g < 0.25 && b < 0.25) ? 1 : 0' \
      -format '%[fx:round(mean*w*h)]' info:)
[ "$red" -ge 20 ] || fail "the panel shows no failed analysis in red ($red red pixels)"

# d3 clicked: its field at (224, 128) in the group, 65 × 21, under the menu bar (the window is
# 401 pixels high below it).
menu_height=$((height - 401))
focus_d3() {
    focus_window "$main"
    xdotool mousemove --window "$main" 250 $((menu_height + 138)) click 1
    sleep 0.2
}
focus_d3
before=$(field_text)
[ "$before" = "22,5" ] || fail "d3 holds \"$before\", not the default 22,5"

# "Plik → Tabela gwintów", the first row picked with Enter.
menu_command "$main" alt+p t
table=$(wait_for_window '^Gwinty$') || fail "no thread table window"
focus_window "$table"
xdotool key --clearmodifiers Home Return
sleep 0.5
# Closed by the window manager, so that it covers no field.
wmctrl -ic "$table"
table_gone() { ! xdotool search --onlyvisible --name '^Gwinty$' >/dev/null 2>&1; }
wait_until table_gone || fail "the thread table did not close"
focus_d3
picked=$(field_text)
# The first row, Tr 8×1,5: d3 6,2 mm.
[ "$picked" = "6,2" ] || fail "picking Tr 8×1,5 left d3 at \"$picked\""

# Ctrl+Z in a field takes the whole pick back; "Edycja → Ponów" makes it again.
xdotool key --clearmodifiers ctrl+z
sleep 0.3
undone=$(field_text)
[ "$undone" = "$before" ] || fail "Ctrl+Z left d3 at \"$undone\", not \"$before\""
menu_command "$main" alt+e p
focus_d3
redone=$(field_text)
[ "$redone" = "$picked" ] || fail "Ponów left d3 at \"$redone\", not \"$picked\""

# F1 opens the guide.
focus_window "$main"
xdotool key --clearmodifiers F1
wait_for_window '^Podnośnik — przewodnik$' >/dev/null || fail "F1 opened no guide"

# The analysis window moved and left open; the program closed with "Plik → Zakończ".
focus_window "$main"
xdotool key --clearmodifiers ctrl+f
analysis=$(wait_for_window '^Pełna analiza podnośnika$') || fail "Ctrl+F opened no analysis window"
sleep 0.5
xdotool windowmove --sync "$analysis" 60 40
sleep 0.5
where() { xwininfo -id "$1" | sed -n 's/.*Absolute upper-left \([XY]\): *//p' | paste -sd' '; }
left=$(where "$analysis")
menu_command "$main" alt+p a
wait "$app_pid" 2>/dev/null || true

start_program
wait_for_window '^Podnośnik$' >/dev/null || fail "no main window after the restart"
analysis=$(wait_for_window '^Pełna analiza podnośnika$') ||
    fail "the analysis window, open at the close, did not come back"
sleep 0.5
again=$(where "$analysis")
read -r x0 y0 <<<"$left"
read -r x1 y1 <<<"$again"
[ $((x1 - x0)) -le 2 ] && [ $((x0 - x1)) -le 2 ] && [ $((y1 - y0)) -le 2 ] && [ $((y0 - y1)) -le 2 ] ||
    fail "the analysis window came back at $again, not at $left"

echo "PASS: the analysis's failure in the panel, a thread undone and redone, F1, the analysis window back in its place"
