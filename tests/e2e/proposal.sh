#!/usr/bin/env bash
# End-to-end test of the wizard under openbox, on a 1280 × 1024 screen of its own: "Analiza →
# Dobierz…" opens the list of threads with the proposed jack chosen, Enter takes it, and the main
# window's d3, Dz and ks are the proposed jack's, as screwjack-cli select --analyse proposes it for
# the same (default) design; one Ctrl+Z puts all three back.
# Usage: proposal.sh <screwjack binary> <screwjack-cli binary> <output folder>
set -euo pipefail
binary=$(realpath "$1")
cli=$(realpath "$2")
out=$3
rm -rf "$out"
mkdir -p "$out/config"
out=$(realpath "$out")
export XDG_CONFIG_HOME=$out/config

source "$(dirname "$0")/xvfb.sh"

require_tools openbox xdotool xwininfo python3

# The proposal's field texts, from the command line's wizard.
"$cli" select --analyse --json >"$out/selection.json" || fail "screwjack-cli proposes no jack"
proposed() { # <field symbol>
    python3 -c '
import json, sys
selection = json.load(open(sys.argv[1]))
row = next(r for r in selection["rows"] if r["designation"] == selection["proposal"])
print(row["fields"][sys.argv[2]])' "$out/selection.json" "$1"
}

start_xvfb "$out/xvfb.log"
start_openbox "$out/openbox.log"

"$binary" >>"$out/screwjack.log" 2>&1 &
app_pid=$!
app_log=$out/screwjack.log
main=$(wait_for_window '^Podnośnik$') || fail "no window named Podnośnik"
sleep 1

# A field clicked, at its place in the group (left, top, as the layout table gives them), under
# the menu bar (the window is 401 pixels high below it).
height=$(xwininfo -id "$main" | sed -n 's/.*Height: *//p')
menu_height=$((height - 401))
text_at() { # <left> <top>
    focus_window "$main"
    xdotool mousemove --window "$main" $(($1 + 20)) $((menu_height + $2 + 10)) click 1
    sleep 0.2
    field_text
}
d3_of() { text_at 224 128; }
Dz_of() { text_at 152 169; }
ks_of() { text_at 8 217; }
before="$(d3_of) $(Dz_of) $(ks_of)"
[ "$before" = "22,5 50 115" ] || fail "d3, Dz and ks hold \"$before\", not the defaults"

# "Analiza" opens with Alt+A, "Dobierz…" with D; the proposed jack is chosen, Enter takes it.
menu_command "$main" alt+a d
dialog=$(wait_for_window '^Dobierz podnośnik$') || fail "Dobierz… opened no dialog"
focus_window "$dialog"
xdotool key --clearmodifiers Return
dialog_closed() { ! app_windows | grep -qx "$dialog"; }
wait_until dialog_closed || fail "Enter left the dialog open"

taken="$(d3_of) $(Dz_of) $(ks_of)"
expected="$(proposed d3) $(proposed Dz) $(proposed ks)"
[ "$taken" = "$expected" ] || fail "the fields hold \"$taken\", not the proposed jack's \"$expected\""
[ "$taken" != "$before" ] || fail "taking the proposed jack changed nothing"

# Ctrl+Z in a field takes the whole jack back.
text_at 224 128 >/dev/null
xdotool key --clearmodifiers ctrl+z
sleep 0.3
undone="$(d3_of) $(Dz_of) $(ks_of)"
[ "$undone" = "$before" ] || fail "Ctrl+Z left d3, Dz and ks at \"$undone\", not \"$before\""

echo "PASS: Dobierz… took the proposed jack ($taken) into the fields, and one Ctrl+Z took it back"
