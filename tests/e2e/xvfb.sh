# Sourced by the end-to-end tests: starts an X server of the test's own and exports DISPLAY
# (start_xvfb <log file>), and ends it and the program under test (app_pid) when the test exits.
# A caller without a fail() of its own gets one that also keeps a picture of the screen as
# $out/failure.png. Also the tests' ways of waiting for the program and typing into it: each
# waits for what it needs to see (a window, a menu, a file, the text in a field) rather than for
# a while, so a machine under load only makes them slower.

if ! declare -F fail >/dev/null; then
    fail() {
        echo "FAIL: $*" >&2
        [ -n "${DISPLAY:-}" ] && [ -n "${out:-}" ] &&
            import -display "$DISPLAY" -window root "$out/failure.png" 2>/dev/null
        exit 1
    }
fi

# Stops the test, naming the first of the given programs that is not installed.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "missing $tool: run scripts/setup.sh test"
    done
}

xvfb_pid=
app_pid=
wm_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT

# openbox on the X server start_xvfb made, its log in the given file; returns once it manages
# the screen.
start_openbox() {
    local log=$1
    openbox --sm-disable >"$log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
        wmctrl -m >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "openbox did not start: $(cat "$log")"
}

# The screen is 1280 × 1024 unless a second argument gives another ("1024x768x24").
# A display number away from the low numbers desktops and other tools take; a number that turns
# out to be taken is given up for another. -noreset: otherwise the server resets when the probing
# client leaves, and a program connecting just then is refused.
start_xvfb() {
    local log=$1 screen=${2:-1280x1024x24} candidate
    for _ in $(seq 20); do
        candidate=":$((RANDOM % 900 + 100))"
        [ -e "/tmp/.X${candidate#:}-lock" ] && continue
        Xvfb "$candidate" -screen 0 "$screen" -nolisten tcp -noreset >"$log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 50); do
            kill -0 "$xvfb_pid" 2>/dev/null || break
            xdpyinfo -display "$candidate" >/dev/null 2>&1 && break
            sleep 0.1
        done
        if kill -0 "$xvfb_pid" 2>/dev/null && xdpyinfo -display "$candidate" >/dev/null 2>&1; then
            export DISPLAY=$candidate
            unset QT_QPA_PLATFORM WAYLAND_DISPLAY
            return 0
        fi
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    done
    fail "Xvfb did not start: $(cat "$log")"
}

# The program under test's log, shown when it ends before its window appears.
app_log=/dev/null

# Runs the command until it succeeds, for up to 30 seconds; fails when it never does.
wait_until() {
    local deadline=$((SECONDS + 30))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# The program's visible windows (its main window, dialogs, open menus), one id a line.
app_windows() {
    xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | sort
}

# Waits for a visible window whose name matches the pattern and prints its id; fails when the
# program under test (app_pid) ends first.
wait_for_window() {
    local window deadline=$((SECONDS + 30))
    while [ "$SECONDS" -lt "$deadline" ]; do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && { echo "$window"; return 0; }
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(cat "$app_log")"
        sleep 0.1
    done
    return 1
}

# Gives the window the keyboard focus, once the X server says it has it.
focus_window() {
    xdotool windowfocus --sync "$1"
}

# Opens a menu of the window with its Alt key and picks an item by its accelerator: the item's
# key is pressed once the menu is shown, and the call returns once the menu has gone, so no key
# reaches the wrong window.
menu_command() { # <window> <menu key, as alt+p> <item key>
    local before menu
    before=$(app_windows)
    focus_window "$1"
    xdotool key --clearmodifiers "$2"
    new_window() { comm -13 <(echo "$before") <(app_windows) | head -n 1 | grep .; }
    menu=$(wait_until new_window) || fail "no menu opened with $2"
    xdotool key "$3"
    menu_closed() { ! app_windows | grep -qx "$menu"; }
    wait_until menu_closed || fail "the menu of $2 stayed open after $3"
}

# Waits for a file to be written (not empty). The program writes a file whole under another name
# and renames it, so a file that is there is complete.
wait_for_file() {
    wait_until test -s "$1"
}

# The text of the X selection (primary or clipboard), or nothing when nobody holds it.
selection_text() { # <primary|clipboard>
    timeout 5 xclip -o -selection "$1" 2>/dev/null || true
}

# Makes the text the X selection's, held by xclip, and waits until xclip holds it.
set_selection() { # <primary|clipboard> <text>
    printf %s "$2" | xclip -i -selection "$1" >/dev/null 2>&1
    selection_is() { [ "$(selection_text "$1")" = "$2" ]; }
    wait_until selection_is "$1" "$2"
}

# The focused field's text: selected whole, which makes it the primary selection.
field_text() {
    set_selection primary "<screwjack-e2e: no selection>" || fail "xclip could not hold a selection"
    xdotool key --clearmodifiers End shift+Home
    selection_changed() { [ "$(selection_text primary)" != "<screwjack-e2e: no selection>" ]; }
    wait_until selection_changed || true
    selection_text primary
}

# Types into the focused field, replacing its text, and checks that the text arrived, trying
# again (up to five times) when a key was lost on its way. Text beyond ASCII is pasted from the
# clipboard: xdotool types such a character by remapping a key, which a busy X server can lose.
type_field() {
    local attempt arrived=
    for attempt in 1 2 3 4 5; do
        xdotool key --clearmodifiers End shift+Home
        if LC_ALL=C grep -q '[^ -~]' <<<"$1"; then
            set_selection clipboard "$1" || fail "xclip could not hold \"$1\""
            xdotool key --clearmodifiers ctrl+v
        else
            xdotool type --delay 30 "$1"
        fi
        arrived=$(field_text)
        [ "$arrived" = "$1" ] && return 0
        echo "typing \"$1\" gave \"$arrived\"; typing it again" >&2
    done
    fail "typed \"$1\" five times, the field holds \"$arrived\""
}
