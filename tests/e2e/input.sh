#!/usr/bin/env bash
# End-to-end test of typed input and a changed design, under openbox on an X server of its own.
# A design made by screwjack-cli is opened from the command line; "0.5" typed into μ reads "0,5"
# (in the field, and saved with Ctrl+Shift+S, in the file); μ changed again, the window closed by the
# window manager: the question about the changed design appears, "Anuluj" (Escape) keeps the
# window; closed again, Enter answers "Zapisz": the program ends with the change in the file.
# Usage: input.sh <screwjack binary> <screwjack-cli binary> <output folder>
set -euo pipefail
binary=$(realpath "$1")
cli=$(realpath "$2")
out=$3
rm -rf "$out"
mkdir -p "$out/config"
out=$(realpath "$out")
export XDG_CONFIG_HOME=$out/config

source "$(dirname "$0")/xvfb.sh"

require_tools openbox wmctrl xdotool import

start_xvfb "$out/xvfb.log"
start_openbox "$out/openbox.log"

design=$out/projekt.podnosnik
"$cli" design >"$design"
"$binary" "$design" >"$out/screwjack.log" 2>&1 &
app_pid=$!
app_log=$out/screwjack.log
main=$(wait_for_window '^Podnośnik$') || fail "no window named Podnośnik"
sleep 0.5
xdotool windowfocus --sync "$main"

# μ's text as the design file holds it.
saved_mu() { sed -n 's/^ *"mu": "\(.*\)",\{0,1\}$/\1/p' "$design"; }

# Types into the focused field, replacing its text, until the field holds what is expected
# (a key lost on a busy X server is typed again).
type_expecting() { # <typed> <expected>
    local arrived=
    for _ in 1 2 3 4 5; do
        xdotool key --clearmodifiers End shift+Home
        xdotool type --delay 30 "$1"
        arrived=$(field_text)
        [ "$arrived" = "$2" ] && return 0
    done
    fail "typed \"$1\", the field holds \"$arrived\", not \"$2\""
}

# The report view has the focus; Tab walks h, Q, ks, E, then μ.
xdotool key Tab Tab Tab Tab Tab
type_expecting 0.5 0,5
xdotool key --clearmodifiers ctrl+shift+s
for _ in $(seq 50); do
    [ "$(saved_mu)" = "0,5" ] && break
    sleep 0.1
done
[ "$(saved_mu)" = "0,5" ] || fail "μ typed as 0.5 was saved as '$(saved_mu)'"

# The other windows named "Podnośnik" than the main one: the question.
question() { xdotool search --onlyvisible --name '^Podnośnik$' 2>/dev/null | grep -vx "$main" | head -n 1; }
wait_for_question() {
    for _ in $(seq 100); do
        [ -n "$(question)" ] && return 0
        sleep 0.1
    done
    return 1
}

xdotool windowfocus --sync "$main"
type_expecting 0.7 0,7
wmctrl -i -c "$main"
wait_for_question || fail "closing a changed design asked nothing"
sleep 0.5
import -display "$DISPLAY" -window root "$out/question.png"
xdotool windowfocus --sync "$(question)"
xdotool key Escape
for _ in $(seq 50); do
    [ -z "$(question)" ] && break
    sleep 0.1
done
[ -z "$(question)" ] || fail "the question stayed after Anuluj"
sleep 0.5
kill -0 "$app_pid" 2>/dev/null || fail "Anuluj ended the program"
xdotool search --onlyvisible --name '^Podnośnik$' | grep -qx "$main" || fail "Anuluj closed the window"
[ "$(saved_mu)" = "0,5" ] || fail "Anuluj saved the design"

wmctrl -i -c "$main"
wait_for_question || fail "closing again asked nothing"
sleep 0.5
xdotool windowfocus --sync "$(question)"
xdotool key Return
for _ in $(seq 50); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after Zapisz"
wait "$app_pid" || fail "the program ended with status $?"
app_pid=
[ "$(saved_mu)" = "0,7" ] || fail "Zapisz saved μ as '$(saved_mu)'"

echo "PASS: 0.5 typed into μ reads 0,5; a changed design asks on closing, Anuluj keeps the window"
