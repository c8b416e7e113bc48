#!/usr/bin/env bash
# End-to-end test of "Rysunek złożeniowy" on an X server of its own under openbox: the real
# program, the window opened from the "Analiza" menu, a new load typed into the main window, then
# the drawing saved as SVG (Alt+S), PDF (Alt+D) and DXF (Alt+X) through the save dialog. The SVG's
# dimensions must be those screwjack-cli dimensions lists for that load, so the window followed
# the main window's field; the PDF is read by poppler and the DXF by ezdxf.
# Usage: drawing.sh <screwjack binary> <screwjack-cli binary> <output folder>
set -euo pipefail
binary=$(realpath "$1")
cli=$(realpath "$2")
out=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out/files"

source "$here/xvfb.sh"
require_tools xdotool wmctrl openbox pdfinfo

start_xvfb "$out/xvfb.log"
start_openbox "$out/openbox.log"
(cd "$out/files" && exec "$binary") >"$out/screwjack.log" 2>&1 &
app_pid=$!
app_log=$out/screwjack.log

main=$(wait_for_window '^Podnośnik$') || fail "no window named Podnośnik"
menu_command "$main" alt+a r
drawing=$(wait_for_window '^Rysunek złożeniowy$') || fail "Analiza → r opened no drawing window"

# Back in the main window: the report view has the focus, Tab enters h, the next Tab Q.
focus_window "$main"
xdotool key Tab Tab
type_field 27

for format in svg pdf dxf; do
    case $format in
    svg) key=alt+s ;;
    pdf) key=alt+d ;;
    dxf) key=alt+x ;;
    esac
    focus_window "$drawing"
    xdotool key --clearmodifiers "$key"
    dialog=$(wait_for_window '^Zapisz rysunek$') || fail "$key opened no save dialog"
    focus_window "$dialog"
    type_field "$out/files/rysunek.$format"
    xdotool key Return
    wait_for_file "$out/files/rysunek.$format" || fail "nothing saved as rysunek.$format"
done

# The drawing's dimensions for Q=27, as the dimensions list has them.
"$cli" drawing Q=27 >"$out/expected.svg" || true
extract() { grep -o 'data-symbol="[^"]*">[^<]*<' "$1" | sort; }
[ "$(extract "$out/files/rysunek.svg")" = "$(extract "$out/expected.svg")" ] ||
    fail "the saved drawing is not the drawing of Q=27: $(diff <(extract "$out/files/rysunek.svg") <(extract "$out/expected.svg"))"
"$here/../drawing/check_pdf.sh" "$out/files/rysunek.pdf" "Podnośnik śrubowy" "Nakrętka" ||
    fail "the PDF is not the drawing"
/usr/bin/python3 "$here/../drawing/check_dxf.py" "$out/files/rysunek.dxf" "Podnośnik śrubowy" ||
    fail "the DXF is not the drawing"

echo "PASS: the drawing window followed Q=27 and saved it as SVG, PDF and DXF"
