#!/usr/bin/env bash
# End-to-end test of maximising the main window under a real window manager (openbox) on an X
# server of its own: the window manager must offer to maximise it; maximised, the report view
# takes the extra room down to the 30 pixel panel while the group keeps its width; restored, the
# window has its designed size again.
# Usage: maximise.sh <screwjack binary> <output folder>
set -euo pipefail
binary=$1
out=$2
rm -rf "$out"
mkdir -p "$out"

readonly client_width=889 client_height=401 group_width=365 panel_height=30

source "$(dirname "$0")/xvfb.sh"

require_tools openbox wmctrl xprop xwininfo

start_xvfb "$out/xvfb.log"

start_openbox "$out/openbox.log"

"$binary" >"$out/screwjack.log" 2>&1 &
app_pid=$!

app_log=$out/screwjack.log
window=$(wait_for_window '^Podnośnik$') || fail "no window named Podnośnik"

# Sets X, Y (the window's top-left corner on the screen), WIDTH and HEIGHT.
geometry() {
    local info
    info=$(xwininfo -id "$window")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
}

# Waits until the window's size satisfies the test given as arithmetic on WIDTH and HEIGHT.
size_is() { geometry; (($1)); }
wait_for_size() {
    wait_until size_is "$1"
}

# The colour of a pixel of the window, as ImageMagick names it.
pixel() { # <x> <y> within the window
    convert "$out/screen.png" -format "%[pixel:p{$((X + $1)),$((Y + $2))}]" info:
}

# The window manager sets the actions once it manages the window.
offers_actions() {
    allowed=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
    for action in _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT _NET_WM_ACTION_RESIZE; do
        grep -q "$action" <<<"$allowed" || return 1
    done
}
wait_until offers_actions || fail "the window manager does not offer $action: $allowed"

geometry
normal_width=$WIDTH normal_height=$HEIGHT
[ "$normal_width" -eq "$client_width" ] || fail "window width $normal_width, expected $client_width"
menu_height=$((normal_height - client_height))

wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
wait_for_size "WIDTH > 1200 && HEIGHT > 900" ||
    fail "not maximised: ${WIDTH}x${HEIGHT} on a 1280x1024 screen"
shown_maximised() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }
wait_until shown_maximised || fail "the window manager does not show the window as maximised"

white=$(convert xc:white -format '%[pixel:p{0,0}]' info:)
bottom=$((HEIGHT - 1))
# The report view (white) reaches the right edge and down to the panel, which stays 30 high at
# the bottom; the group keeps its width. The window may still be drawing at its new size:
# pictures are taken until one shows all of it; problem says what the last one lacked.
maximised_layout() {
    import -display "$DISPLAY" -window root "$out/screen.png"
    problem="no report view at the top right of the maximised window"
    [ "$(pixel $((WIDTH - 20)) $((menu_height + 20)))" = "$white" ] || return 1
    problem="the report view does not reach down to the panel"
    [ "$(pixel $((WIDTH - 20)) $((bottom - panel_height - 5)))" = "$white" ] || return 1
    problem="no panel at the bottom of the maximised window"
    [ "$(pixel $((WIDTH - 20)) $((bottom - panel_height / 2)))" != "$white" ] || return 1
    problem="the group does not reach down to the panel"
    [ "$(pixel $((group_width - 20)) $((bottom - panel_height - 20)))" != "$white" ] || return 1
    problem="the report view does not start where the group ends"
    [ "$(pixel $((group_width + 20)) $((bottom - panel_height - 20)))" = "$white" ] || return 1
}
wait_until maximised_layout || fail "$problem (see $out/screen.png)"
maximised="${WIDTH}x${HEIGHT}"

wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
wait_for_size "WIDTH == normal_width && HEIGHT == normal_height" ||
    fail "restored to ${WIDTH}x${HEIGHT}, expected ${normal_width}x${normal_height}"

echo "PASS: ${normal_width}x${normal_height} maximised to $maximised under openbox and restored"
