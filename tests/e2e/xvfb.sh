# Sourced by the end-to-end tests: starts an X server of the test's own and exports DISPLAY
# (start_xvfb <log file>), and ends it and the program under test (app_pid) when the test exits.
# A caller without a fail() of its own gets one that also keeps a picture of the screen as
# $out/failure.png. Also the tests' ways of waiting for the program and typing into it.

if ! declare -F fail >/dev/null; then
    fail() {
        echo "FAIL: $*" >&2
        [ -n "${DISPLAY:-}" ] && [ -n "${out:-}" ] &&
            import -display "$DISPLAY" -window root "$out/failure.png" 2>/dev/null
        exit 1
    }
fi

xvfb_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT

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

# Waits for a visible window whose name matches the pattern and prints its id; fails when the
# program under test (app_pid) ends first.
wait_for_window() {
    local window
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && { echo "$window"; return 0; }
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(cat "$app_log")"
        sleep 0.1
    done
    return 1
}

# Waits for a file to be written (not empty), then a moment for its last bytes.
wait_for_file() {
    for _ in $(seq 100); do
        [ -s "$1" ] && { sleep 0.2; return 0; }
        sleep 0.1
    done
    return 1
}

# Types into the focused field, replacing its text.
type_field() {
    xdotool key --clearmodifiers End shift+Home
    xdotool type --delay 30 "$1"
}
