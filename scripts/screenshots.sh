#!/usr/bin/env bash
# Takes the README's pictures of the full analysis (docs/analysis-*.png) from the real program,
# on an X server of its own under openbox, so that they show what the program shows today: a
# design written by screwjack-cli design is opened, its analysis window shown with Ctrl+F and
# pictured with its frame; for one design also the first page of its PDF ("Zapisz PDF…").
# Usage: scripts/screenshots.sh [BUILD]   (BUILD: the build folder, default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
program=$(realpath "$build/ui/screwjack")
cli=$(realpath "$build/cli/screwjack-cli")
docs=$(realpath docs)
out=$(mktemp -d)

source tests/e2e/xvfb.sh
trap 'cleanup; rm -rf "$out"' EXIT
require_tools Xvfb openbox wmctrl xdotool import pdftoppm
start_xvfb "$out/xvfb.log"
start_openbox "$out/openbox.log"

# The analysis window of a design (FIELD=TEXT and PARAMETER=TEXT as screwjack-cli design takes
# them) as docs/<name>.png; with --pdf <pdf name> also its PDF's first page.
picture() { # <name> [--pdf <pdf name>] FIELD=TEXT...
    local name=$1 pdf_name=
    shift
    if [ "${1:-}" = --pdf ]; then
        pdf_name=$2
        shift 2
    fi
    local design=$out/przyklad.podnosnik
    "$cli" design "$@" >"$design"
    (cd "$out" && exec "$program" "$design") >"$out/screwjack.log" 2>&1 &
    app_pid=$!
    app_log=$out/screwjack.log
    local main analysis
    main=$(wait_for_window '^Podno') || fail "no main window"
    focus_window "$main"
    xdotool key --clearmodifiers ctrl+f
    analysis=$(wait_for_window '^Pełna analiza') || fail "Ctrl+F opened no analysis window"
    focus_window "$analysis"
    sleep 1 # the first paint of the report and the chart
    import -window "$analysis" -frame "$docs/$name.png"
    echo "docs/$name.png: $*"
    if [ -n "$pdf_name" ]; then
        xdotool key --clearmodifiers alt+z
        local dialog
        dialog=$(wait_for_window '^Zapisz PDF$') || fail "Alt+Z opened no save dialog"
        focus_window "$dialog"
        type_field "$out/analiza"
        xdotool key Return
        wait_for_file "$out/analiza.pdf" || fail "no PDF written"
        pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$out/analiza.pdf" "$docs/$pdf_name"
        echo "docs/$pdf_name.png: its PDF's first page"
    fi
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

picture analysis-window
picture analysis-window-johnson h=150 Q=15
picture analysis-summary --pdf analysis-pdf h=150 Q=27 material=C45 Fr=200
