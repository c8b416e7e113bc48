#!/usr/bin/env bash
# End-to-end smoke test of the real program on an X server of its own: start it, find the window
# "Podnośnik", check that it ignores SIGPIPE, press "Oblicz" with the mouse, take a screenshot,
# end the program with the menu's "Zakończ" and check that it exited cleanly.
# Usage: smoke.sh <screwjack binary> <output folder>
# The folder receives screen.png (the whole screen) and window.png (the main window only).
set -euo pipefail
binary=$1
out=$2
mkdir -p "$out"

readonly client_height=401           # the main window below its menu bar
readonly oblicz_x=$((216 + 129 / 2)) # "Oblicz" (calculateButton) in the group, which sits at 0,0
readonly oblicz_y=$((304 + 25 / 2))

source "$(dirname "$0")/xvfb.sh"
start_xvfb "$out/xvfb.log"
display=$DISPLAY
"$binary" >"$out/screwjack.log" 2>&1 &
app_pid=$!

app_log=$out/screwjack.log
window=$(wait_for_window '^Podnośnik$') || fail "no window named Podnośnik"

# SIGPIPE (signal 13, bit 12 of the mask) is ignored: a pipe whose reader has gone is an error
# box, not the end of the program.
ignored=$(sed -n 's/^SigIgn:[[:space:]]*//p' "/proc/$app_pid/status")
(( (16#$ignored >> 12) & 1 )) || fail "the program does not ignore SIGPIPE (SigIgn $ignored)"

eval "$(xdotool getwindowgeometry --shell "$window")"
menu_height=$((HEIGHT - client_height))
[ "$menu_height" -gt 0 ] || fail "window height $HEIGHT leaves no room for the menu bar"
[ "$WIDTH" -eq 889 ] || fail "window width $WIDTH, expected 889"

# Takes a picture of the window; sets colours and green (the pixels of the verdicts' green,
# 0,128,0).
take_picture() {
    import -display "$display" -window root "$out/screen.png"
    convert "$out/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/window.png"
    colours=$(convert "$out/window.png" -format '%k' info:)
    green=$(convert "$out/window.png" -fill black +opaque 'rgb(0,128,0)' \
        -fill white -opaque 'rgb(0,128,0)' -format '%[fx:round(mean*w*h)]' info:)
}
window_drawn() { take_picture; [ "$colours" -gt 16 ]; }
verdict_shown() { take_picture; [ "$green" -gt 100 ]; }

wait_until window_drawn || fail "the screenshot is blank ($colours colours)"
xdotool mousemove --sync $((X + oblicz_x)) $((Y + menu_height + oblicz_y)) click 1
wait_until verdict_shown ||
    fail "no green verdict in the report after Oblicz ($green green pixels)"

# "Zakończ" from the menu: Alt+P opens "Plik", A is the accelerator of "Zakończ".
menu_command "$window" alt+p a
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_until program_ended || fail "the program is still running after Zakończ"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program exited with status $status: $(cat "$out/screwjack.log")"
echo "PASS: window ${WIDTH}x${HEIGHT} at $X,$Y, $green green pixels, exit status 0"
